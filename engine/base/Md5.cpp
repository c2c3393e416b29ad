#include "engine/base/Md5.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

Md5Digest md5(std::span<const uint8_t> bytes) {
    Md5Digest digest{};
    unsigned int length = 0;
    // Fails only when the library has no MD5 at all, which no text can recover from.
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
        length != digest.size()) {
        throw std::runtime_error("MD5 is not available from libcrypto");
    }
    return digest;
}

std::string md5Hex(std::string_view text) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const Md5Digest digest = md5({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    std::string hex;
    hex.reserve(digest.size() * 2);
    for (uint8_t byte : digest) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace engine
