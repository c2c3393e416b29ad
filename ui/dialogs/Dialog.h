#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class DialogDelegate;
class ZRK_ClickSprite;

// The message dialog drawn in code: a dim layer, a nine-slice frame with title and message, up to
// four buttons and an optional ad picture. The frame slides in from above; any tap closes it,
// with the result of the button hit (0 outside every visible button).
class Dialog : public engine::Layer {
public:
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kCloseDelay = 0.2f;
    static constexpr float kButtonWidth = 188;
    static constexpr float kButtonHeight = 75;

    static Dialog* create(engine::Layer* parentLayer, int dialogId, const std::string& title,
                          const std::string& message, bool showYes, bool showNo, bool showCancel,
                          DialogDelegate* delegate, const std::string& adImage, bool showRate);
    ~Dialog() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Starts the closing; later touches are ignored.
    void closeDialog();
    void closeDialogFinish();
    bool isClosing() const { return closing; }

    engine::Layer* parentLayer = nullptr;
    DialogDelegate* delegate = nullptr;
    engine::Scale9Sprite* frame = nullptr;
    engine::Label* titleLabel = nullptr;
    engine::Label* messageLabel = nullptr;
    ZRK_ClickSprite* yesButton = nullptr;
    ZRK_ClickSprite* noButton = nullptr;
    ZRK_ClickSprite* cancelButton = nullptr;
    ZRK_ClickSprite* rateButton = nullptr;
    ZRK_ClickSprite* adImage = nullptr;
    int dialogId = 0;
    int result = 0;

private:
    Dialog() = default;
    bool build(engine::Layer* parent, int id, const std::string& title, const std::string& message, bool showYes,
               bool showNo, bool showCancel, DialogDelegate* listener, const std::string& adPicture, bool showRate);
    ZRK_ClickSprite* makeButton(const std::string& key);

    float frameHeight = 0;
    bool closing = false;
    bool finished = false;
};
