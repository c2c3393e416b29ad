#pragma once

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextInput.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running 614 by 1024 scene with touches through the view, and pictures made in code.
class WidgetFixture : public testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        engine::ui::TextInput::getInstance().reset();
        view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
    }
    void TearDown() override {
        engine::ui::TextInput::getInstance().reset();
        director()->reset();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    void press(const engine::Vec2& point) { view->touchInput().began(0, point); }
    void drag(const engine::Vec2& point) { view->touchInput().moved(0, point); }
    void release(const engine::Vec2& point) { view->touchInput().ended(0, point); }
    void tap(const engine::Vec2& point) {
        press(point);
        release(point);
    }

    // A one-colour picture, known to the texture cache as `file` and to the frame cache as `frame`.
    static void addPicture(const std::string& name, int width, int height, const engine::Color4B& color) {
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
        cairo_paint(cr);
        cairo_destroy(cr);
        engine::Texture2D* texture = engine::Texture2D::createWithSurface(surface);
        engine::TextureCache::getInstance().addTexture(name, texture);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::createWithTexture(
                texture, engine::Rect(0, 0, static_cast<float>(width), static_cast<float>(height))),
            name);
    }

    engine::GLView* view = nullptr;
    engine::Scene* scene = nullptr;
};
