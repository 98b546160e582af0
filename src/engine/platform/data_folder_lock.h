#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quayvale::inline engine {

/// Another game is running on the data folder, or on a folder within it that it saves into. Its message is one line,
/// for the terminal.
class DataFolderInUse : public std::runtime_error {
public:
    /// `held` is the folder that the other game holds, which may be the data folder itself.
    DataFolderInUse(const std::filesystem::path& folder, const std::filesystem::path& held);
};

/// Holds a data folder, and the folders within it that a game saves into, for one running game, so that a second game
/// started on any of them stops before it reads or writes anything there. The hold is the system's lock on each folder
/// itself, wherever its name and links lead, so no other path to it, and nothing done to the files in it, lets a
/// second game in. A link within a held folder, such as a file of the game's that lies in a synced folder, has the
/// folder that it leads into held too. A folder that cannot be opened to be read, but only written, is held by the
/// lock on a file in it, `running.lock` (or `running.lock.2` and so on, where something other than a file has that
/// name), which it keeps for the purpose. The hold ends with the process however it
/// ends, a crash or a kill included: nobody is ever locked out by a game that is gone. Only one hold of a folder can
/// exist, in this process as in any other.
///
/// A folder that can be neither made nor opened, or that the system cannot lock, is played without a hold, which the
/// log tells with the system's reason; so is a folder on a file system in user space, which may show the same files
/// as another folder that the hold does not reach.
class DataFolderLock {
public:
    /// The file that holds a folder that cannot be read.
    static constexpr std::string_view LockFileName = "running.lock";

    /// Makes the folders that are missing. `within` are names of folders in `folder`, which may be links.
    /// Throws `DataFolderInUse` while another game holds one of them.
    explicit DataFolderLock(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& within = {});
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&& other) noexcept;
    ~DataFolderLock();

    /// How many of the folders are held.
    std::size_t HeldCount() const { return _held.size(); }

    /// Holds whatever the folders' names and links lead to now, as a game does before it saves: the data folder may
    /// have been moved away and another put in its place, a link may lead elsewhere, a lock file may be gone. Throws
    /// `DataFolderInUse` if another game holds any of it, and so at every call after: the other game's progress is
    /// what a save would write over. Makes no folder. Any thread may call it.
    void Renew();

private:
    /// One folder, by its identity on the disk, and what holds it.
    struct Held {
        int descriptor = -1;
        std::uint64_t device = 0;
        std::uint64_t node = 0;
        /// Empty where the folder itself is locked.
        std::filesystem::path lockFile;
    };

    void HoldAll(bool isMaking);
    /// Adds the hold of one folder, unless it is one already held under another name, and of where its links lead.
    void Hold(const std::filesystem::path& folder, bool isMaking, bool isFollowingLinks);
    /// Whether the folder is held by the lock on the file in it, as it stands now.
    bool IsLockFileInPlace(const Held& held) const;
    void Warn(const std::filesystem::path& folder, std::string_view failed, const std::string& reason);
    /// Each kind of warning once.
    void Tell(const std::string& kind, const std::string& warning);
    void Release();

    std::filesystem::path _folder;
    std::vector<std::filesystem::path> _within;
    std::vector<Held> _held;
    /// What another game holds of what this one held, after which saves must stop.
    std::optional<std::filesystem::path> _lost;
    /// What has been told of already.
    std::set<std::string> _told;
    /// Held while the hold is renewed. Each lock has its own: moving one moves the hold, not this.
    std::mutex _renewing;
};

} // namespace quayvale::inline engine
