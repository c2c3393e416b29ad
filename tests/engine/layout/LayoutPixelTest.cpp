#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetFixture.h"

namespace {

using engine::Color4B;

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kYellow(255, 255, 0, 255);
const Color4B kWhite(255, 255, 255, 255);
const Color4B kClear(0, 0, 0, 0);

// The sample layout kept with the tests, drawn headless before and after its timeline plays.
class LayoutPixelTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        // The sample's folder first, then the project's resources for the font map.
        engine::FileUtils::getInstance().setSearchPaths({"tests/engine/layout/res", "res"});
        engine::LayoutLoader::getInstance().purgeCache();
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
        addPicture("sample/red.png", 100, 50, kRed);
        addPicture("sample/green.png", 40, 40, kGreen);
        addPicture("sample/white.png", 40, 40, kWhite);
        addPicture("sample/blue.png", 300, 20, kBlue);
        addPicture("sample/yellow.png", 20, 20, kYellow);
    }
    void TearDown() override {
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        engine::FileUtils::getInstance().reset();
        WidgetFixture::TearDown();
    }

    Color4B at(int x, int y) {
        canvas.clear(kClear);
        canvas.drawTree(scene);
        return canvas.pixel(x, y);
    }

    // Inside the white box of the field, some pixel is dark: the placeholder's letters.
    bool fieldTextDrawn() {
        canvas.clear(kClear);
        canvas.drawTree(scene);
        int dark = 0;
        for (int y = 385; y < 415; ++y) {
            for (int x = 215; x < 400; ++x) {
                dark += canvas.pixel(x, y).r < 128 ? 1 : 0;
            }
        }
        return dark > 20;
    }

    engine::Canvas canvas{614, 1024};
};

TEST_F(LayoutPixelTest, WidgetsAreDrawnWhereTheLayoutPutsThemBeforeAndAfterTheTimeline) {
    engine::Node* root = engine::LayoutLoader::getInstance().createNode("WidgetSample.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline("WidgetSample.csb");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);

    // As the file places them: button (100 x 50 about (150, 800)), check box with its mark, slider
    // bar with the ball at its middle, and the nested field's white box with its placeholder.
    EXPECT_EQ(at(150, 800), kRed);
    EXPECT_EQ(at(101, 776), kRed);
    EXPECT_EQ(at(98, 800), kClear);
    EXPECT_EQ(at(450, 800), kGreen);
    EXPECT_EQ(at(170, 600), kBlue);
    EXPECT_EQ(at(307, 600), kYellow);
    EXPECT_EQ(at(210, 383), kWhite);
    EXPECT_TRUE(fieldTextDrawn());

    // "in" starts with the panel one screen to the right: nothing shows where the widgets go.
    timeline->play("in", false);
    EXPECT_EQ(at(150, 800), kClear);
    EXPECT_EQ(at(307, 600), kClear);
    int lastFrames = 0;
    timeline->setLastFrameCallFunc([&lastFrames] { ++lastFrames; });
    for (int frame = 0; frame < 5; ++frame) {
        director()->tick(1.0f / 60);
    }
    // Half-way in time, eased out: the panel has covered more than half of the way.
    const float x = root->getChildByName("Panel_Widgets")->getPositionX();
    EXPECT_GT(x, 0.0f);
    EXPECT_LT(x, 307.0f);
    for (int frame = 0; frame < 10; ++frame) {
        director()->tick(1.0f / 60);
    }
    EXPECT_EQ(lastFrames, 1);
    EXPECT_EQ(at(150, 800), kRed);
    EXPECT_EQ(at(450, 800), kGreen);
    EXPECT_EQ(at(307, 600), kYellow);
    EXPECT_TRUE(fieldTextDrawn());

    // Unticked, the check box shows its white box; pressed, the button its pressed picture.
    auto* box = engine::seekWidgetByPath<engine::ui::CheckBox>(root, "Panel_Widgets/CheckBox_1");
    ASSERT_NE(box, nullptr);
    tap({450, 800});
    EXPECT_EQ(at(450, 800), kWhite);
    press({150, 800});
    EXPECT_EQ(at(150, 800), kGreen);
    release({150, 800});

    timeline->play("out", false);
    for (int frame = 0; frame < 12; ++frame) {
        director()->tick(1.0f / 30);
    }
    EXPECT_EQ(lastFrames, 2);
    EXPECT_EQ(at(150, 800), kClear);
    EXPECT_EQ(at(450, 800), kClear);
    EXPECT_EQ(at(307, 600), kClear);
    EXPECT_EQ(at(210, 383), kClear);
}

}  // namespace
