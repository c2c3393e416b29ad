#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/TextWidgets.h"

#include <string>

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// Small null-safe steps on the online screens' widgets, whose layout lookups may have missed.
namespace online_widgets {

inline void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

inline void setText(engine::ui::TextWidget* widget, const std::string& value) {
    if (widget != nullptr) {
        widget->setString(value);
    }
}

// The loading spinner: "loading.png" at (307, 512) of `panel`, turning once every 0.6 s for ever.
void addLoadingSpinner(engine::Node* panel);

// The picture file at `path` as a texture, or null when it is missing or does not decode.
engine::Texture2D* loadPicture(const std::string& path);

// Puts `texture` in `sprite`, scaled to fit inside `box` (centred where the sprite stands).
void showPicture(engine::Sprite* sprite, engine::Texture2D* texture, const engine::Size& box);

}  // namespace online_widgets
