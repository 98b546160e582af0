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
/// the last save or the one before it. A file that held something the game could not read may be the player's only
/// copy of their progress, so it is put aside before a save would replace it, and never deleted. Either name may be a
/// symbolic link, which stays one: saves go to where it leads. Any thread may use it.
class ProfileFiles {
public:
    static constexpr std::string_view FileNameProfile = "PlayerProfile.qvx";
    static constexpr std::string_view FileNameProfileBackup = "PlayerProfile.qvx.backup";
    /// Follows the name of a file that is put aside, and then a number if that name is taken.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";
    /// Follows the name of the file that a save is written to first, and then a number if that name cannot be used.
    static constexpr std::string_view UnfinishedSuffix = ".tmp";

    struct Contents {
        /// A missing file is empty, and one that cannot be read, or is no regular file, is nothing.
        std::optional<std::string> primary;
        std::optional<std::string> backup;
        /// Tells a read from the writes around it.
        std::uint64_t lastWrittenSave = 0;
    };

    /// What the game made of the files that it read.
    struct Verdict {
        bool isPrimaryUnreadable = false;
        bool isBackupUnreadable = false;
        /// The game was started from the backup, so the next write must not put the primary in its place.
        bool isFromBackup = false;
    };

    /// What a write did besides saving.
    struct Written {
        /// Where the files that could not be read were put.
        std::vector<std::filesystem::path> putAside;
        /// What kept the files from being handled as usual. Each kind is told once in a run, not at every save.
        std::vector<std::string> troubles;
    };

    explicit ProfileFiles(const std::filesystem::path& folder);

    Contents Read();
    /// Decides what the next write does with the files. Comes to nothing if a write came after the read.
    void Judge(const Contents& read, Verdict verdict);
    /// Saves are numbered as they are asked for, and one that has been overtaken is dropped.
    /// When the backup cannot be replaced it is left as it was, and when a primary that could not be read cannot be
    /// replaced either, the save goes to the backup, which the next start reads. Throws if the disk fails, and then the
    /// files that the game can read are as they were.
    Written Write(std::string_view text, std::uint64_t saveNumber);

private:
    enum class Trouble { Unfinished, Backup, PutAside, Primary };

    /// Writes the text beside where the file leads, under a name of its own, and answers that name.
    std::filesystem::path WriteUnfinished(const std::filesystem::path& file, std::string_view text, Written& written);
    /// Replaces the file, or where it leads, by the text.
    void Replace(const std::filesystem::path& file, std::string_view text, Written& written);
    /// The primary becomes the backup.
    void Rotate(Written& written);
    /// Nothing if a copy of the file is already aside, and then the file is no longer the only one.
    std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file, Written& written);
    void Tell(Written& written, Trouble trouble, std::string text);

    std::filesystem::path _primary;
    std::filesystem::path _backup;
    std::mutex _locker;
    std::uint64_t _lastWrittenSave = 0;
    Verdict _verdict;
    std::set<Trouble> _told;
};

} // namespace quayvale::state
