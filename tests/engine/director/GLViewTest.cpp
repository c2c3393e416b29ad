#include "DirectorFixture.h"

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cmath>

using namespace engine;

namespace {

class GLViewTest : public DirectorFixture {};

}  // namespace

TEST_F(GLViewTest, PoliciesGiveDesignAndVisibleArea) {
    struct Case {
        const char* what;
        Size frame;
        Size design;
        ResolutionPolicy policy;
        Size expectedDesign;
        Size expectedVisible;
        Vec2 expectedOrigin;
        float expectedScale;
    };
    const Case cases[] = {
        {"same aspect, show-all",
         {1228, 2048},
         {614, 1024},
         ResolutionPolicy::SHOW_ALL,
         {614, 1024},
         {614, 1024},
         {0, 0},
         2},
        {"wide frame, show-all bars",
         {1228, 1024},
         {614, 1024},
         ResolutionPolicy::SHOW_ALL,
         {614, 1024},
         {614, 1024},
         {0, 0},
         1},
        {"tall frame, fixed width",
         {1080, 2340},
         {614, 1024},
         ResolutionPolicy::FIXED_WIDTH,
         {614, 2340 * 614 / 1080.0f},
         {614, 2340 * 614 / 1080.0f},
         {0, 0},
         1080 / 614.0f},
        {"tall frame, fixed height",
         {1080, 2340},
         {614, 1024},
         ResolutionPolicy::FIXED_HEIGHT,
         {1080 * 1024 / 2340.0f, 1024},
         {1080 * 1024 / 2340.0f, 1024},
         {0, 0},
         2340 / 1024.0f},
        {"landscape, fixed height",
         {2340, 1080},
         {1024, 614},
         ResolutionPolicy::FIXED_HEIGHT,
         {2340 * 614 / 1080.0f, 614},
         {2340 * 614 / 1080.0f, 614},
         {0, 0},
         1080 / 614.0f},
        {"no border crops",
         {1228, 1024},
         {614, 1024},
         ResolutionPolicy::NO_BORDER,
         {614, 1024},
         {614, 512},
         {0, 256},
         2},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.what);
        GLView* view = GLView::create("v", item.frame);
        view->setDesignResolutionSize(item.design.width, item.design.height, item.policy);
        EXPECT_NEAR(view->getDesignResolutionSize().width, item.expectedDesign.width, 0.01f);
        EXPECT_NEAR(view->getDesignResolutionSize().height, item.expectedDesign.height, 0.01f);
        EXPECT_NEAR(view->getVisibleSize().width, item.expectedVisible.width, 0.01f);
        EXPECT_NEAR(view->getVisibleSize().height, item.expectedVisible.height, 0.01f);
        EXPECT_NEAR(view->getVisibleOrigin().x, item.expectedOrigin.x, 0.01f);
        EXPECT_NEAR(view->getVisibleOrigin().y, item.expectedOrigin.y, 0.01f);
        EXPECT_NEAR(view->getScaleX(), item.expectedScale, 1e-4f);
        EXPECT_EQ(view->getResolutionPolicy(), item.policy);
    }
}

TEST_F(GLViewTest, TallPhoneMatchesTheLaunchMetrics) {
    // 1080 by 2340 with the width fixed at 614: the visible height is 614 x H / W.
    GLView* view = GLView::create("v", Size(1080, 2340));
    view->setDesignResolutionSize(614, 1024, ResolutionPolicy::FIXED_WIDTH);
    EXPECT_NEAR(view->getVisibleSize().height, 1330.3f, 0.05f);
    view->setDesignResolutionSize(614, 1024, ResolutionPolicy::FIXED_HEIGHT);
    EXPECT_NEAR(view->getVisibleSize().width, 472.6f, 0.05f);
}

TEST_F(GLViewTest, FrameChangeRefitsTheDesignResolution) {
    GLView* view = GLView::create("v", Size(614, 1024));
    view->setDesignResolutionSize(614, 1024, ResolutionPolicy::FIXED_WIDTH);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, 1024);
    view->setFrameSize(614, 1228);
    EXPECT_FLOAT_EQ(view->getDesignResolutionSize().height, 1228);
    EXPECT_EQ(view->getFrameSize(), Size(614, 1228));
}

TEST_F(GLViewTest, FramePixelsMapToDesignPointsWithYUp) {
    GLView* view = GLView::create("v", Size(1228, 1024));
    view->setDesignResolutionSize(614, 1024, ResolutionPolicy::SHOW_ALL);
    // Scale 1 with bars of 307 pixels on the left and right.
    EXPECT_EQ(view->getViewPortRect(), Rect(307, 0, 614, 1024));
    EXPECT_TRUE(view->frameToDesign(307, 1024).fuzzyEquals(Vec2(0, 0), 1e-4f));  // bottom-left of the design
    EXPECT_TRUE(view->frameToDesign(614, 0).fuzzyEquals(Vec2(307, 1024), 1e-4f));
    EXPECT_TRUE(view->frameToDesign(0, 512).fuzzyEquals(Vec2(-307, 512), 1e-4f));  // in the bar: outside

    GLView* doubled = GLView::create("v", Size(1228, 2048));
    doubled->setDesignResolutionSize(614, 1024, ResolutionPolicy::SHOW_ALL);
    EXPECT_TRUE(doubled->frameToDesign(100, 2048).fuzzyEquals(Vec2(50, 0), 1e-4f));
}

TEST_F(GLViewTest, DirectorSizesAndNewLayersFollowTheView) {
    GLView* view = GLView::create("Sarvoni5", Size(1080, 2340));
    director()->setOpenGLView(view);
    view->setDesignResolutionSize(614, 1024, ResolutionPolicy::FIXED_WIDTH);
    EXPECT_EQ(director()->getOpenGLView()->getViewName(), "Sarvoni5");
    EXPECT_NEAR(director()->getWinSize().height, 1330.33f, 0.01f);
    EXPECT_NEAR(director()->getVisibleSize().height, 1330.33f, 0.01f);
    EXPECT_NEAR(Scene::create()->getContentSize().height, 1330.33f, 0.01f);
    EXPECT_NEAR(Layer::create()->getContentSize().width, 614, 0.01f);

    // A view that is not the director's does not change the window size.
    GLView* other = GLView::create("other", Size(100, 100));
    other->setDesignResolutionSize(100, 100, ResolutionPolicy::SHOW_ALL);
    EXPECT_NEAR(Layer::create()->getContentSize().width, 614, 0.01f);
}
