/*
 * Asks Linux directly what would stop a file from being replaced: the inode's flags for a file or
 * folder, and the process's access rights for a folder.
 */
#include "engine/platform/file_holds.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace quayvale::inline engine {

bool IsHeldBySystem(const std::filesystem::path& file) {
    // Without blocking: a named pipe would wait for a writer.
    const int descriptor = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // What cannot be opened counts as not held, as does a file system without these flags, where
    // the `ioctl` fails.
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    const bool isHeld = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 && (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL));
    close(descriptor);
    return isHeld;
}

std::optional<std::error_code> WhyNoNewNames(const std::filesystem::path& folder) {
    // A new name needs both write and search permission, checked here for the effective user.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return std::error_code(errno, std::generic_category());
    }
    return std::nullopt;
}

} // namespace quayvale::inline engine
