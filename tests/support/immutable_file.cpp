/*
 * Sets a Linux inode flag on a file for as long as an object lives. A refusal is kept as text
 * instead of being thrown, and the destructor clears the flag only if the constructor managed to
 * set it.
 */
#include "support/immutable_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quayvale::test {
namespace {

/// The system's error, or 0 once the flag is as asked.
int SetFlag(const std::filesystem::path& file, int flag, bool isSet) {
    // Reading access is enough here and is still granted once the file is immutable, when opening
    // it for writing would fail.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    int flags = 0;
    int error = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 ? 0 : errno;
    if (error == 0) {
        // Setting replaces all the flags at once, so the file's others are carried over.
        flags = isSet ? flags | flag : flags & ~flag;
        error = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0 ? 0 : errno;
    }
    close(descriptor);
    return error;
}

} // namespace

ImmutableFile::ImmutableFile(std::filesystem::path file, Hold hold)
    : _file(std::move(file)), _flag(hold == Hold::Whole ? FS_IMMUTABLE_FL : FS_APPEND_FL) {
    if (const int error = SetFlag(_file, _flag, true); error != 0) {
        _refusal = fmt::format("This system will not make {} {}: {}", _file.filename().string(),
                               hold == Hold::Whole ? "immutable" : "append-only", std::strerror(error));
    }
    _isHeld = _refusal.empty();
}

ImmutableFile::~ImmutableFile() {
    if (_isHeld) {
        SetFlag(_file, _flag, false);
    }
}

} // namespace quayvale::test
