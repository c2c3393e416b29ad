/*
 * Checks off-screen textures, saving to PNG, the screen renderer and the null renderer, mostly by
 * reading pixels back. Saved files and captures are reported through callbacks that run later,
 * from the main-thread queue or a following director tick, so the tests drain or tick before they
 * look at the result. Canvas and screen pixels count from the bottom-left, while PNG rows count
 * from the top. The fixture points the writable path at a temporary folder and drops queued work
 * at the end.
 */
#include "RenderFixtures.h"
#include "support/TempFolder.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/director/GLView.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ScreenRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace engine;
using namespace renderfixtures;

namespace {

// A PNG read back with straight alpha, (x, y) from the top-left as files store it.
struct PngPixels {
    // Cairo returns an error surface rather than null when the file cannot be read, so the
    // destructor can destroy it either way. Check ok() before at(), as an error surface has no
    // pixel data.
    explicit PngPixels(const std::string& path) : surface(cairo_image_surface_create_from_png(path.c_str())) {}
    ~PngPixels() { cairo_surface_destroy(surface); }
    bool ok() const { return cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(surface); }
    int height() const { return cairo_image_surface_get_height(surface); }
    Color4B at(int x, int y) const {
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface) +
                                                            y * cairo_image_surface_get_stride(surface));
        const uint32_t value = row[x];
        const uint32_t alpha = value >> 24;
        if (alpha == 0) return kClear;
        // Cairo stores colours multiplied by alpha; this divides it out again and rounds to the
        // nearest value. With alpha 128 a stored 64 gives (64 * 255 + 64) / 128 = 128. The return
        // above keeps alpha 0 from reaching the division.
        const auto straight = [alpha](uint32_t c) { return static_cast<uint8_t>((c * 255 + alpha / 2) / alpha); };
        return Color4B(straight((value >> 16) & 0xff), straight((value >> 8) & 0xff), straight(value & 0xff),
                       static_cast<uint8_t>(alpha));
    }
    // Owned by this struct, which must not be copied: each copy would destroy the same surface.
    cairo_surface_t* surface;
};

class Pictures : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Relative names given to saveToFile are resolved against this folder.
        FileUtils::getInstance().setWritablePath(folder_.path().string());
    }
    void TearDown() override {
        // Work still queued may refer to locals of the finished test, so it is dropped and not
        // run, and this comes before the paths are reset.
        MainThreadQueue::instance().discard();
        FileUtils::getInstance().reset();
        RenderTest::TearDown();
    }
    TempFolder folder_;
};

TEST_F(Pictures, ARenderTextureSavedAndReadBackHasTheDrawnPixelsAndAlpha) {
    RenderTexture* texture = RenderTexture::create(64, 32);
    ASSERT_NE(texture, nullptr);
    // A panel inside a moved parent: only its own transform counts.
    Node* parent = Node::create();
    // Far outside the 64 x 32 texture: if the parent's position counted, nothing of the panel
    // would show.
    parent->setPosition(500, 500);
    LayerColor* panel = LayerColor::create(Color4B(255, 0, 0, 255), 20, 10);
    panel->setPosition(4, 2);
    parent->addChild(panel);
    texture->beginWithClear(0, 0, 0, 0);
    texture->visitNode(panel);
    texture->end();

    std::string reported = "not called";
    RenderTexture* reportedTexture = nullptr;
    // True means that the name was accepted; the file and the callback come with the queue.
    ASSERT_TRUE(texture->saveToFile("Sarvoni/Share_Doa.png", true, [&](RenderTexture* from, const std::string& path) {
        reportedTexture = from;
        reported = path;
    }));
    // Written with the next frame's posted work, not before.
    EXPECT_EQ(reported, "not called");
    MainThreadQueue::instance().drain();
    EXPECT_EQ(reportedTexture, texture);
    EXPECT_EQ(std::filesystem::path(reported), (folder_.path() / "Sarvoni/Share_Doa.png").lexically_normal());

    PngPixels png(reported);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 64);
    ASSERT_EQ(png.height(), 32);
    // (4, 2) from the bottom of a 32-high picture: file rows 20 to 29.
    EXPECT_TRUE(near(png.at(4, 29), kRed));
    EXPECT_TRUE(near(png.at(23, 20), kRed));
    // The panel covers columns 4 to 23 and file rows 20 to 29. These three points each lie one
    // pixel outside it: to the right, above and to the left.
    EXPECT_EQ(png.at(24, 25).a, 0);
    EXPECT_EQ(png.at(10, 19).a, 0);
    EXPECT_EQ(png.at(3, 29).a, 0);
}

TEST_F(Pictures, SavingRefusesNamesOutsideTheWritableFolder) {
    RenderTexture* texture = RenderTexture::create(8, 8);
    ASSERT_NE(texture, nullptr);
    const std::string outside = (folder_.path().parent_path() / "elsewhere.png").string();
    // One name climbs out directly, one enters a folder and then climbs two levels, one is a full
    // path elsewhere and one is empty. The refusal comes at once as the return value, with no need
    // to drain.
    for (const std::string& name :
         {std::string("../escape.png"), std::string("a/../../escape.png"), outside, std::string()}) {
        EXPECT_FALSE(texture->saveToFile(name)) << name;
    }
    // A full path inside the folder is accepted as it is.
    bool called = false;
    EXPECT_TRUE(texture->saveToFile((folder_.path() / "inside.png").string(), true,
                                    [&](RenderTexture*, const std::string& path) { called = !path.empty(); }));
    MainThreadQueue::instance().drain();
    EXPECT_TRUE(called);
    // Looked up after the drain, when a wrongly accepted save would have been written.
    EXPECT_FALSE(std::filesystem::exists(folder_.path().parent_path() / "escape.png"));
}

TEST_F(Pictures, EmptyAndHugeRenderTexturesAreRefused) {
    EXPECT_EQ(RenderTexture::create(0, 100), nullptr);
    EXPECT_EQ(RenderTexture::create(614, -3), nullptr);
    // One pixel over the limit on one side is enough for a refusal, while 1 x 1 below is still
    // accepted.
    EXPECT_EQ(RenderTexture::create(614, RenderTexture::kMaxSide + 1), nullptr);
    EXPECT_NE(RenderTexture::create(1, 1), nullptr);
}

TEST_F(Pictures, TheScreenIsDrawnThroughTheViewPolicyAndCapturedAfterTheNextFrame) {
    Director* director = Director::getInstance();
    GLView* view = GLView::create("test", Size(200, 100));
    view->setDesignResolutionSize(100, 100, ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    ScreenRenderer screen;
    screen.setClearColor(Color4B(0, 0, 0, 255));
    screen.attach();
    Scene* scene = Scene::create();
    LayerColor* corner = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
    scene->addChild(corner);
    director->runWithScene(scene);

    bool succeeded = false;
    std::string path;
    int calls = 0;
    // This only asks for the capture. The first tick draws the frame to be saved, and the callback
    // comes with the second.
    captureScreen(
        [&](bool ok, const std::string& file) {
            succeeded = ok;
            path = file;
            ++calls;
        },
        "Sarvoni/Report_1-1.png");
    director->tick(1.0f / 60);
    EXPECT_EQ(calls, 0);  // reported at the start of the next frame
    director->tick(1.0f / 60);
    ASSERT_EQ(calls, 1);
    EXPECT_TRUE(succeeded);
    // The second tick has also drawn its own frame by now.
    EXPECT_EQ(screen.framesDrawn(), 2u);

    // The 100 x 100 design area sits in the middle of the 200 x 100 frame.
    EXPECT_EQ(screen.width(), 200);
    // The design area starts at (200 - 100) / 2 = 50, so the 10 x 10 layer covers x 50 to 59 and y
    // 0 to 9. The two black points lie just left and right of it.
    EXPECT_TRUE(near(screen.pixel(50, 0), kGreen));
    EXPECT_TRUE(near(screen.pixel(59, 9), kGreen));
    EXPECT_TRUE(near(screen.pixel(49, 0), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(near(screen.pixel(60, 5), Color4B(0, 0, 0, 255)));
    PngPixels png(path);
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 200);
    // Row 95 of a 100-high file is 4 pixels above the bottom, inside the layer.
    EXPECT_TRUE(near(png.at(55, 95), kGreen));

    screen.detach();
    int failures = 0;
    // With the screen detached there is nothing to capture, and the callback gets false once
    // instead of being dropped.
    captureScreen([&](bool ok, const std::string&) { failures += ok ? 0 : 1; }, "late.png");
    MainThreadQueue::instance().drain();
    EXPECT_EQ(failures, 1);
}

TEST_F(Pictures, NothingIsDrawnOutsideTheViewportOfALetterboxedDesign) {
    // A portrait design on a landscape frame (and the other way round): a layer reaching past the
    // design area on every side covers the design area only; the bands keep the clear colour.
    struct Case {
        Size frame;
        Size design;
        Rect viewport;  // in frame pixels from the lower-left corner
    };
    const Case cases[] = {
        {Size(300, 100), Size(60, 100), Rect(120, 0, 60, 100)},
        {Size(100, 300), Size(100, 60), Rect(0, 120, 100, 60)},
    };
    const Color4B black(0, 0, 0, 255);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame.width << "x" << c.frame.height);
        Director* director = Director::getInstance();
        // The director is a single shared object, so each case clears the scene and view of the
        // one before.
        director->reset();
        GLView* view = GLView::create("test", c.frame);
        view->setDesignResolutionSize(c.design.width, c.design.height, ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        ScreenRenderer screen;
        screen.setClearColor(black);
        screen.attach();
        Scene* scene = Scene::create();
        // Three times the design size, moved back by one design size both ways, so it reaches a
        // full design width or height past every edge.
        LayerColor* wide = LayerColor::create(Color4B(0, 255, 0, 255), 3 * c.design.width, 3 * c.design.height);
        wide->setPosition(-c.design.width, -c.design.height);
        scene->addChild(wide);
        director->runWithScene(scene);
        director->tick(1.0f / 60);
        const Rect& v = c.viewport;
        // Used for both coordinates, despite its name; it turns the whole-number floats of the
        // viewport into pixel indices.
        const auto x = [](float value) { return static_cast<int>(value); };
        EXPECT_TRUE(near(screen.pixel(x(v.getMinX()), x(v.getMinY())), kGreen));
        // The upper edges are exclusive: a viewport from 120 to 180 has its last pixel at 179, and
        // 180 already belongs to the band.
        EXPECT_TRUE(near(screen.pixel(x(v.getMaxX()) - 1, x(v.getMaxY()) - 1), kGreen));
        EXPECT_TRUE(near(screen.pixel(x(v.getMidX()), x(v.getMidY())), kGreen));
        // A viewport that starts right of 0 has its bands at the sides. Otherwise they are below
        // and above, and the same two edges are tested vertically.
        if (v.getMinX() > 0) {
            EXPECT_TRUE(near(screen.pixel(x(v.getMinX()) - 1, x(v.getMidY())), black)) << "left band";
            EXPECT_TRUE(near(screen.pixel(x(v.getMaxX()), x(v.getMidY())), black)) << "right band";
            EXPECT_TRUE(near(screen.pixel(0, 0), black));
        } else {
            EXPECT_TRUE(near(screen.pixel(x(v.getMidX()), x(v.getMinY()) - 1), black)) << "lower band";
            EXPECT_TRUE(near(screen.pixel(x(v.getMidX()), x(v.getMaxY())), black)) << "upper band";
        }
        screen.detach();
        director->reset();
    }
}

// How many pixels of two canvases of the same size differ in any byte.
int differingPixels(const Canvas& one, const Canvas& other) {
    // Flushing finishes pending drawing, so the bytes read directly below are up to date.
    cairo_surface_flush(one.surface());
    cairo_surface_flush(other.surface());
    int differing = 0;
    for (int row = 0; row < one.height(); ++row) {
        // Each surface uses its own stride, as rows may be padded differently. Whole 32-bit values
        // are compared, so a difference in alpha alone counts too.
        const auto* a = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(one.surface()) +
                                                          row * cairo_image_surface_get_stride(one.surface()));
        const auto* b = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(other.surface()) +
                                                          row * cairo_image_surface_get_stride(other.surface()));
        for (int x = 0; x < one.width(); ++x) {
            differing += a[x] != b[x] ? 1 : 0;
        }
    }
    return differing;
}

TEST_F(Pictures, EveryScreenFrameEqualsTheSameFrameDrawnOnAClearedCanvas) {
    // The screen leaves its clear undone under a first fill that hides the whole surface; each
    // frame here follows a red one, which shows wherever a needed clear was left out.
    struct Case {
        const char* name;
        std::function<void(Scene*)> fill;
    };
    // The fills below capture this helper by reference, so it has to be declared before them and
    // outlive them.
    const auto layer = [](Scene* scene, Color4B color, Size size, Vec2 position = Vec2::ZERO) {
        LayerColor* background = LayerColor::create(color, size.width, size.height);
        background->setPosition(position);
        scene->addChild(background);
    };
    // The first two backgrounds hide all 100 x 100 pixels; the larger one spans -100 to 200 on
    // both axes. The others leave something of the old frame visible without a clear: a
    // translucent layer lets it through, a height of 99 misses the top row, and an offset of 0.5
    // half covers the left column. The small square does not hide the surface either, though a
    // full-size layer follows it.
    const Case cases[] = {
        {"an opaque background, then a square",
         [&](Scene* scene) {
             layer(scene, Color4B(20, 90, 70, 255), Size(100, 100));
             layer(scene, kBlue, Size(10, 10), Vec2(40, 40));
         }},
        {"a larger opaque background", [&](Scene* scene) { layer(scene, kGreen, Size(300, 300), Vec2(-100, -100)); }},
        {"a translucent background", [&](Scene* scene) { layer(scene, Color4B(0, 255, 0, 128), Size(100, 100)); }},
        {"a background one pixel short", [&](Scene* scene) { layer(scene, kGreen, Size(100, 99)); }},
        {"a background half a pixel off", [&](Scene* scene) { layer(scene, kGreen, Size(100, 100), Vec2(0.5f, 0)); }},
        {"a square first, then a background",
         [&](Scene* scene) {
             layer(scene, kBlue, Size(10, 10), Vec2(40, 40));
             layer(scene, Color4B(0, 255, 0, 128), Size(100, 100));
         }},
        {"nothing", [](Scene*) {}},
    };
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::create("test", Size(100, 100)));
    ScreenRenderer screen;
    screen.setClearColor(Color4B(0, 0, 0, 255));
    screen.attach();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->removeAllChildren();
        // The same screen serves all cases, so this frame leaves every pixel red before the one
        // under test is drawn.
        layer(scene, kRed, Size(100, 100));
        director->tick(1.0f / 60);
        scene->removeAllChildren();
        c.fill(scene);
        director->tick(1.0f / 60);

        // The reference clears every time and draws the same scene. Frame and design are both 100
        // x 100, so it needs no scaling or offset to match the screen byte for byte.
        Canvas cleared(100, 100);
        cleared.clear(Color4B(0, 0, 0, 255));
        cleared.drawTree(scene);
        EXPECT_EQ(differingPixels(screen, cleared), 0);
    }
    screen.detach();
}

TEST_F(Pictures, TheNullRendererWalksTheFrameAndDrawsNothing) {
    Director* director = Director::getInstance();
    director->setOpenGLView(GLView::create("test", Size(50, 50)));
    NullRenderer nothing;
    director->setDrawVisitor(&nothing);
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(1, 2, 3, 255), 5, 5));
    Sprite* hidden = Sprite::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    scene->addChild(Sprite::create());
    director->runWithScene(scene);
    director->tick(0.1f);
    director->tick(0.1f);
    // Two ticks with two nodes each, the layer and the visible sprite, make 4. The hidden sprite
    // is not counted.
    EXPECT_EQ(nothing.drawnNodes(), 4u);
}

}  // namespace
