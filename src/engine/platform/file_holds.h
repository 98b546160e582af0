#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace quayvale::inline engine {

// What keeps a file from being replaced, as the system tells it.

/// Whether the system keeps the file, or folder, from being replaced or removed, whoever asks: it is immutable, or
/// takes writes only at its end, as a sync tool or a virus scanner may leave a player's file.
bool IsHeldBySystem(const std::filesystem::path& file);

/// Why this process can make no new names in the folder, if it cannot, as the system says it: a folder of another
/// user, or on a disk mounted to be read only.
std::optional<std::error_code> WhyNoNewNames(const std::filesystem::path& folder);

} // namespace quayvale::inline engine
