/*
 * Draws a word from pooled sprites, running left from x = 0, and later stretches it to fill its
 * line. createWord() places letters and marks and measures the width; justifyStep() then adds
 * kashidas through addAdditionalLine(), passing the remaining slack from word to word.
 * letterSprites keeps letters and kashidas in drawing order, while allSprites also holds the marks
 * and decides what goes back to the pool. A null user data pointer tells a kashida from a letter.
 */
#include "reading/ArabicWordNode.h"

#include "core/GlobalVariables.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicSpritePool.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace {

// Pairs a user switch with a colour slot. The member pointer is resolved at each lookup, so newly
// coloured letters follow the current settings.
struct TajweedRule {
    bool GlobalVariables::*enabled;
    int colorSlot;
};

// Indexed by tajweed class 1..9.
const TajweedRule kRules[] = {
    {&GlobalVariables::madd246, TAJWEED_MADD246},
    {&GlobalVariables::madd5, TAJWEED_MADD5},
    {&GlobalVariables::madd6, TAJWEED_MADD6},
    {&GlobalVariables::idgham, TAJWEED_IDGHAM},
    {&GlobalVariables::idghambilaghunnah, TAJWEED_IDGHAMBILAGHUNNAH},
    {&GlobalVariables::ikhfa, TAJWEED_IKHFA},
    {&GlobalVariables::iqlab, TAJWEED_IQLAB},
    {&GlobalVariables::qalqalah, TAJWEED_QALQALAH},
    {&GlobalVariables::madd2, TAJWEED_MADD2},
};

// Read afresh by layout and stretching, so the zoom must not change between the two or strokes and
// letters would differ in size.
float zoom() { return GlobalVariables::getInstance()->arabiczoom; }

}  // namespace

ArabicWordNode* ArabicWordNode::create() {
    auto* node = new ArabicWordNode();
    node->init();
    return engine::autoreleased(node);
}

// addToPool() does not detach, so each sprite leaves its parent first; otherwise the next user
// would receive one that still has a parent.
ArabicWordNode::~ArabicWordNode() {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    for (engine::Sprite* sprite : allSprites) {
        sprite->removeFromParentAndCleanup(true);
        pool->addToPool(sprite);
    }
}

engine::Color3B ArabicWordNode::getLetterColor(int type, bool enabled) {
    const engine::Color3B plain = SarvoniColors::getInstance()->getColor(ColorArabicText);
    // Classes run from 1 to 9, so type 4 reads kRules[3], the idgham entry. Anything else takes
    // the plain text colour, as does a class whose switch is off.
    if (!enabled || type < 1 || type > 9) {
        return plain;
    }
    GlobalVariables* g = GlobalVariables::getInstance();
    const TajweedRule& rule = kRules[type - 1];
    return g->*rule.enabled ? g->tajweedColours[static_cast<size_t>(rule.colorSlot)] : plain;
}

// Keeps the pointer, and the sprites point at its letters too, so the word data must outlive the
// drawing.
void ArabicWordNode::setWord(NewWords* newWord) {
    word = newWord;
    createWord();
}

// Expects a node without sprites, either new or emptied by remove(), because it appends to
// allSprites. A null word leaves the width at 0.
void ArabicWordNode::createWord() {
    letterSprites.clear();
    width = 0;
    if (word == nullptr) {
        return;
    }
    GlobalVariables* g = GlobalVariables::getInstance();
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    const float scale = zoom();
    const engine::Vec2 markAnchor = g->mushaf_type == 1 ? engine::Vec2(0.5f, 0.0f) : engine::Vec2(0.5f, 0.5f);
    float penX = 0;
    // Counts letters and marks as an upper bound, so allSprites does not reallocate inside the
    // loop.
    size_t pictures = word->letters.size();
    for (const NewHuruf* letter : word->letters) {
        pictures += letter->marks.size();
    }
    letterSprites.reserve(word->letters.size());
    allSprites.reserve(allSprites.size() + pictures);
    for (NewHuruf* letter : word->letters) {
        engine::Sprite* sprite = pool->createArabicSprite(letter->code);
        // Skipping a letter without a picture skips its marks as well, since they would have no
        // parent.
        if (sprite == nullptr) {
            continue;
        }
        letterSprites.push_back(sprite);
        allSprites.push_back(sprite);
        // Anchored at the top right, a letter's x is its right edge. At scale 0.5 a letter 40 wide
        // placed at 0 moves the pen to -20 for the next one.
        sprite->setAnchorPoint(engine::Vec2(1, 1));
        sprite->setColor(getLetterColor(letter->type, tajweedEnabled));
        sprite->setPosition(penX, 0);
        sprite->setScale(scale);
        sprite->setUserData(letter);
        addChild(sprite);
        const engine::Size letterSize = sprite->getContentSize();
        penX -= scale * letterSize.width;
        // This letter and mark pair gets five extra scaled units before the next letter.
        if (letter->code == 175 && letter->containsTandaBaca(244)) {
            penX -= 5 * scale;
        }
        for (NewTandaBaca* mark : letter->marks) {
            engine::Sprite* markSprite = pool->createArabicSprite(mark->code);
            if (markSprite == nullptr) {
                continue;
            }
            allSprites.push_back(markSprite);
            markSprite->setColor(getLetterColor(mark->type, tajweedEnabled));
            markSprite->setAnchorPoint(markAnchor);
            // Measured from the letter's top right corner in its own unscaled space; the letter's
            // scale then applies to the mark, so multiplying by the zoom here would count it
            // twice.
            markSprite->setPosition(letterSize.width + static_cast<float>(mark->dx),
                                    letterSize.height + static_cast<float>(mark->dy));
            sprite->addChild(markSprite);
        }
    }
    if (letterSprites.empty()) {
        return;
    }
    engine::Sprite* last = letterSprites.back();
    const float lastX = last->getPositionX();
    const float lastWidth = last->getContentSize().width;
    // The distance from 0 to the last letter's left edge: with lastX = -100, scale 0.5 and width
    // 40 it is 120.
    width = scale * lastWidth - lastX;
    // A mark may reach further left than its letter. Continuing those numbers, a mark at x = 10
    // and 60 wide gives 100 - 5 + 30 + 20 = 145, which replaces 120.
    for (engine::Node* mark : last->getChildren()) {
        const float reach =
            -lastX - scale * mark->getPositionX() + scale * mark->getContentSize().width + scale * lastWidth;
        width = std::max(width, reach);
    }
    width += scale * (g->isWordView ? 60.0f : 20.0f);
}

// Returns the width actually gained, never more than the slack; 0 means that nothing was changed.
float ArabicWordNode::addAdditionalLine(float slack) {
    if (slack <= 0 || letterSprites.empty()) {
        return 0;
    }
    // One letter stretches by at most kMaxKashidasPerLetter pictures; after that the stretch goes
    // to the letter before it that allows one, so a long slack spreads instead of making one wide gap.
    size_t found = letterSprites.size();
    // Walks from the leftmost letter back to the first; testing before decrementing keeps the
    // unsigned index from wrapping.
    for (size_t i = letterSprites.size(); i-- > 0;) {
        auto* letter = static_cast<NewHuruf*>(letterSprites[i]->getUserData());
        // Kashidas have no letter record, so they cannot be stretched themselves.
        if (letter == nullptr || !QuranGenerator::isLetterCanAddLine(letter->code)) continue;
        // Strokes sit directly after their letter, so the run of null records is its stretch so
        // far.
        int stretch = 0;
        for (size_t j = i + 1; j < letterSprites.size() && letterSprites[j]->getUserData() == nullptr; ++j)
            ++stretch;
        if (stretch < kMaxKashidasPerLetter) {
            found = i;
            break;
        }
    }
    if (found == letterSprites.size()) {
        return 0;
    }
    engine::Sprite* kashida = ArabicSpritePool::getInstance()->createArabicSprite(kKashidaCode);
    if (kashida == nullptr) {
        return 0;
    }
    const float scale = zoom();
    engine::Sprite* letter = letterSprites[found];
    allSprites.push_back(kashida);
    kashida->setScaleY(scale);
    kashida->setAnchorPoint(engine::Vec2(1, 1));
    kashida->setColor(letter->getColor());
    // Starts at the letter's left edge; strokes it already had are pushed left by the loop below.
    kashida->setPosition(letter->getPositionX() - scale * letter->getContentSize().width, letter->getPositionY());
    const float full = scale * kashida->getContentSize().width;
    // Only the width shrinks, so the stroke keeps its thickness. With scale 0.6, a full width of
    // 30 and slack 12, scaleX becomes 0.24 and the gain is 12.
    kashida->setScaleX(full > slack ? scale * (slack / full) : scale);
    const float gain = std::min(full, slack);
    addChild(kashida);
    // Runs before the insertion, so the new stroke itself is not shifted.
    for (size_t i = found + 1; i < letterSprites.size(); ++i) {
        letterSprites[i]->setPositionX(letterSprites[i]->getPositionX() - gain);
    }
    letterSprites.insert(letterSprites.begin() + static_cast<std::ptrdiff_t>(found + 1), kashida);
    width += gain;
    return gain;
}

// Stretches this word by at most one kashida and names the node to continue with and the slack
// left for it. Work moves from the line's end toward its start, then wraps round to the end.
LinkedListNode::JustifyStep ArabicWordNode::justifyStep(float slack) {
    // Rounds are counted only when a step gains nothing, so a line with no letter left to stretch
    // still comes to a stop.
    if (justifyRounds >= kMaxJustifyRounds) {
        return {};
    }
    if (next == nullptr) {
        // The end of the line ignores the slack passed in and measures the real gap. At x = 500
        // with width 420 and, say, a margin of 10, that gap is 70.
        slack = getPositionX() - width - kLeftMargin;
        const float gain = addAdditionalLine(slack);
        if (prev == nullptr) {
            return {};
        }
        if (gain <= 0) ++justifyRounds;
        return {prev, slack - gain};
    }
    const float gain = addAdditionalLine(slack);
    // The following node must give way by the amount this word grew, or the two would overlap.
    next->moveLeft(gain);
    if (gain <= 0) ++justifyRounds;
    if (slack - gain <= 0) {
        return {};
    }
    if (prev != nullptr) {
        return {prev, slack - gain};
    }
    // The start is reached with slack to spare, so another pass begins; the 0 is a placeholder, as
    // a word at the end measures its own.
    return {getLastNode(), 0};
}

LinkedListNode* ArabicWordNode::getFirstNode() {
    // The cast checks the neighbour's type, so the walk ends at a word even when an ayah number
    // precedes it.
    if (prev != nullptr && dynamic_cast<ArabicWordNode*>(prev) != nullptr) {
        return prev->getFirstNode();
    }
    return this;
}

// Call after layout and justification: position and box come from the current width and do not
// follow later changes. An existing label is kept.
void ArabicWordNode::generateWordTranslation() {
    if (translationLabel != nullptr || word == nullptr) {
        return;
    }
    GlobalVariables* g = GlobalVariables::getInstance();
    const float scale = zoom();
    translationLabel = engine::Label::createWithTTF(word->wordTranslation, g->arabicTtfFont, g->latinzoom);
    const engine::Label::Batch batch(translationLabel);
    translationLabel->setHorizontalAlignment(engine::TextHAlignment::CENTER);
    translationLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Color3B color = SarvoniColors::getInstance()->getColor(ColorTextTerjemahan);
    translationLabel->setTextColor(engine::Color4B(color.r, color.g, color.b, 255));
    translationLabel->setOverflow(engine::Overflow::SHRINK);
    translationLabel->setLineBreakWithoutSpace(false);
    addChild(translationLabel);
    // The word spans 0 to -width, so the label sits 20 right of its middle: width 200 gives x =
    // -80 and a box 180 wide.
    translationLabel->setPosition(20 - width / 2, -143 * scale);
    translationLabel->setDimensions(width * 0.9f, 80.6f);
}

void ArabicWordNode::remove() {
    // Read before unlink() takes this node out of the chain.
    LinkedListNode* before = prev;
    unlink();
    if (before != nullptr) {
        // Recurses toward the start, so calling it on the last node clears the whole line; nodes
        // after this one are not removed.
        before->remove();
    }
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    for (engine::Sprite* sprite : allSprites) {
        // Marks hang from their letter, so detach each sprite from whatever holds it.
        sprite->removeFromParentAndCleanup(true);
        pool->addToPool(sprite);
    }
    letterSprites.clear();
    // Emptied so that the destructor does not return the same sprites a second time.
    allSprites.clear();
    // The label goes with the children below; clearing the pointer lets generateWordTranslation()
    // build a new one.
    translationLabel = nullptr;
    removeAllChildren();
}
