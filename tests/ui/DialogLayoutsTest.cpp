/*
 * Loads each dialog layout and checks that the listed node paths exist with the expected widget
 * type and that the listed animations are present. The expectations are a hand-written table of
 * layouts, walked by one loop at the end of the test. A node renamed in a layout therefore fails
 * here by its path. When dialog code looks up a new name, the table has to gain it too.
 */
#include "DialogFixture.h"

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

#include <functional>

namespace {

enum class Kind { Node, Button, Text, Image };

struct Lookup {
    // Only a pointer is kept, so the string behind it has to live as long as the lookup.
    const char* path;
    Kind kind;
};

// A path that is not found gives a null node, and dynamic_cast turns null into null, so a missing
// node fails for every kind. Kind::Node accepts any node that exists, and the other kinds also
// accept subclasses.
bool isKind(engine::Node* node, Kind kind) {
    switch (kind) {
        case Kind::Node:
            return node != nullptr;
        case Kind::Button:
            return dynamic_cast<engine::ui::Button*>(node) != nullptr;
        case Kind::Text:
            return dynamic_cast<engine::ui::TextWidget*>(node) != nullptr;
        case Kind::Image:
            return dynamic_cast<engine::ui::ImageView*>(node) != nullptr;
    }
    // Reached only for a value outside the four kinds, as each case above returns.
    return false;
}

}  // namespace

class DialogLayoutsTest : public DialogFixture {};

// Every name the overlays look up, with the kind they cast it to, and the timelines they play.
TEST_F(DialogLayoutsTest, EveryNameAndTimelineTheCodeUsesExists) {
    struct Layout {
        const char* file;
        std::vector<Lookup> nodes;
        std::vector<const char*> animations;
    };
    const std::vector<Lookup> simple = {{"Panel_surat/Panel_Dialog/Button_1", Kind::Button},
                                        {"Panel_surat/Panel_Dialog/Button_1/BitmapFontLabel_1", Kind::Text},
                                        {"Panel_surat/Panel_Dialog/Image_Header/Button_Close_Dialog", Kind::Button},
                                        {"Panel_surat/Panel_Dialog/Image_Header/Dialog_Title", Kind::Text},
                                        {"Panel_surat/Panel_Dialog/LabelMessage", Kind::Text}};
    // The image dialog needs all that the simple one needs plus its picture, so the list is copied
    // and extended.
    std::vector<Lookup> image = simple;
    image.push_back({"Panel_surat/Panel_Dialog/Image", Kind::Image});
    // Shared by the portrait and landscape files, which must keep the same paths because the same
    // code reads both.
    const std::vector<Lookup> picker = {{"Panel_surat/Panel_Dialog/Button_Close_Dialog", Kind::Button},
                                        {"Panel_surat/Panel_Dialog/Button_More", Kind::Button},
                                        {"Panel_surat/Panel_Dialog/Dialog_Title", Kind::Text},
                                        {"Panel_surat/Panel_Dialog/Panel_List", Kind::Node}};
    const std::vector<Lookup> row = {{"Panel_Child/Label_tengah", Kind::Text},
                                     {"Panel_Child/Label_kiri", Kind::Text},
                                     {"Panel_Child/Image_2", Kind::Image}};
    std::vector<Lookup> keypad = {{"Panel_center/Panel_Ayat/Button_close", Kind::Button},
                                  {"Panel_center/Panel_Ayat/BitmapFontLabel_title", Kind::Text},
                                  {"Panel_center/Panel_Angka_show/AtlasLabel_number", Kind::Text},
                                  {"Panel_center/Panel_Angka_show/BitmapFontLabel", Kind::Text},
                                  {"Panel_center/Panel_informasi/BitmapFontLabel_keterangan", Kind::Text}};
    static const std::vector<std::string> keys = {"enter", "delete", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    static std::vector<std::string> keyPaths;
    // A static vector outlives the test body, so a repeated run in the same process would
    // otherwise add the paths a second time.
    keyPaths.clear();
    for (const std::string& key : keys)
        keyPaths.push_back("Panel_center/Panel_numeric/Panel_button_" + key + "/Panel_grup/Button_1");
    // Pointers are taken only after the last path is stored. A push_back can move the strings,
    // which would leave earlier c_str() pointers dangling, so the two loops must not be merged.
    for (const std::string& path : keyPaths)
        keypad.push_back({path.c_str(), Kind::Button});

    // Animation names are spelt per file: the keypad and download layouts use "in" and "out", the
    // others "In" and "Out".
    const std::vector<Layout> layouts = {
        {"Dialog_Simple.csb", simple, {"In", "Out"}},
        {"Dialog_Image.csb", image, {"In", "Out"}},
        {"animasi_download_audio.csb",
         {{"Panel_surat/Panel_putih/LabelDownload", Kind::Text}},
         {"in", "reload", "out"}},
        {"Dialog_ColorChange.csb",
         {{"Panel_surat/Panel_Color/Button_2", Kind::Button},
          {"Panel_surat/Panel_Color/Image_Palette", Kind::Node},
          {"Panel_surat/Panel_Color/Image_Palette/Sprite_Petunjuk", Kind::Node}},
         {}},
        {"Dialog_list.csb", picker, {"In", "Out"}},
        {"Dialog_list_land.csb", picker, {"In", "Out"}},
        {"list_item_dialog.csb", row, {"In", "Click"}},
        {"list_item_dialog_Land.csb", row, {"In", "Click"}},
        {"numeric.csb", keypad, {"in", "out"}},
        {"numeric_Land.csb", keypad, {"in", "out"}},
    };
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.file);
        engine::Node* root = loader.createNode(layout.file);
        // A layout that does not load ends the test at once, since root is used below. Wrong nodes
        // are only noted, so one run lists all of them for a layout.
        ASSERT_NE(root, nullptr);
        for (const Lookup& lookup : layout.nodes) {
            EXPECT_TRUE(isKind(root->getChildByPath(lookup.path), lookup.kind)) << lookup.path;
        }
        // The colour dialog lists no animations, so no timeline is asked of its layout.
        if (layout.animations.empty()) continue;
        engine::ActionTimeline* timeline = loader.createTimeline(layout.file);
        ASSERT_NE(timeline, nullptr);
        for (const char* name : layout.animations)
            EXPECT_TRUE(timeline->isAnimationInfoExists(name)) << name;
    }
}
