/*
 * Gives a test its own view and scene on a reset director and takes the platform's place: touches
 * and frames happen when the test calls for them. addFrames notes the names it puts into the
 * shared sprite frame cache, and TearDown takes them out again so that the next test does not meet
 * them.
 */
#include "support/RunningScene.h"

#include "engine/base/Clock.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <cairo.h>

void RunningScene::SetUp() {
    director()->reset();
    view = engine::GLView::create("test", engine::Size(614, 1024));
    view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
    director()->setOpenGLView(view);
    scene = engine::Scene::create();
    director()->runWithScene(scene);
    // A tick of no duration, run before the clock is fixed, so the director has been through one
    // frame when the test body starts.
    director()->tick(0);
    if (fixedClock_) {
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
}

void RunningScene::TearDown() {
    director()->reset();
    for (const std::string& name : frames_) {
        engine::SpriteFrameCache::getInstance().removeSpriteFrameByName(name);
    }
    frames_.clear();
    engine::AutoreleasePool::instance().drain();
    if (fixedClock_) {
        engine::Clock::reset();
    }
}

void RunningScene::addFrames(const std::vector<FramePicture>& pictures) {
    for (const FramePicture& picture : pictures) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgb(cr, 1, 1, 1);
        if (picture.name.find("circle") != std::string::npos) {
            // The radius is half the width, so a picture lower than it is wide cuts the disc: 40
            // by 20 gets a radius of 20 and loses the top and bottom. Pixels outside stay
            // transparent.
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

engine::Director* RunningScene::director() { return engine::Director::getInstance(); }

engine::TouchInput& RunningScene::touches() { return view->touchInput(); }

void RunningScene::press(const engine::Vec2& point) { touches().began(0, point); }

void RunningScene::drag(const engine::Vec2& point) { touches().moved(0, point); }

void RunningScene::release(const engine::Vec2& point) { touches().ended(0, point); }

void RunningScene::tap(const engine::Vec2& point) {
    press(point);
    release(point);
}

void RunningScene::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (fixedClock_) {
            // The clock moves before the tick, so callbacks in the frame read the new time. It
            // runs slightly behind the ticks: 60 frames are 1 s for the director and 960 ms on the
            // clock.
            engine::Clock::advanceMillis(16);
        }
        director()->tick(1.0f / 60.0f);
    }
}
