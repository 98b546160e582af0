#include "state/backend/signature.h"

#include "state/profile/base64.h"

#include <openssl/hmac.h>

namespace quayvale::state {

std::string SignWithHmacSha256(std::string_view key, std::string_view message) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest.data(), &length);
    return EncodeBase64({reinterpret_cast<const char*>(digest.data()), length});
}

} // namespace quayvale::state
