#include "support/TempFolder.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Canvas.h"
#include "engine/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

using engine::Color4B;

const Color4B kBackground(0x1B, 0x5E, 0x4A, 255);

// Pixels in a box (x, y from the lower left) that differ from the background.
int inked(const engine::Canvas& canvas, int x0, int y0, int x1, int y1) {
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            count += canvas.pixel(x, y) == kBackground ? 0 : 1;
        }
    }
    return count;
}

std::vector<Color4B> box(const engine::Canvas& canvas, int x0, int y0, int x1, int y1) {
    std::vector<Color4B> pixels;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            pixels.push_back(canvas.pixel(x, y));
        }
    }
    return pixels;
}

// The launch layout drawn headless with the built sheet, as the launch screen shows it.
class LaunchLayoutTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({SARVONI_RES_DIR, "res"});
        engine::LayoutLoader::getInstance().purgeCache();
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"));
    }
    void TearDown() override {
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        engine::FileUtils::getInstance().reset();
        WidgetFixture::TearDown();
    }

    void draw() {
        canvas.clear(Color4B(0, 0, 0, 0));
        canvas.drawTree(scene);
    }

    engine::Canvas canvas{614, 1024};
};

TEST_F(LaunchLayoutTest, ShowsTheMarkTheNameAndATurningSpinnerFromTheSheet) {
    engine::Node* root = engine::LayoutLoader::getInstance().createNode("0SceneAwal_loading.csb");
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline("0SceneAwal_loading.csb");
    ASSERT_NE(timeline, nullptr);
    root->runAction(timeline);
    ASSERT_TRUE(timeline->play("loading", true));
    director()->tick(1.0f / 60);
    draw();

    // The background fills the screen; the mark, the name and the spinner are drawn on it.
    EXPECT_EQ(canvas.pixel(5, 5), kBackground);
    EXPECT_EQ(canvas.pixel(608, 1018), kBackground);
    const int mark = inked(canvas, 207, 520, 407, 720);
    const int name = inked(canvas, 157, 410, 457, 470);
    const int spinner = inked(canvas, 257, 210, 357, 310);
    EXPECT_GT(mark, 2000);
    EXPECT_GT(name, 200);
    EXPECT_GT(spinner, 300);
    // Nothing outside those three.
    EXPECT_EQ(inked(canvas, 0, 760, 614, 1024), 0);
    EXPECT_EQ(inked(canvas, 0, 0, 614, 180), 0);
    std::set<uint32_t> colors;
    for (const Color4B& c : box(canvas, 0, 0, 614, 1024)) {
        colors.insert(static_cast<uint32_t>(c.r) << 16 | c.g << 8 | c.b);
    }
    EXPECT_GT(colors.size(), 8u);  // antialiased edges, not a flat frame

    // A quarter of a second later the spinner has turned (it is not round) and the rest holds.
    const auto spinnerBefore = box(canvas, 257, 210, 357, 310);
    const auto markBefore = box(canvas, 207, 520, 407, 720);
    for (int frame = 0; frame < 15; ++frame) {
        director()->tick(1.0f / 60);
    }
    draw();
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_NE(box(canvas, 257, 210, 357, 310), spinnerBefore);
    EXPECT_EQ(box(canvas, 207, 520, 407, 720), markBefore);
}

#ifdef SARVONI_PROGRAM
// The program's own launch: once the launch screen exists (SARVONI_HAVE_LAUNCH_SCENE, set by the
// build when its source is in the tree) the screenshot after 30 frames must not be a blank frame.
TEST(LaunchScreenshot, ProgramShowsTheLaunchLayout) {
#if !SARVONI_HAVE_LAUNCH_SCENE
    GTEST_SKIP() << "no launch screen in this tree yet; the launch layout is checked by LaunchLayoutTest";
#endif
    TempFolder data;
    const std::string shot = data / "launch.png";
    const std::string command = std::string(SARVONI_PROGRAM) + " --headless --frames 30 --data-dir '" +
                                data.path().string() + "' --screenshot '" + shot + "' > '" + (data / "log.txt") +
                                "' 2>&1";
    const int status = std::system(command.c_str());
    ASSERT_EQ(status, 0) << data.read("log.txt");
    ASSERT_TRUE(std::filesystem::exists(shot)) << data.read("log.txt");
    cairo_surface_t* surface = cairo_image_surface_create_from_png(shot.c_str());
    ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    ASSERT_EQ(width, 614);
    ASSERT_EQ(height, 1024);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* pixels = cairo_image_surface_get_data(surface);
    // (x, y) from the lower left, as the layout places its nodes.
    const auto rgb = [&](int x, int y) {
        return reinterpret_cast<const uint32_t*>(pixels + (height - 1 - y) * stride)[x] & 0xFFFFFF;
    };
    // The theme tints the background, so the program's own corner colour is the background here.
    const uint32_t background = rgb(5, 5);
    const auto inkedIn = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                count += rgb(x, y) == background ? 0 : 1;
            }
        }
        return count;
    };
    std::set<uint32_t> colors;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            colors.insert(rgb(x, y));
        }
    }
    // The mark, the name and the spinner where the launch layout puts them, and nothing else.
    EXPECT_EQ(rgb(608, 1018), background);
    EXPECT_GT(inkedIn(207, 520, 407, 720), 2000) << "the mark";
    EXPECT_GT(inkedIn(157, 410, 457, 470), 200) << "the name";
    EXPECT_GT(inkedIn(257, 210, 357, 310), 300) << "the spinner";
    EXPECT_EQ(inkedIn(0, 760, 614, 1024), 0);
    EXPECT_EQ(inkedIn(0, 0, 614, 180), 0);
    cairo_surface_destroy(surface);
    EXPECT_GT(colors.size(), 8u) << "a blank frame";
}
#endif

}  // namespace
