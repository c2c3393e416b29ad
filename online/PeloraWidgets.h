#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/TextWidgets.h"

#include <string>

// Small null-safe steps on the wall's widgets, whose layout lookups may have missed.
namespace pelora_widgets {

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

}  // namespace pelora_widgets
