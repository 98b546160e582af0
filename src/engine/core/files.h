#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace quayvale::inline engine {

/// Where the name leads through symbolic links, which may be a name that nothing has yet. A link that leads round in a
/// circle ends where the system would give up on it.
std::filesystem::path ThroughLinks(std::filesystem::path name);

/// The file's bytes, or nothing if it cannot be read. Only a regular file is read, through any symbolic links: a named
/// pipe or a device could keep the reader waiting for ever.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The file as UTF-8. A byte-order mark, of UTF-8 or UTF-16, is honoured and dropped.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

/// Text in bytes as `ReadTextFile` reads them, for text that came by another way than a file.
std::string TextOfBytes(std::string bytes);

/// Creates the file with the bytes and returns only once they are on the disk, or sets `error` to why it could not.
/// Nothing may have the name yet, not even a link that leads nowhere (`file_exists`), so that no other file is ever
/// written into; a write that fails leaves no file.
void CreateFileDurably(const std::filesystem::path& file, std::string_view bytes, std::error_code& error) noexcept;

/// Writes the bytes into a file of its own, created by this call, and answers its name once they are on the disk. The
/// first name tried is `draft`; where anything other than a left-over has it, `draft.2`, `draft.3` and so on are tried,
/// and `onTaken` hears each name passed over. A left-over is what a write that was cut short leaves behind: a regular
/// file with no other name, that none of `names` leads to, so that removing it changes no other file. Throws
/// `std::filesystem::filesystem_error` with `failure` and the name that could not be written.
std::filesystem::path WriteDraft(const std::filesystem::path& draft, std::string_view bytes,
                                 std::initializer_list<std::filesystem::path> names, const std::string& failure,
                                 const std::function<void(const std::filesystem::path& taken)>& onTaken = {});

/// The draft takes the file's name; if it cannot, it is removed and `error` says why.
void PutDraftInPlace(const std::filesystem::path& draft, const std::filesystem::path& file,
                     std::error_code& error) noexcept;
/// The same, throwing `std::filesystem::filesystem_error`.
void PutDraftInPlace(const std::filesystem::path& draft, const std::filesystem::path& file);

/// Creates the folder if need be, and leaves either the old content or the new. The new content is written first into
/// a file of its own at `draft`, and takes the file's name once it is on the disk; where anything other than a
/// left-over has the draft's name, the draft is written at `draft.2`, `draft.3` and so on. A symbolic link at the
/// file's name gives way to the file. Throws `std::filesystem::filesystem_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes, const std::filesystem::path& draft);
/// The same with the draft at the file's name followed by ".tmp".
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// A file's new name survives a power cut only once its folder is on the disk too.
void FlushFolder(const std::filesystem::path& folder);

} // namespace quayvale::inline engine
