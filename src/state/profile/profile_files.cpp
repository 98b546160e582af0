#include "state/profile/profile_files.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

#include <fmt/format.h>

namespace quayvale::state {

namespace {

std::optional<std::string> ReadIfThere(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error ? ReadTextFile(file) : "";
}

bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error;
}

bool IsPutAside(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.starts_with(ProfileFiles::FileNameProfile) && Contains(name, ProfileFiles::UnreadableSuffix);
}

} // namespace

ProfileFiles::ProfileFiles(const std::filesystem::path& folder)
    : _primary(folder / FileNameProfile), _backup(folder / FileNameProfileBackup) {}

ProfileFiles::Contents ProfileFiles::Read() {
    const std::lock_guard lock(_locker);
    return {ReadIfThere(_primary), ReadIfThere(_backup), _lastWrittenSave};
}

void ProfileFiles::Judge(const Contents& read, Verdict verdict) {
    const std::lock_guard lock(_locker);
    if (read.lastWrittenSave == _lastWrittenSave) {
        _verdict = verdict;
    }
}

std::vector<std::filesystem::path> ProfileFiles::Write(std::string_view text, std::uint64_t saveNumber) {
    const std::lock_guard lock(_locker);
    if (saveNumber < _lastWrittenSave) {
        return {};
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

    std::vector<std::filesystem::path> putAside;
    for (const auto& [isUnreadable, file] :
         {std::pair{_verdict.isPrimaryUnreadable, &_primary}, {_verdict.isBackupUnreadable, &_backup}}) {
        if (isUnreadable && Exists(*file)) {
            if (std::optional<std::filesystem::path> place = PutAside(*file)) {
                putAside.push_back(std::move(*place));
            }
        }
    }
    if (!_verdict.isFromBackup && std::filesystem::exists(_primary)) {
        std::filesystem::rename(_primary, _backup);
    }
    std::filesystem::rename(unfinished, _primary);
    _lastWrittenSave = saveNumber;
    _verdict = {};
    FlushFolder(_primary.parent_path());
    return putAside;
}

std::optional<std::filesystem::path> ProfileFiles::PutAside(const std::filesystem::path& file) const {
    // The same bytes put aside on an earlier start, or from the other file, need no second copy.
    if (const std::optional<std::string> bytes = ReadFile(file)) {
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (IsPutAside(entry.path()) && ReadFile(entry.path()) == bytes) {
                return std::nullopt;
            }
        }
    }

    std::filesystem::path place = file.string() + std::string(UnreadableSuffix);
    for (int number = 2; Exists(place); ++number) {
        place = fmt::format("{}{}.{}", file.string(), UnreadableSuffix, number);
    }
    std::filesystem::rename(file, place);
    return place;
}

} // namespace quayvale::state
