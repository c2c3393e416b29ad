#pragma once

#include "prayer/CompassDelegate.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

class ScreenRegistry;

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// The qibla compass: a dial that the device's heading turns, and on it the direction of the Kaaba
// from the stored place with its bearing in degrees. The host's compass runs while the screen is
// shown and is switched off when it is left.
class KiblatScene : public engine::Layer, public CompassDelegate {
public:
    static engine::Scene* createScene();
    static KiblatScene* create();
    static void registerScreen(ScreenRegistry& registry);

    ~KiblatScene() override;

    virtual void didHeadingChange(engine::Acceleration* acceleration) override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void onAcceleration(engine::Acceleration* acceleration, engine::Event* event) override;

    void playAnimation(int state);
    void animationFinish();
    void setQiblat();
    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The dial follows the heading in the event's third component.
    void accelerated(engine::Acceleration* acceleration, engine::Event* event);

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::Node* dial = nullptr;
    engine::Node* compass = nullptr;
    engine::Node* outerRing = nullptr;
    engine::ui::TextBMFont* degreeLabel = nullptr;
    engine::ui::TextBMFont* locationLabel = nullptr;
    int state = 0;

    // Through create(): the set-up may fail.
    KiblatScene() = default;
    bool init() override;

private:
    void placeForTallScreen();
    void stopCompass();

    bool compassOn_ = false;
};
