#include "reading/LegacyPictures.h"

#include "engine/render/SpriteFrameCache.h"

engine::SpriteFrame* legacyFrame(const std::string& name, const std::string& fallback) {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    if (engine::SpriteFrame* frame = cache.findSpriteFrame(name)) {
        return frame;
    }
    return cache.getSpriteFrameByName(fallback);
}
