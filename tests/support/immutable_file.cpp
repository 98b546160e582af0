#include "support/immutable_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quayvale::test {
namespace {

bool SetFlag(const std::filesystem::path& file, int flag, bool isSet) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (isDone) {
        flags = isSet ? flags | flag : flags & ~flag;
        isDone = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return isDone;
}

} // namespace

ImmutableFile::ImmutableFile(std::filesystem::path file, Hold hold)
    : _file(std::move(file)), _flag(hold == Hold::Whole ? FS_IMMUTABLE_FL : FS_APPEND_FL),
      _isHeld(SetFlag(_file, _flag, true)) {}

ImmutableFile::~ImmutableFile() {
    if (_isHeld) {
        SetFlag(_file, _flag, false);
    }
}

} // namespace quayvale::test
