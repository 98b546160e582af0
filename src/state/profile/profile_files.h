#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

namespace quayvale::state {

/// The profile and its backup on the disk. Whenever the process or the disk gives out, one of them is whole and is
/// the last save or the one before it. Any thread may use it.
class ProfileFiles {
public:
    static constexpr std::string_view FileNameProfile = "PlayerProfile.qvx";
    static constexpr std::string_view FileNameProfileBackup = "PlayerProfile.qvx.backup";

    struct Contents {
        /// A missing file is empty, and one that cannot be read is nothing.
        std::optional<std::string> primary;
        std::optional<std::string> backup;
    };

    explicit ProfileFiles(const std::filesystem::path& folder);

    Contents Read();
    /// The game was started from the backup, so the next write must not put the damaged primary in its place.
    void ProtectBackup();
    /// Saves are numbered as they are asked for, and one that has been overtaken is dropped.
    /// Throws if the disk fails, with both files as they were.
    void Write(std::string_view text, std::uint64_t saveNumber);

private:
    std::filesystem::path _primary;
    std::filesystem::path _backup;
    std::mutex _locker;
    std::uint64_t _lastWrittenSave = 0;
    bool _isBackupProtected = false;
};

} // namespace quayvale::state
