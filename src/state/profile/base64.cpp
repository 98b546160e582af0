/*
 * Converts between bytes and Base64 through OpenSSL's block coders. Both directions work out the
 * exact output size first and let Convert reject any other length; decoding also checks the
 * padding itself, since the coder counts padded bytes as output.
 */
#include "state/profile/base64.h"

#include <openssl/evp.h>

namespace quayvale::state {

namespace {

constexpr std::size_t BytesPerGroup = 3;
constexpr std::size_t CharactersPerGroup = 4;

/// The coders want room for a closing zero, and answer a negative length for a faulty input.
std::optional<std::string> Convert(int (*coder)(unsigned char*, const unsigned char*, int), std::string_view input,
                                   std::size_t outputSize) {
    // The coders count in int. Half the maximum also keeps the input in range, which for decoding
    // is a third longer than the output.
    if (outputSize > static_cast<std::size_t>(std::numeric_limits<int>::max() / 2)) {
        return std::nullopt;
    }
    std::string output(outputSize + 1, '\0');
    const int length = coder(reinterpret_cast<unsigned char*>(output.data()),
                             reinterpret_cast<const unsigned char*>(input.data()), static_cast<int>(input.size()));
    if (length != static_cast<int>(outputSize)) {
        return std::nullopt;
    }
    output.pop_back();
    return output;
}

} // namespace

std::string EncodeBase64(std::string_view bytes) {
    const std::size_t groups = (bytes.size() + BytesPerGroup - 1) / BytesPerGroup;
    // An input too large for Convert ends in std::bad_optional_access here.
    return Convert(EVP_EncodeBlock, bytes, groups * CharactersPerGroup).value();
}

std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string compact(text);
    std::erase_if(compact,
                  [](char character) { return std::string_view(" \t\r\n").find(character) != std::string::npos; });
    const std::size_t end = std::min(compact.find('='), compact.size());
    const std::size_t padding = compact.size() - end;
    // Padding is counted from the first '=', so anything else after it makes the text invalid.
    if (compact.size() % CharactersPerGroup != 0 || padding > 2 ||
        compact.find_first_not_of('=', end) != std::string::npos) {
        return std::nullopt;
    }

    auto bytes = Convert(EVP_DecodeBlock, compact, compact.size() / CharactersPerGroup * BytesPerGroup);
    if (bytes) {
        // "TQ==" decodes to 3 bytes with 2 of padding, which leaves the single byte "M".
        bytes->resize(bytes->size() - padding);
    }
    return bytes;
}

} // namespace quayvale::state
