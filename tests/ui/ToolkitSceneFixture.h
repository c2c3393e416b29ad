#pragma once

#include "ThemeTestEnvironment.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running 614 by 1024 scene with the theme store, a fixed clock and the named frames made in
// code: white pictures of the given sizes (a disc for "circle" frames, a full box otherwise).
class ToolkitSceneFixture : public testing::Test {
protected:
    struct FramePicture {
        std::string name;
        int width;
        int height;
    };

    void SetUp() override {
        director()->reset();
        view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
    void TearDown() override {
        director()->reset();
        for (const std::string& name : frames_)
            engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(name);
        engine::AutoreleasePool::instance().drain();
        engine::Clock::reset();
    }

    void addFrames(const std::vector<FramePicture>& pictures) {
        for (const FramePicture& picture : pictures) {
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
            cairo_t* cr = cairo_create(surface);
            cairo_set_source_rgb(cr, 1, 1, 1);
            if (picture.name.find("circle") != std::string::npos) {
                cairo_arc(cr, picture.width / 2.0, picture.height / 2.0, picture.width / 2.0, 0, 6.2832);
                cairo_fill(cr);
            } else {
                cairo_paint(cr);
            }
            cairo_destroy(cr);
            cairo_surface_flush(surface);
            engine::Texture2D* texture = engine::Texture2D::createWithSurface(surface);
            engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(
                texture, engine::Rect(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height)));
            engine::SpriteFrameCache::getInstance().addSpriteFrame(frame, picture.name);
            frames_.push_back(picture.name);
        }
    }

    // Runs frames of 1/60 s, moving the clock along.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }

    engine::TouchInput& touches() { return view->touchInput(); }
    static engine::Director* director() { return engine::Director::getInstance(); }

    ThemeTestEnvironment theme;
    engine::GLView* view = nullptr;
    engine::Scene* scene = nullptr;

private:
    std::vector<std::string> frames_;
};
