// Colouring and labelling of layout trees from the layout editor's custom-property texts.
#include "core/Functions.h"
#include "core/i18n.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/scene/Node.h"
#include "engine/ui/ExtensionData.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

namespace {

bool isColorToken(const std::string& token) { return token.size() >= 5 && token.find("Color") != std::string::npos; }

void applyText(engine::Node* node, const std::string& key) {
    if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(node)) {
        label->setString(i18n::getInstance()->getString(key));
    } else if (auto* field = dynamic_cast<engine::ui::TextField*>(node)) {
        field->setPlaceHolder(i18n::getInstance()->getString(key));
    }
}

}  // namespace

// Each node's custom property is split at ";". A token of at least five characters holding
// "Color" turns the node's colour cascade off and, when it names a slot, colours the node; any
// other token is a text key for bitmap-font texts and text-field placeholders. Children follow.
void SarvoniColors::setStringAndColor(engine::Node* node) const {
    if (node == nullptr) return;
    applyColorTokens(node);
    for (engine::Node* child : node->getChildren()) {
        setStringAndColor(child);
    }
}

void SarvoniColors::applyColorTokens(engine::Node* node) const {
    const engine::ExtensionData* data = engine::getExtensionData(node);
    if (data == nullptr) return;
    for (const std::string& token : Functions::splitString(data->getCustomProperty(), ';')) {
        // An empty token (";;") names no text; reading it would blank the label.
        if (token.empty()) continue;
        if (!isColorToken(token)) {
            applyText(node, token);
            continue;
        }
        node->setCascadeColorEnabled(false);
        const auto slot = colorSlotFromName(token);
        if (!slot) continue;
        const engine::Color3B color = getColor(*slot);
        auto* text = dynamic_cast<engine::ui::Text*>(node);
        if (text != nullptr && (*slot == ColorTextTerjemahan || *slot == ColorTextLatin)) {
            text->setTextColor(engine::Color4B(color, 255));
        } else {
            node->setColor(color);
        }
    }
}
