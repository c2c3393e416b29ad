#include "engine/base/Utf8.h"

namespace engine {
namespace {

// Decodes one code point at `position`, advancing it; nullopt on any malformed sequence.
std::optional<char32_t> decodeOne(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80) {
        ++position;
        return lead;
    }
    size_t length = 0;
    char32_t codePoint = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
        minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
        minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
        minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (text.size() - position < length) {
        return std::nullopt;
    }
    for (size_t index = 1; index < length; ++index) {
        const auto next = static_cast<unsigned char>(text[position + index]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    position += length;
    return codePoint;
}

void encodeOne(char32_t codePoint, std::string& out) {
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        codePoint = 0xFFFD;
    }
    if (codePoint < 0x80) {
        out.push_back(static_cast<char>(codePoint));
    } else if (codePoint < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (codePoint >> 6)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else if (codePoint < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (codePoint >> 12)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (codePoint >> 18)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (codePoint & 0x3F)));
    }
}

}  // namespace

std::optional<std::u32string> utf8ToUtf32(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    size_t position = 0;
    while (position < text.size()) {
        const auto codePoint = decodeOne(text, position);
        if (!codePoint) {
            return std::nullopt;
        }
        result.push_back(*codePoint);
    }
    return result;
}

std::string utf32ToUtf8(std::u32string_view codePoints) {
    std::string result;
    result.reserve(codePoints.size());
    for (char32_t codePoint : codePoints) {
        encodeOne(codePoint, result);
    }
    return result;
}

bool isValidUtf8(std::string_view text) { return utf8Length(text).has_value(); }

std::optional<size_t> utf8Length(std::string_view text) {
    size_t count = 0;
    size_t position = 0;
    while (position < text.size()) {
        if (!decodeOne(text, position)) {
            return std::nullopt;
        }
        ++count;
    }
    return count;
}

std::string utf8Substring(std::string_view text, size_t start, size_t count) {
    if (!isValidUtf8(text)) {
        return {};
    }
    size_t position = 0;
    for (size_t skipped = 0; skipped < start && position < text.size(); ++skipped) {
        decodeOne(text, position);
    }
    const size_t begin = position;
    for (size_t taken = 0; taken < count && position < text.size(); ++taken) {
        decodeOne(text, position);
    }
    return std::string(text.substr(begin, position - begin));
}

std::string_view utf8TruncateBytes(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    size_t cut = maxBytes;
    // Step back over continuation bytes so the cut falls on a sequence start.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut);
}

}  // namespace engine
