#include "state/profile/profile_files.h"

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/platform/file_holds.h"

#include <fmt/format.h>

#include <system_error>

namespace quayvale::state {

namespace {

std::optional<std::string> ReadIfThere(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error ? ReadTextFile(file) : "";
}

/// Whether there is a file, at the end of any links.
bool Exists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error) || error;
}

/// Whether anything has the name, even a link that leads nowhere.
bool IsTaken(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::symlink_status(file, error).type() != std::filesystem::file_type::not_found;
}

bool IsLink(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_symlink(file, error);
}

/// Why a file that is there, at the end of any links, cannot be replaced, if it cannot: the system holds it, or its
/// folder, as it is, or the folder takes no new names.
std::optional<std::error_code> WhyFixed(const std::filesystem::path& target) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(target, error)) {
        return std::nullopt;
    }
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (IsHeldBySystem(target) || IsHeldBySystem(folder)) {
        return std::make_error_code(std::errc::operation_not_permitted);
    }
    return WhyNoNewNames(folder);
}

/// Whether it is where the file would go that cannot take it, so that another place might, rather than the disk.
bool IsPlaceAtFault(const std::error_code& error) {
    for (const std::errc fault :
         {std::errc::no_such_file_or_directory, std::errc::not_a_directory, std::errc::is_a_directory,
          std::errc::operation_not_permitted, std::errc::permission_denied, std::errc::read_only_file_system,
          std::errc::text_file_busy, std::errc::too_many_symbolic_link_levels, std::errc::no_such_device_or_address,
          std::errc::file_exists, std::errc::device_or_resource_busy, std::errc::cross_device_link,
          std::errc::filename_too_long}) {
        if (error == fault) {
            return true;
        }
    }
    return false;
}

/// As many as a save tries.
constexpr int MostUnfinishedNames = 1000;

/// Where a save that was cut off between its names lies: at the first of the unfinished save's names that nothing
/// else has, as the save chose it. Nothing if no such save is there.
std::optional<std::filesystem::path> UnfinishedBeside(const std::filesystem::path& primary) {
    for (int number = 1; number <= MostUnfinishedNames; ++number) {
        const std::filesystem::path name =
            number == 1 ? primary.string() + std::string(ProfileFiles::UnfinishedSuffix)
                        : fmt::format("{}{}.{}", primary.string(), ProfileFiles::UnfinishedSuffix, number);
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::symlink_status(name, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            return std::nullopt;
        }
        if (std::filesystem::is_regular_file(status) && std::filesystem::hard_link_count(name, error) == 1) {
            return name;
        }
    }
    return std::nullopt;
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
    Contents contents{.primary = ReadIfThere(_primary),
                      .backup = ReadIfThere(_backup),
                      .isPrimaryFixed = WhyFixed(ThroughLinks(_primary)).has_value(),
                      .lastWrittenSave = _lastWrittenSave};
    // A save is cut off so between the backup taking the primary's name and the save taking its own.
    if (!IsTaken(_primary)) {
        if (const std::optional<std::filesystem::path> unfinished = UnfinishedBeside(_primary)) {
            contents.unfinished = ReadFile(*unfinished);
            contents.unfinishedFile = *unfinished;
        }
    }
    return contents;
}

void ProfileFiles::Judge(const Contents& read, Verdict verdict) {
    const std::lock_guard lock(_locker);
    if (read.lastWrittenSave == _lastWrittenSave) {
        _verdict = verdict;
        _unfinished = verdict.isFromUnfinished ? read.unfinishedFile : std::filesystem::path();
    }
}

ProfileFiles::Written ProfileFiles::Write(std::string_view text, std::uint64_t saveNumber) {
    const std::lock_guard lock(_locker);
    if (saveNumber < _lastWrittenSave) {
        return {};
    }
    // What a failed save found is told by the next one that lands.
    const std::set<Trouble> told = _told;
    try {
        return WriteLocked(text, saveNumber);
    } catch (const std::exception&) {
        _told = told;
        throw;
    }
}

ProfileFiles::Written ProfileFiles::WriteLocked(std::string_view text, std::uint64_t saveNumber) {
    std::filesystem::create_directories(_primary.parent_path());
    Written written;
    if (_verdict.isFromUnfinished) {
        // The save that plays finishes its way first, before another is written where it lies. It stays where it
        // is if it cannot.
        if (!IsTaken(_primary)) {
            std::error_code error;
            std::filesystem::rename(_unfinished, _primary, error);
            if (error) {
                throw std::filesystem::filesystem_error("Cannot finish the last save", _unfinished, _primary, error);
            }
            Flush(_primary);
        }
        _verdict.isFromUnfinished = false;
    }
    const std::filesystem::path primary = ThroughLinks(_primary);
    // Why the save cannot go to the primary, once that is known.
    std::optional<std::error_code> fault = WhyFixed(primary);
    std::optional<std::filesystem::path> unfinished;
    if (!fault) {
        try {
            unfinished = WriteUnfinished(_primary, text, written);
        } catch (const std::filesystem::filesystem_error& failure) {
            if (!IsPlaceAtFault(failure.code())) {
                throw;
            }
            fault = failure.code();
        }
    }
    try {
        for (const auto& [isUnreadable, file] :
             {std::pair{_verdict.isPrimaryUnreadable, &_primary}, {_verdict.isBackupKept, &_backup}}) {
            if (isUnreadable && IsTaken(*file)) {
                if (std::optional<std::filesystem::path> place = PutAside(*file, written)) {
                    written.putAside.push_back(std::move(*place));
                }
            }
        }
        // A primary that could not be read is no save to keep, and the backup stays as it was; so it does when the
        // save cannot go to the primary.
        if (unfinished && !_verdict.isFromBackup && !_verdict.isPrimaryUnreadable && Exists(_primary)) {
            Rotate(written);
        }
    } catch (const std::exception&) {
        if (unfinished) {
            std::error_code ignored;
            std::filesystem::remove(*unfinished, ignored);
        }
        throw;
    }

    if (unfinished) {
        std::error_code error;
        PutDraftInPlace(*unfinished, primary, error);
        if (!error) {
            _verdict = {};
            _lastWrittenSave = saveNumber;
            Flush(primary);
            return written;
        }
        fault = error;
    }
    // Only a start that reads the backup would find the save there.
    if (!_verdict.isPrimaryUnreadable && Exists(_primary) && !WhyFixed(primary)) {
        throw std::filesystem::filesystem_error("Cannot replace the profile", primary, *fault);
    }
    // What the primary held is kept aside, or is kept where it is, or it held nothing.
    Replace(_backup, text, written);
    Tell(written, Trouble::Primary,
         fmt::format("{} cannot be replaced ({}), so the game is saved in {}, which the next start reads.",
                     primary.string(), fault->message(), _backup.string()));
    _verdict = {.isPrimaryUnreadable = _verdict.isPrimaryUnreadable, .isFromBackup = true};
    _lastWrittenSave = saveNumber;
    Flush(ThroughLinks(_backup));
    return written;
}

std::filesystem::path ProfileFiles::WriteUnfinished(const std::filesystem::path& file, std::string_view text,
                                                    Written& written) {
    return WriteDraft(
        ThroughLinks(file).string() + std::string(UnfinishedSuffix), text, {_primary, _backup}, "Cannot write the save",
        [&](const std::filesystem::path& taken) {
            std::error_code ignored;
            Tell(written, Trouble::Unfinished,
                 fmt::format("{} is taken by {}, so the save is written under another name first.", taken.string(),
                             std::filesystem::is_regular_file(std::filesystem::symlink_status(taken, ignored))
                                 ? "a file that has another name too"
                                 : "something that is no file"));
        });
}

void ProfileFiles::Replace(const std::filesystem::path& file, std::string_view text, Written& written) {
    const std::filesystem::path target = ThroughLinks(file);
    PutDraftInPlace(WriteUnfinished(file, text, written), target);
}

void ProfileFiles::Rotate(Written& written) {
    // Renaming a link would move the link, rather than what it leads to. Two names of one file stay so.
    if (!IsLink(_primary) && !IsLink(_backup)) {
        std::error_code error;
        std::filesystem::rename(_primary, _backup, error);
        if (!error) {
            return;
        }
    }
    std::error_code error;
    if (std::filesystem::equivalent(_primary, _backup, error)) {
        Tell(written, Trouble::OneFile,
             fmt::format("{} and {} lead to one file, so only the last save is kept.", _primary.string(),
                         _backup.string()));
        return;
    }
    try {
        const std::optional<std::string> bytes = ReadFile(_primary);
        if (!bytes) {
            throw std::runtime_error(fmt::format("{} cannot be read", _primary.string()));
        }
        Replace(_backup, *bytes, written);
    } catch (const std::exception& failure) {
        Tell(written, Trouble::Backup,
             fmt::format("The backup {} cannot be replaced, and is left as it was: {}", _backup.string(),
                         failure.what()));
    }
}

std::optional<std::filesystem::path> ProfileFiles::PutAside(const std::filesystem::path& file, Written& written) {
    // The same bytes put aside on an earlier start, or from the other file, need no second copy.
    const std::optional<std::string> bytes = ReadFile(file);
    if (bytes) {
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
            if (IsPutAside(entry.path()) && ReadFile(entry.path()) == bytes) {
                return std::nullopt;
            }
        }
    }

    std::filesystem::path place = file.string() + std::string(UnreadableSuffix);
    for (int number = 2; IsTaken(place); ++number) {
        place = fmt::format("{}{}.{}", file.string(), UnreadableSuffix, number);
    }
    // A link stays, and what it leads to is copied; so is a file that cannot be moved.
    if (!bytes || !IsLink(file)) {
        std::error_code error;
        std::filesystem::rename(file, place, error);
        if (!error) {
            return place;
        }
        if (!bytes) {
            Tell(written, Trouble::PutAside,
                 fmt::format("{} can neither be read nor put aside ({}).", file.string(), error.message()));
            return std::nullopt;
        }
        Tell(written, Trouble::PutAside,
             fmt::format("{} cannot be put aside ({}), so a copy of it is kept instead.", file.string(),
                         error.message()));
    }
    std::error_code error;
    CreateFileDurably(place, *bytes, error);
    if (error) {
        throw std::filesystem::filesystem_error("Cannot keep a copy", place, error);
    }
    return place;
}

void ProfileFiles::Tell(Written& written, Trouble trouble, std::string text) {
    if (_told.insert(trouble).second) {
        written.troubles.push_back(std::move(text));
    }
}

void ProfileFiles::Flush(const std::filesystem::path& saved) const {
    FlushFolder(_primary.parent_path());
    if (saved.parent_path() != _primary.parent_path()) {
        FlushFolder(saved.parent_path());
    }
}

} // namespace quayvale::state
