#include "core/SealedText.h"

#include "core/Functions.h"

#include "engine/base/Base64.h"
#include "engine/base/Xxtea.h"

#include <cstdint>
#include <vector>

namespace sealed_text {

namespace {

std::string_view untilZero(std::string_view text) {
    const size_t zero = text.find('\0');
    return zero == std::string_view::npos ? text : text.substr(0, zero);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) {
        return {};
    }
    const size_t end = text.find_last_not_of(blanks);
    return text.substr(start, end - start + 1);
}

}  // namespace

std::string seal(std::string_view text, std::string_view keyText) {
    return Functions::urlEncode(sealBase64(text, keyText));
}

std::string sealBase64(std::string_view text, std::string_view keyText) {
    const std::string_view plain = untilZero(text);
    if (plain.empty()) {
        return "";
    }
    const auto* bytes = reinterpret_cast<const uint8_t*>(plain.data());
    std::vector<uint32_t> words = engine::wordsFromBytes({bytes, plain.size()});
    words.push_back(static_cast<uint32_t>(plain.size()));
    engine::xxteaEncrypt(words, engine::xxteaKeyFromText(keyText));
    const std::vector<uint8_t> sealed = engine::bytesFromWords(words);
    return engine::base64Encode(sealed);
}

std::string open(std::string_view body, std::string_view keyText) {
    const std::string_view encoded = trimmed(body);
    if (encoded.empty()) {
        return "";
    }
    const auto decoded = engine::base64Decode(encoded);
    if (!decoded) {
        return "";
    }
    std::vector<uint32_t> words = engine::wordsFromBytes(*decoded);
    const size_t wordCount = words.size();
    if (wordCount < 2 || !engine::xxteaDecrypt(words, engine::xxteaKeyFromText(keyText))) {
        return "";
    }
    // The length word must leave at most three pad bytes in the data words.
    const uint64_t length = words.back();
    const uint64_t dataBytes = 4 * (wordCount - 1);
    if (length + 3 < dataBytes || length > dataBytes) {
        return "";
    }
    const std::vector<uint8_t> plain = engine::bytesFromWords({words.data(), wordCount - 1});
    const std::string text(plain.begin(), plain.begin() + static_cast<std::ptrdiff_t>(length));
    return std::string(untilZero(text));
}

}  // namespace sealed_text
