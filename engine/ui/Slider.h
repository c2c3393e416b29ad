#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// A horizontal bar with a ball; the ball's place is a whole percent from 0 to the maximum. A touch
// on the bar moves the ball there and dragging follows the finger.
class Slider : public Widget {
public:
    enum class EventType {
        ON_PERCENTAGE_CHANGED = 0,
        ON_SLIDEBALL_DOWN = 1,
        ON_SLIDEBALL_UP = 2,
        ON_SLIDEBALL_CANCEL = 3
    };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static Slider* create();
    bool init() override;

    // Clamped to 0..maximum; sends nothing.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // At least 1; the percent is clamped into the new range.
    void setMaxPercent(int maximum);
    int getMaxPercent() const { return maxPercent_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void loadBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed = "",
                              const std::string& disabled = "", TextureResType type = TextureResType::LOCAL);
    void setScale9Enabled(bool enabled);
    void setCapInsets(const CapInsets& insets) { capInsets_ = insets; }

    // The percent a point (world space) on the bar stands for.
    int percentForLocation(const Vec2& worldPoint) const;
    // The ball's centre in the slider's space.
    Vec2 getBallPosition() const;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;
    void setContentSize(const Size& size) override;

protected:
    Slider() = default;
    void onPressStateChanged() override { layoutRenderers(); }
    void onSizeChanged() override { layoutRenderers(); }

private:
    void replace(Node*& slot, const Picture& picture, bool scale9);
    void send(EventType type);
    void moveTo(const Vec2& worldPoint);
    void layoutRenderers();

    int percent_ = 0;
    int maxPercent_ = 100;
    bool scale9_ = false;
    CapInsets capInsets_{0, 0, 0, 0};
    bool sizeGiven_ = false;
    bool settingOwnSize_ = false;
    Picture bar_, progress_, ball_, ballPressed_, ballDisabled_;
    Node* barRenderer_ = nullptr;
    Node* progressRenderer_ = nullptr;
    Node* ballRenderer_ = nullptr;
    Node* ballPressedRenderer_ = nullptr;
    Node* ballDisabledRenderer_ = nullptr;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
