#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <string>
#include <string_view>

// Writes one-line JSON objects in a fixed member order with the layout the stored texts use:
// {"key": value,"key": value}. Every string goes through RFC 8259 escaping, so a name or note with
// a quote, a backslash or a line break reads back unchanged.
class JsonObjectText {
public:
    // Spaced: {"key": value,"key": value} (stored texts). Compact: {"key":value,"key":value}, the
    // request bodies the web API expects without blanks.
    enum class Layout { Spaced, Compact };
    explicit JsonObjectText(Layout layout = Layout::Spaced) : separator_(layout == Layout::Compact ? ":" : ": ") {}

    JsonObjectText& addInt(std::string_view key, int64_t value);
    JsonObjectText& addBool(std::string_view key, bool value);
    // A flag written as the digit 1 or 0.
    JsonObjectText& addFlag(std::string_view key, bool value);
    JsonObjectText& addString(std::string_view key, std::string_view value);
    // A value that is already JSON text (a nested object or array).
    JsonObjectText& addRaw(std::string_view key, std::string_view json);
    std::string str() const { return text_ + "}"; }

private:
    void beginMember(std::string_view key);
    const char* separator_;
    std::string text_ = "{";
    bool first_ = true;
};

void appendJsonString(std::string& out, std::string_view value);

// Checked reads of members of a JSON object from outside: a missing member or one of another type
// leaves `out` unchanged and gives false.
namespace json_read {
// The member of that name, or null (also when `object` is not an object).
const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name);
bool intMember(const rapidjson::Value& object, const char* name, int& out);
bool boolMember(const rapidjson::Value& object, const char* name, bool& out);
bool numberMember(const rapidjson::Value& object, const char* name, float& out);
bool stringMember(const rapidjson::Value& object, const char* name, std::string& out);
// Parses a whole text; false on a parse error or when the root is not an object. Texts from outside
// are parsed iteratively everywhere, so deep nesting cannot exhaust the stack.
bool parseObject(const std::string& text, rapidjson::Document& document);
}  // namespace json_read
