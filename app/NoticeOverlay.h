#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class LayerColor;
class Label;
class Sprite;
}  // namespace engine

// What the desktop shows in place of the host's native sheets, browser and translation drawer: a
// card over the bottom of the frame, drawn over every scene. A passing notice stays for a few
// seconds; the drawer stays until it is closed.
class NoticeOverlay : public engine::Node {
public:
    static constexpr float kShowSeconds = 4.0f;

    static NoticeOverlay* create();

    void show(const std::string& title, const std::string& text, bool untilClosed);
    // Shows the picture of the notice just shown (a shared picture file) above its card, scaled to
    // fit; the next notice takes it away.
    void showPicture(const std::string& path);
    void closeDrawer();
    // Moves the clock of a passing notice; the runner calls it once a frame.
    void advance(float dt);
    // Lays the card out for the design size of the frame.
    void fit(float designWidth, float designHeight);

    bool isShowing() const;
    // The shared picture over the card, or null.
    const engine::Sprite* picture() const { return picture_; }
    const std::string& title() const { return title_; }

private:
    NoticeOverlay() = default;
    bool build();
    void layout();
    void setTexts(const std::string& title, const std::string& text);
    void removePicture();
    void placePicture();

    engine::LayerColor* card_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* textLabel_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    std::string title_;
    float remaining_ = 0;
    bool drawer_ = false;
    std::string drawerTitle_;
    std::string drawerText_;
    float width_ = 614;
    float height_ = 1024;
};
