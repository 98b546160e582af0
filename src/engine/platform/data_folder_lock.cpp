#include "engine/platform/data_folder_lock.h"

#include "engine/core/files.h"
#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quayvale::inline engine {
namespace {

/// What a file system in user space reports as its kind.
constexpr long UserSpaceFileSystem = 0x65735546;

int LockWithoutWaiting(int descriptor) {
    int locked = -1;
    do {
        locked = flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    return locked == 0 ? 0 : errno;
}

/// The folders that the links in the folder lead into: the folder that a link leads to, or the folder of the file.
std::vector<std::filesystem::path> LinkedFolders(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_symlink(error)) {
            const std::filesystem::path target = ThroughLinks(entry->path());
            folders.push_back(std::filesystem::is_directory(target, error) ? target : target.parent_path());
        }
    }
    return folders;
}

/// Every game that holds the folder by a file finds the same one: the first name, of the lock file's and those
/// numbered after it, that nothing has but a file.
std::filesystem::path LockFileIn(const std::filesystem::path& folder) {
    constexpr int mostNames = 16;
    std::filesystem::path file = folder / DataFolderLock::LockFileName;
    for (int number = 2; number <= mostNames; ++number) {
        struct stat status {};
        if (lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode)) {
            break;
        }
        file = folder / fmt::format("{}.{}", DataFolderLock::LockFileName, number);
    }
    return file;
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

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& within)
    : _folder(folder), _within(within) {
    try {
        HoldAll(true);
    } catch (...) {
        Release();
        throw;
    }
}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : _folder(std::move(other._folder)), _within(std::move(other._within)), _held(std::exchange(other._held, {})),
      _lost(std::move(other._lost)), _told(std::move(other._told)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
    if (this != &other) {
        Release();
        _folder = std::move(other._folder);
        _within = std::move(other._within);
        _held = std::exchange(other._held, {});
        _lost = std::move(other._lost);
        _told = std::move(other._told);
    }
    return *this;
}

DataFolderLock::~DataFolderLock() {
    Release();
}

void DataFolderLock::Renew() {
    const std::lock_guard lock(_renewing);
    if (_lost) {
        throw DataFolderInUse(_folder, *_lost);
    }
    // A lock file that is gone, or that another file has replaced, holds nothing any more.
    std::erase_if(_held, [this](const Held& held) {
        if (held.lockFile.empty() || IsLockFileInPlace(held)) {
            return false;
        }
        close(held.descriptor);
        return true;
    });
    HoldAll(false);
}

void DataFolderLock::HoldAll(bool isMaking) {
    Hold(_folder, isMaking, false);
    for (const std::filesystem::path& name : _within) {
        Hold(_folder / name, isMaking, true);
    }
}

void DataFolderLock::Hold(const std::filesystem::path& folder, bool isMaking, bool isFollowingLinks) {
    std::error_code made;
    if (isMaking) {
        std::filesystem::create_directories(folder, made);
    }
    struct stat status {};
    if (stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        // A folder that could not be made is missing for that reason. One that is gone while the game runs is the
        // save's to tell of.
        if (isMaking) {
            Warn(folder, made ? "made" : "opened", made ? made.message() : std::strerror(errno));
        }
        return;
    }
    const auto isHeld = [&](bool isByFile) {
        return std::ranges::any_of(_held, [&](const Held& held) {
            return held.device == status.st_dev && held.node == status.st_ino && held.lockFile.empty() != isByFile;
        });
    };
    // The folder itself, opened to be read, which is what its links lead to; a lock needs no right to write. One that
    // only lets files be made in it is held by a file of its own, which every game that cannot read it locks.
    const bool isReadable = access(folder.c_str(), R_OK) == 0;
    for (const bool isByFile : {false, true}) {
        if (isByFile == isReadable || isHeld(isByFile)) {
            continue;
        }
        Held held{.device = status.st_dev, .node = status.st_ino};
        if (isByFile) {
            held.lockFile = LockFileIn(folder);
            held.descriptor = open(held.lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        } else {
            held.descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        }
        if (held.descriptor < 0) {
            Warn(isByFile ? held.lockFile : folder, "opened", std::strerror(errno));
            continue;
        }
        const int reason = LockWithoutWaiting(held.descriptor);
        if (reason == 0) {
            _held.push_back(std::move(held));
            continue;
        }
        close(held.descriptor);
        if (reason == EWOULDBLOCK) {
            _lost = folder;
            throw DataFolderInUse(_folder, folder);
        }
        Warn(folder, "locked", std::strerror(reason));
    }
    struct statfs system {};
    if (statfs(folder.c_str(), &system) == 0 && system.f_type == UserSpaceFileSystem) {
        Tell(folder.string() + "\nuser space",
             fmt::format("DataFolderLock: {} lies on a file system in user space, which may show its files in "
                         "another folder too: a second game there is not kept off it.",
                         folder.string()));
    }

    if (isFollowingLinks) {
        for (const std::filesystem::path& linked : LinkedFolders(folder)) {
            Hold(linked, false, false);
        }
    }
}

bool DataFolderLock::IsLockFileInPlace(const Held& held) const {
    struct stat there {};
    struct stat locked {};
    return lstat(held.lockFile.c_str(), &there) == 0 && fstat(held.descriptor, &locked) == 0 &&
           there.st_dev == locked.st_dev && there.st_ino == locked.st_ino;
}

void DataFolderLock::Warn(const std::filesystem::path& folder, std::string_view failed, const std::string& reason) {
    Tell(folder.string() + '\n' + std::string(failed),
         fmt::format("DataFolderLock: {} cannot be {} ({}), so nothing keeps a second game off this folder.",
                     folder.string(), failed, reason));
}

void DataFolderLock::Tell(const std::string& kind, const std::string& warning) {
    if (_told.insert(kind).second) {
        Log::Warning("{}", warning);
    }
}

void DataFolderLock::Release() {
    // Closing a folder is what lets the next game in.
    for (const Held& held : std::exchange(_held, {})) {
        close(held.descriptor);
    }
}

} // namespace quayvale::inline engine
