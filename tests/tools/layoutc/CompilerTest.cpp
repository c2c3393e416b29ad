/*
 * Checks the layout compiler from source text to what the engine makes of it. The fixture tests
 * write .lay and .json sources into a temporary folder, build the tree, and load the resulting
 * JSON through the engine's own loader, so both sides must agree on the format. The other tests
 * hand a source string straight to compileLayoutSource and look at the error text or at the parsed
 * document. The loader, file utilities and miss handler are process-wide, so the fixture has to
 * put them back after each test.
 */
#include "tools/layoutc/Compiler.h"

#include "support/TempFolder.h"
#include "tools/layoutc/BuildTree.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextWidgets.h"
#include "engine/ui/WidgetFixture.h"

#include <gtest/gtest.h>

namespace {

// A screen that uses a library template with a slot and a parameter, a local template, a nested
// file, landscape overrides and a timeline.
const char* kScreen = R"(# a screen
layout Screen size=614x1024 landscape=Screen_Land
  use header title=doa_title
    Panel Panel_List pos=0,0 size=614,940 land:size=1024,530
    use tick name=Button_A pos=100,200 land:pos=300,100
  file FileNode_Row Nodes/Row.csb pos=10,20
  Text Text_Only only=landscape text="two words"
timeline fps=30
  anim In 0 12
  anim Out 13 25
  key Panel_50/Panel_2 position 0:614,0 ease=backOut 12:0,0 13:0,0 25:614,0
  key . opacity 0:0 12:255 only=portrait
template tick name
  Button ${name} normal=kit/check.png
)";

// Panel_List and the tick of the screen land where slot stands, inside Panel_2 and beside Panel_5.
// The text ${title} sits in the middle of a quoted value, so replacement within a longer string is
// covered too.
const char* kHeaderTemplate = R"(template header title
  Panel Panel_50 size=614x1024
    Panel Panel_2 size=614x1024 cascadeColor=false
      Panel Panel_5 pos=0,940 size=614x84
        Button Button_4 pos=50,42
        BitmapFontText BitmapFontLabel_9 pos=307,42 prop="ColorTextLabelHeader;${title}"
      slot
)";

// The layout is itself a Panel, so the nested file's root is a widget that can take over the name
// and position given by the file line.
const char* kRow = R"(layout Row kind=Panel size=614x69
  BitmapFontText Label_kiri pos=20,34 text=1
)";

// Gives each test its own source and output folders on top of the widget environment, with the
// three sources above already written.
class LayoutCompilerTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        sources.write("templates/header.lay", kHeaderTemplate);
        sources.write("Screen.lay", kScreen);
        sources.write("Nodes/Row.lay", kRow);
        // Turns every layout miss the engine reports into a test failure, which would otherwise
        // leave no trace in the checks.
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
    }
    // Undoes the global state before the base class is torn down. A cached Screen document or the
    // search path to this test's temporary folder would otherwise reach the next test.
    void TearDown() override {
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        engine::FileUtils::getInstance().reset();
        WidgetFixture::TearDown();
    }

    // Runs the compiler over the whole source folder. Output goes to a layouts subfolder, and
    // written receives the document names relative to it. May be called again in one test to see
    // how a second run treats the earlier output.
    bool build(std::vector<std::string>& written, std::string& error) {
        return layoutc::buildLayoutTree(sources.path(), sources.path() / "templates", out.path() / "layouts", written,
                                        error);
    }

    TempFolder sources;
    TempFolder out;
};

TEST_F(LayoutCompilerTest, TemplatesNestedFilesLandscapeAndTimelineLoadInTheEngine) {
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(build(written, error)) << error;
    // One document per layout plus one for the landscape twin. The header has only a template and
    // so gives no file. The order is fixed and part of the check.
    EXPECT_EQ(written, (std::vector<std::string>{"Nodes/Row.json", "Screen.json", "Screen_Land.json"}));

    // The search path is the parent of layouts, and the names below end in .csb although the files
    // are .json: the loader does the mapping, which is tested along the way.
    engine::FileUtils::getInstance().setSearchPaths({out.path().string()});
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    for (const char* name : {"Screen.csb", "Screen_Land.csb"}) {
        SCOPED_TRACE(name);
        // Both twins come from one source and go through the same checks; land picks the expected
        // numbers.
        const bool land = std::string(name) == "Screen_Land.csb";
        engine::Node* root = loader.createNode(name);
        ASSERT_NE(root, nullptr);
        // The template's skeleton, its slot children and the parameter in the custom property.
        auto* title =
            engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Panel_50/Panel_2/Panel_5/BitmapFontLabel_9");
        ASSERT_NE(title, nullptr);
        EXPECT_NE(engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_50/Panel_2/Panel_5/Button_4"), nullptr);
        auto* list = engine::seekWidgetByPath<engine::ui::Layout>(root, "Panel_50/Panel_2/Panel_List");
        ASSERT_NE(list, nullptr);
        // size=614,940 is the base value and land:size=1024,530 replaces it in the landscape
        // document alone.
        EXPECT_EQ(list->getContentSize().width, land ? 1024.0f : 614.0f);
        EXPECT_EQ(list->getContentSize().height, land ? 530.0f : 940.0f);
        // A template used inside the slot, with a member of its top node overridden per twin.
        auto* tick = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_50/Panel_2/Button_A");
        ASSERT_NE(tick, nullptr);
        // The position is given on the use line, not in the template, and ends up on the
        // template's top node, the Button.
        EXPECT_EQ(tick->getPosition(), land ? engine::Vec2(300, 100) : engine::Vec2(100, 200));
        // The nested file's root under the File node's name and position.
        engine::Node* row = engine::seekNodeByPath(root, "FileNode_Row");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getPosition(), engine::Vec2(10, 20));
        EXPECT_NE(engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "FileNode_Row/Label_kiri"), nullptr);
        // A node kept in one twin only.
        EXPECT_EQ(root->getChildByName("Text_Only") != nullptr, land);
    }

    auto portrait = loader.document("Screen.csb");
    auto landscape = loader.document("Screen_Land.csb");
    ASSERT_TRUE(portrait && landscape);
    // Walks Panel_50, Panel_2, Panel_5 and then its second child, BitmapFontLabel_9. The use line
    // adds no node of its own, so the template's panel is directly the root's first child.
    EXPECT_EQ(portrait->root.children[0].children[0].children[0].children[1].customProperty,
              "ColorTextLabelHeader;doa_title");
    const engine::TimelineDesc& timeline = portrait->timeline;
    EXPECT_EQ(timeline.frameRate, 30.0f);
    ASSERT_EQ(timeline.animations.size(), 2u);
    EXPECT_EQ(timeline.animations[1].name, "Out");
    EXPECT_EQ(timeline.animations[1].startFrame, 13);
    EXPECT_EQ(timeline.animations[1].endFrame, 25);
    ASSERT_EQ(timeline.tracks.size(), 2u);
    const engine::TimelineTrack& slide = timeline.tracks[0];
    EXPECT_EQ(slide.path, "Panel_50/Panel_2");
    // The four keys stand at frames 0, 12, 13 and 25, so the two animations In (0 to 12) and Out
    // (13 to 25) share one track.
    ASSERT_EQ(slide.keys.size(), 4u);
    EXPECT_EQ(slide.keys[0].ease, engine::TimelineEase::BackOut);  // ease= belongs to the key before it
    EXPECT_EQ(slide.keys[1].ease, engine::TimelineEase::Linear);
    EXPECT_EQ(slide.keys[0].value[0], 614.0f);
    // The lone dot in the source names the root and is stored as an empty path.
    EXPECT_EQ(timeline.tracks[1].path, "");
    EXPECT_EQ(landscape->timeline.tracks.size(), 1u);  // the root's fade is portrait only

    // The timeline moves the template's panel.
    engine::Node* root = loader.createNode("Screen.csb");
    engine::ActionTimeline* actions = loader.createTimeline("Screen.csb");
    ASSERT_TRUE(root && actions);
    scene->addChild(root);
    root->runAction(actions);
    // Jumps to fixed frames instead of letting time pass, so the result does not depend on a
    // clock. Frame 0 has the panel at x 614 and frame 12 at 0, as the first two keys say.
    actions->gotoFrameAndPause(0);
    EXPECT_EQ(engine::seekNodeByPath(root, "Panel_50/Panel_2")->getPositionX(), 614.0f);
    actions->gotoFrameAndPause(12);
    EXPECT_EQ(engine::seekNodeByPath(root, "Panel_50/Panel_2")->getPositionX(), 0.0f);
}

TEST_F(LayoutCompilerTest, JsonSourcesPassThroughAndStaleOutputsGo) {
    const std::string handWritten = "{ \"root\": {\"kind\": \"Node\",   \"name\": \"Hand\"} }\n";
    // The uneven spacing is deliberate test data: the output must equal it byte for byte, so
    // parsing and rewriting the JSON would fail.
    sources.write("Nodes/Hand.json", handWritten);
    std::vector<std::string> written;
    std::string error;
    ASSERT_TRUE(build(written, error)) << error;
    EXPECT_EQ(out.read("layouts/Nodes/Hand.json"), handWritten);
    ASSERT_TRUE(std::filesystem::exists(out.path() / "layouts/Screen_Land.json"));

    // The twin is dropped from the source: its document goes, the others stay.
    std::string screen = kScreen;
    // Cuts the landscape attribute out of the first line, leaving a valid screen without a twin.
    // find must succeed here, since replace throws if given npos.
    screen.replace(screen.find(" landscape=Screen_Land"), std::string(" landscape=Screen_Land").size(), "");
    sources.write("Screen.lay", screen);
    // Builds into the same output folder without clearing it, which is what leaves the old twin
    // there to be removed.
    ASSERT_TRUE(build(written, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(out.path() / "layouts/Screen_Land.json"));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "layouts/Screen.json"));
    EXPECT_TRUE(std::filesystem::exists(out.path() / "layouts/Nodes/Hand.json"));

    // Two sources for one document is an error, and nothing is written by the failed run.
    sources.write("Screen.json", "{\"root\": {\"kind\": \"Node\"}}");
    // The earlier output is deleted first, so that its absence afterwards proves the failed run
    // wrote nothing.
    std::filesystem::remove(out.path() / "layouts/Screen.json");
    EXPECT_FALSE(build(written, error));
    EXPECT_NE(error.find("Screen.json is made by both"), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(out.path() / "layouts/Screen.json"));
}

// Each source has one mistake, and the expected message is searched as a part of the error, so the
// wording around it may change. Where the entry starts with "A.lay:2" the line number is checked
// too, counted from 1.
TEST(LayoutCompilerErrors, BadSourcesFailWithTheLineAndTheReason) {
    struct Case {
        const char* source;
        const char* message;
    };
    // Mistakes are caught at different depths: some in the text itself, some while templates are
    // expanded, and some, such as opacity=300, when the engine refuses the finished document. A
    // bad parameter names two places, its line in the template and the line that used it. A
    // template that uses itself is stopped by a nesting limit of 16.
    const Case cases[] = {
        {"layout A\n  Buton B\n", "A.lay:2: unknown kind \"Buton\""},
        {"layout A\n  Button B sise=1,2\n", "A.lay:2: unknown member \"sise\""},
        {"layout A\n  Button B pos=1\n", "A.lay:2: pos: \"1\" is not two numbers"},
        {"layout A\n  Button B opacity=0.5\n", "A.lay:2: opacity: \"0.5\" is not a whole number"},
        {"layout A\n  Button B visible=maybe\n", "visible: \"maybe\" is not true/false"},
        {"layout A\n  Panel B color=#12345\n", "color: \"#12345\" is not a colour"},
        {"layout A\n  Panel B opacity=300\n", "refused by the engine"},
        {"layout A\n\tPanel B\n", "A.lay:2: tab in the indentation"},
        {"layout A\n  Text B text=\"open\n", "A.lay:2: unclosed quote"},
        {"layout A\n  use missing\n", "A.lay:2: no template \"missing\""},
        {"layout A\n  use t\ntemplate t name\n  Panel ${name}\n", "template \"t\" needs name="},
        {"layout A\n  use t name=X\n    Panel Child\ntemplate t name\n  Panel ${name}\n", "has no slot for children"},
        {"layout A\n  use t\ntemplate t\n  Panel ${other}\n", "A.lay:4: unknown parameter \"other\" (used at A.lay:2)"},
        {"layout A\n  use loop\ntemplate loop\n  use loop\n", "templates nest deeper than 16"},
        {"layout A\n  slot\n", "slot outside a template"},
        {"layout A\n  file F\n", "file NAME LAYOUT.csb"},
        {"layout A\n  file F X.csb\n    Panel C\n", "a nested file takes no children"},
        {"layout A\n  Panel B only=sideways\n", "only= takes portrait or landscape"},
        {"layout A\ntimeline\n  key B position 0:1,2 ease=warp\n", "refused by the engine"},
        {"layout A\ntimeline\n  key B spin 0:1\n", "unknown timeline property \"spin\""},
        {"layout A\ntimeline\n  key B position ease=sineIn 0:1,2\n", "ease= follows the key it shapes"},
        {"layout A\ntimeline\n  anim In 0\n", "anim NAME START END"},
        {"layout A landscape=../B\n", "landscape= names a file in the same folder"},
        {"layout A\nlayout B\n", "A.lay:2: a second layout block"},
        {"  Panel B\n", "A.lay:1: indented line without a parent"},
        {"# nothing\n", "no layout and no template"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.source);
        // A new library for each case keeps a template such as t from being known to the cases
        // after it.
        layoutc::TemplateLibrary library;
        std::vector<layoutc::CompiledLayout> out;
        std::string error;
        EXPECT_FALSE(layoutc::compileLayoutSource(c.source, "A.lay", "A", library, out, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // A failed compile must leave no partial document behind that a caller could write out.
        EXPECT_TRUE(out.empty());
    }
}

TEST(LayoutCompilerValues, MembersAreWrittenWithTheTypesTheEngineReads) {
    const char* source = R"(layout A
  Button B normal=kit/a.png pressed=file:pics/b.png slice=1,2,3,4 title="Go on" titleFontSize=24 titleColor=#FF0000
  Panel C pos=-5,2.5 scale=0.5,2 rot=90 z=-1 tag=7 visible=off prop="ColorButton1;;key" user="a=b" backgroundColor=#00ff00
)";
    layoutc::TemplateLibrary library;
    std::vector<layoutc::CompiledLayout> out;
    std::string error;
    // The second name is only for messages; the third becomes the output path with .json added, so
    // "Nodes/A" gives "Nodes/A.json".
    ASSERT_TRUE(layoutc::compileLayoutSource(source, "A.lay", "Nodes/A", library, out, error)) << error;
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].relativePath, "Nodes/A.json");
    // Read back with the engine's parser, so a number written as a string, for example, would show
    // up here.
    auto document = engine::parseLayoutDocument(out[0].json, error);
    ASSERT_TRUE(document) << error;
    const engine::LayoutNodeDesc& button = document->root.children[0];
    // A plain picture name means a frame; the prefix file: makes it a single file and is removed
    // from the stored name.
    EXPECT_EQ(button.props.normal.name, "kit/a.png");
    EXPECT_EQ(button.props.normal.source, engine::LayoutPicture::Source::Frame);
    EXPECT_EQ(button.props.pressed.name, "pics/b.png");
    EXPECT_EQ(button.props.pressed.source, engine::LayoutPicture::Source::File);
    // slice= does two things: it switches nine-part scaling on and sets the insets.
    EXPECT_TRUE(button.props.scale9Enabled);
    EXPECT_EQ(button.props.capInsets, (std::array<float, 4>{1, 2, 3, 4}));
    EXPECT_EQ(button.props.titleText, "Go on");
    EXPECT_EQ(button.props.titleFontSize, 24.0f);
    EXPECT_EQ(button.props.titleColor, engine::Color3B(255, 0, 0));
    const engine::LayoutNodeDesc& panel = document->root.children[1];
    EXPECT_EQ(panel.position, engine::Vec2(-5, 2.5f));
    EXPECT_EQ(panel.scale, engine::Vec2(0.5f, 2));
    EXPECT_EQ(panel.rotation, 90.0f);
    EXPECT_EQ(panel.zOrder, -1);
    EXPECT_EQ(panel.tag, 7);
    EXPECT_EQ(panel.visible, false);
    // The empty part between the two semicolons must survive, as the value is passed on unsplit.
    EXPECT_EQ(panel.customProperty, "ColorButton1;;key");
    // The member ends at the first equals sign, so a quoted value may contain another one.
    EXPECT_EQ(panel.userString, "a=b");
    // Giving a background colour also switches the background on; the source has no separate
    // member for it.
    EXPECT_TRUE(panel.props.backgroundColorEnabled);
    EXPECT_EQ(panel.props.backgroundColor, engine::Color3B(0, 255, 0));

    // Same source, same bytes.
    std::vector<layoutc::CompiledLayout> again;
    ASSERT_TRUE(layoutc::compileLayoutSource(source, "A.lay", "Nodes/A", library, again, error));
    // Compares the text, not the parsed content, so an unstable member order or number format
    // would fail.
    EXPECT_EQ(again[0].json, out[0].json);
}

}  // namespace
