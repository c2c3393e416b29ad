/*
 * Renders dialogs into a memory canvas with the real sheet, fonts and theme, then checks chosen
 * pixels and counts of differing pixels. A test shows an overlay, lets its animation run with
 * seconds, calls draw, and only then reads the canvas, since pixels change only in draw. Expected
 * positions come from the nodes' own boxes, and expected colours from the theme or from arithmetic
 * on the screen colour. The design size equals the window size, so world coordinates serve as
 * pixel coordinates. SetUp and TearDown reset the shared singletons around each test.
 */
#include "ThemeTestEnvironment.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/DialogColor.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogSimple.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/LoadingDialog.h"
#include "ui/dialogs/Toast.h"
#include "ui/theme/SarvoniColors.h"
#include "ui/widgets/ZRK_ClickSprite.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::Color4B;

// The three channels differ from each other, and the corner and edge checks compare against this
// colour, plain or dimmed.
const Color4B kScreen(0x20, 0x80, 0xC0, 255);

// The facade calls take a delegate, but these tests look only at pixels, so its calls are dropped.
class NullDelegate : public DialogDelegate {
public:
    void dialogClosed(int, int) override {}
};
class NullPickerDelegate : public DialogListViewDelegate {
public:
    void dialogListViewItemChoosed(DialogListView*, int) override {}
};

// The build's resource folder, where the sheet is made.
std::string resourceFolder() { return SARVONI_RES_DIR; }

}  // namespace

// Each dialog kind drawn headless with the app's sheet, fonts, theme and dictionary, on a plain
// screen colour, after its opening animation.
class DialogPixelTest : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // The test parameter is the orientation: true is landscape, 1024 by 614, and false is
        // portrait with the sides swapped.
        landscape = GetParam();
        width = landscape ? 1024 : 614;
        height = landscape ? 614 : 1024;
        director()->reset();
        // Tests run from the project folder; the theme environment moved the resource root away from it.
        engine::FileUtils::getInstance().setSearchPaths(
            {resourceFolder(), (std::filesystem::current_path() / "res").string()});
        // Layouts cached by an earlier test are forgotten, so they are loaded again through the
        // paths just set.
        engine::LayoutLoader::getInstance().purgeCache();
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
        // A fatal failure here skips the test body but TearDown still runs, so TearDown must not
        // use the view, scene or screen.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"))
            << "the sheet in " << resourceFolder();
        // The app's globals merge the default dictionary when first made; English goes over it.
        GlobalVariables::getInstance();
        i18n::getInstance()->reset();
        i18n::getInstance()->setLanguage(i18n::kEnglish);
        i18n::getInstance()->loadProperty("string");
        view = engine::GLView::create("test", engine::Size(width, height));
        // Equal design and window sizes mean no scaling, so one unit in the scene is one canvas
        // pixel and box() can index the canvas directly.
        view->setDesignResolutionSize(width, height, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
        // A fixed start time makes runs repeatable; seconds() moves the clock on from here.
        engine::Clock::setNowMillis(1'700'000'000'000);
        screen = engine::LayerColor::create(engine::Color4B(kScreen), width, height);
        screen->setTouchEnabled(true);
        scene->addChild(screen);
    }
    void TearDown() override {
        // Pickers go before the director is reset, and the pool is drained after the scene has
        // been let go, so objects waiting for release do not reach the next test.
        DialogListView::purgeInstances();
        director()->reset();
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        i18n::getInstance()->reset();
        engine::AutoreleasePool::instance().drain();
        engine::Clock::reset();
    }

    // Moves both sources of time, the clock and the tick's delta, since an animation may follow
    // either. They run at slightly different rates: 0.5 gives 31 steps, which is 496 ms on the
    // clock and about 517 ms of ticks.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) {
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }
    // Starts from an opaque black canvas, so nothing from an earlier picture is left. A PNG is
    // written only when the environment variable names a folder, and "dialog" in landscape becomes
    // dialog_land.png.
    void draw(const std::string& name) {
        canvas.resize(width, height);
        canvas.clear(Color4B(0, 0, 0, 255));
        canvas.drawTree(scene);
        if (const char* folder = std::getenv("SARVONI_TEST_PICTURES")) {
            canvas.savePng((std::filesystem::path(folder) / (name + (landscape ? "_land" : "") + ".png")).string());
        }
    }
    // A node's box on the canvas, in whole pixels from the lower left.
    static engine::Rect box(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    }
    // Pixels in the box that are not the given colour.
    int inked(const engine::Rect& r, const Color4B& background) const {
        int count = 0;
        for (int y = static_cast<int>(r.getMinY()); y < static_cast<int>(r.getMaxY()); ++y) {
            for (int x = static_cast<int>(r.getMinX()); x < static_cast<int>(r.getMaxX()); ++x) {
                count += near(canvas.pixel(x, y), background, 8) ? 0 : 1;
            }
        }
        return count;
    }
    // Compares the channels one by one and leaves alpha out.
    static bool near(const Color4B& a, const Color4B& b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    // The screen under black at alpha 187.
    static Color4B dimmed() {
        // Black at alpha 187 leaves 68 parts of 255, rounded down: 32 becomes 8, 128 becomes 34
        // and 192 becomes 51. Callers allow a tolerance of 3 for other ways of rounding.
        const auto dim = [](uint8_t c) { return static_cast<uint8_t>(c * (255 - 187) / 255); };
        return Color4B(dim(kScreen.r), dim(kScreen.g), dim(kScreen.b), 255);
    }
    // Read from the theme at each call, so the expectations follow whatever theme is in force
    // instead of fixed colours.
    static Color4B slot(ColorThemeIndex index) { return Color4B(SarvoniColors::getInstance()->getColor(index), 255); }
    void expectDimmedCorners() {
        // Two opposite corners, three pixels in from the edges. The last pixel is width - 1, so
        // width - 4 mirrors 3.
        for (const auto& [x, y] : {std::pair{3, 3}, std::pair{width - 4, height - 4}}) {
            EXPECT_TRUE(near(canvas.pixel(x, y), dimmed(), 3)) << x << "," << y;
        }
    }
    // Inside the frame a little in from its left edge, and a little outside it.
    void expectFrameEdge(const engine::Rect& frame, const Color4B& inside, const Color4B& outside) {
        const int y = static_cast<int>(frame.getMidY());
        EXPECT_TRUE(near(canvas.pixel(static_cast<int>(frame.getMinX()) + 12, y), inside, 6)) << "inside the frame";
        EXPECT_TRUE(near(canvas.pixel(static_cast<int>(frame.getMinX()) - 6, y), outside, 3)) << "outside the frame";
    }

    // A toast risen to the middle of the screen, drawn; null when none was added.
    Toast* drawnToast(const std::string& picture) {
        facade()->showToast(screen, 2.0f, "res/fonts/hiragino_gothic.fnt", "Bookmark saved", 1);
        // The toast is asked to stay for 2 seconds, so after half a second it has risen and is
        // still up.
        seconds(0.5f);
        draw(picture);
        Toast* toast = nullptr;
        for (engine::Node* child : screen->getChildren()) {
            if (auto* found = dynamic_cast<Toast*>(child)) toast = found;
        }
        return toast;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static DialogUtils* facade() { return DialogUtils::getInstance(); }

    // Built with the fixture and so before SetUp, which then puts its own search paths over the
    // ones set here.
    ThemeTestEnvironment theme;
    bool landscape = false;
    int width = 0;
    int height = 0;
    engine::GLView* view = nullptr;
    engine::Scene* scene = nullptr;
    engine::LayerColor* screen = nullptr;
    // The size is only a start; draw() resizes it to the window.
    engine::Canvas canvas{1, 1};
    // Delegates are members, so they outlive the pickers and the scene, which TearDown drops
    // first.
    NullDelegate delegate;
    NullPickerDelegate pickerDelegate;
};

TEST_P(DialogPixelTest, MessageDialogWithTwoButtonsDimsTheScreenAndDrawsWhereItsGeometrySays) {
    facade()->showDialog(screen, 1, "Delete bookmark", "This bookmark will be removed from the list.", true, true,
                         false, &delegate);
    seconds(0.5f);
    draw("dialog");
    Dialog* dialog = facade()->dialog;
    ASSERT_NE(dialog, nullptr);
    expectDimmedCorners();
    const engine::Rect frame = box(dialog->frame);
    EXPECT_NEAR(frame.getMidX(), width / 2.0f, 1);
    EXPECT_NEAR(frame.getMidY(), height / 2.0f, 1);
    // The frame takes three quarters of the width plus 40: 500.5 in portrait and 808 in landscape.
    EXPECT_NEAR(frame.size.width, 0.75f * width + 40, 1);
    const Color4B frameColor = slot(ColorBackgroundDialog);
    expectFrameEdge(frame, frameColor, dimmed());
    // Both buttons show their background beside their label; no sits left of yes.
    for (ZRK_ClickSprite* button : {dialog->noButton, dialog->yesButton}) {
        const engine::Rect r = box(button);
        // Twelve pixels in from the left is before the label begins, so the plain button colour is
        // expected there.
        EXPECT_TRUE(near(canvas.pixel(static_cast<int>(r.getMinX()) + 12, static_cast<int>(r.getMidY())),
                         slot(ColorButton2), 8));
        EXPECT_GT(inked(r, slot(ColorButton2)), 100) << "the button's label";
        // For an upright box two opposite corners are enough to show that it lies wholly inside
        // the frame.
        EXPECT_TRUE(frame.containsPoint(engine::Vec2(r.getMinX(), r.getMinY())));
        EXPECT_TRUE(frame.containsPoint(engine::Vec2(r.getMaxX(), r.getMaxY())));
    }
    EXPECT_LT(box(dialog->noButton).getMaxX(), box(dialog->yesButton).getMinX());
    // Ink is measured against the frame's colour, so a label that is missing or drawn in that
    // colour counts nothing.
    EXPECT_GT(inked(box(dialog->titleLabel), frameColor), 200) << "title ink";
    EXPECT_GT(inked(box(dialog->messageLabel), frameColor), 200) << "message ink";
    // The message sits under the title, both inside the frame.
    EXPECT_LE(box(dialog->messageLabel).getMaxY(), box(dialog->titleLabel).getMinY());
    EXPECT_LE(box(dialog->titleLabel).getMaxY(), frame.getMaxY());
}

TEST_P(DialogPixelTest, ToastBoxSitsInTheMiddleWithItsTextOverAnUndimmedScreen) {
    Toast* toast = drawnToast("toast");
    ASSERT_NE(toast, nullptr);
    const engine::Rect r = box(toast->box);
    EXPECT_NEAR(r.getMidX(), width / 2.0f, 1);
    EXPECT_NEAR(r.getMidY(), height / 2.0f, 1);
    // An exact comparison, as a toast puts no dimming layer over the screen.
    EXPECT_EQ(canvas.pixel(3, 3), kScreen);
    const Color4B inside = canvas.pixel(static_cast<int>(r.getMinX()) + 6, static_cast<int>(r.getMidY()));
    EXPECT_FALSE(near(inside, kScreen, 20)) << "the box is drawn";
    EXPECT_EQ(canvas.pixel(static_cast<int>(r.getMinX()) - 4, static_cast<int>(r.getMidY())), kScreen);
    // The box is inset by 15 and 10 so that its edge and round corners are not counted as text.
    // The background is the colour just sampled, not a theme slot.
    EXPECT_GT(inked(engine::Rect(r.getMinX() + 15, r.getMinY() + 10, r.size.width - 30, r.size.height - 20), inside),
              200)
        << "text ink";
}

TEST_P(DialogPixelTest, ToastKeepsAVisibleEdgeOnAWhiteCard) {
    // The card fills the middle half of the height, 256 to 768 in portrait, so the centred toast
    // lies over it.
    auto* card = engine::LayerColor::create(Color4B(255, 255, 255, 255), width, height / 2.0f);
    card->setPosition(0, height / 4.0f);
    screen->addChild(card);
    Toast* toast = drawnToast("toast_on_card");
    ASSERT_NE(toast, nullptr);
    const engine::Rect r = box(toast->box);
    const Color4B white(255, 255, 255, 255);
    const Color4B stroke = slot(ColorButtonStroke);
    // The edge count below tells stroke from white, so it means nothing in a theme where the two
    // are alike. The test stops here in that case.
    ASSERT_FALSE(near(stroke, white, 40)) << "the theme's stroke colour shows on white";
    // Across each side of the box, from the card outside to the white box inside: the theme's edge.
    struct Side {
        const char* name;
        int x, y, dx, dy;
    };
    const int midX = static_cast<int>(r.getMidX());
    const int midY = static_cast<int>(r.getMidY());
    // Each walk starts on the fourth pixel outside and steps inward. getMaxX() is already the
    // first pixel past the box, hence + 3 on that side and - 4 on the other.
    const Side sides[] = {
        {"left", static_cast<int>(r.getMinX()) - 4, midY, 1, 0},
        {"right", static_cast<int>(r.getMaxX()) + 3, midY, -1, 0},
        {"bottom", midX, static_cast<int>(r.getMinY()) - 4, 0, 1},
        {"top", midX, static_cast<int>(r.getMaxY()) + 3, 0, -1},
    };
    for (const Side& side : sides) {
        SCOPED_TRACE(side.name);
        EXPECT_TRUE(near(canvas.pixel(side.x, side.y), white, 3)) << "the card outside";
        int edge = 0;
        // Ten steps cover four pixels outside and six inside. Two near the stroke colour are
        // enough, with a wide tolerance because the edge blends into white.
        for (int step = 0; step < 10; ++step) {
            edge += near(canvas.pixel(side.x + step * side.dx, side.y + step * side.dy), stroke, 24) ? 1 : 0;
        }
        EXPECT_GE(edge, 2) << "edge pixels in the theme's stroke colour";
        // Twelve steps from the start is past the edge and well inside the box.
        EXPECT_TRUE(near(canvas.pixel(side.x + 12 * side.dx, side.y + 12 * side.dy), white, 8)) << "the box inside";
    }
}

TEST_P(DialogPixelTest, SpinnerShowsItsMessageOnADimmedScreen) {
    facade()->showDialogLoading(screen, 1, "Loading", "Downloading the translation");
    seconds(1.0f);
    draw("spinner");
    ASSERT_NE(facade()->loadingDialog, nullptr);
    expectDimmedCorners();
    // A region of 300 by 240 round the middle of the screen, which holds both the spinner and its
    // text.
    const engine::Rect center(width / 2.0f - 150, height / 2.0f - 120, 300, 240);
    EXPECT_GT(inked(center, slot(ColorBackgroundDialog)), 1000) << "spinner and message";
}

// A suite is instantiated by its class, so this subclass lets its tests run in portrait only while
// sharing the setup.
class PortraitDialogPixelTest : public DialogPixelTest {};

TEST_P(PortraitDialogPixelTest, OneButtonDialogsDrawTitleMessageAndButtonInsideTheirFrame) {
    struct Case {
        const char* name;
        bool picture;
    };
    for (const Case& c : {Case{"simple", false}, Case{"image", true}}) {
        SCOPED_TRACE(c.name);
        if (c.picture) {
            facade()->showDialogImage(screen, &delegate, 1, "Information", "A new theme is ready.", "OK", "");
        } else {
            facade()->showDialogSimple(screen, &delegate, 1, "Information", "The audio for this surah is downloaded.",
                                       "OK");
        }
        seconds(1.0f);
        draw(c.name);
        DialogSimple* dialog = facade()->dialogSimple;
        ASSERT_NE(dialog, nullptr);
        expectDimmedCorners();
        // Looked up by name below the root, so the test does not depend on the full path in the
        // layout.
        engine::Node* frame = engine::seekNodeByName(dialog->root, "Panel_Dialog");
        ASSERT_NE(frame, nullptr);
        const engine::Rect r = box(frame);
        const Color4B frameColor = slot(ColorBackgroundDialog);
        expectFrameEdge(r, frameColor, dimmed());
        for (const char* name : {"Dialog_Title", "LabelMessage", "Button_1", "Button_Close_Dialog"}) {
            engine::Node* part = engine::seekNodeByName(frame, name);
            ASSERT_NE(part, nullptr) << name;
            const engine::Rect p = box(part);
            // Each part has to leave visible ink on the frame, so one that exists but is hidden or
            // blank fails too.
            EXPECT_GT(inked(p, frameColor), 100) << name;
            EXPECT_TRUE(r.containsPoint(engine::Vec2(p.getMidX(), p.getMidY()))) << name;
        }
        facade()->closedDialogSimple();
        seconds(1.0f);
        // The next case needs a bare screen. A second dimming layer would darken the corners
        // twice, blue from 192 to 51 to 13, and expectDimmedCorners would fail.
        dialog->removeFromParent();
    }
}

TEST_P(PortraitDialogPixelTest, ColorDialogDrawsItsPanelAndButtonInsideTheFrame) {
    facade()->showDialogColor(screen, &delegate, 1);
    seconds(1.0f);
    draw("colour");
    expectDimmedCorners();
    DialogColor* dialog = nullptr;
    // The dialog is searched for among the screen's children by its type.
    for (engine::Node* child : screen->getChildren()) {
        if (auto* found = dynamic_cast<DialogColor*>(child)) dialog = found;
    }
    ASSERT_NE(dialog, nullptr);
    const engine::Rect center(width / 2.0f - 100, height / 2.0f - 100, 200, 200);
    // The region has 40000 pixels, and more than half must differ from the frame's colour.
    EXPECT_GT(inked(center, slot(ColorBackgroundDialog)), 20000) << "the colour panel";
    // Both points lie 120 from the middle, one above and one to the left, just beyond the region
    // counted before.
    EXPECT_TRUE(near(canvas.pixel(width / 2, height / 2 + 120), canvas.pixel(width / 2 - 120, height / 2), 3))
        << "one colour across the panel";
}

TEST_P(DialogPixelTest, ListPickerRowsStayInsideTheClip) {
    std::vector<DialogListViewEntity*> entries;
    const char* names[] = {"Al-Fatihah", "Al-Baqarah", "Ali 'Imran", "An-Nisa'", "Al-Ma'idah", "Al-An'am",
                           "Al-A'raf",   "Al-Anfal",   "At-Taubah",  "Yunus",    "Hud",        "Yusuf"};
    for (int i = 0; i < 12; ++i)
        entries.push_back(DialogListViewEntity::create(i, names[i], i % 2 == 0, i < 6));
    facade()->showDialogListView(screen, 1, entries, 0, &pickerDelegate, "Choose a surah", landscape);
    seconds(1.0f);
    draw("picker");
    DialogListView* picker = facade()->dialogListView;
    ASSERT_NE(picker, nullptr);
    expectDimmedCorners();
    engine::Node* frame = engine::seekNodeByName(picker->root, "Panel_Dialog");
    ASSERT_NE(frame, nullptr);
    const engine::Rect r = box(frame);
    const Color4B frameColor = slot(ColorBackgroundDialog);
    expectFrameEdge(r, frameColor, dimmed());
    EXPECT_GT(inked(box(picker->titleText), frameColor), 200) << "title ink";
    const engine::Rect clipInList = picker->listView->getClippingRegion();
    // The clip region is in the list's own coordinates. Only its origin is converted, which is
    // enough while the list is not scaled.
    const engine::Vec2 origin = picker->listView->convertToWorldSpace(clipInList.origin);
    const engine::Rect clip(origin.x, origin.y, clipInList.size.width, clipInList.size.height);
    // Rows are 69 high and start at the top of the clip, so this strip is the first row.
    EXPECT_GT(inked(engine::Rect(clip.getMinX(), clip.getMaxY() - 69, clip.size.width, 69), frameColor), 200)
        << "the first row";
    EXPECT_TRUE(r.containsPoint(clip.origin));
    EXPECT_TRUE(r.containsPoint(engine::Vec2(clip.getMaxX(), clip.getMaxY())));
    // Nothing of the rows below the clip (down to the frame's border), nor between the title and the clip's top.
    EXPECT_EQ(inked(engine::Rect(clip.getMinX(), r.getMinY() + 14, clip.size.width, clip.getMinY() - r.getMinY() - 14),
                    frameColor),
              0);
    // One pixel is left free at each end, hence the - 2 in the height.
    EXPECT_EQ(inked(engine::Rect(clip.getMinX(), clip.getMaxY() + 1, clip.size.width,
                                 box(picker->titleText).getMinY() - clip.getMaxY() - 2),
                    frameColor),
              0);
}

TEST_P(DialogPixelTest, JumpKeypadShowsTheEntryTheRangeAndEveryKey) {
    // The keypad is created and added directly, without the facade; the flag chooses the layout
    // for the orientation.
    DialogJumpAyatJuz* pad = DialogJumpAyatJuz::create(landscape);
    ASSERT_NE(pad, nullptr);
    screen->addChild(pad);
    pad->show(DialogJumpAyatJuz::kModeAyahRange, 1, 1, 286);
    seconds(1.0f);
    draw("keypad");
    expectDimmedCorners();
    engine::Node* frame = engine::seekNodeByName(pad->root, "Panel_Ayat");
    ASSERT_NE(frame, nullptr);
    const Color4B frameColor = slot(ColorBackgroundDialog);
    EXPECT_GT(inked(box(pad->titleLabel), frameColor), 100) << "title ink";
    EXPECT_GT(inked(box(pad->infoLabel), frameColor), 200) << "range ink";
    // Nothing has been typed, so the ink is the "0" that number modes start with, on the text
    // field's colour and not the frame's.
    EXPECT_GT(inked(box(pad->numberLabel), slot(ColorBackgroundTextEdit)), 200) << "the 0 of the entry";
    // A copy, so adding enter and delete does not change the pad's own list, in which the index is
    // the digit.
    std::vector<engine::ui::Button*> keys = pad->digitButtons;
    keys.push_back(pad->enterButton);
    keys.push_back(pad->deleteButton);
    for (engine::ui::Button* key : keys) {
        const engine::Rect k = box(key);
        EXPECT_TRUE(
            near(canvas.pixel(static_cast<int>(k.getMinX()) + 8, static_cast<int>(k.getMidY())), slot(ColorButton2), 8))
            << key->getName();
        // The label has ink and keeps clear of the key's rounded sides.
        engine::Node* label = engine::seekNodeByName(key, "BitmapFontLabel_1");
        ASSERT_NE(label, nullptr);
        const engine::Rect l = box(label);
        EXPECT_GT(inked(l, slot(ColorButton2)), 30) << key->getName();
        // Twelve pixels must stay free on either side, so a label too wide for its key fails even
        // when it is drawn whole.
        EXPECT_GE(l.getMinX(), k.getMinX() + 12) << key->getName();
        EXPECT_LE(l.getMaxX(), k.getMaxX() - 12) << key->getName();
    }
}

// Runs every test of the suite twice. The name function ends each test's name in Portrait or
// Landscape, so one orientation can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Orientations, DialogPixelTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Landscape" : "Portrait";
                         });
// The one-button and colour dialogs have no landscape twin.
INSTANTIATE_TEST_SUITE_P(Orientations, PortraitDialogPixelTest, testing::Values(false),
                         [](const testing::TestParamInfo<bool>&) { return std::string("Portrait"); });
