/*
 * Lays out one ayah from right to left with sprites borrowed from ArabicSpritePool.
 * generateAyatINA2() returns the old sprites, resets the pen, places each word whole and then adds
 * the ornaments. The pen works in unscaled units and the batch node applies the scale, while the
 * ornaments sit outside the batch and are scaled one by one. glyphSprites lists every borrowed
 * sprite, letters and marks alike, and is what removeFromView() uses to give them back. The width
 * and the ayah must be set before generating.
 */
#include "reading/AyatView.h"

#include "core/GlobalVariables.h"
#include "reading/ArabicSpritePool.h"
#include "reading/ArabicWordNode.h"
#include "reading/LegacyPictures.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kChildZ = 5;
// A letter with code kPairLetter that carries the mark kPairMark takes kPairGap more units. The
// gap is added both when a word is measured and when it is drawn, and the two must agree or words
// would wrap at the wrong place.
constexpr int kPairLetter = 175;
constexpr int kPairMark = 244;
constexpr float kPairGap = 5;

}  // namespace

AyatView* AyatView::create() {
    auto* view = new AyatView();
    view->init();
    return engine::autoreleased(view);
}

bool AyatView::init() {
    if (!Node::init()) {
        return false;
    }
    scale = GlobalVariables::getInstance()->arabiczoom;
    const engine::Color3B tint = SarvoniColors::getInstance()->getColor(ColorTextLabel1);
    numberSprite = engine::Sprite::createWithSpriteFrame(legacyFrame("nomer_ayat.png", "kit/ornament.png"));
    numberSprite->setAnchorPoint(engine::Vec2(1, 1));
    numberSprite->setColor(tint);
    numberSprite->setVisible(false);
    numberLabel = engine::Label::createWithBMFont("res/fonts/hiragino_gothic.fnt", "");
    numberLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    numberLabel->setColor(tint);
    const engine::Size ornament = numberSprite->getContentSize();
    // Centres the number in the ornament. As a child of the sprite, the label moves, scales and
    // hides with it.
    numberLabel->setPosition(ornament.width / 2, ornament.height / 2);
    numberSprite->addChild(numberLabel);
    sajdahSprite = engine::Sprite::createWithSpriteFrame(legacyFrame("sadjadah.png", "kit/sajdah.png"));
    sajdahSprite->setAnchorPoint(engine::Vec2(1, 1));
    sajdahSprite->setColor(tint);
    sajdahSprite->setVisible(false);
    batch = engine::Node::create();
    batch->setAnchorPoint(engine::Vec2(0, 1));
    batch->setScale(scale);
    addChild(batch, kChildZ);
    addChild(numberSprite, kChildZ);
    addChild(sajdahSprite, kChildZ);
    return true;
}

AyatView::~AyatView() {
    // A view dropped without removeFromView() still gives its glyphs back.
    removeFromView();
    engine::log("release ayatview ********************** \n");
}

// Counts the marks whose code is listed in the glyphMarkCodes setting; an empty list gives 0.
int AyatView::getTandaBacaTambahanCount(const NewHuruf::Marks& marks) {
    const std::vector<int>& extra = GlobalVariables::getInstance()->glyphMarkCodes;
    int count = 0;
    for (NewTandaBaca* mark : marks) {
        if (std::find(extra.begin(), extra.end(), mark->code) != extra.end()) ++count;
    }
    return count;
}

// Returns null when the layout is full or the pool has no sprite for the code, so callers skip
// that glyph. Letters and marks share the same capacity, and the limit is logged once per layout.
engine::Sprite* AyatView::takeGlyph(int code) {
    if (glyphSprites.size() >= kBatchCapacity) {
        if (!capReported_) {
            capReported_ = true;
            engine::log("AyatView: more than %zu glyphs, the rest of the ayah is left out", kBatchCapacity);
        }
        return nullptr;
    }
    engine::Sprite* sprite = ArabicSpritePool::getInstance()->createArabicSprite(code);
    // Recording the sprite here is what gets it back to the pool later, so glyphs should be taken
    // only through this method.
    if (sprite != nullptr) glyphSprites.push_back(sprite);
    return sprite;
}

void AyatView::advance(float extent) {
    // penX_ is the right edge of the next item. At width 600 and scale 0.5 a line holds 1200
    // units; with the pen at 100, an extent of 150 would end at -50, so it moves to 1200 on the
    // next line. An item wider than the whole line stays on an empty line, as wrapping would gain
    // nothing.
    if (!lineEmpty_ && penX_ - extent < 0) {
        penX_ = width / scale;
        penY_ -= kLineHeight;
        ++lineCount;
    }
    lineEmpty_ = false;
}

void AyatView::generateAyatINA2(bool rescale) {
    // Runs before anything else, so the old glyphs are back in the pool for the new layout to use,
    // and a null ayah leaves none on screen.
    removeFromView();
    GlobalVariables* g = GlobalVariables::getInstance();
    if (rescale) scale = g->arabiczoom;
    // The width is divided by the scale below, so zero and negative values are replaced by 1.
    if (scale <= 0) scale = 1;
    batch->setScale(scale);
    capReported_ = false;
    penX_ = width / scale;
    penY_ = 0;
    lineEmpty_ = true;
    lineCount = 1;
    numberSprite->setVisible(false);
    sajdahSprite->setVisible(false);
    if (ayat == nullptr) {
        lineCount = 0;
        height = 0;
        return;
    }
    const engine::Vec2 markAnchor = g->mushaf_type == 1 ? engine::Vec2(0.5f, 0.0f) : engine::Vec2(0.5f, 0.5f);
    for (NewWords* word : ayat->words) {
        // The first pass takes the sprites and adds up their widths, so that a word moves to the
        // next line as a whole and is never split.
        std::vector<std::pair<engine::Sprite*, NewHuruf*>> letters;
        float extent = 0;
        for (NewHuruf* letter : word->letters) {
            engine::Sprite* sprite = takeGlyph(letter->code);
            if (sprite == nullptr) continue;
            letters.emplace_back(sprite, letter);
            extent += sprite->getContentSize().width;
            if (letter->code == kPairLetter && letter->containsTandaBaca(kPairMark)) extent += kPairGap;
        }
        // A word that got no sprites leaves the pen alone and adds no word gap.
        if (letters.empty()) continue;
        advance(extent);
        for (auto& [sprite, letter] : letters) {
            const engine::Size size = sprite->getContentSize();
            // With the top-right anchor, the pen marks the letter's right edge and moves left by
            // its width afterwards.
            sprite->setAnchorPoint(engine::Vec2(1, 1));
            sprite->setScale(1);
            sprite->setColor(ArabicWordNode::getLetterColor(letter->type, true));
            sprite->setPosition(penX_, penY_);
            // Links the sprite to its letter in the text model; the pointer is valid only as long
            // as that letter exists.
            sprite->setUserData(letter);
            batch->addChild(sprite);
            penX_ -= size.width;
            if (letter->code == kPairLetter && letter->containsTandaBaca(kPairMark)) penX_ -= kPairGap;
            for (NewTandaBaca* mark : letter->marks) {
                engine::Sprite* markSprite = takeGlyph(mark->code);
                if (markSprite == nullptr) continue;
                markSprite->setAnchorPoint(markAnchor);
                markSprite->setColor(ArabicWordNode::getLetterColor(mark->type, true));
                // The offsets dx and dy count from the letter's top-right corner. Marks are
                // children of the letter and do not move the pen, so they take no room in the
                // line.
                markSprite->setPosition(size.width + static_cast<float>(mark->dx),
                                        size.height + static_cast<float>(mark->dy));
                sprite->addChild(markSprite);
            }
        }
        penX_ -= kWordGap;
    }
    // The ornaments sit in view space, so they carry the scale themselves.
    auto place = [this](engine::Sprite* sprite) {
        const float extent = sprite->getContentSize().width;
        // advance() may open a new line, so it has to run before the pen position is read.
        advance(extent);
        sprite->setScale(scale);
        sprite->setPosition(penX_ * scale, penY_ * scale);
        sprite->setVisible(true);
        penX_ -= extent + kWordGap;
    };
    // The sajdah sign goes first, which puts the ayah number after it at the very end.
    if (ayat->sajdah) place(sajdahSprite);
    numberLabel->setString(ayat->ayah >= 1 ? std::to_string(ayat->ayah) : " ");
    place(numberSprite);
    // penY_ is the top of the last line, so one line height is added. Two lines at scale 0.5 give
    // (130 + 130) * 0.5 = 130.
    height = (-penY_ + kLineHeight) * scale;
}

// The glyphs are dimmed while the scale changes; scaleChanged() restores them.
void AyatView::scaleStartChanging() {
    for (engine::Sprite* sprite : glyphSprites)
        sprite->setOpacity(150);
}

// Only the batch is scaled, without new line breaks. The ornaments, the height and the stored
// scale stay as they were until scaleChanged() lays out again.
void AyatView::scaleChanging() { batch->setScale(GlobalVariables::getInstance()->arabiczoom); }

void AyatView::scaleChanged() {
    // Opacity is restored before the new layout returns these sprites to the pool, so none goes
    // back dimmed.
    for (engine::Sprite* sprite : glyphSprites)
        sprite->setOpacity(255);
    generateAyatINA2(true);
}

void AyatView::removeFromView() {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    for (engine::Sprite* sprite : glyphSprites) {
        // Each sprite leaves its parent before it enters the pool, ready to be attached elsewhere.
        // Clearing the list afterwards makes a second call do nothing.
        sprite->removeFromParentAndCleanup(true);
        pool->addToPool(sprite);
    }
    glyphSprites.clear();
}
