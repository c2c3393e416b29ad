/*
 * Draws a sprite through a list of effects sorted by order, with the default effect, or the plain
 * picture when there is none, between the negative orders and the rest. The list and the default
 * slot each hold a reference to their effects, given back on replacement or destruction. paint
 * walks the list once and relies on its sorting.
 */
#include "ui/theme/EffectSprite.h"

#include "engine/render/TextureCache.h"

#include <algorithm>

EffectSprite* EffectSprite::create(const std::string& file) {
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(file);
    if (texture == nullptr) return nullptr;
    auto* sprite = new EffectSprite();
    if (!sprite->init()) {
        delete sprite;
        return nullptr;
    }
    sprite->setTexture(texture);
    return engine::autoreleased(sprite);
}

EffectSprite::~EffectSprite() {
    engine::safeRelease(defaultEffect_);
    for (auto& entry : effects_)
        entry.second->release();
}

void EffectSprite::setEffect(Effect* effect) {
    if (effect == defaultEffect_) return;
    // Retained before the old effect is released, so the new one is already held when the slot
    // changes.
    if (effect != nullptr) effect->retain();
    engine::safeRelease(defaultEffect_);
    defaultEffect_ = effect;
    if (effect != nullptr) effect->setTarget(this);
}

void EffectSprite::addEffect(Effect* effect, int order) {
    if (effect == nullptr) return;
    effect->retain();
    // The first entry with a larger order: adding 0 to orders -1, 0, 2 inserts before the 2.
    const auto after =
        std::upper_bound(effects_.begin(), effects_.end(), order,
                         [](int wanted, const std::pair<int, Effect*>& entry) { return wanted < entry.first; });
    effects_.insert(after, {order, effect});
}

void EffectSprite::paint(engine::Painter& painter, const engine::AffineTransform& nodeToWorld) {
    auto entry = effects_.begin();
    for (; entry != effects_.end() && entry->first < 0; ++entry)
        entry->second->drawSprite(painter, *this, nodeToWorld);
    if (defaultEffect_ != nullptr) {
        defaultEffect_->drawSprite(painter, *this, nodeToWorld);
    } else {
        engine::Sprite::paint(painter, nodeToWorld);
    }
    for (; entry != effects_.end(); ++entry)
        entry->second->drawSprite(painter, *this, nodeToWorld);
}
