#pragma once

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace engine {
class Scene;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine

// The About page: a scrolling text about the app and the links to its pages; back pops it.
class SceneAbout : public engine::Layer {
public:
    static constexpr const char* kLayout = "SceneAbout.csb";
    static constexpr float kTextWidth = 1400.0f;

    SceneAbout() = default;
    // The page in a new scene (autoreleased), or null when its layout is missing.
    static engine::Scene* createScene();

    bool init() override;
    void buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void close();

    engine::Node* root = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* faqButton = nullptr;
    engine::ui::Button* ratingButton = nullptr;
    engine::ui::Button* facebookButton = nullptr;
    engine::ui::Button* instagramButton = nullptr;
    engine::ui::Button* websiteButton = nullptr;
};
