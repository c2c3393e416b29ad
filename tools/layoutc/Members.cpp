#include "tools/layoutc/Members.h"

#include <charconv>
#include <cmath>
#include <map>

namespace layoutc {

namespace {

using Allocator = rapidjson::Document::AllocatorType;

enum class Type { Number, Integer, Bool, String, Color, Picture, Pair, NumberOrPair, Insets, TitlePart };

struct Member {
    std::string name;  // the document's member
    Type type;
};

const std::map<std::string, Member>& members() {
    static const std::map<std::string, Member> table = [] {
        std::map<std::string, Member> m;
        auto add = [&m](std::initializer_list<const char*> names, Type type) {
            for (const char* name : names) {
                m[name] = {name, type};
            }
        };
        add({"position", "anchor", "size", "areaSize", "innerSize"}, Type::Pair);
        add({"scale"}, Type::NumberOrPair);
        add({"rotation", "fontSize", "itemMargin"}, Type::Number);
        add({"tag", "zOrder", "opacity", "backgroundOpacity", "maxLength", "itemWidth", "itemHeight", "percent",
             "maxPercent"},
            Type::Integer);
        add({"visible", "cascadeColor", "cascadeOpacity", "touchEnabled", "enabled", "flipX", "flipY", "scale9Enabled",
             "zoomOnPress", "selected", "clipping", "bounce", "password"},
            Type::Bool);
        add({"color", "backgroundColor", "textColor", "placeholderColor"}, Type::Color);
        add({"image", "backgroundImage", "normal", "pressed", "disabled", "background", "backgroundSelected",
             "backgroundDisabled", "cross", "crossDisabled", "bar", "progressBar", "ball", "ballPressed",
             "ballDisabled"},
            Type::Picture);
        add({"customProperty", "userString", "text", "font", "placeholder", "hAlign", "vAlign", "overflow", "direction",
             "gravity", "startChar", "charMap"},
            Type::String);
        add({"capInsets"}, Type::Insets);
        // Button titles are one object in the document; the source names its parts flat.
        m["title"] = {"text", Type::TitlePart};
        m["titleFont"] = {"font", Type::TitlePart};
        m["titleFontSize"] = {"fontSize", Type::TitlePart};
        m["titleColor"] = {"color", Type::TitlePart};
        // Short names.
        m["pos"] = m["position"];
        m["rot"] = m["rotation"];
        m["z"] = m["zOrder"];
        m["prop"] = m["customProperty"];
        m["user"] = m["userString"];
        m["colour"] = m["color"];
        return m;
    }();
    return table;
}

void put(rapidjson::Value& object, const std::string& name, rapidjson::Value value, Allocator& allocator) {
    if (object.HasMember(name.c_str())) {
        object[name.c_str()] = std::move(value);
        return;
    }
    object.AddMember(rapidjson::Value(name.c_str(), allocator), std::move(value), allocator);
}

rapidjson::Value number(double value) {
    // Whole numbers are written without a fraction so documents stay easy to read.
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        return rapidjson::Value(static_cast<int64_t>(value));
    }
    return rapidjson::Value(value);
}

bool parseBool(const std::string& text, bool& out) {
    if (text == "true" || text == "on" || text == "yes") {
        out = true;
        return true;
    }
    if (text == "false" || text == "off" || text == "no") {
        out = false;
        return true;
    }
    return false;
}

bool parseColor(const std::string& text, std::string& out) {
    if (text.size() != 7 || text[0] != '#') {
        return false;
    }
    for (size_t i = 1; i < text.size(); ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    out = text;
    return true;
}

rapidjson::Value picture(const std::string& text, Allocator& allocator) {
    rapidjson::Value value(rapidjson::kObjectType);
    const bool isFile = text.rfind("file:", 0) == 0;
    const std::string name = isFile ? text.substr(5) : text;
    value.AddMember(rapidjson::StringRef(isFile ? "file" : "frame"), rapidjson::Value(name.c_str(), allocator),
                    allocator);
    return value;
}

bool typedValue(Type type, const std::string& text, rapidjson::Value& out, Allocator& allocator, std::string& error) {
    std::vector<double> numbers;
    switch (type) {
        case Type::Number:
        case Type::Integer:
            if (!parseNumbers(text, numbers) || numbers.size() != 1) {
                error = "\"" + text + "\" is not a number";
                return false;
            }
            if (type == Type::Integer && std::floor(numbers[0]) != numbers[0]) {
                error = "\"" + text + "\" is not a whole number";
                return false;
            }
            out = number(numbers[0]);
            return true;
        case Type::Pair:
        case Type::NumberOrPair:
        case Type::Insets: {
            const size_t wanted = type == Type::Insets ? 4 : 2;
            const bool single = type == Type::NumberOrPair && parseNumbers(text, numbers) && numbers.size() == 1;
            if (single) {
                out = number(numbers[0]);
                return true;
            }
            if (!parseNumbers(text, numbers) || numbers.size() != wanted) {
                error = "\"" + text + "\" is not " + (wanted == 4 ? "four numbers l,t,r,b" : "two numbers x,y or WxH");
                return false;
            }
            out.SetArray();
            for (double n : numbers) {
                out.PushBack(number(n), allocator);
            }
            return true;
        }
        case Type::Bool: {
            bool flag = false;
            if (!parseBool(text, flag)) {
                error = "\"" + text + "\" is not true/false";
                return false;
            }
            out.SetBool(flag);
            return true;
        }
        case Type::Color: {
            std::string color;
            if (!parseColor(text, color)) {
                error = "\"" + text + "\" is not a colour #RRGGBB";
                return false;
            }
            out.SetString(color.c_str(), allocator);
            return true;
        }
        case Type::Picture:
            out = picture(text, allocator);
            return true;
        case Type::String:
        case Type::TitlePart:
            out.SetString(text.c_str(), allocator);
            return true;
    }
    return false;
}

}  // namespace

bool parseNumbers(const std::string& text, std::vector<double>& numbers) {
    numbers.clear();
    size_t start = 0;
    while (true) {
        size_t end = text.find_first_of(",x", start);
        if (end == std::string::npos) {
            end = text.size();
        }
        double value = 0;
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        if (first != last && *first == '+') {
            ++first;
        }
        auto [ptr, ec] = std::from_chars(first, last, value);
        if (first == last || ec != std::errc() || ptr != last || !std::isfinite(value)) {
            return false;
        }
        numbers.push_back(value);
        if (end == text.size()) {
            return true;
        }
        start = end + 1;
    }
}

bool setNodeMember(rapidjson::Value& node, const std::string& key, const std::string& value, Allocator& allocator,
                   std::string& error) {
    if (key == "slice") {
        // Nine-slice insets imply the nine-slice switch.
        rapidjson::Value insets;
        if (!typedValue(Type::Insets, value, insets, allocator, error)) {
            error = "slice: " + error;
            return false;
        }
        put(node, "capInsets", std::move(insets), allocator);
        put(node, "scale9Enabled", rapidjson::Value(true), allocator);
        return true;
    }
    const auto& table = members();
    auto found = table.find(key);
    if (found == table.end()) {
        error = "unknown member \"" + key + "\"";
        return false;
    }
    const Member& member = found->second;
    const Type partType = member.name == "fontSize" ? Type::Number
                          : member.name == "color"  ? Type::Color
                                                    : Type::String;
    rapidjson::Value typed;
    if (!typedValue(member.type == Type::TitlePart ? partType : member.type, value, typed, allocator, error)) {
        error = key + ": " + error;
        return false;
    }
    if (member.type == Type::TitlePart) {
        if (!node.HasMember("title")) {
            node.AddMember("title", rapidjson::Value(rapidjson::kObjectType), allocator);
        }
        put(node["title"], member.name, std::move(typed), allocator);
        return true;
    }
    put(node, member.name, std::move(typed), allocator);
    return true;
}

bool timelineValue(const std::string& property, const std::string& text, rapidjson::Value& out, Allocator& allocator,
                   std::string& error) {
    Type type;
    if (property == "position") {
        type = Type::Pair;
    } else if (property == "scale") {
        type = Type::NumberOrPair;
    } else if (property == "rotation") {
        type = Type::Number;
    } else if (property == "opacity") {
        type = Type::Integer;
    } else if (property == "color") {
        type = Type::Color;
    } else if (property == "visible") {
        type = Type::Bool;
    } else {
        error = "unknown timeline property \"" + property + "\"";
        return false;
    }
    if (!typedValue(type, text, out, allocator, error)) {
        error = property + ": " + error;
        return false;
    }
    return true;
}

}  // namespace layoutc
