#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

namespace engine {
class LayerColor;
class Label;
class Sprite;
}  // namespace engine

// What the desktop shows in place of the host's native sheets, browser and translation drawer: a
// card over the bottom of the frame, drawn over every scene. A passing notice stays for a few
// seconds; the drawer stays until it is closed. A host call with nothing to show but its name
// (consent, permission, intro) is one line in a small bar low in the middle instead, so that the
// first screens keep their controls in sight. Drawn after the scene, it never takes a touch.
class NoticeOverlay : public engine::Node {
public:
    static constexpr float kShowSeconds = 4.0f;
    static constexpr float kBriefSeconds = 2.5f;

    static NoticeOverlay* create();

    void show(const std::string& title, const std::string& text, bool untilClosed);
    // Adds a line to the small bar for a few seconds; the newest few lines show side by side.
    void showBrief(const std::string& line);
    // Shows the picture of the notice just shown (a shared picture file) above its card, scaled to
    // fit; the next notice takes it away.
    void showPicture(const std::string& path);
    void closeDrawer();
    // Moves the clock of a passing notice; the runner calls it once a frame.
    void advance(float dt);
    // Lays the card out for the design size of the frame.
    void fit(float designWidth, float designHeight);

    bool isShowing() const;
    bool isShowingBrief() const;
    // The bar's line and its box in the overlay's coordinates.
    std::string briefText() const;
    engine::Rect briefBox() const;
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
    void layoutBrief();

    engine::LayerColor* card_ = nullptr;
    engine::Label* titleLabel_ = nullptr;
    engine::Label* textLabel_ = nullptr;
    engine::Sprite* picture_ = nullptr;
    engine::LayerColor* bar_ = nullptr;
    engine::Label* barLabel_ = nullptr;
    struct BriefLine {
        std::string text;
        float remaining = 0;
    };
    std::vector<BriefLine> briefLines_;
    std::string title_;
    float remaining_ = 0;
    bool drawer_ = false;
    std::string drawerTitle_;
    std::string drawerText_;
    float width_ = 614;
    float height_ = 1024;
};
