#include "support/immutable_file.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace quayvale::test {
namespace {

bool SetImmutable(const std::filesystem::path& file, bool isImmutable) {
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (isDone) {
        flags = isImmutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        isDone = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return isDone;
}

} // namespace

ImmutableFile::ImmutableFile(std::filesystem::path file) : _file(std::move(file)), _isHeld(SetImmutable(_file, true)) {}

ImmutableFile::~ImmutableFile() {
    if (_isHeld) {
        SetImmutable(_file, false);
    }
}

} // namespace quayvale::test
