#pragma once

#include <optional>
#include <string>

namespace quayvale::state {

/// The standard alphabet, padded, on one line.
std::string EncodeBase64(std::string_view bytes);

/// Blanks and line breaks are ignored. Nothing for a text that is not Base64.
std::optional<std::string> DecodeBase64(std::string_view text);

} // namespace quayvale::state
