/*
 * Hands out glyph sprites and takes them back, creating one only when the matching bucket is
 * empty. Each sprite carries its glyph code as user object and its glyph set as tag, which is how
 * addToPool() finds the right bucket without help from the caller. The pool's retain outlives
 * every use, so a sprite detached from its parent stays alive until a clear releases it.
 */
#include "reading/ArabicSpritePool.h"

#include "core/GlobalVariables.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>
#include <typeinfo>

namespace {

// The glyph code rides along as the sprite's user object.
class GlyphCode final : public engine::Ref {
public:
    explicit GlyphCode(int value) : code(value) {}
    int code;
};

}  // namespace

// Created on first use and never deleted, so word destructors that run late can still return
// sprites.
ArabicSpritePool* ArabicSpritePool::getInstance() {
    static ArabicSpritePool* pool = new ArabicSpritePool();
    return pool;
}

engine::Sprite* ArabicSpritePool::createArabicSprite(int code) {
    if (!isValidCode(code)) {
        // Maps -256..255 to slots 0..511, so code 10 uses slot 266. Codes outside that range share
        // slot 0, and only the first of them is logged.
        size_t slot = code >= -256 && code < 256 ? static_cast<size_t>(code + 256) : 0;
        if (!reportedCodes_[slot]) {
            reportedCodes_[slot] = true;
            engine::log("ArabicSpritePool: glyph code %d has no picture, skipped", code);
        }
        return nullptr;
    }
    const bool newSet = GlobalVariables::getInstance()->isNewGlyph;
    // The index is relative to baseCode: code 212 lives in bucket 180.
    auto& bucket = (newSet ? newGlyphBuckets : oldGlyphBuckets)[static_cast<size_t>(code - baseCode)];
    if (!bucket.empty()) {
        engine::Sprite* sprite = bucket.back();
        bucket.pop_back();
        ++reused_;
        return sprite;
    }
    char name[32];
    std::snprintf(name, sizeof name, newSet ? "Ngliyph/%d.png" : "glyph/%d.png", code);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    // This is the pool's own reference, given up only in releaseAll().
    sprite->retain();
    auto* tag = new GlyphCode(code);
    sprite->setUserObject(tag);
    // The sprite now holds the tag, so dropping the creation reference leaves it as sole owner.
    tag->release();
    // Records the set at creation, since isNewGlyph may have changed by the time the sprite
    // returns.
    sprite->setTag(newSet ? 1 : 0);
    ++created_;
    return sprite;
}

// Return a sprite once per handout: duplicates are not detected, and one listed twice would be
// given to two users.
void ArabicSpritePool::addToPool(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    // The exact type, not a cast through the hierarchy: this runs for every sprite a row gives back.
    engine::Ref* object = sprite->getUserObject();
    // Sprites without a glyph code are ignored and left as they are.
    auto* code = object != nullptr && typeid(*object) == typeid(GlyphCode) ? static_cast<GlyphCode*>(object) : nullptr;
    if (code == nullptr || !isValidCode(code->code)) {
        return;
    }
    // A reused sprite must not carry a stale letter record or an earlier user's look.
    sprite->setUserData(nullptr);
    sprite->stopAllActions();
    // Resets both axes, which matters for kashidas that were squeezed in x only.
    sprite->setScale(1.0f);
    sprite->setRotation(0);
    sprite->setColor(engine::Color3B::WHITE);
    sprite->setOpacity(255);
    sprite->setVisible(true);
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(engine::Vec2::ZERO);
    auto& buckets = sprite->getTag() == 1 ? newGlyphBuckets : oldGlyphBuckets;
    buckets[static_cast<size_t>(code->code - baseCode)].push_back(sprite);
}

namespace {

// Idle sprites hold the retain taken when they were made.
void releaseAll(std::vector<engine::Sprite*>& bucket) {
    for (engine::Sprite* sprite : bucket) {
        sprite->release();
    }
    // The released pointers may now dangle, so none may remain to be handed out.
    bucket.clear();
}

}  // namespace

// Sprites in use are not in the buckets and are unaffected; they come back through addToPool()
// later.
void ArabicSpritePool::clearPool() {
    for (auto& bucket : oldGlyphBuckets) {
        releaseAll(bucket);
    }
}

void ArabicSpritePool::clearAllSets() {
    clearPool();
    for (auto& bucket : newGlyphBuckets) {
        releaseAll(bucket);
    }
}

size_t ArabicSpritePool::idleCount() const {
    size_t total = 0;
    for (const auto& bucket : oldGlyphBuckets)
        total += bucket.size();
    for (const auto& bucket : newGlyphBuckets)
        total += bucket.size();
    return total;
}

size_t ArabicSpritePool::idleCount(bool newSet, int code) const {
    // An invalid code would index outside the bucket array.
    if (!isValidCode(code)) return 0;
    return (newSet ? newGlyphBuckets : oldGlyphBuckets)[static_cast<size_t>(code - baseCode)].size();
}
