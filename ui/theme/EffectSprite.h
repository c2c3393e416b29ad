#pragma once

#include "ui/theme/Effect.h"

#include "engine/render/Sprite.h"

#include <string>
#include <utility>
#include <vector>

// A sprite drawn through effects: those of negative order first, then itself with its default
// effect, then those of order zero and above.
class EffectSprite : public engine::Sprite {
public:
    // Null when the picture cannot be loaded.
    static EffectSprite* create(const std::string& file);
    ~EffectSprite() override;

    void setEffect(Effect* effect);
    Effect* getEffect() const { return defaultEffect_; }
    // Kept sorted by order; among equal orders the earlier added draws first.
    void addEffect(Effect* effect, int order);
    const std::vector<std::pair<int, Effect*>>& getEffects() const { return effects_; }

    void paint(engine::Painter& painter, const engine::AffineTransform& nodeToWorld) override;

protected:
    EffectSprite() = default;

private:
    Effect* defaultEffect_ = nullptr;
    std::vector<std::pair<int, Effect*>> effects_;
};
