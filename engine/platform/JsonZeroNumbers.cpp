#include "engine/platform/JsonZeroNumbers.h"

namespace engine {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipDigits(const std::string& json, size_t i, bool& allZero) {
    while (i < json.size() && isDigit(json[i])) {
        allZero = allZero && json[i] == '0';
        ++i;
    }
    return i;
}

// The end of the run of number characters at `begin`, and whether the run is a valid JSON number
// whose digits are all zeros and that has an exponent. Anything else is left for the parser to judge.
size_t scanNumber(const std::string& json, size_t begin, bool& zeroWithExponent) {
    zeroWithExponent = false;
    size_t i = begin;
    if (json[i] == '-') {
        ++i;
    }
    bool allZero = true;
    const size_t intBegin = i;
    i = skipDigits(json, i, allZero);
    const bool validInt = i - intBegin == 1 || (i - intBegin > 1 && json[intBegin] != '0');
    bool valid = validInt;
    if (i < json.size() && json[i] == '.') {
        const size_t fractionBegin = ++i;
        i = skipDigits(json, i, allZero);
        valid = valid && i > fractionBegin;
    }
    if (i >= json.size() || (json[i] != 'e' && json[i] != 'E')) {
        return i;
    }
    ++i;
    if (i < json.size() && (json[i] == '+' || json[i] == '-')) {
        ++i;
    }
    bool ignored = true;
    const size_t exponentBegin = i;
    i = skipDigits(json, i, ignored);
    zeroWithExponent = valid && allZero && i > exponentBegin;
    return i;
}

}  // namespace

void rewriteZeroNumbersWithExponent(std::string& json) {
    bool inString = false;
    for (size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
            continue;
        }
        if (c != '-' && !isDigit(c)) {
            continue;
        }
        bool zeroWithExponent = false;
        const size_t end = scanNumber(json, i, zeroWithExponent);
        // The shortest such token, "0e0", is as long as "0.0"; a minus adds one to both.
        if (zeroWithExponent) {
            const std::string zero = c == '-' ? "-0.0" : "0.0";
            json.replace(i, zero.size(), zero);
            for (size_t k = i + zero.size(); k < end; ++k) {
                json[k] = ' ';
            }
        }
        i = end - 1;
    }
}

}  // namespace engine
