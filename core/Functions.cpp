#include "core/Functions.h"

#include "engine/base/Clock.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

char asciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// atoi's reading of a clock piece: blanks, optional sign, digits; anything else gives 0.
int32_t atoiPiece(const std::string& piece) { return static_cast<int32_t>(std::atoi(piece.c_str())); }

template <typename Byte>
std::vector<std::string> splitBuffer(const Byte* bytes, int32_t length, char separator) {
    std::vector<std::string> pieces;
    if (bytes == nullptr || length <= 0) {
        return pieces;
    }
    std::string current;
    for (int32_t i = 0; i < length; ++i) {
        const char byte = static_cast<char>(bytes[i]);
        if (byte == separator) {
            if (!current.empty()) {
                pieces.push_back(std::move(current));
                current.clear();
            }
        } else {
            current.push_back(byte);
        }
    }
    if (!current.empty()) {
        pieces.push_back(std::move(current));
    }
    return pieces;
}

}  // namespace

std::string Functions::upper_string(const std::string& text) {
    std::string result = text;
    for (char& c : result) {
        c = asciiUpper(c);
    }
    return result;
}

int64_t Functions::find_str_ci(const std::string& text, const std::string& part) {
    const size_t position = upper_string(text).find(upper_string(part));
    return position == std::string::npos ? -1 : static_cast<int64_t>(position);
}

bool Functions::findString(const std::string& text, const std::string& part) {
    if (part.empty()) {
        return !text.empty();
    }
    return find_str_ci(text, part) >= 0;
}

bool Functions::stringEquals(const std::string& left, const std::string& right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (size_t i = 0; i < left.size(); ++i) {
        if (asciiLower(left[i]) != asciiLower(right[i])) {
            return false;
        }
    }
    return true;
}

bool Functions::isNumber(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '-')) {
            return false;
        }
    }
    return true;
}

std::string Functions::replace(const std::string& text, const std::string& search, const std::string& replacement) {
    if (search.empty()) {
        return text;
    }
    std::string result;
    size_t from = 0;
    for (size_t found = text.find(search); found != std::string::npos; found = text.find(search, from)) {
        result.append(text, from, found - from);
        result.append(replacement);
        from = found + search.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string Functions::removeHtmlTags(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    // Whole runs between tags and carriage returns, found by the library's byte search.
    size_t nextTag = text.find('<');
    size_t nextReturn = text.find('\r');
    size_t position = 0;
    while (position < text.size()) {
        if (nextTag < position) {
            nextTag = text.find('<', position);
        }
        if (nextReturn < position) {
            nextReturn = text.find('\r', position);
        }
        const size_t stop = std::min(nextTag, nextReturn);
        if (stop == std::string_view::npos) {
            result.append(text.substr(position));
            break;
        }
        result.append(text.substr(position, stop - position));
        if (stop == nextReturn) {
            position = stop + 1;
            continue;
        }
        const size_t close = text.find('>', stop + 1);
        if (close == std::string_view::npos) {
            break;  // an unclosed tag runs to the end
        }
        position = close + 1;
    }
    return result;
}

std::string Functions::escape(const char* text, const std::string& escapedBytes, char escapeByte) {
    std::string result;
    if (text == nullptr) {
        return result;
    }
    for (const char* cursor = text; *cursor != '\0'; ++cursor) {
        const char c = *cursor;
        if (escapedBytes.find(c) != std::string::npos) {
            result.push_back(escapeByte);
        }
        result.push_back(c == '\n' ? 'n' : c);
    }
    return result;
}

std::vector<std::string> Functions::splitString(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start < text.size()) {
        const size_t found = text.find(separator, start);
        if (found == std::string::npos) {
            pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    return pieces;
}

std::vector<std::string> Functions::splitString(const unsigned char* bytes, int32_t length, char separator) {
    return splitBuffer(bytes, length, separator);
}

std::vector<std::string> Functions::splitString(const char* bytes, int32_t length, char separator) {
    return splitBuffer(bytes, length, separator);
}

int32_t Functions::stringToInt(const char* text) {
    if (text == nullptr) {
        return -1;
    }
    const char* cursor = text;
    while (*cursor != '\0' && std::isspace(static_cast<unsigned char>(*cursor))) {
        ++cursor;
    }
    if (*cursor == '\0') {
        return -1;
    }
    bool negative = false;
    if (*cursor == '+' || *cursor == '-') {
        negative = *cursor == '-';
        ++cursor;
    }
    int64_t value = 0;
    for (; *cursor >= '0' && *cursor <= '9'; ++cursor) {
        value = value * 10 + (*cursor - '0');
        if (value > static_cast<int64_t>(INT_MAX) + 1) {
            value = static_cast<int64_t>(INT_MAX) + 1;  // saturate; more digits change nothing
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int32_t>(value);
}

std::string Functions::zeroPad(const std::string& text, int width) {
    if (width <= 0) {
        return std::string();
    }
    // Any width works: pad with as many zeros as the width asks for, then keep the last `width`.
    const std::string padded = std::string(static_cast<size_t>(width), '0') + text;
    return padded.substr(padded.size() - static_cast<size_t>(width));
}

std::string Functions::zeroPad(int32_t number, int width) {
    if (number < 0) {
        // The sign stays in front of the padded digits ("-05", never "0-5").
        const std::string digits = std::to_string(-static_cast<int64_t>(number));
        return "-" + zeroPad(digits, width > 1 ? width - 1 : 1);
    }
    return zeroPad(std::to_string(number), width);
}

float Functions::stringToSecond(const std::string& clockText) {
    const std::vector<std::string> pieces = splitString(clockText, ':');
    // Missing pieces count as zero, so "05:30" is five hours and a half, never a read past the list.
    const auto piece = [&](size_t index) { return index < pieces.size() ? atoiPiece(pieces[index]) : 0; };
    const int32_t total = piece(0) * 3600 + piece(1) * 60 + piece(2);
    return static_cast<float>(total);
}

std::string Functions::secondToString(float seconds) {
    const int32_t hours = static_cast<int32_t>(seconds / 3600.0f);
    const double withinHour = std::fmod(static_cast<double>(seconds), 3600.0);
    const int32_t minutes = static_cast<int32_t>(withinHour / 60.0);
    const int32_t secondsPart = static_cast<int32_t>(std::fmod(withinHour, 60.0));
    return zeroPad(hours, 2) + ":" + zeroPad(minutes, 2) + ":" + zeroPad(secondsPart, 2);
}

int64_t Functions::getMilisecond() { return engine::Clock::nowMillis(); }

std::string Functions::getTimeInString() {
    const engine::LocalDateTime now = engine::Clock::localNow();
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d %02d:%02d:%02d", now.day, now.month, now.year, now.hour,
                  now.minute, now.second);
    return text;
}

std::string Functions::getDateInString() {
    const engine::LocalDateTime now = engine::Clock::localNow();
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", now.year, now.month, now.day);
    return text;
}

std::string Functions::urlEncode(const std::string& text) {
    static const char hexDigits[] = "0123456789ABCDEF";
    std::string result;
    result.reserve(text.size() * 3);
    for (unsigned char c : text) {
        if (std::isalnum(c) != 0 && c < 128) {
            result.push_back(static_cast<char>(c));
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            result.push_back(static_cast<char>(c));
        } else {
            result.push_back('%');
            result.push_back(hexDigits[c >> 4]);
            result.push_back(hexDigits[c & 0x0F]);
        }
    }
    return result;
}

std::string Functions::base64encode(const unsigned char* bytes, uint32_t length) {
    static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string result;
    if (bytes == nullptr) {
        return result;
    }
    result.reserve((length + 2) / 3 * 4);
    for (uint32_t i = 0; i < length; i += 3) {
        const uint32_t remaining = length - i;
        const uint32_t group = (static_cast<uint32_t>(bytes[i]) << 16) |
                               (remaining > 1 ? static_cast<uint32_t>(bytes[i + 1]) << 8 : 0) |
                               (remaining > 2 ? static_cast<uint32_t>(bytes[i + 2]) : 0);
        result.push_back(alphabet[(group >> 18) & 0x3F]);
        result.push_back(alphabet[(group >> 12) & 0x3F]);
        result.push_back(remaining > 1 ? alphabet[(group >> 6) & 0x3F] : '=');
        result.push_back(remaining > 2 ? alphabet[group & 0x3F] : '=');
    }
    return result;
}

std::string Functions::getFileName(const std::string& pathOrUrl) {
    const size_t slash = pathOrUrl.rfind('/');
    return slash == std::string::npos ? pathOrUrl : pathOrUrl.substr(slash + 1);
}

std::string Functions::safeFileName(const std::string& name) {
    if (name.empty() || name.size() > kMaxSafeFileName || name == "." || name == "..") {
        return "";
    }
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                           c == '_' || c == '-';
        if (!plain) {
            return "";
        }
    }
    return name;
}
