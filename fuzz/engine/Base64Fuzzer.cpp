// Encodes arbitrary bytes and decodes them back, and decodes arbitrary text strictly: whatever the
// decoder accepts must be the one canonical encoding of what it gave.
#include "engine/base/Base64.h"

#include <algorithm>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool isAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::string encoded = engine::base64Encode(bytes);
    check(encoded.size() == (size + 2) / 3 * 4);
    const size_t padding = size % 3 == 0 ? 0 : 3 - size % 3;
    for (size_t i = 0; i < encoded.size(); ++i) {
        check(i + padding >= encoded.size() ? encoded[i] == '=' : isAlphabet(encoded[i]));
    }
    const auto decoded = engine::base64Decode(encoded);
    check(decoded.has_value() && std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end()));

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = engine::base64Decode(text);
    if (read) {
        check(text.size() % 4 == 0 && read->size() <= text.size() / 4 * 3);
        check(engine::base64Encode(std::span<const uint8_t>(*read)) == text);
    }
    return 0;
}
