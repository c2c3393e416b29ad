#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

// A short message in a box that rises to the middle of the screen, waits and drops away, then
// removes itself. A ".fnt" font draws a bitmap-font label, any other a TrueType one.
class Toast : public engine::Node {
public:
    static constexpr float kMoveSeconds = 0.3f;
    static constexpr int kZOrder = 999;

    static Toast* create(engine::Node* parentNode, float duration, const std::string& font, const std::string& text,
                         float scale);
    void onEnter() override;

    engine::Scale9Sprite* box = nullptr;
    engine::Label* label = nullptr;
    engine::Node* parentNode = nullptr;
    float duration = 0;

private:
    Toast() = default;
    void build(engine::Node* parent, float seconds, const std::string& font, const std::string& text, float scale);
};
