#pragma once

#include "DzikirFixture.h"
#include "core/i18n.h"
#include "support/ScreenResources.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

// The visible row of a list index, or null.
template <typename Row>
Row* visibleRow(ZRK_ListView* list, int index) {
    for (ZRK_ListViewItem* item : list->getVisibleItems()) {
        if (item->index == index) {
            return static_cast<Row*>(item);
        }
    }
    return nullptr;
}

// A running 614 x 1024 director over a plain base scene, the layouts and sheets the build made,
// the project's dictionaries and the dzikir fixture content.
class DevotionalSceneFixture : public testing::Test {
protected:
    void SetUp() override {
        resources.emplace(SARVONI_RES_DIR, SARVONI_PROJECT_RES, misses);
        state = GlobalVariables::getInstance();
        state->mushaf_type = 2;
        director()->reset();
        view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        base = engine::Scene::create();
        director()->runWithScene(base);
        director()->tick(0);
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
    void TearDown() override {
        director()->reset();
        engine::AutoreleasePool::instance().drain();
        resources.reset();
        engine::Clock::reset();
        EXPECT_TRUE(misses.empty()) << misses.front();
    }

    // Pushes a new scene and runs its first frame; returns the screen layer (its first child).
    template <typename Screen>
    Screen* push(engine::Scene* scene) {
        director()->pushScene(scene);
        frames(1);
        return static_cast<Screen*>(scene->getChildren().front());
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 60) + 2); }
    static engine::Director* director() { return engine::Director::getInstance(); }

    DzikirFixture content;
    GlobalVariables* state = nullptr;
    engine::GLView* view = nullptr;
    engine::Scene* base = nullptr;
    std::vector<std::string> misses;
    std::optional<testsupport::ScreenResources> resources;
};
