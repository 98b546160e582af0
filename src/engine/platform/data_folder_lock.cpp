#include "engine/platform/data_folder_lock.h"

#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace quayvale::inline engine {
namespace {

void Warn(const std::filesystem::path& folder, std::string_view failed, const std::string& reason) {
    Log::Warning("DataFolderLock: {} cannot be {} ({}), so nothing keeps a second game off this folder.",
                 folder.string(), failed, reason);
}

int LockWithoutWaiting(int descriptor) {
    int locked = -1;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

bool IsSameFolder(int descriptor, int other) {
    struct stat one {};
    struct stat two {};
    return fstat(descriptor, &one) == 0 && fstat(other, &two) == 0 && one.st_dev == two.st_dev &&
           one.st_ino == two.st_ino;
}

} // namespace

DataFolderInUse::DataFolderInUse(const std::filesystem::path& folder, const std::filesystem::path& held)
    : std::runtime_error(
          held == folder
              ? fmt::format("another game is running on the data folder \"{}\"; close it first, or name another "
                            "folder with --data-dir",
                            folder.string())
              : fmt::format("another game is running on the data folder \"{}\", through \"{}\"; close it first, or "
                            "name another folder with --data-dir",
                            folder.string(), held.string())) {}

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& within) {
    try {
        Hold(folder, folder);
        for (const std::filesystem::path& name : within) {
            Hold(folder / name, folder);
        }
    } catch (...) {
        Release();
        throw;
    }
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : _descriptors(std::exchange(other._descriptors, {})) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        _descriptors = std::exchange(other._descriptors, {});
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    Release();
}

void DataFolderLock::Hold(const std::filesystem::path& folder, const std::filesystem::path& dataFolder) {
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // Opened to be read, the folder is what its links lead to, and a lock needs no right to write.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A folder that could not be made is missing for that reason.
        if (made) {
            Warn(folder, "made", made.message());
        } else {
            Warn(folder, "opened", std::strerror(errno));
        }
        return;
    }
    for (const int held : _descriptors) {
        if (IsSameFolder(descriptor, held)) {
            close(descriptor);
            return;
        }
    }
    const int reason = LockWithoutWaiting(descriptor);
    if (reason == 0) {
        _descriptors.push_back(descriptor);
        return;
    }
    close(descriptor);
    if (reason == EWOULDBLOCK) {
        throw DataFolderInUse(dataFolder, folder);
    }
    Warn(folder, "locked", std::strerror(reason));
}

void DataFolderLock::Release() {
    // Closing a folder is what lets the next game in.
    for (const int descriptor : std::exchange(_descriptors, {})) {
        close(descriptor);
    }
}

} // namespace quayvale::inline engine
