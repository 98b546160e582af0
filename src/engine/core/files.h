#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace quayvale::inline engine {

/// The file's bytes, or nothing if it cannot be read. Only a regular file is read, through any symbolic links: a named
/// pipe or a device could keep the reader waiting for ever.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// The file as UTF-8. A byte-order mark, of UTF-8 or UTF-16, is honoured and dropped.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file);

/// Text in bytes as `ReadTextFile` reads them, for text that came by another way than a file.
std::string TextOfBytes(std::string bytes);

/// Returns only when the bytes are on the disk, and throws `std::system_error` if they cannot be.
void WriteFileDurably(const std::filesystem::path& file, std::string_view bytes);

/// Creates the folder if need be, and leaves either the old content or the new. Throws `std::system_error`.
void ReplaceFile(const std::filesystem::path& file, std::string_view bytes);

/// A file's new name survives a power cut only once its folder is on the disk too.
void FlushFolder(const std::filesystem::path& folder);

} // namespace quayvale::inline engine
