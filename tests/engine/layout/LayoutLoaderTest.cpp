/*
 * Writes small layout documents into a temporary folder, has LayoutLoader build node trees from
 * them and checks the widgets, the lookups and the reports of what is missing. The fixture points
 * the file search at that folder and collects the reports in misses, in the order they come. The
 * loader is a shared instance that keeps the documents it has read, so its cache is emptied before
 * and after each test. The last test checks on its own how layout names map to document paths.
 */
#include "engine/layout/LayoutLoader.h"

#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"
#include "engine/ui/WidgetFixture.h"

namespace {

using engine::LayoutLoader;
using engine::Node;

class LayoutLoaderTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({folder.path().string()});
        // Two tests write layouts/Screen.json and two write the row, so a document kept from an
        // earlier test would hide the new one.
        LayoutLoader::getInstance().purgeCache();
        engine::setLayoutMissHandler([this](const std::string& message) { misses.push_back(message); });
        addPicture("button_buy.png", 80, 40, engine::Color4B::WHITE);
    }
    void TearDown() override {
        // The handler holds this fixture's address, so it must be gone before the fixture is.
        engine::setLayoutMissHandler(nullptr);
        LayoutLoader::getInstance().purgeCache();
        engine::FileUtils::getInstance().reset();
        WidgetFixture::TearDown();
    }

    TempFolder folder;
    std::vector<std::string> misses;
};

// A screen with a header, a list of two rows (one nested from another file) and a text field.
constexpr const char* kScreen = R"({
  "root": {"kind": "Node", "name": "Screen", "size": [614, 1024], "children": [
    {"kind": "Panel", "name": "Panel_50", "size": [614, 1024], "customProperty": "ColorBackground", "children": [
      {"kind": "Panel", "name": "Panel_5", "position": [0, 900], "size": [614, 124], "cascadeColor": false,
       "children": [
        {"kind": "Button", "name": "Button_4", "position": [50, 60], "normal": {"frame": "button_buy.png"},
         "userString": "back", "children": [
          {"kind": "BitmapFontText", "name": "BitmapFontLabel_1", "text": "Back"}]},
        {"kind": "CheckBox", "name": "CheckBox_nightmode", "position": [500, 60], "selected": true}]},
      {"kind": "ListView", "name": "ListView_1", "position": [0, 100], "size": [614, 700], "itemMargin": 4,
       "children": [
        {"kind": "Panel", "name": "Panel_Arab_Size", "size": [600, 80], "children": [
          {"kind": "Slider", "name": "Slider_Arabic", "position": [300, 40], "size": [400, 20], "maxPercent": 17,
           "percent": 4}]},
        {"kind": "File", "name": "FileNode_1", "file": "Nodes/Row.csb", "position": [0, 0],
         "customProperty": "ColorTextLabel1;title"}]},
      {"kind": "TextField", "name": "TextField_2", "position": [300, 50], "areaSize": [200, 40],
       "placeholder": "phrase", "maxLength": 4}]}]},
  "timeline": {"fps": 60, "animations": [{"name": "In", "start": 0, "end": 10}]}
})";

// As a nested file, this root gives up its own name and custom property for those of the File
// node.
constexpr const char* kRow = R"({
  "root": {"kind": "Panel", "name": "Row", "size": [600, 69], "customProperty": "ColorBackgroundDialog",
    "children": [{"kind": "Text", "name": "Label_tengah", "text": "Al-Fatihah", "areaSize": [500, 0]}]}
})";

TEST_F(LayoutLoaderTest, BuildsWidgetsOfEachKindAndFindsThemByPathThroughNestedFiles) {
    folder.write("layouts/Screen.json", kScreen);
    folder.write("layouts/Nodes/Row.json", kRow);
    Node* root = LayoutLoader::getInstance().createNode("Screen.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(misses.empty());

    // Paths start below the node they are given: the root's own name, Screen, is not part of them.
    auto* back = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_50/Panel_5/Button_4");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->getPosition(), engine::Vec2(50, 60));
    EXPECT_EQ(back->getContentSize(), engine::Size(80, 40));  // from its picture
    EXPECT_EQ(back->getUserString(), "back");
    // The layout's own child stays the first child: the button's pictures are not children.
    ASSERT_EQ(back->getChildrenCount(), 1u);
    EXPECT_EQ(back->getChildren()[0]->getName(), "BitmapFontLabel_1");
    EXPECT_NE(dynamic_cast<engine::ui::TextBMFont*>(back->getChildren()[0]), nullptr);

    auto* night = engine::seekWidgetByPath<engine::ui::CheckBox>(root, "Panel_50/Panel_5/CheckBox_nightmode");
    ASSERT_NE(night, nullptr);
    EXPECT_TRUE(night->isSelected());
    EXPECT_FALSE(root->getChildByPath("Panel_50/Panel_5")->isCascadeColorEnabled());

    auto* slider =
        engine::seekWidgetByPath<engine::ui::Slider>(root, "Panel_50/ListView_1/Panel_Arab_Size/Slider_Arabic");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->getMaxPercent(), 17);
    EXPECT_EQ(slider->getPercent(), 4);

    // The nested file's root takes the File node's name, place and custom property.
    Node* row = engine::seekNodeByPath(root, "Panel_50/ListView_1/FileNode_1");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(dynamic_cast<engine::ui::Layout*>(row), nullptr);
    EXPECT_EQ(engine::getExtensionData(row)->getCustomProperty(), "ColorTextLabel1;title");
    auto* label = engine::seekWidgetByPath<engine::ui::Text>(row, "Label_tengah");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Al-Fatihah");

    // The list stacked its two items from its top: 80 high, a margin of 4, then the 69 row.
    auto* list = static_cast<engine::ui::ListView*>(root->getChildByPath("Panel_50/ListView_1"));
    EXPECT_EQ(list->getItems().size(), 2u);
    // The list is 700 high: 700 - 80 = 620 for the first item, and 620 - 4 - 69 = 547 for the
    // second. The [0, 0] given in the File node is overruled by the list.
    EXPECT_EQ(list->getItem(0)->getPosition().y, 620.0f);
    EXPECT_EQ(row->getPosition().y, 547.0f);

    auto* field = engine::seekWidgetByName<engine::ui::TextField>(root, "TextField_2");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->getPlaceHolder(), "phrase");
    // The field has to be attached before text arrives, since insertText() names no receiver. With
    // maxLength 4 the first four characters stay and the other two are dropped.
    field->attachWithIME();
    engine::ui::TextInput::getInstance().insertText("123456");
    EXPECT_EQ(field->getString(), "1234");

    // Every node of a layout carries the editor's data; plain nodes too.
    EXPECT_EQ(engine::getExtensionData(root->getChildByName("Panel_50"))->getCustomProperty(), "ColorBackground");
    // The root has no custom property in the document, yet it has the data object.
    EXPECT_NE(engine::getExtensionData(root), nullptr);
    EXPECT_TRUE(misses.empty());
}

TEST_F(LayoutLoaderTest, ReportsMissingFilesNamesAndKindsWithTheirPaths) {
    // The row file is not written here; the rest of the screen must still be built without it.
    folder.write("layouts/Screen.json", kScreen);
    folder.write("layouts/Broken.json", R"({"root": {"kind": "Node", "size": 3}})");
    // A miss goes to the log as well as to the handler, and the last check needs both.
    engine::LogCapture log;

    EXPECT_EQ(LayoutLoader::getInstance().createNode("Missing.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::getInstance().createTimeline("Missing.csb"), nullptr);
    EXPECT_EQ(LayoutLoader::getInstance().createNode("Broken.csb"), nullptr);
    // A name that climbs out of its folder is refused for its form, and the report says so instead
    // of naming a missing file.
    EXPECT_EQ(LayoutLoader::getInstance().createNode("../Screen.csb"), nullptr);
    Node* root = LayoutLoader::getInstance().createNode("Screen.csb");  // its nested row file is missing
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::seekNodeByPath(root, "Panel_50/Panel_5/Button_Closed"), nullptr);
    // Button_4 exists but is a Button, so the typed lookup answers null and reports the wrong
    // kind, not a missing node.
    EXPECT_EQ(engine::seekWidgetByPath<engine::ui::Slider>(root, "Panel_50/Panel_5/Button_4"), nullptr);
    EXPECT_EQ(engine::seekNodeByName(root, "Nowhere"), nullptr);

    // Each call above leaves one report, in call order: 0 and 1 for the missing file, which is
    // reported each time it is asked for, 2 for the broken one, 3 for the refused name, 4 for the
    // nested row and 5 to 7 for the lookups. A call added in between shifts these numbers.
    ASSERT_EQ(misses.size(), 8u);
    EXPECT_NE(misses[0].find("layouts/Missing.json"), std::string::npos);
    EXPECT_NE(misses[2].find("layouts/Broken.json: root: member \"size\""), std::string::npos);
    EXPECT_NE(misses[3].find("refused"), std::string::npos);
    EXPECT_NE(misses[4].find("layouts/Nodes/Row.json"), std::string::npos);
    EXPECT_NE(misses[5].find("Panel_50/Panel_5/Button_Closed"), std::string::npos);
    EXPECT_NE(misses[6].find("not of the kind"), std::string::npos);
    EXPECT_NE(misses[7].find("Nowhere"), std::string::npos);
    EXPECT_TRUE(log.contains("layouts/Missing.json"));
}

TEST_F(LayoutLoaderTest, AFileThatNestsItselfStopsWithAReport) {
    // Each level asks for the same file again, so without a limit the build would never end.
    folder.write("layouts/Loop.json",
                 R"({"root": {"kind": "Node", "children": [{"kind": "File", "name": "Again", "file": "Loop.csb"}]}})");
    Node* root = LayoutLoader::getInstance().createNode("Loop.csb");
    ASSERT_NE(root, nullptr);
    ASSERT_EQ(misses.size(), 1u);
    EXPECT_NE(misses.back().find("deeper"), std::string::npos);
    int depth = 0;
    // Counts the nested nodes below the root. The levels built before the limit are kept, so the
    // result is a tree 16 deep and not null, with one report for the whole chain.
    for (Node* node = root; node->getChildByName("Again") != nullptr; node = node->getChildByName("Again")) {
        ++depth;
    }
    EXPECT_EQ(depth, 16);
}

TEST_F(LayoutLoaderTest, DocumentsAreReadOnceAndRowsBuiltManyTimesAreIndependent) {
    folder.write("layouts/Nodes/Row.json", kRow);
    Node* first = LayoutLoader::getInstance().createNode("Nodes/Row.csb");
    // With the file gone, the second build can succeed only from the document kept in memory.
    std::filesystem::remove(folder.path() / "layouts/Nodes/Row.json");
    Node* second = LayoutLoader::getInstance().createNode("Nodes/Row.csb");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // The change goes to one tree; if the two rows shared their nodes or text, the second would
    // show it too.
    static_cast<engine::ui::Text*>(first->getChildByName("Label_tengah"))->setString("changed");
    EXPECT_EQ(static_cast<engine::ui::Text*>(second->getChildByName("Label_tengah"))->getString(), "Al-Fatihah");
}

TEST(LayoutNamesTest, CodeNamesMapToDocumentsUnderLayouts) {
    // The ending is replaced by .json, or added where there is none, and subfolders are kept. A
    // name that already ends in .json gains just the folder in front.
    EXPECT_EQ(engine::layoutDocumentPath("4SceneRead.csb"), "layouts/4SceneRead.json");
    EXPECT_EQ(engine::layoutDocumentPath("Nodes/AyatNumberNode.csb"), "layouts/Nodes/AyatNumberNode.json");
    EXPECT_EQ(engine::layoutDocumentPath("Dialog_list.json"), "layouts/Dialog_list.json");
    EXPECT_EQ(engine::layoutDocumentPath("list_item_seach"), "layouts/list_item_seach.json");
}

}  // namespace
