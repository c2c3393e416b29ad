#pragma once

#include "support/RunningScene.h"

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

// A running scene on the real clock with text entry reset, and pictures made in code.
class WidgetFixture : public RunningScene {
protected:
    WidgetFixture() : RunningScene(false) {}

    void SetUp() override {
        engine::ui::TextInput::getInstance().reset();
        RunningScene::SetUp();
    }
    void TearDown() override {
        engine::ui::TextInput::getInstance().reset();
        RunningScene::TearDown();
        engine::SpriteFrameCache::getInstance().removeSpriteFrames();
        engine::TextureCache::getInstance().removeAllTextures();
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
};
