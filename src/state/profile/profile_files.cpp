#include "state/profile/profile_files.h"

#include "engine/core/files.h"
#include "engine/core/text.h"

#include <fmt/format.h>

#include <system_error>

namespace quayvale::state {

namespace {

/// Names tried for the unfinished save before the write is given up.
constexpr int MostUnfinishedNames = 8;
/// As many as the system itself follows.
constexpr int MostLinks = 40;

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

/// Where the name leads through symbolic links, which may be a name that nothing has yet.
std::filesystem::path ThroughLinks(std::filesystem::path file) {
    for (int link = 0; link < MostLinks && IsLink(file); ++link) {
        std::error_code error;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error) {
            break;
        }
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return file;
}

/// Whether it is the name that keeps a file from being written there, so that another name would do, rather than the
/// disk.
bool IsNameAtFault(const std::error_code& error) {
    for (const std::errc fault :
         {std::errc::is_a_directory, std::errc::operation_not_permitted, std::errc::permission_denied,
          std::errc::text_file_busy, std::errc::too_many_symbolic_link_levels, std::errc::no_such_device_or_address,
          std::errc::file_exists, std::errc::device_or_resource_busy}) {
        if (error == fault) {
            return true;
        }
    }
    return false;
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

ProfileFiles::Written ProfileFiles::Write(std::string_view text, std::uint64_t saveNumber) {
    const std::lock_guard lock(_locker);
    if (saveNumber < _lastWrittenSave) {
        return {};
    }

    std::filesystem::create_directories(_primary.parent_path());
    Written written;
    const std::filesystem::path unfinished = WriteUnfinished(_primary, text, written);
    try {
        for (const auto& [isUnreadable, file] :
             {std::pair{_verdict.isPrimaryUnreadable, &_primary}, {_verdict.isBackupUnreadable, &_backup}}) {
            if (isUnreadable && IsTaken(*file)) {
                if (std::optional<std::filesystem::path> place = PutAside(*file, written)) {
                    written.putAside.push_back(std::move(*place));
                }
            }
        }
        // A primary that could not be read is no save to keep, and the backup stays as it was.
        if (!_verdict.isFromBackup && !_verdict.isPrimaryUnreadable && Exists(_primary)) {
            Rotate(written);
        }
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
        throw;
    }

    const std::filesystem::path primary = ThroughLinks(_primary);
    std::error_code error;
    std::filesystem::rename(unfinished, primary, error);
    if (!error) {
        _verdict = {};
    } else {
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
        if (!_verdict.isPrimaryUnreadable) {
            throw std::filesystem::filesystem_error("Cannot replace the profile", primary, error);
        }
        // What it held is kept aside, or it held nothing, and a start that cannot read it reads the backup.
        Replace(_backup, text, written);
        Tell(written, Trouble::Primary,
             fmt::format("{} cannot be replaced ({}), so the game is saved in {}, which the next start reads.",
                         primary.string(), error.message(), _backup.string()));
        _verdict = {.isPrimaryUnreadable = true, .isFromBackup = true};
    }
    _lastWrittenSave = saveNumber;
    FlushFolder(_primary.parent_path());
    if (primary.parent_path() != _primary.parent_path()) {
        FlushFolder(primary.parent_path());
    }
    return written;
}

std::filesystem::path ProfileFiles::WriteUnfinished(const std::filesystem::path& file, std::string_view text,
                                                    Written& written) {
    const std::string first = ThroughLinks(file).string() + std::string(UnfinishedSuffix);
    for (int number = 1;; ++number) {
        const std::filesystem::path unfinished = number == 1 ? first : fmt::format("{}.{}", first, number);
        std::error_code error;
        const std::filesystem::file_type type = std::filesystem::symlink_status(unfinished, error).type();
        // Writing would follow a link, wait for a pipe's reader, or fail on a folder.
        if (type != std::filesystem::file_type::not_found && type != std::filesystem::file_type::regular) {
            if (number >= MostUnfinishedNames) {
                throw std::filesystem::filesystem_error("No name is left for the save", unfinished,
                                                        std::make_error_code(std::errc::file_exists));
            }
            Tell(written, Trouble::Unfinished,
                 fmt::format("{} is taken by something that is no file, so the save is written under another name "
                             "first.",
                             unfinished.string()));
            continue;
        }
        try {
            WriteFileDurably(unfinished, text);
            return unfinished;
        } catch (const std::system_error& failure) {
            std::filesystem::remove(unfinished, error);
            if (number >= MostUnfinishedNames || !IsNameAtFault(failure.code())) {
                throw;
            }
            Tell(written, Trouble::Unfinished,
                 fmt::format("{}, so the save is written under another name first.", failure.what()));
        }
    }
}

void ProfileFiles::Replace(const std::filesystem::path& file, std::string_view text, Written& written) {
    const std::filesystem::path target = ThroughLinks(file);
    const std::filesystem::path unfinished = WriteUnfinished(file, text, written);
    std::error_code error;
    std::filesystem::rename(unfinished, target, error);
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(unfinished, ignored);
        throw std::filesystem::filesystem_error("Cannot replace", target, error);
    }
}

void ProfileFiles::Rotate(Written& written) {
    // Renaming a link would move the link, rather than what it leads to.
    if (!IsLink(_primary) && !IsLink(_backup)) {
        std::error_code error;
        std::filesystem::rename(_primary, _backup, error);
        if (!error) {
            return;
        }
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
    try {
        WriteFileDurably(place, *bytes);
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(place, ignored);
        throw;
    }
    return place;
}

void ProfileFiles::Tell(Written& written, Trouble trouble, std::string text) {
    if (_told.insert(trouble).second) {
        written.troubles.push_back(std::move(text));
    }
}

} // namespace quayvale::state
