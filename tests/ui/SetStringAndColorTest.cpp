#include "ThemeTestEnvironment.h"
#include "core/i18n.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

using engine::Color3B;

namespace {

class SetStringAndColorTest : public testing::Test {
protected:
    void SetUp() override {
        env.shipThemes(R"([{"index": 0, "ColorTextLabel1": "102030", "ColorButton1": "405060",
                            "ColorBackgroundRead": "FAFAFA", "ColorBackgroundReadNightMode": "111111",
                            "ColorTextLatin": "706050", "ColorTextNightMode": "DDDDDD"}])");
        colors = SarvoniColors::getInstance();
        i18n::getInstance()->setString("theme_test_title", "Judul");
        i18n::getInstance()->setString("theme_test_hint", "Cari surat");
    }

    void TearDown() override { engine::AutoreleasePool::instance().drain(); }

    template <typename T>
    T* add(T* widget, const std::string& property, engine::Node* parent) {
        widget->setCustomProperty(property);
        widget->setCascadeColorEnabled(true);
        parent->addChild(widget);
        return widget;
    }

    ThemeTestEnvironment env;
    SarvoniColors* colors = nullptr;
};

}  // namespace

TEST_F(SetStringAndColorTest, TokensColorAndLabelTheWholeTree) {
    engine::Node* root = engine::Node::create();
    auto* title = add(engine::ui::TextBMFont::create("layout text", ""), "ColorTextLabel1;theme_test_title", root);
    auto* panel = add(engine::ui::Widget::create(), "ColorButton1", root);
    auto* field = add(engine::ui::TextField::create(), "theme_test_hint", panel);
    auto* misspelt = add(engine::ui::Widget::create(), "ColorButton1x", panel);
    auto* keyOnText = add(engine::ui::Text::create("tt", "", 20), "theme_test_title", panel);
    auto* shortToken = add(engine::ui::Widget::create(), "Colr", panel);
    auto* keptText = add(engine::ui::TextBMFont::create("kept", ""), ";ColorButton1", panel);
    engine::Node* plain = engine::Node::create();
    plain->setCascadeColorEnabled(true);
    panel->addChild(plain);

    colors->setStringAndColor(root);

    EXPECT_EQ(title->getColor(), Color3B(0x10, 0x20, 0x30));
    EXPECT_EQ(title->getString(), "Judul");
    EXPECT_FALSE(title->isCascadeColorEnabled());
    EXPECT_EQ(panel->getColor(), Color3B(0x40, 0x50, 0x60));
    EXPECT_EQ(field->getPlaceHolder(), "Cari surat");
    EXPECT_TRUE(field->isCascadeColorEnabled());
    // a "Color" token that names no slot only switches the cascade off
    EXPECT_EQ(misspelt->getColor(), Color3B::WHITE);
    EXPECT_FALSE(misspelt->isCascadeColorEnabled());
    // a text key on a TrueType text leaves it alone
    EXPECT_EQ(keyOnText->getString(), "tt");
    // four letters are too short for a colour token: it is a key, and the widget shows no text
    EXPECT_TRUE(shortToken->isCascadeColorEnabled());
    // an empty token before the colour does not blank the text
    EXPECT_EQ(keptText->getString(), "kept");
    EXPECT_EQ(keptText->getColor(), Color3B(0x40, 0x50, 0x60));
    EXPECT_TRUE(plain->isCascadeColorEnabled());
    EXPECT_EQ(plain->getColor(), Color3B::WHITE);

    colors->setStringAndColor(nullptr);
}

TEST_F(SetStringAndColorTest, NightModeAndTheTextColorOfTrueTypeTexts) {
    struct Case {
        bool night;
        Color3B background;
        engine::Color4B latinText;
    };
    const Case cases[] = {
        {false, {0xFA, 0xFA, 0xFA}, {0x70, 0x60, 0x50, 255}},
        {true, {0x11, 0x11, 0x11}, {0xDD, 0xDD, 0xDD, 255}},
    };
    for (const Case& c : cases) {
        colors->setNightMode(c.night);
        engine::Node* root = engine::Node::create();
        auto* page = add(engine::ui::Widget::create(), "ColorBackgroundRead", root);
        auto* latin = add(engine::ui::Text::create("latin", "", 20), "ColorTextLatin", root);
        auto* latinBitmap = add(engine::ui::TextBMFont::create("latin", ""), "ColorTextLatin", root);
        latin->setTextColor(engine::Color4B(1, 2, 3, 40));

        colors->setStringAndColor(root);

        EXPECT_EQ(page->getColor(), c.background) << c.night;
        EXPECT_EQ(latin->getTextColor(), c.latinText) << c.night;
        EXPECT_EQ(latin->getColor(), Color3B::WHITE) << c.night;  // the node colour stays
        EXPECT_EQ(latinBitmap->getColor(), Color3B(c.latinText.r, c.latinText.g, c.latinText.b)) << c.night;
    }
}

TEST_F(SetStringAndColorTest, NoCurrentThemeColorsWhite) {
    colors->setCurrentTheme(5);
    engine::Node* root = engine::Node::create();
    auto* panel = add(engine::ui::Widget::create(), "ColorButton1", root);
    panel->setColor(Color3B(1, 2, 3));
    colors->setStringAndColor(root);
    EXPECT_EQ(panel->getColor(), Color3B::WHITE);
}

// A tree as the layout loader builds it: nodes of every kind carry the custom property.
TEST_F(SetStringAndColorTest, LoadedLayoutIsColoredAndLabelled) {
    const std::string json = R"({
      "root": {"kind": "Node", "name": "Screen", "size": [614, 1024], "children": [
        {"kind": "Panel", "name": "Panel_50", "size": [614, 1024], "customProperty": "ColorButton1", "children": [
          {"kind": "BitmapFontText", "name": "Title", "text": "x", "font": "res/fonts/hiragino_gothic.fnt",
           "customProperty": "ColorTextLabel1;theme_test_title"},
          {"kind": "Sprite", "name": "Icon", "customProperty": "ColorBackgroundRead"},
          {"kind": "TextField", "name": "Search", "customProperty": "theme_test_hint"}]}]}
    })";
    std::string error;
    const auto document = engine::parseLayoutDocument(json, error);
    ASSERT_TRUE(document) << error;
    engine::Node* root = engine::LayoutLoader::getInstance().createNodeFromDocument(*document, "Test.csb");
    ASSERT_NE(root, nullptr);
    colors->setNightMode(true);
    colors->setStringAndColor(root);

    EXPECT_EQ(engine::seekNodeByPath(root, "Panel_50")->getColor(), Color3B(0x40, 0x50, 0x60));
    auto* title = engine::seekWidgetByPath<engine::ui::TextBMFont>(root, "Panel_50/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Judul");
    EXPECT_EQ(title->getColor(), Color3B(0x10, 0x20, 0x30));
    EXPECT_EQ(engine::seekNodeByPath(root, "Panel_50/Icon")->getColor(), Color3B(0x11, 0x11, 0x11));
    auto* search = engine::seekWidgetByPath<engine::ui::TextField>(root, "Panel_50/Search");
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->getPlaceHolder(), "Cari surat");
}
