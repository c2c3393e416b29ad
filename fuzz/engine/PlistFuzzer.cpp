// Reads arbitrary bytes as a property list; whatever dictionary comes out is written back as XML
// and must read back to the same values.
#include "engine/base/Log.h"
#include "engine/platform/Plist.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using engine::PlistValue;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Blanks and control characters go as character references: raw, a text of blanks alone would be
// dropped and line ends would be normalised.
void appendEscaped(std::string& out, const std::string& text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (byte <= 0x20) {
            out += "&#" + std::to_string(byte) + ";";
        } else {
            out.push_back(c);
        }
    }
}

void appendValue(std::string& out, const PlistValue& value);

void appendDictionary(std::string& out, const PlistValue::Dictionary& entries) {
    out += "<dict>";
    for (const auto& [key, item] : entries) {
        out += "<key>";
        appendEscaped(out, key);
        out += "</key>";
        appendValue(out, item);
    }
    out += "</dict>";
}

void appendValue(std::string& out, const PlistValue& value) {
    switch (value.kind()) {
        case PlistValue::Kind::String:
            out += "<string>";
            appendEscaped(out, value.asString());
            out += "</string>";
            break;
        case PlistValue::Kind::Integer:
            out += "<integer>" + std::to_string(value.asInteger()) + "</integer>";
            break;
        case PlistValue::Kind::Real: {
            char number[64];
            const auto written = std::to_chars(number, number + sizeof number, value.asReal());
            out += "<real>" + std::string(number, written.ptr) + "</real>";
            break;
        }
        case PlistValue::Kind::Boolean:
            out += value.asBoolean() ? "<true/>" : "<false/>";
            break;
        case PlistValue::Kind::Dictionary:
            appendDictionary(out, value.asDictionary());
            break;
        case PlistValue::Kind::Array:
            out += "<array>";
            for (const auto& item : value.asArray()) {
                appendValue(out, item);
            }
            out += "</array>";
            break;
    }
}

bool sameReal(double a, double b) { return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0; }

bool same(const PlistValue& a, const PlistValue& b);

bool sameDictionary(const PlistValue::Dictionary& a, const PlistValue::Dictionary& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (auto left = a.begin(), right = b.begin(); left != a.end(); ++left, ++right) {
        if (left->first != right->first || !same(left->second, right->second)) {
            return false;
        }
    }
    return true;
}

bool same(const PlistValue& a, const PlistValue& b) {
    if (a.kind() != b.kind()) {
        return false;
    }
    switch (a.kind()) {
        case PlistValue::Kind::String:
            return a.asString() == b.asString();
        case PlistValue::Kind::Integer:
            return a.asInteger() == b.asInteger();
        case PlistValue::Kind::Real:
            return sameReal(a.asReal(), b.asReal());
        case PlistValue::Kind::Boolean:
            return a.asBoolean() == b.asBoolean();
        case PlistValue::Kind::Dictionary:
            return sameDictionary(a.asDictionary(), b.asDictionary());
        case PlistValue::Kind::Array: {
            const auto& left = a.asArray();
            const auto& right = b.asArray();
            return std::equal(left.begin(), left.end(), right.begin(), right.end(), same);
        }
    }
    return false;
}

// Accessors of another kind give empty values; the reader bounds the nesting.
void checkTree(const PlistValue& value, int depth) {
    check(depth <= 66);
    check(value.kind() == PlistValue::Kind::String || value.asString().empty());
    check(value.kind() == PlistValue::Kind::Dictionary || value.asDictionary().empty());
    check(value.kind() == PlistValue::Kind::Array || value.asArray().empty());
    for (const auto& entry : value.asDictionary()) {
        checkTree(entry.second, depth + 1);
    }
    for (const auto& item : value.asArray()) {
        checkTree(item, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const engine::PlistDictionary first = engine::parsePlistDictionary(xml);
    const PlistValue top = PlistValue::makeDictionary(first);
    checkTree(top, 0);

    std::string written = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">";
    appendDictionary(written, first);
    written += "</plist>\n";
    const engine::PlistDictionary second = engine::parsePlistDictionary(written);
    check(sameDictionary(first, second));
    return 0;
}
