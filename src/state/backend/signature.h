#pragma once

#include <string>

namespace quayvale::state {

/// The Base64 text of the message's HMAC-SHA256.
std::string SignWithHmacSha256(std::string_view key, std::string_view message);

} // namespace quayvale::state
