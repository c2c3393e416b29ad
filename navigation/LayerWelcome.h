#pragma once

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine {
namespace ui {
class Button;
class TextWidget;
}  // namespace ui
}  // namespace engine

// The welcome tips over an owner layer: a short text, a link to an article with more and a close
// button. While the tips show, the owner's back key is off and the back key closes the tips.
class LayerWelcome : public engine::Layer {
public:
    static constexpr const char* kLayout = "Layer_welcome.csb";
    static constexpr const char* kChildName = "welcome_layer";
    static constexpr int kZOrder = 1000;

    // Adds itself to the owner (autoreleased, the owner holds it); null when the layout is missing.
    static LayerWelcome* create(engine::Layer* owner);

    void openTips();
    void closeTips();
    void buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    engine::Layer* owner = nullptr;
    std::string moreAddress;
    engine::Node* root = nullptr;
    engine::ui::Button* moreButton = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::TextWidget* detailText = nullptr;
    bool isOpen = false;

private:
    explicit LayerWelcome(engine::Layer* ownerLayer);
    bool build();
    void fitTallScreen();
    // Plays an animation of the layout on a fresh timeline and calls `done` at its end.
    void playOnce(const std::string& name, std::function<void()> done);
};
