// A small delegate for the desktop runner's smoke test: a coloured layer, a sprite and a label; a
// tap on the layer (through the event dispatcher) turns it blue, the back key ends the run.
#include "app/DesktopRunner.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

#include <cairo.h>

#include <cstdio>

namespace {

// A white disc of radius 48 in a 100 x 100 picture, leaving a clear margin of 2 pixels. It is
// white so that the sprite's colour alone decides what is seen.
engine::Texture2D* disc() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    // 6.2832 is just over two pi, so the arc closes into a full circle.
    cairo_arc(cr, 50, 50, 48, 0, 6.2832);
    cairo_fill(cr);
    // The context holds its own reference to the surface; dropping it leaves just the one from
    // creation to hand to the texture.
    cairo_destroy(cr);
    return engine::Texture2D::createWithSurface(surface);
}

class SmokeDelegate : public engine::Application {
public:
    // Null until onLaunch fills it in. The touch handler reads it later, when a tap ends.
    engine::LayerColor* background = nullptr;

protected:
    bool onLaunch() override {
        engine::Director* director = engine::Director::getInstance();
        // Positions below are in this 614 x 1024 space, whatever the window measures: (307, 512)
        // is its centre.
        director->getOpenGLView()->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        engine::Scene* scene = engine::Scene::create();
        background = engine::LayerColor::create(engine::Color4B(30, 90, 60, 255));
        scene->addChild(background);
        auto* touches = engine::EventListenerTouchOneByOne::create();
        // Returning true claims the touch; without that the matching onTouchEnded would not be
        // delivered.
        touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
        // Captures the delegate itself, which therefore has to outlive the listener.
        touches->onTouchEnded = [this](engine::Touch*, engine::Event*) {
            background->setColor(engine::Color3B(20, 40, 200));
        };
        director->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, background);
        auto* keys = engine::EventListenerKeyboard::create();
        keys->onKeyReleased = [](engine::EventKeyboard::KeyCode code, engine::Event*) {
            if (code == engine::EventKeyboard::KeyCode::KEY_BACK) {
                engine::Director::getInstance()->end();
            }
        };
        // Fixed priority ties the key listener to no node, unlike the touch listener, which
        // belongs to the background layer.
        director->getEventDispatcher()->addEventListenerWithFixedPriority(keys, 1);
        engine::Sprite* sprite = engine::Sprite::createWithTexture(disc());
        sprite->setColor(engine::Color3B(250, 200, 40));
        sprite->setPosition(307, 512);
        scene->addChild(sprite);
        engine::Label* title = engine::Label::createWithTTF("Sarvoni", "fonts/arial.ttf", 64);
        title->setPosition(307, 800);
        scene->addChild(title);
        director->runWithScene(scene);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    // Skips argv[0], the program name. When parsing yields no options, the message left in error
    // is printed and the run ends with status 64 before a delegate or runner exists.
    const auto options = sarvoni::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 64;
    }
    // Declared before the runner and so destroyed after it, which keeps the pointer captured by
    // the touch handler valid while the runner is torn down.
    SmokeDelegate delegate;
    sarvoni::DesktopRunner runner(*options);
    return runner.run(delegate);
}
