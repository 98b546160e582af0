#include "engine/platform/data_folder_lock.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace quayvale::inline engine {
namespace {

/// Read-only where the folder is: a lock needs no right to write.
int OpenLockFile(const std::filesystem::path& file) {
    constexpr mode_t readableByAll = 0644;
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, readableByAll);
    return descriptor >= 0 ? descriptor : open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
}

} // namespace

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder)
    : std::runtime_error(fmt::format("another game is running on the data folder \"{}\"; close it first, or name "
                                     "another folder with --data-dir",
                                     folder.string())) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / FileName;
    _descriptor = OpenLockFile(file);
    if (_descriptor < 0) {
        Log::Warning("DataFolderLock: {} cannot be opened ({}), so nothing keeps a second game off this folder.",
                     file.string(), std::strerror(errno));
        return;
    }
    int locked = -1;
    do {
        locked = flock(_descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        return;
    }
    const int reason = errno;
    close(std::exchange(_descriptor, -1));
    if (reason == EWOULDBLOCK) {
        throw DataFolderInUse(folder);
    }
    Log::Warning("DataFolderLock: {} cannot be locked ({}), so nothing keeps a second game off this folder.",
                 file.string(), std::strerror(reason));
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        if (_descriptor >= 0) {
            close(_descriptor);
        }
        _descriptor = std::exchange(other._descriptor, -1);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    // Closing the file is what lets the next game in.
    if (_descriptor >= 0) {
        close(_descriptor);
    }
}

} // namespace quayvale::inline engine
