#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The parsed form of one layout document (see engine/layout/FORMAT.md). Plain data: building nodes
// from it is the loader's job, so documents can be checked without a scene.

enum class LayoutNodeKind {
    Node,
    Sprite,
    Panel,
    Button,
    CheckBox,
    ImageView,
    Text,
    BitmapFontText,
    AtlasText,
    TextField,
    Slider,
    ListView,
    ScrollView,
    File,
};

std::optional<LayoutNodeKind> layoutNodeKindFromName(std::string_view name);
const char* layoutNodeKindName(LayoutNodeKind kind);

// A picture from the sprite-frame cache or from a file; an empty name means none.
struct LayoutPicture {
    enum class Source { Frame, File };
    std::string name;
    Source source = Source::Frame;
    bool empty() const { return name.empty(); }
};

enum class LayoutHAlign { Left, Center, Right };
enum class LayoutVAlign { Top, Center, Bottom };
enum class LayoutOverflow { None, Clamp, Shrink, ResizeHeight };
enum class LayoutDirection { Vertical, Horizontal, Both };
enum class LayoutGravity { Start, Center, End };

// Everything a kind may carry beyond the common node properties. Members a kind does not accept
// are refused by the parser, so the ones left at their defaults here are simply unused.
struct LayoutWidgetProps {
    std::optional<bool> touchEnabled;
    bool enabled = true;

    // Button, check box, image view, slider, sprite, panel background.
    LayoutPicture image;                      // image view, sprite, panel background
    LayoutPicture normal, pressed, disabled;  // button
    LayoutPicture background, backgroundSelected, backgroundDisabled, cross, crossDisabled;  // check box
    LayoutPicture bar, progressBar, ball, ballPressed, ballDisabled;                         // slider
    bool scale9Enabled = false;
    std::array<float, 4> capInsets{0, 0, 0, 0};  // left, top, right, bottom
    bool zoomOnPress = false;
    bool flipX = false, flipY = false;
    bool selected = false;

    // Texts.
    std::string text;
    std::string font;
    float fontSize = 20.0f;
    Color3B textColor = Color3B::WHITE;
    Size areaSize;  // zero width: no wrapping; zero height: free height
    LayoutHAlign hAlign = LayoutHAlign::Left;
    LayoutVAlign vAlign = LayoutVAlign::Top;
    LayoutOverflow overflow = LayoutOverflow::None;
    std::string titleText, titleFont;  // button title
    float titleFontSize = 20.0f;
    Color3B titleColor = Color3B::WHITE;
    std::string placeholder;
    Color3B placeholderColor = Color3B::GRAY;
    int maxLength = 0;  // 0: no limit
    bool password = false;
    std::string charMap;  // atlas text
    int itemWidth = 0, itemHeight = 0;
    char startChar = '0';

    // Slider.
    int percent = 0;
    int maxPercent = 100;

    // Panel, list view, scroll view.
    bool backgroundColorEnabled = false;
    Color3B backgroundColor = Color3B::WHITE;
    uint8_t backgroundOpacity = 255;
    bool clipping = false;
    LayoutDirection direction = LayoutDirection::Vertical;
    float itemMargin = 0.0f;
    LayoutGravity gravity = LayoutGravity::Start;
    std::optional<Size> innerSize;
    bool bounce = false;
};

struct LayoutNodeDesc {
    LayoutNodeKind kind = LayoutNodeKind::Node;
    std::string name;
    std::optional<int> tag;
    std::optional<int> zOrder;
    std::optional<Vec2> position;
    std::optional<Vec2> anchor;
    std::optional<Size> size;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<Color3B> color;
    std::optional<uint8_t> opacity;
    std::optional<bool> visible;
    std::optional<bool> cascadeColor;
    std::optional<bool> cascadeOpacity;
    std::string customProperty;
    std::string userString;
    std::string file;  // File kind: the nested layout's name as code would ask for it ("Nodes/X.csb")
    LayoutWidgetProps props;
    std::vector<LayoutNodeDesc> children;
};

enum class TimelineProperty { Position, Scale, Rotation, Opacity, Color, Visible };

std::optional<TimelineProperty> timelinePropertyFromName(std::string_view name);

enum class TimelineEase {
    Linear,
    Constant,  // holds the key's value until the next key
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    BackIn,
    BackOut,
    BackInOut,
};

std::optional<TimelineEase> timelineEaseFromName(std::string_view name);
// Bends progress (0 to 1) by the easing; 0 and 1 are kept.
float applyTimelineEase(TimelineEase ease, float progress);

// One key frame. `value` holds one number (rotation, opacity, visible as 0/1), two (position,
// scale) or three (colour channels 0..255). The easing shapes the way to the next key.
struct TimelineKey {
    int frame = 0;
    std::array<float, 3> value{0, 0, 0};
    TimelineEase ease = TimelineEase::Linear;
};

struct TimelineTrack {
    std::string path;  // from the timeline's node; "" is that node itself
    TimelineProperty property = TimelineProperty::Position;
    std::vector<TimelineKey> keys;  // ascending frames, at least one
};

struct TimelineAnimation {
    std::string name;
    int startFrame = 0;
    int endFrame = 0;
};

struct TimelineDesc {
    float frameRate = 60.0f;
    std::vector<TimelineAnimation> animations;
    std::vector<TimelineTrack> tracks;
    // The last frame any key or animation reaches.
    int lastFrame() const;
};

struct LayoutDocument {
    LayoutNodeDesc root;
    TimelineDesc timeline;
};

// Parses a document. On failure the result is empty and `error` says where and why
// ("root/Panel_2/Button_1: member \"scale\" must be a number or [x, y]").
std::optional<LayoutDocument> parseLayoutDocument(std::string_view json, std::string& error);

// "#RRGGBB" (either letter case) to a colour; nullopt for anything else.
std::optional<Color3B> parseLayoutColor(std::string_view text);

}  // namespace engine
