#include "engine/layout/LayoutDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <set>

namespace engine {

namespace {

using Value = rapidjson::Value;

// A number a float member can hold; a larger one would silently turn into infinity.
bool isFloatNumber(const Value& value) {
    return value.IsNumber() && std::fabs(value.GetDouble()) <= std::numeric_limits<float>::max();
}

struct KindName {
    LayoutNodeKind kind;
    const char* name;
};

constexpr KindName kKindNames[] = {
    {LayoutNodeKind::Node, "Node"},
    {LayoutNodeKind::Sprite, "Sprite"},
    {LayoutNodeKind::Panel, "Panel"},
    {LayoutNodeKind::Button, "Button"},
    {LayoutNodeKind::CheckBox, "CheckBox"},
    {LayoutNodeKind::ImageView, "ImageView"},
    {LayoutNodeKind::Text, "Text"},
    {LayoutNodeKind::BitmapFontText, "BitmapFontText"},
    {LayoutNodeKind::AtlasText, "AtlasText"},
    {LayoutNodeKind::TextField, "TextField"},
    {LayoutNodeKind::Slider, "Slider"},
    {LayoutNodeKind::ListView, "ListView"},
    {LayoutNodeKind::ScrollView, "ScrollView"},
    {LayoutNodeKind::File, "File"},
};

const std::set<std::string_view> kCommonMembers = {
    "kind",           "name",       "tag",      "zOrder",  "position", "anchor",       "size",
    "scale",          "rotation",   "color",    "opacity", "visible",  "cascadeColor", "cascadeOpacity",
    "customProperty", "userString", "children",
};

const std::set<std::string_view> kWidgetMembers = {"touchEnabled", "enabled"};
const std::set<std::string_view> kPanelMembers = {"backgroundColor", "backgroundOpacity", "backgroundImage",
                                                  "clipping",        "scale9Enabled",     "capInsets"};
const std::set<std::string_view> kTextLayoutMembers = {"areaSize", "hAlign", "vAlign", "overflow"};

std::set<std::string_view> kindMembers(LayoutNodeKind kind) {
    std::set<std::string_view> members;
    auto add = [&members](std::initializer_list<std::string_view> names) {
        members.insert(names.begin(), names.end());
    };
    auto addSet = [&members](const std::set<std::string_view>& names) { members.insert(names.begin(), names.end()); };
    switch (kind) {
        case LayoutNodeKind::Node:
            break;
        case LayoutNodeKind::File:
            add({"file"});
            break;
        case LayoutNodeKind::Sprite:
            add({"image", "flipX", "flipY"});
            break;
        case LayoutNodeKind::Panel:
            addSet(kWidgetMembers);
            addSet(kPanelMembers);
            break;
        case LayoutNodeKind::ListView:
            addSet(kWidgetMembers);
            addSet(kPanelMembers);
            add({"direction", "itemMargin", "gravity", "bounce"});
            break;
        case LayoutNodeKind::ScrollView:
            addSet(kWidgetMembers);
            addSet(kPanelMembers);
            add({"direction", "innerSize", "bounce"});
            break;
        case LayoutNodeKind::Button:
            addSet(kWidgetMembers);
            add({"normal", "pressed", "disabled", "scale9Enabled", "capInsets", "zoomOnPress", "title"});
            break;
        case LayoutNodeKind::CheckBox:
            addSet(kWidgetMembers);
            add({"background", "backgroundSelected", "backgroundDisabled", "cross", "crossDisabled", "selected"});
            break;
        case LayoutNodeKind::ImageView:
            addSet(kWidgetMembers);
            add({"image", "scale9Enabled", "capInsets"});
            break;
        case LayoutNodeKind::Text:
            addSet(kWidgetMembers);
            addSet(kTextLayoutMembers);
            add({"text", "font", "fontSize", "textColor"});
            break;
        case LayoutNodeKind::BitmapFontText:
            addSet(kWidgetMembers);
            addSet(kTextLayoutMembers);
            add({"text", "font"});
            break;
        case LayoutNodeKind::AtlasText:
            addSet(kWidgetMembers);
            add({"text", "charMap", "itemWidth", "itemHeight", "startChar"});
            break;
        case LayoutNodeKind::TextField:
            addSet(kWidgetMembers);
            add({"text", "placeholder", "font", "fontSize", "textColor", "placeholderColor", "maxLength", "password",
                 "areaSize", "hAlign", "vAlign"});
            break;
        case LayoutNodeKind::Slider:
            addSet(kWidgetMembers);
            add({"bar", "progressBar", "ball", "ballPressed", "ballDisabled", "percent", "maxPercent", "scale9Enabled",
                 "capInsets"});
            break;
    }
    return members;
}

// Reads members of one JSON object, recording the first error with the object's place.
class ObjectReader {
public:
    ObjectReader(const Value& object, std::string place, std::string& error)
        : object_(object), place_(std::move(place)), error_(error) {}

    bool failed() const { return !error_.empty(); }
    ObjectReader nested(const Value& object, const std::string& step) const {
        return ObjectReader(object, place_ + "/" + step, error_);
    }
    const std::string& place() const { return place_; }

    void fail(const std::string& message) {
        if (error_.empty()) {
            error_ = place_ + ": " + message;
        }
    }

    const Value* find(const char* key) const {
        const auto member = object_.FindMember(key);
        return member == object_.MemberEnd() ? nullptr : &member->value;
    }

    void checkMembers(const std::set<std::string_view>& allowed) {
        for (auto member = object_.MemberBegin(); member != object_.MemberEnd(); ++member) {
            const std::string_view key(member->name.GetString(), member->name.GetStringLength());
            if (!allowed.contains(key)) {
                fail("unknown member \"" + std::string(key) + "\"");
                return;
            }
        }
    }

    void readString(const char* key, std::string& out) {
        if (const Value* value = find(key)) {
            if (!value->IsString()) {
                return fail(std::string("member \"") + key + "\" must be a string");
            }
            out.assign(value->GetString(), value->GetStringLength());
        }
    }

    void readBool(const char* key, bool& out) {
        if (const Value* value = find(key)) {
            if (!value->IsBool()) {
                return fail(std::string("member \"") + key + "\" must be true or false");
            }
            out = value->GetBool();
        }
    }

    void readBool(const char* key, std::optional<bool>& out) {
        bool flag = false;
        if (find(key) != nullptr) {
            readBool(key, flag);
            out = flag;
        }
    }

    void readNumber(const char* key, float& out) {
        if (const Value* value = find(key)) {
            if (!isFloatNumber(*value)) {
                return fail(std::string("member \"") + key + "\" must be a number");
            }
            out = static_cast<float>(value->GetDouble());
        }
    }

    void readNumber(const char* key, std::optional<float>& out) {
        float number = 0;
        if (find(key) != nullptr) {
            readNumber(key, number);
            out = number;
        }
    }

    void readInt(const char* key, int& out, int minimum, int maximum) {
        if (const Value* value = find(key)) {
            if (!value->IsInt() || value->GetInt() < minimum || value->GetInt() > maximum) {
                return fail(std::string("member \"") + key + "\" must be a whole number from " +
                            std::to_string(minimum) + " to " + std::to_string(maximum));
            }
            out = value->GetInt();
        }
    }

    void readInt(const char* key, std::optional<int>& out, int minimum, int maximum) {
        int number = 0;
        if (find(key) != nullptr) {
            readInt(key, number, minimum, maximum);
            out = number;
        }
    }

    // [a, b]; with `allowScalar` a single number stands for [n, n].
    bool readPair(const char* key, float& first, float& second, bool allowScalar = false) {
        const Value* value = find(key);
        if (value == nullptr) {
            return false;
        }
        if (allowScalar && isFloatNumber(*value)) {
            first = second = static_cast<float>(value->GetDouble());
            return true;
        }
        if (!readNumbers(*value, 2, &first)) {
            fail(std::string("member \"") + key +
                 (allowScalar ? "\" must be a number or [x, y]" : "\" must be [x, y]"));
            return false;
        }
        return true;
    }

    void readVec2(const char* key, std::optional<Vec2>& out, bool allowScalar = false) {
        Vec2 point;
        if (readPair(key, point.x, point.y, allowScalar)) {
            out = point;
        }
    }

    void readSize(const char* key, std::optional<Size>& out) {
        Size size;
        if (readPair(key, size.width, size.height)) {
            if (size.width < 0 || size.height < 0) {
                return fail(std::string("member \"") + key + "\" must not be negative");
            }
            out = size;
        }
    }

    void readColor(const char* key, Color3B& out) {
        if (const Value* value = find(key)) {
            const auto color = value->IsString() ? parseLayoutColor(value->GetString()) : std::nullopt;
            if (!color) {
                return fail(std::string("member \"") + key + "\" must be a colour \"#RRGGBB\"");
            }
            out = *color;
        }
    }

    void readColor(const char* key, std::optional<Color3B>& out) {
        Color3B color;
        if (find(key) != nullptr) {
            readColor(key, color);
            out = color;
        }
    }

    void readPicture(const char* key, LayoutPicture& out) {
        const Value* value = find(key);
        if (value == nullptr) {
            return;
        }
        const bool valid = value->IsObject() && value->MemberCount() == 1 &&
                           (value->HasMember("frame") || value->HasMember("file")) &&
                           value->MemberBegin()->value.IsString();
        if (!valid) {
            return fail(std::string("member \"") + key + "\" must be {\"frame\": name} or {\"file\": name}");
        }
        out.source = value->HasMember("file") ? LayoutPicture::Source::File : LayoutPicture::Source::Frame;
        out.name = value->MemberBegin()->value.GetString();
    }

    template <typename Enum>
    void readChoice(const char* key, Enum& out, std::initializer_list<std::pair<const char*, Enum>> choices) {
        const Value* value = find(key);
        if (value == nullptr) {
            return;
        }
        if (value->IsString()) {
            for (const auto& [name, choice] : choices) {
                if (std::string_view(name) == value->GetString()) {
                    out = choice;
                    return;
                }
            }
        }
        std::string names;
        for (const auto& choice : choices) {
            names += names.empty() ? "" : ", ";
            names += choice.first;
        }
        fail(std::string("member \"") + key + "\" must be one of " + names);
    }

private:
    static bool readNumbers(const Value& value, size_t count, float* out) {
        if (!value.IsArray() || value.Size() != count) {
            return false;
        }
        for (size_t index = 0; index < count; ++index) {
            const Value& item = value[static_cast<rapidjson::SizeType>(index)];
            if (!isFloatNumber(item)) {
                return false;
            }
            out[index] = static_cast<float>(item.GetDouble());
        }
        return true;
    }

    const Value& object_;
    std::string place_;
    std::string& error_;
};

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
// Deep enough for any screen; a deeper tree is a broken or hostile document.
constexpr int kMaxDepth = 64;

void readWidgetProps(ObjectReader& reader, LayoutNodeKind kind, LayoutWidgetProps& props) {
    reader.readBool("touchEnabled", props.touchEnabled);
    reader.readBool("enabled", props.enabled);
    reader.readPicture(
        kind == LayoutNodeKind::Panel || kind == LayoutNodeKind::ListView || kind == LayoutNodeKind::ScrollView
            ? "backgroundImage"
            : "image",
        props.image);
    reader.readPicture("normal", props.normal);
    reader.readPicture("pressed", props.pressed);
    reader.readPicture("disabled", props.disabled);
    reader.readPicture("background", props.background);
    reader.readPicture("backgroundSelected", props.backgroundSelected);
    reader.readPicture("backgroundDisabled", props.backgroundDisabled);
    reader.readPicture("cross", props.cross);
    reader.readPicture("crossDisabled", props.crossDisabled);
    reader.readPicture("bar", props.bar);
    reader.readPicture("progressBar", props.progressBar);
    reader.readPicture("ball", props.ball);
    reader.readPicture("ballPressed", props.ballPressed);
    reader.readPicture("ballDisabled", props.ballDisabled);
    reader.readBool("scale9Enabled", props.scale9Enabled);
    if (const Value* insets = reader.find("capInsets")) {
        bool valid = insets->IsArray() && insets->Size() == 4;
        for (rapidjson::SizeType index = 0; valid && index < 4; ++index) {
            valid = isFloatNumber((*insets)[index]) && (*insets)[index].GetDouble() >= 0;
            if (valid) {
                props.capInsets[index] = static_cast<float>((*insets)[index].GetDouble());
            }
        }
        if (!valid) {
            reader.fail("member \"capInsets\" must be [left, top, right, bottom], none negative");
        }
    }
    reader.readBool("zoomOnPress", props.zoomOnPress);
    reader.readBool("flipX", props.flipX);
    reader.readBool("flipY", props.flipY);
    reader.readBool("selected", props.selected);

    reader.readString("text", props.text);
    reader.readString("font", props.font);
    reader.readNumber("fontSize", props.fontSize);
    reader.readColor("textColor", props.textColor);
    std::optional<Size> area;
    reader.readSize("areaSize", area);
    props.areaSize = area.value_or(Size());
    reader.readChoice("hAlign", props.hAlign,
                      {{"left", LayoutHAlign::Left}, {"center", LayoutHAlign::Center}, {"right", LayoutHAlign::Right}});
    reader.readChoice("vAlign", props.vAlign,
                      {{"top", LayoutVAlign::Top}, {"center", LayoutVAlign::Center}, {"bottom", LayoutVAlign::Bottom}});
    reader.readChoice("overflow", props.overflow,
                      {{"none", LayoutOverflow::None},
                       {"clamp", LayoutOverflow::Clamp},
                       {"shrink", LayoutOverflow::Shrink},
                       {"resizeHeight", LayoutOverflow::ResizeHeight}});
    if (const Value* title = reader.find("title")) {
        if (!title->IsObject()) {
            reader.fail("member \"title\" must be an object");
        } else {
            ObjectReader titleReader = reader.nested(*title, "title");
            titleReader.checkMembers({"text", "font", "fontSize", "color"});
            titleReader.readString("text", props.titleText);
            titleReader.readString("font", props.titleFont);
            titleReader.readNumber("fontSize", props.titleFontSize);
            titleReader.readColor("color", props.titleColor);
        }
    }
    reader.readString("placeholder", props.placeholder);
    reader.readColor("placeholderColor", props.placeholderColor);
    reader.readInt("maxLength", props.maxLength, 0, kIntMax);
    reader.readBool("password", props.password);
    reader.readString("charMap", props.charMap);
    reader.readInt("itemWidth", props.itemWidth, 0, kIntMax);
    reader.readInt("itemHeight", props.itemHeight, 0, kIntMax);
    if (const Value* start = reader.find("startChar")) {
        if (!start->IsString() || start->GetStringLength() != 1) {
            reader.fail("member \"startChar\" must be a string of one character");
        } else {
            props.startChar = start->GetString()[0];
        }
    }
    reader.readInt("percent", props.percent, 0, kIntMax);
    reader.readInt("maxPercent", props.maxPercent, 1, kIntMax);

    if (reader.find("backgroundColor") != nullptr) {
        props.backgroundColorEnabled = true;
        reader.readColor("backgroundColor", props.backgroundColor);
    }
    int opacity = props.backgroundOpacity;
    reader.readInt("backgroundOpacity", opacity, 0, 255);
    props.backgroundOpacity = static_cast<uint8_t>(opacity);
    reader.readBool("clipping", props.clipping);
    reader.readChoice("direction", props.direction,
                      {{"vertical", LayoutDirection::Vertical},
                       {"horizontal", LayoutDirection::Horizontal},
                       {"both", LayoutDirection::Both}});
    reader.readNumber("itemMargin", props.itemMargin);
    reader.readChoice(
        "gravity", props.gravity,
        {{"start", LayoutGravity::Start}, {"center", LayoutGravity::Center}, {"end", LayoutGravity::End}});
    reader.readSize("innerSize", props.innerSize);
    reader.readBool("bounce", props.bounce);
}

}  // namespace

namespace {

bool readNode(const Value& object, const std::string& place, int depth, LayoutNodeDesc& node, std::string& error);

bool readChildren(ObjectReader& reader, const Value& children, int depth, LayoutNodeDesc& node, std::string& error) {
    if (!children.IsArray()) {
        reader.fail("member \"children\" must be an array");
        return false;
    }
    node.children.reserve(children.Size());
    for (rapidjson::SizeType index = 0; index < children.Size(); ++index) {
        LayoutNodeDesc child;
        const Value& item = children[index];
        std::string step = item.IsObject() && item.HasMember("name") && item["name"].IsString()
                               ? std::string(item["name"].GetString())
                               : "#" + std::to_string(index);
        if (!readNode(item, reader.place() + "/" + step, depth + 1, child, error)) {
            return false;
        }
        node.children.push_back(std::move(child));
    }
    return true;
}

bool readNode(const Value& object, const std::string& place, int depth, LayoutNodeDesc& node, std::string& error) {
    if (!object.IsObject()) {
        error = place + ": a node must be an object";
        return false;
    }
    if (depth > kMaxDepth) {
        error = place + ": nodes nest deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    ObjectReader reader(object, place, error);
    std::string kindName;
    reader.readString("kind", kindName);
    const auto kind = layoutNodeKindFromName(kindName);
    if (!kind) {
        reader.fail(kindName.empty() ? "member \"kind\" is missing" : "unknown kind \"" + kindName + "\"");
        return false;
    }
    node.kind = *kind;
    std::set<std::string_view> allowed = kCommonMembers;
    const auto specific = kindMembers(*kind);
    allowed.insert(specific.begin(), specific.end());
    reader.checkMembers(allowed);

    reader.readString("name", node.name);
    reader.readInt("tag", node.tag, kIntMin, kIntMax);
    reader.readInt("zOrder", node.zOrder, kIntMin, kIntMax);
    reader.readVec2("position", node.position);
    reader.readVec2("anchor", node.anchor);
    reader.readSize("size", node.size);
    reader.readVec2("scale", node.scale, true);
    reader.readNumber("rotation", node.rotation);
    reader.readColor("color", node.color);
    std::optional<int> opacity;
    reader.readInt("opacity", opacity, 0, 255);
    if (opacity) {
        node.opacity = static_cast<uint8_t>(*opacity);
    }
    reader.readBool("visible", node.visible);
    reader.readBool("cascadeColor", node.cascadeColor);
    reader.readBool("cascadeOpacity", node.cascadeOpacity);
    reader.readString("customProperty", node.customProperty);
    reader.readString("userString", node.userString);
    if (*kind == LayoutNodeKind::File) {
        reader.readString("file", node.file);
        if (!reader.failed() && node.file.empty()) {
            reader.fail("a File node needs a non-empty \"file\"");
        }
    } else {
        readWidgetProps(reader, *kind, node.props);
    }
    if (reader.failed()) {
        return false;
    }
    if (const Value* children = reader.find("children")) {
        if (*kind == LayoutNodeKind::File) {
            reader.fail("a File node takes its children from its file");
            return false;
        }
        return readChildren(reader, *children, depth, node, error);
    }
    return true;
}

bool readKeyValue(const Value& value, TimelineProperty property, TimelineKey& key) {
    switch (property) {
        case TimelineProperty::Visible:
            if (!value.IsBool()) {
                return false;
            }
            key.value[0] = value.GetBool() ? 1.0f : 0.0f;
            return true;
        case TimelineProperty::Color: {
            const auto color = value.IsString() ? parseLayoutColor(value.GetString()) : std::nullopt;
            if (!color) {
                return false;
            }
            key.value = {static_cast<float>(color->r), static_cast<float>(color->g), static_cast<float>(color->b)};
            return true;
        }
        case TimelineProperty::Opacity:
            if (!value.IsNumber() || value.GetDouble() < 0 || value.GetDouble() > 255) {
                return false;
            }
            key.value[0] = static_cast<float>(value.GetDouble());
            return true;
        case TimelineProperty::Rotation:
            if (!isFloatNumber(value)) {
                return false;
            }
            key.value[0] = static_cast<float>(value.GetDouble());
            return true;
        case TimelineProperty::Scale:
            if (isFloatNumber(value)) {
                key.value[0] = key.value[1] = static_cast<float>(value.GetDouble());
                return true;
            }
            [[fallthrough]];
        case TimelineProperty::Position:
            if (!value.IsArray() || value.Size() != 2 || !isFloatNumber(value[0]) || !isFloatNumber(value[1])) {
                return false;
            }
            key.value[0] = static_cast<float>(value[0].GetDouble());
            key.value[1] = static_cast<float>(value[1].GetDouble());
            return true;
    }
    return false;
}

const char* valueShape(TimelineProperty property) {
    switch (property) {
        case TimelineProperty::Position:
            return "[x, y]";
        case TimelineProperty::Scale:
            return "a number or [x, y]";
        case TimelineProperty::Color:
            return "a colour \"#RRGGBB\"";
        case TimelineProperty::Visible:
            return "true or false";
        case TimelineProperty::Opacity:
            return "a number from 0 to 255";
        case TimelineProperty::Rotation:
            return "a number";
    }
    return "a value";
}

bool readTrack(ObjectReader& reader, TimelineTrack& track) {
    reader.checkMembers({"path", "property", "keys"});
    reader.readString("path", track.path);
    std::string propertyName;
    reader.readString("property", propertyName);
    const auto property = timelinePropertyFromName(propertyName);
    if (!property) {
        reader.fail("unknown property \"" + propertyName + "\"");
        return false;
    }
    track.property = *property;
    const Value* keys = reader.find("keys");
    if (keys == nullptr || !keys->IsArray() || keys->Empty()) {
        reader.fail("member \"keys\" must be a non-empty array");
        return false;
    }
    for (rapidjson::SizeType index = 0; index < keys->Size() && !reader.failed(); ++index) {
        const Value& item = (*keys)[index];
        if (!item.IsObject()) {
            reader.fail("key #" + std::to_string(index) + " must be an object");
            break;
        }
        ObjectReader keyReader = reader.nested(item, "keys/#" + std::to_string(index));
        keyReader.checkMembers({"frame", "value", "ease"});
        TimelineKey key;
        std::optional<int> frame;
        keyReader.readInt("frame", frame, 0, kIntMax);
        if (!keyReader.failed() && !frame) {
            keyReader.fail("member \"frame\" is missing");
        }
        const Value* value = keyReader.find("value");
        if (!keyReader.failed() && (value == nullptr || !readKeyValue(*value, track.property, key))) {
            keyReader.fail(std::string("member \"value\" must be ") + valueShape(track.property));
        }
        std::string easeName = "linear";
        keyReader.readString("ease", easeName);
        const auto ease = timelineEaseFromName(easeName);
        if (!keyReader.failed() && !ease) {
            keyReader.fail("unknown ease \"" + easeName + "\"");
        }
        if (keyReader.failed()) {
            break;
        }
        key.frame = *frame;
        key.ease = *ease;
        if (!track.keys.empty() && key.frame <= track.keys.back().frame) {
            keyReader.fail("key frames must ascend");
            break;
        }
        track.keys.push_back(key);
    }
    return !reader.failed();
}

bool readTimeline(const Value& object, TimelineDesc& timeline, std::string& error) {
    if (!object.IsObject()) {
        error = "timeline: must be an object";
        return false;
    }
    ObjectReader reader(object, "timeline", error);
    reader.checkMembers({"fps", "animations", "tracks"});
    reader.readNumber("fps", timeline.frameRate);
    if (!reader.failed() && !(timeline.frameRate > 0 && timeline.frameRate <= 1000)) {
        reader.fail("member \"fps\" must be above 0 and at most 1000");
    }
    if (const Value* animations = reader.find("animations"); animations != nullptr && !reader.failed()) {
        if (!animations->IsArray()) {
            reader.fail("member \"animations\" must be an array");
        }
        for (rapidjson::SizeType index = 0; !reader.failed() && index < animations->Size(); ++index) {
            const Value& item = (*animations)[index];
            if (!item.IsObject()) {
                reader.fail("animation #" + std::to_string(index) + " must be an object");
                break;
            }
            ObjectReader animationReader = reader.nested(item, "animations/#" + std::to_string(index));
            animationReader.checkMembers({"name", "start", "end"});
            TimelineAnimation animation;
            animationReader.readString("name", animation.name);
            std::optional<int> start, end;
            animationReader.readInt("start", start, 0, kIntMax);
            animationReader.readInt("end", end, 0, kIntMax);
            if (!animationReader.failed() && (animation.name.empty() || !start || !end)) {
                animationReader.fail("an animation needs \"name\", \"start\" and \"end\"");
            } else if (!animationReader.failed() && *end < *start) {
                animationReader.fail("\"end\" must not be before \"start\"");
            }
            if (animationReader.failed()) {
                break;
            }
            const bool duplicate =
                std::any_of(timeline.animations.begin(), timeline.animations.end(),
                            [&](const TimelineAnimation& other) { return other.name == animation.name; });
            if (duplicate) {
                animationReader.fail("animation \"" + animation.name + "\" is named twice");
                break;
            }
            animation.startFrame = *start;
            animation.endFrame = *end;
            timeline.animations.push_back(animation);
        }
    }
    if (const Value* tracks = reader.find("tracks"); tracks != nullptr && !reader.failed()) {
        if (!tracks->IsArray()) {
            reader.fail("member \"tracks\" must be an array");
        }
        for (rapidjson::SizeType index = 0; !reader.failed() && index < tracks->Size(); ++index) {
            const Value& item = (*tracks)[index];
            if (!item.IsObject()) {
                reader.fail("track #" + std::to_string(index) + " must be an object");
                break;
            }
            ObjectReader trackReader = reader.nested(item, "tracks/#" + std::to_string(index));
            TimelineTrack track;
            if (readTrack(trackReader, track)) {
                timeline.tracks.push_back(std::move(track));
            }
        }
    }
    return !reader.failed();
}

}  // namespace

std::optional<LayoutNodeKind> layoutNodeKindFromName(std::string_view name) {
    for (const auto& entry : kKindNames) {
        if (name == entry.name) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

const char* layoutNodeKindName(LayoutNodeKind kind) {
    for (const auto& entry : kKindNames) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return "?";
}

std::optional<TimelineProperty> timelinePropertyFromName(std::string_view name) {
    static constexpr std::pair<const char*, TimelineProperty> kNames[] = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"color", TimelineProperty::Color},       {"visible", TimelineProperty::Visible},
    };
    for (const auto& [text, property] : kNames) {
        if (name == text) {
            return property;
        }
    }
    return std::nullopt;
}

std::optional<TimelineEase> timelineEaseFromName(std::string_view name) {
    static constexpr std::pair<const char*, TimelineEase> kNames[] = {
        {"linear", TimelineEase::Linear},         {"constant", TimelineEase::Constant},
        {"sineIn", TimelineEase::SineIn},         {"sineOut", TimelineEase::SineOut},
        {"sineInOut", TimelineEase::SineInOut},   {"quadIn", TimelineEase::QuadIn},
        {"quadOut", TimelineEase::QuadOut},       {"quadInOut", TimelineEase::QuadInOut},
        {"cubicIn", TimelineEase::CubicIn},       {"cubicOut", TimelineEase::CubicOut},
        {"cubicInOut", TimelineEase::CubicInOut}, {"backIn", TimelineEase::BackIn},
        {"backOut", TimelineEase::BackOut},       {"backInOut", TimelineEase::BackInOut},
    };
    for (const auto& [text, ease] : kNames) {
        if (name == text) {
            return ease;
        }
    }
    return std::nullopt;
}

float applyTimelineEase(TimelineEase ease, float t) {
    constexpr float kPi = 3.14159265358979f;
    constexpr float kOvershoot = 1.70158f;
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    switch (ease) {
        case TimelineEase::Linear:
            return t;
        case TimelineEase::Constant:
            return 0.0f;
        case TimelineEase::SineIn:
            return 1.0f - std::cos(t * kPi / 2);
        case TimelineEase::SineOut:
            return std::sin(t * kPi / 2);
        case TimelineEase::SineInOut:
            return -0.5f * (std::cos(kPi * t) - 1.0f);
        case TimelineEase::QuadIn:
            return t * t;
        case TimelineEase::QuadOut:
            return t * (2.0f - t);
        case TimelineEase::QuadInOut:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case TimelineEase::CubicIn:
            return t * t * t;
        case TimelineEase::CubicOut:
            return 1 - (1 - t) * (1 - t) * (1 - t);
        case TimelineEase::CubicInOut:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
        case TimelineEase::BackIn:
            return t * t * ((kOvershoot + 1) * t - kOvershoot);
        case TimelineEase::BackOut: {
            const float u = t - 1;
            return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
        }
        case TimelineEase::BackInOut: {
            const float s = kOvershoot * 1.525f;
            const float u = t * 2;
            if (u < 1) {
                return 0.5f * u * u * ((s + 1) * u - s);
            }
            const float v = u - 2;
            return 0.5f * (v * v * ((s + 1) * v + s) + 2);
        }
    }
    return t;
}

int TimelineDesc::lastFrame() const {
    int last = 0;
    for (const auto& animation : animations) {
        last = std::max(last, animation.endFrame);
    }
    for (const auto& track : tracks) {
        last = std::max(last, track.keys.back().frame);
    }
    return last;
}

std::optional<Color3B> parseLayoutColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') {
        return std::nullopt;
    }
    uint8_t channels[3];
    for (size_t channel = 0; channel < 3; ++channel) {
        unsigned value = 0;
        for (size_t digit = 0; digit < 2; ++digit) {
            const char c = text[1 + channel * 2 + digit];
            unsigned nibble;
            if (c >= '0' && c <= '9') {
                nibble = static_cast<unsigned>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                nibble = static_cast<unsigned>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                nibble = static_cast<unsigned>(c - 'A' + 10);
            } else {
                return std::nullopt;
            }
            value = value * 16 + nibble;
        }
        channels[channel] = static_cast<uint8_t>(value);
    }
    return Color3B(channels[0], channels[1], channels[2]);
}

std::optional<LayoutDocument> parseLayoutDocument(std::string_view json, std::string& error) {
    error.clear();
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        error = std::string("not JSON at offset ") + std::to_string(document.GetErrorOffset()) + ": " +
                rapidjson::GetParseError_En(document.GetParseError());
        return std::nullopt;
    }
    if (!document.IsObject()) {
        error = "a layout document must be an object";
        return std::nullopt;
    }
    ObjectReader top(document, "document", error);
    top.checkMembers({"root", "timeline"});
    if (top.failed()) {
        return std::nullopt;
    }
    LayoutDocument result;
    const Value* root = top.find("root");
    if (root == nullptr) {
        error = "document: member \"root\" is missing";
        return std::nullopt;
    }
    if (!readNode(*root, "root", 0, result.root, error)) {
        return std::nullopt;
    }
    if (const Value* timeline = top.find("timeline")) {
        if (!readTimeline(*timeline, result.timeline, error)) {
            return std::nullopt;
        }
    }
    return result;
}

}  // namespace engine
