#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace quayvale::state {

/// The profile and its backup on the disk. Whenever the process or the disk gives out, one of them is whole and is
/// the last save or the one before it. A file that held something the game could not read may be the player's only
/// copy of their progress, so it is put aside before a save would replace it, and never deleted. Any thread may use it.
class ProfileFiles {
public:
    static constexpr std::string_view FileNameProfile = "PlayerProfile.qvx";
    static constexpr std::string_view FileNameProfileBackup = "PlayerProfile.qvx.backup";
    /// Follows the name of a file that is put aside, and then a number if that name is taken.
    static constexpr std::string_view UnreadableSuffix = ".unreadable";

    struct Contents {
        /// A missing file is empty, and one that cannot be read is nothing.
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

    explicit ProfileFiles(const std::filesystem::path& folder);

    Contents Read();
    /// Decides what the next write does with the files. Comes to nothing if a write came after the read.
    void Judge(const Contents& read, Verdict verdict);
    /// Saves are numbered as they are asked for, and one that has been overtaken is dropped.
    /// Answers where the files that could not be read were put. Throws if the disk fails, and then the files that the
    /// game can read are as they were.
    std::vector<std::filesystem::path> Write(std::string_view text, std::uint64_t saveNumber);

private:
    /// Nothing if a copy of the file is already aside, and then the file is no longer the only one.
    std::optional<std::filesystem::path> PutAside(const std::filesystem::path& file) const;

    std::filesystem::path _primary;
    std::filesystem::path _backup;
    std::mutex _locker;
    std::uint64_t _lastWrittenSave = 0;
    Verdict _verdict;
};

} // namespace quayvale::state
