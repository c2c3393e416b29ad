/*
 * Feeds JSON text to parseLayoutDocument() and checks the nodes and timeline it returns, or the
 * message it leaves in the error string when it refuses. A refusal passes when there is no
 * document and the message contains the expected words, so a document refused for another reason
 * fails the test. The last test checks the easing curves that timeline keys name.
 */
#include "engine/layout/LayoutDocument.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::parseLayoutDocument;

TEST(LayoutDocumentTest, ReadsNodesOfEveryKindWithTheirProperties) {
    const std::string json = R"({
      "root": {"kind": "Node", "name": "Scene", "size": [614, 1024], "children": [
        {"kind": "Panel", "name": "Panel_50", "position": [0, 10], "anchor": [0.5, 1], "scale": 0.5,
         "rotation": -90, "color": "#a0B1c2", "opacity": 128, "visible": false, "cascadeColor": false,
         "cascadeOpacity": true, "tag": 7, "zOrder": -2, "customProperty": "ColorBackground;title",
         "userString": "5", "backgroundColor": "#102030", "backgroundOpacity": 187, "clipping": true},
        {"kind": "Button", "name": "Button_1", "normal": {"frame": "button_buy.png"},
         "pressed": {"file": "pressed.png"}, "scale9Enabled": true, "capInsets": [24, 24, 24, 24],
         "title": {"text": "OK", "font": "fonts/arial.ttf", "fontSize": 30, "color": "#FFFFFF"}},
        {"kind": "File", "name": "FileNode_1", "file": "Nodes/Row.csb", "position": [3, 4]}
      ]},
      "timeline": {"fps": 30, "animations": [{"name": "In", "start": 0, "end": 15}],
        "tracks": [{"path": "Panel_50", "property": "position",
                    "keys": [{"frame": 0, "value": [614, 0], "ease": "backOut"}, {"frame": 15, "value": [0, 0]}]}]}
    })";
    std::string error;
    const auto document = parseLayoutDocument(json, error);
    ASSERT_TRUE(document) << error;
    ASSERT_EQ(document->root.children.size(), 3u);
    const auto& panel = document->root.children[0];
    EXPECT_EQ(panel.kind, engine::LayoutNodeKind::Panel);
    // Hex digits may be in either case: a0, B1 and c2 are 160, 177 and 194.
    EXPECT_EQ(panel.color, engine::Color3B(160, 177, 194));
    // One number for the scale sets both axes.
    EXPECT_EQ(panel.scale, engine::Vec2(0.5f, 0.5f));
    EXPECT_EQ(panel.opacity, 128);
    EXPECT_EQ(panel.visible, false);
    EXPECT_EQ(panel.tag, 7);
    EXPECT_EQ(panel.zOrder, -2);
    // The string is kept whole and not split at the semicolon.
    EXPECT_EQ(panel.customProperty, "ColorBackground;title");
    EXPECT_EQ(panel.userString, "5");
    // The JSON has no switch for this: giving a backgroundColor is what turns the background on.
    EXPECT_TRUE(panel.props.backgroundColorEnabled);
    EXPECT_EQ(panel.props.backgroundOpacity, 187);
    const auto& button = document->root.children[1];
    // The key inside the object picks the source: "frame" for the normal picture, "file" for the
    // pressed one.
    EXPECT_EQ(button.props.normal.source, engine::LayoutPicture::Source::Frame);
    EXPECT_EQ(button.props.pressed.source, engine::LayoutPicture::Source::File);
    EXPECT_EQ(button.props.titleText, "OK");
    EXPECT_EQ(button.props.capInsets[2], 24.0f);
    // A nested file is recorded as a path and not opened; this test sets up no such file.
    EXPECT_EQ(document->root.children[2].file, "Nodes/Row.csb");
    EXPECT_EQ(document->timeline.frameRate, 30.0f);
    ASSERT_EQ(document->timeline.tracks.size(), 1u);
    EXPECT_EQ(document->timeline.tracks[0].keys[0].ease, engine::TimelineEase::BackOut);
    EXPECT_EQ(document->timeline.lastFrame(), 15);
}

TEST(LayoutDocumentTest, RefusesBrokenDocumentsSayingWhere) {
    struct Case {
        const char* json;
        // Part of the message, enough to tell which rule refused the document.
        const char* errorFragment;
    };
    // The cases go from text that does not parse, through missing and unknown members, to wrong
    // types, ranges and rules between values. Messages place the fault by node names, as root/P
    // for the child P. A float ends near 3.4e38, so 1e39 and -4e38 are valid JSON numbers and
    // still refused. Key frames must rise strictly, so a second key at 5 is refused, as is an
    // animation from 9 to 2.
    const Case cases[] = {
        {R"({"root": )", "not JSON"},
        {R"([])", "must be an object"},
        {R"({})", "\"root\" is missing"},
        {R"({"root": {"name": "a"}})", "\"kind\" is missing"},
        {R"({"root": {"kind": "Widget"}})", "unknown kind \"Widget\""},
        {R"({"root": {"kind": "Node", "scale": "big"}})", "root: member \"scale\""},
        {R"({"root": {"kind": "Node", "children": [{"kind": "Node", "name": "P", "position": [1]}]}})",
         "root/P: member \"position\""},
        {R"({"root": {"kind": "Node", "normal": {"frame": "x.png"}}})", "unknown member \"normal\""},
        {R"({"root": {"kind": "Button", "normal": "x.png"}})", "{\"frame\": name}"},
        {R"({"root": {"kind": "Node", "opacity": 300}})", "from 0 to 255"},
        // Numbers beyond float range would become infinite positions and sizes.
        {R"({"root": {"kind": "Node", "rotation": 1e39}})", "member \"rotation\" must be a number"},
        {R"({"root": {"kind": "Node", "position": [0, -4e38]}})", "member \"position\""},
        {R"({"root": {"kind": "Node", "scale": 1e300}})", "member \"scale\""},
        {R"({"root": {"kind": "ImageView", "capInsets": [0, 0, 0, 1e39]}})", "member \"capInsets\""},
        {R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"path": "", "property": "rotation",
             "keys": [{"frame": 0, "value": 1e39}]}]}})",
         "must be a number"},
        {R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"path": "", "property": "scale",
             "keys": [{"frame": 0, "value": [1, 1e39]}]}]}})",
         "must be a number or [x, y]"},
        {R"({"root": {"kind": "Node", "color": "#12345"}})", "#RRGGBB"},
        {R"({"root": {"kind": "File"}})", "non-empty \"file\""},
        {R"({"root": {"kind": "File", "file": "a.csb", "children": []}})", "takes its children from its file"},
        {R"({"root": {"kind": "Node"}, "timeline": {"fps": 0}})", "\"fps\""},
        {R"({"root": {"kind": "Node"}, "timeline": {"animations": [{"name": "In", "start": 9, "end": 2}]}})",
         "must not be before"},
        {R"({"root": {"kind": "Node"}, "timeline": {"animations": [{"name": "a", "start": 0, "end": 1},
                                                                 {"name": "a", "start": 2, "end": 3}]}})",
         "named twice"},
        {R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"path": "", "property": "skew",
                                                              "keys": [{"frame": 0, "value": 1}]}]}})",
         "unknown property \"skew\""},
        {R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"path": "", "property": "opacity",
             "keys": [{"frame": 5, "value": 1}, {"frame": 5, "value": 2}]}]}})",
         "must ascend"},
        {R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"path": "", "property": "position",
             "keys": [{"frame": 0, "value": 1}]}]}})",
         "must be [x, y]"},
        {R"({"root": {"kind": "Node"}, "timeline": {"tracks": [{"path": "", "property": "visible",
             "keys": [{"frame": 0, "value": true, "ease": "wobble"}]}]}})",
         "unknown ease \"wobble\""},
    };
    for (const Case& c : cases) {
        // A new string for each case keeps an earlier message from matching by accident.
        std::string error;
        EXPECT_FALSE(parseLayoutDocument(c.json, error)) << c.json;
        EXPECT_NE(error.find(c.errorFragment), std::string::npos) << c.json << " gave: " << error;
    }
}

TEST(LayoutDocumentTest, RefusesTreesDeeperThanAnyScreen) {
    std::string json = R"({"root": )";
    // Opens 100 nodes, each the child of the one before; a last node without children goes inside
    // and all are closed again. The text is well-formed JSON, so the refusal must come from the
    // depth.
    for (int depth = 0; depth < 100; ++depth) {
        json += R"({"kind": "Node", "children": [)";
    }
    json += R"({"kind": "Node"})";
    for (int depth = 0; depth < 100; ++depth) {
        json += "]}";
    }
    json += "}";
    std::string error;
    EXPECT_FALSE(parseLayoutDocument(json, error));
    EXPECT_NE(error.find("deeper"), std::string::npos) << error;
}

TEST(LayoutDocumentTest, EasingsKeepTheirEndsAndBendTheMiddle) {
    using E = engine::TimelineEase;
    struct Case {
        E ease;
        float atHalf;
    };
    // SineIn at 0.5 is 1 - cos(45 degrees) = 0.29289 and SineOut is sin(45 degrees) = 0.70711. The
    // In and Out of a pair add up to 1 here, as 0.125 and 0.875 do. The Back curves leave the
    // range 0 to 1, so a caller must not count on a result inside it. Constant is still 0 and
    // becomes 1 at the end.
    const Case cases[] = {
        {E::Linear, 0.5f},     {E::Constant, 0.0f},   {E::SineIn, 0.29289f}, {E::SineOut, 0.70711f},
        {E::SineInOut, 0.5f},  {E::QuadIn, 0.25f},    {E::QuadOut, 0.75f},   {E::CubicIn, 0.125f},
        {E::CubicOut, 0.875f}, {E::BackIn, -0.0877f}, {E::BackOut, 1.0877f}, {E::BackInOut, 0.5f},
    };
    for (const Case& c : cases) {
        // The ends are compared exactly, since a key frame has to show its own value with nothing
        // left over; the middles are rounded in the table and get a tolerance.
        EXPECT_EQ(engine::applyTimelineEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(engine::applyTimelineEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::applyTimelineEase(c.ease, 0.5f), c.atHalf, 1e-3) << static_cast<int>(c.ease);
    }
}

}  // namespace
