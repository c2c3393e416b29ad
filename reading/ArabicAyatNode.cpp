#include "reading/ArabicAyatNode.h"

#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicWordNode.h"
#include "reading/AyatOrnaments.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/IntervalActions.h"
#include "engine/render/Scale9Sprite.h"

#include <sstream>
#include <string>

namespace {

constexpr float kWrapX = 30;
// The ornaments' art is centred this far (in units of zoom 1) below the top of their line.
constexpr float kOrnamentMiddle = 65;

std::vector<std::string> splitAtBar(const std::string& text) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, '|')) {
        parts.push_back(part);
    }
    return parts;
}

void link(LinkedListNode* before, LinkedListNode* node) {
    if (before != nullptr) {
        before->next = node;
        node->prev = before;
    }
}

}  // namespace

ArabicAyatNode* ArabicAyatNode::create(bool landscape, float width) {
    auto* node = new ArabicAyatNode();
    node->init();
    GlobalVariables* g = GlobalVariables::getInstance();
    node->landscape = landscape;
    node->width = 130;
    node->startX = width > 0 ? width - 15 : (landscape ? 924.0f : 599.0f);
    node->lineStartX = node->startX - (g->isWordView ? 20.0f : 0.0f);
    node->lineHeight = g->isWordView ? 221.0f : 130.0f;
    node->sajdahNode = AyatSajdahNode::create();
    node->sajdahNode->retain();
    node->sajdahNode->setVisible(false);
    node->sajdahNode->onTap = [node] { node->buttonSajdahClicked(); };
    node->numberNode = AyatNumberNode::create();
    node->numberNode->retain();
    node->numberNode->setVisible(false);
    node->numberNode->onTap = [node] { node->buttonAyatClicked(); };
    node->addChild(node->sajdahNode);
    node->addChild(node->numberNode);
    return engine::autoreleased(node);
}

ArabicAyatNode::~ArabicAyatNode() {
    engine::safeRelease(sajdahNode);
    engine::safeRelease(numberNode);
}

void ArabicAyatNode::setAyat(NewAyat* ayah, bool showNumber) {
    ayat = ayah;
    // A text read from a glyph file of its own (number 0, a doa) is no ayah: it ends without a number.
    createAyat(showNumber && ayah != nullptr && ayah->ayah >= 1);
}

void ArabicAyatNode::createAyat(bool showNumber) {
    GlobalVariables* g = GlobalVariables::getInstance();
    const float scale = g->arabiczoom;
    const bool wordView = g->isWordView;
    lineHeight = wordView ? 221.0f : 130.0f;
    const float lineStep = scale * lineHeight;
    showNumber_ = showNumber;
    float x = wordView ? startX - 20 : startX;
    float y = -40;
    firstWord = nullptr;
    lastWord = nullptr;
    lineTails.clear();
    // The ornaments survive re-layouts; they must not keep the links of the last one.
    for (LinkedListNode* ornament :
         {static_cast<LinkedListNode*>(sajdahNode), static_cast<LinkedListNode*>(numberNode)}) {
        ornament->prev = nullptr;
        ornament->next = nullptr;
        ornament->justifyRounds = 0;
        ornament->setVisible(false);
    }
    LinkedListNode* before = previousNode;
    if (ayat == nullptr) {
        return;
    }
    const std::vector<std::string> translations = splitAtBar(ayat->wordTranslations);
    for (size_t i = 0; i < ayat->words.size(); ++i) {
        NewWords* word = ayat->words[i];
        word->wordTranslation = i < translations.size() ? translations[i] : "";
        ArabicWordNode* node = ArabicWordNode::create();
        node->tajweedEnabled = true;
        if (firstWord == nullptr) firstWord = node;
        node->setWord(word);
        node->setAnchorPoint(engine::Vec2(1, 1));
        if (wordView && node->width < scale * 200) node->width = scale * 200;
        node->setPosition(x, y);
        addChild(node);
        x -= node->width;
        if (x < kWrapX) {
            x = lineStartX;
            y -= lineStep;
            node->setPosition(x, y);
            x -= node->width;
            if (i > 0) {
                lineTails.push_back(before);
            } else if (auto* number = dynamic_cast<AyatNumberNode*>(before)) {
                if (auto* owner = dynamic_cast<ArabicAyatNode*>(number->getParent())) {
                    owner->lineTails.push_back(number);
                }
            }
        } else {
            link(before, node);
        }
        before = node;
        lastWord = node;
    }
    // An ornament never starts a line: when the ornaments do not fit after the last word, that
    // word moves down with them.
    const float ornaments = (ayat->sajdah ? scale * 50 : 0) + (showNumber ? scale * AyatNumberNode::kReach : 0);
    if (ornaments > 0 && lastWord != nullptr && lastWord->prev != nullptr && x - ornaments < kWrapX) {
        LinkedListNode* left = lastWord->prev;
        left->next = nullptr;
        lastWord->prev = nullptr;
        if (left->getParent() == this) {
            lineTails.push_back(left);
        } else if (auto* owner = dynamic_cast<ArabicAyatNode*>(left->getParent())) {
            owner->lineTails.push_back(left);
        }
        x = lineStartX;
        y -= lineStep;
        lastWord->setPosition(x, y);
        x -= lastWord->width;
    }
    // A word that starts its line and still has no room beside its ornaments is drawn together
    // with them a little smaller, just enough to fit the line.
    float fit = 1;
    fit_ = 1;
    if (ornaments > 0 && lastWord != nullptr && x - ornaments < kWrapX) {
        const float start = lastWord->getPositionX();
        fit = (start - kWrapX) / (lastWord->width + ornaments);
        fitLastWord(fit, scale);
        fit_ = fit;
        x = start - lastWord->width;
    }
    const float ornamentScale = scale * fit;
    const float ornamentY = y - (1 - fit) * kOrnamentMiddle * scale;
    numberNode->width = ornamentScale * 130;
    if (ayat->sajdah) {
        x += ornamentScale * 10;
        sajdahNode->setPosition(x, ornamentY);
        sajdahNode->setScale(ornamentScale);
        sajdahNode->setVisible(true);
        x -= ornamentScale * 60;
        if (fit == 1 && x < kWrapX) {
            x = lineStartX;
            y -= lineStep;
            sajdahNode->setPosition(x, y);
            x -= scale * 60;
            if (before != nullptr) lineTails.push_back(before);
            // A wrapped marker starts a chain of its own, like a wrapped word.
        } else {
            link(before, sajdahNode);
        }
        before = sajdahNode;
    }
    if (showNumber) {
        numberNode->setNumber(ayat->ayah);
        numberNode->setVisible(true);
        numberNode->setPosition(x, ornamentY);
        numberNode->setScale(ornamentScale);
        link(before, numberNode);
        x -= ornamentScale * AyatNumberNode::kReach;
        if (fit == 1 && x < kWrapX) {
            x = lineStartX;
            y -= lineStep;
            numberNode->setPosition(x, y);
            if (before != nullptr) {
                before->next = nullptr;
                numberNode->prev = nullptr;
                lineTails.push_back(before);
            }
            x -= scale * 130;
        }
    }
    endX = x;
    endY = y;
    textHeight = lineStep - y;
}

void ArabicAyatNode::fitLastWord(float fit, float scale) {
    // Scaled about the middle of the line, where the ornaments' art is centred, so the smaller
    // pair keeps the line's middle and its right edge.
    lastWord->setScale(fit);
    lastWord->setPositionY(lastWord->getPositionY() - (1 - fit) * kOrnamentMiddle * scale);
    lastWord->width *= fit;
    // Its line is full: justification must not stretch the word again.
    lastWord->justifyRounds = LinkedListNode::kMaxJustifyRounds;
}

void ArabicAyatNode::justify(float) {
    for (ArabicAyatNode* node = this; node != nullptr; node = dynamic_cast<ArabicAyatNode*>(node->next)) {
        for (LinkedListNode* tail : node->lineTails) {
            tail->justify(0);
            for (LinkedListNode* n = tail; n != nullptr; n = n->prev) {
                if (auto* word = dynamic_cast<ArabicWordNode*>(n)) word->generateWordTranslation();
            }
        }
        if (GlobalVariables::getInstance()->isWordView) {
            for (LinkedListNode* n = node->lastWord; n != nullptr; n = n->prev) {
                if (auto* word = dynamic_cast<ArabicWordNode*>(n)) word->generateWordTranslation();
            }
        }
    }
}

void ArabicAyatNode::createHighlight() {
    for (ArabicAyatNode* node = this; node != nullptr; node = dynamic_cast<ArabicAyatNode*>(node->next)) {
        for (size_t i = 0; i < node->lineTails.size(); ++i) {
            LinkedListNode* tail = node->lineTails[i];
            node->createHighLightSprite(i == 0 && node->firstWord != nullptr ? node->firstWord : tail->getFirstNode(),
                                        tail);
        }
        LinkedListNode* end = node->numberNode->isVisible()   ? static_cast<LinkedListNode*>(node->numberNode)
                              : node->sajdahNode->isVisible() ? static_cast<LinkedListNode*>(node->sajdahNode)
                                                              : node->lastWord;
        // A number that closed a line is boxed with that line already.
        const bool closed = !node->lineTails.empty() && node->lineTails.back() == end;
        if (end != nullptr && !closed) {
            node->createHighLightSprite(end->getFirstNode(), end);
        }
    }
}

void ArabicAyatNode::createHighLightSprite(LinkedListNode* from, LinkedListNode* to) {
    const float scale = GlobalVariables::getInstance()->arabiczoom;
    // A chain start may belong to the ayah before; box only what this node holds.
    if (from->getParent() != this) from = to;
    // 30-pixel caps on every side, as the sheet's manifest gives them.
    engine::Scale9Sprite* box = engine::Scale9Sprite::createWithSpriteFrameName("whitebox.png");
    box->setCapInsets(engine::Scale9Sprite::centerFromEdges(box->getOriginalSize(), 30, 30, 30, 30));
    box->setAnchorPoint(engine::Vec2(0, 1));
    const float left = to->getPositionX() - to->width;
    // The line of a word drawn smaller with its ornaments gets a box as small as what it draws.
    const bool fitted = to == lastWord || to == numberNode || to == sajdahNode;
    const float drawn = scale * (fitted ? fit_ : 1);
    box->setContentSize(engine::Size(from->getPositionX() + 10 - left, drawn * lineHeight));
    box->setPosition(left, to->getPositionY() + drawn * 27);
    box->setColor(engine::Color3B(198, 196, 253));
    box->setOpacity(0);
    addChild(box, -1);
    highlights.push_back(box);
}

void ArabicAyatNode::setHighlightLook(bool visible, const engine::Color3B* color) {
    for (engine::Scale9Sprite* box : highlights) {
        box->stopAllActions();
        box->setOpacity(visible ? 255 : 0);
        if (color != nullptr) box->setColor(*color);
    }
}

void ArabicAyatNode::showHighlights() {
    const engine::Color3B color = SarvoniColors::getInstance()->getColor(ColorBackgroundSelected);
    setHighlightLook(true, &color);
}

void ArabicAyatNode::showBookmarks() {
    const engine::Color3B color = SarvoniColors::getInstance()->getColor(ColorBackgroundBookmark);
    setHighlightLook(true, &color);
}

void ArabicAyatNode::hideHighlights() { setHighlightLook(false, nullptr); }

void ArabicAyatNode::animateHighlights() {
    setHighlightLook(true, nullptr);
    for (engine::Scale9Sprite* box : highlights) {
        box->runAction(engine::FadeOut::create(1.0f));
    }
}

float ArabicAyatNode::getLastBottomHighlights() const {
    if (highlights.empty()) return 0;
    return highlights.back()->getPositionY() - highlights.back()->getContentSize().height;
}

ArabicAyatNode* ArabicAyatNode::getClicked(const engine::Vec2& worldPoint) {
    for (ArabicAyatNode* node = this; node != nullptr; node = dynamic_cast<ArabicAyatNode*>(node->next)) {
        for (engine::Scale9Sprite* box : node->highlights) {
            const engine::Rect bounds = box->getBoundingBox();
            const engine::Vec2 origin = node->convertToWorldSpace(engine::Vec2(bounds.getMinX(), bounds.getMinY()));
            const engine::Rect rect(origin.x, origin.y, box->getContentSize().width, box->getContentSize().height);
            if (rect.containsPoint(worldPoint)) return node;
        }
    }
    return nullptr;
}

ArabicAyatNode* ArabicAyatNode::getSelected(NewAyat* ayah) {
    for (ArabicAyatNode* node = this; node != nullptr; node = dynamic_cast<ArabicAyatNode*>(node->next)) {
        if (node->ayat == ayah) return node;
    }
    return nullptr;
}

void ArabicAyatNode::buttonAyatClicked() {
    if (onAyatClicked) onAyatClicked(this, ayat);
}

void ArabicAyatNode::buttonSajdahClicked() {
    if (onSajdahClicked) onSajdahClicked(this, ayat);
}

void ArabicAyatNode::remove() {
    LinkedListNode* following = next;
    next = nullptr;
    prev = nullptr;
    if (following != nullptr) following->remove();
    numberNode->remove();
    sajdahNode->remove();
    for (LinkedListNode* tail : lineTails)
        tail->remove();
    lineTails.clear();
    highlights.clear();
    // Words left unlinked (a wrapped first word's line was closed elsewhere) still hold sprites.
    std::vector<ArabicWordNode*> words;
    for (engine::Node* child : getChildren()) {
        if (auto* word = dynamic_cast<ArabicWordNode*>(child)) words.push_back(word);
    }
    for (ArabicWordNode* word : words)
        word->remove();
    firstWord = lastWord = previousNode = nullptr;
    removeAllChildren();
    addChild(sajdahNode);
    addChild(numberNode);
    sajdahNode->setVisible(false);
    numberNode->setVisible(false);
}
