#include "core/JsonText.h"

#include <cstdio>

void appendJsonString(std::string& out, std::string_view value) {
    out.push_back('"');
    for (const char c : value) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x",
                                  static_cast<unsigned>(static_cast<unsigned char>(c)));
                    out += escaped;
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

void JsonObjectText::beginMember(std::string_view key) {
    if (!first_) {
        text_.push_back(',');
    }
    first_ = false;
    appendJsonString(text_, key);
    text_ += separator_;
}

JsonObjectText& JsonObjectText::addInt(std::string_view key, int64_t value) {
    beginMember(key);
    text_ += std::to_string(value);
    return *this;
}

JsonObjectText& JsonObjectText::addBool(std::string_view key, bool value) {
    beginMember(key);
    text_ += value ? "true" : "false";
    return *this;
}

JsonObjectText& JsonObjectText::addFlag(std::string_view key, bool value) {
    beginMember(key);
    text_.push_back(value ? '1' : '0');
    return *this;
}

JsonObjectText& JsonObjectText::addString(std::string_view key, std::string_view value) {
    beginMember(key);
    appendJsonString(text_, value);
    return *this;
}

JsonObjectText& JsonObjectText::addRaw(std::string_view key, std::string_view json) {
    beginMember(key);
    text_ += json;
    return *this;
}

namespace json_read {

const rapidjson::Value* findMember(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) {
        return nullptr;
    }
    const auto member = object.FindMember(name);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

bool intMember(const rapidjson::Value& object, const char* name, int& out) {
    if (!object.IsObject()) {
        return false;
    }
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsInt()) {
        return false;
    }
    out = member->value.GetInt();
    return true;
}

bool boolMember(const rapidjson::Value& object, const char* name, bool& out) {
    if (!object.IsObject()) {
        return false;
    }
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsBool()) {
        return false;
    }
    out = member->value.GetBool();
    return true;
}

bool numberMember(const rapidjson::Value& object, const char* name, float& out) {
    if (!object.IsObject()) {
        return false;
    }
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsNumber()) {
        return false;
    }
    out = member->value.GetFloat();
    return true;
}

bool stringMember(const rapidjson::Value& object, const char* name, std::string& out) {
    if (!object.IsObject()) {
        return false;
    }
    const auto member = object.FindMember(name);
    if (member == object.MemberEnd() || !member->value.IsString()) {
        return false;
    }
    out.assign(member->value.GetString(), member->value.GetStringLength());
    return true;
}

bool parseObject(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsObject();
}

}  // namespace json_read
