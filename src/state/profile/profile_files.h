#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace quayvale::state {

/// The profile and its backup on the disk. Whenever the process or the disk gives out, one of them is whole and is
/// the last save or the one before it, or the last save lies whole under its unfinished name beside the backup where
/// nothing has the primary's name. A file that held something the game could not read may be the player's only
/// copy of their progress, so it is put aside before a save would replace it, and never deleted. Either name may be a
/// symbolic link, which stays one: saves go to where it leads. A save writes only into files that it has just created,
/// so whatever else has the names that it tries is left as it is. Any thread may use it.
class ProfileFiles {
public:
    /// The folder within the data folder that holds both files. It may be a link.
    static constexpr std::string_view FolderName = "Profile";
    static constexpr std::string_view FileNameProfile = "PlayerProfile.qvx";
    static constexpr std::string_view FileNameProfileBackup = "PlayerProfile.qvx.backup";
    /// Follows the name of a file that is put aside, and then a number if that name is taken.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";
    /// Follows the name of the file that a save is written to first, and then a number if that name is taken.
    static constexpr std::string_view UnfinishedSuffix = ".tmp";

    struct Contents {
        /// A missing file is empty, and one that cannot be read, or is no regular file, is nothing.
        std::optional<std::string> primary;
        std::optional<std::string> backup;
        /// Only where nothing has the primary's name: the save written last, whole or not, if it was cut off before
        /// it took that name.
        std::optional<std::string> unfinished;
        std::filesystem::path unfinishedFile;
        /// The primary is there but cannot be replaced, so saves go to the backup, and a later save there plays.
        bool isPrimaryFixed = false;
        /// Tells a read from the writes around it.
        std::uint64_t lastWrittenSave = 0;
    };

    /// What the game made of the files that it read.
    struct Verdict {
        bool isPrimaryUnreadable = false;
        /// The backup is put aside before the next write: it could not be read, or it may be a later save than the
        /// one that plays.
        bool isBackupKept = false;
        /// The game was started from the backup, so the next write must not put the primary in its place.
        bool isFromBackup = false;
        /// The game was started from the unfinished save, which the next write first puts in the primary's place.
        bool isFromUnfinished = false;
    };

    /// What a write did besides saving.
    struct Written {
        /// Where the files that could not be read were put.
        std::vector<std::filesystem::path> putAside;
        /// What kept the files from being handled as usual. Each kind is told once in a run, by a save that lands.
        std::vector<std::string> troubles;
    };

    explicit ProfileFiles(const std::filesystem::path& folder);

    Contents Read();
    /// Decides what the next write does with the files. Comes to nothing if a write came after the read.
    void Judge(const Contents& read, Verdict verdict);
    /// Saves are numbered as they are asked for, and one that has been overtaken is dropped.
    /// When the backup cannot be replaced it is left as it was. When the primary cannot take the save, and the next
    /// start reads the backup (the primary could not be read, leads nowhere, or cannot be replaced), the save goes to
    /// the backup. Throws a `std::filesystem::filesystem_error` with the system's error if the save cannot land, and
    /// then the files that the game can read are as they were.
    Written Write(std::string_view text, std::uint64_t saveNumber);

private:
    enum class Trouble { Unfinished, Backup, PutAside, Primary, OneFile };

    Written WriteLocked(std::string_view text, std::uint64_t saveNumber);
    /// Writes the text beside where the file leads, into a file of its own under a name that nothing else has, and
    /// answers that name.
    std::filesystem::path WriteUnfinished(const std::filesystem::path& file, std::string_view text, Written& written);
    /// Replaces the file, or where it leads, by the text.
    void Replace(const std::filesystem::path& file, std::string_view text, Written& written);
    /// The primary becomes the backup.
    void Rotate(Written& written);
    /// Nothing if a copy of the file is already aside, and then the file is no longer the only one.
    std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file, Written& written);
    void Tell(Written& written, Trouble trouble, std::string text);
    /// Makes the save's new name survive a power cut.
    void Flush(const std::filesystem::path& saved) const;

    std::filesystem::path _primary;
    std::filesystem::path _backup;
    std::mutex _locker;
    std::uint64_t _lastWrittenSave = 0;
    Verdict _verdict;
    std::filesystem::path _unfinished;
    std::set<Trouble> _told;
};

} // namespace quayvale::state
