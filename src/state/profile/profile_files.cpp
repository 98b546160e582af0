#include "state/profile/profile_files.h"

#include "engine/core/files.h"

namespace quayvale::state {

namespace {

std::optional<std::string> ReadIfThere(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error ? ReadTextFile(file) : "";
}

} // namespace

ProfileFiles::ProfileFiles(const std::filesystem::path& folder)
    : _primary(folder / FileNameProfile), _backup(folder / FileNameProfileBackup) {}

ProfileFiles::Contents ProfileFiles::Read() {
    const std::lock_guard lock(_locker);
    return {ReadIfThere(_primary), ReadIfThere(_backup)};
}

void ProfileFiles::ProtectBackup() {
    const std::lock_guard lock(_locker);
    _isBackupProtected = true;
}

void ProfileFiles::Write(std::string_view text, std::uint64_t saveNumber) {
    const std::lock_guard lock(_locker);
    if (saveNumber < _lastWrittenSave) {
        return;
    }

    std::filesystem::create_directories(_primary.parent_path());
    const std::filesystem::path unfinished = _primary.string() + ".tmp";
    try {
        WriteFileDurably(unfinished, text);
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
        throw;
    }

    if (!_isBackupProtected && std::filesystem::exists(_primary)) {
        std::filesystem::rename(_primary, _backup);
    }
    std::filesystem::rename(unfinished, _primary);
    _lastWrittenSave = saveNumber;
    _isBackupProtected = false;
    FlushFolder(_primary.parent_path());
}

} // namespace quayvale::state
