#include "engine/ui/Picture.h"

#include "engine/base/Log.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <cmath>

namespace engine::ui {

namespace {

// The centre rectangle (origin top-left) that the caps leave of a picture; zero caps take the
// nine-slice sprite's own default.
Rect centerRect(const CapInsets& insets, const Size& original) {
    if (insets[0] == 0 && insets[1] == 0 && insets[2] == 0 && insets[3] == 0) {
        return Rect::ZERO;
    }
    return Scale9Sprite::centerFromEdges(original, insets[0], insets[1], insets[2], insets[3]);
}

}  // namespace

Texture2D* loadTexture(const std::string& name) {
    // Pictures made in code are known by their key only; files are found through the search paths.
    TextureCache& cache = TextureCache::getInstance();
    Texture2D* texture = cache.getTextureForKey(name);
    return texture != nullptr ? texture : cache.addImage(name);
}

Node* createPictureDrawable(const Picture& picture, bool scale9, const CapInsets& insets) {
    if (picture.empty()) {
        return nullptr;
    }
    if (picture.type == TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(picture.name);
        if (frame == nullptr) {
            return nullptr;
        }
        if (scale9) {
            return Scale9Sprite::createWithSpriteFrame(frame, centerRect(insets, frame->getOriginalSize()));
        }
        return Sprite::createWithSpriteFrame(frame);
    }
    Texture2D* texture = loadTexture(picture.name);
    if (texture == nullptr) {
        return nullptr;
    }
    if (scale9) {
        const Size size = texture->getContentSize();
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height));
        return Scale9Sprite::createWithSpriteFrame(frame, centerRect(insets, size));
    }
    return Sprite::createWithTexture(texture);
}

Size drawableSize(const Node* drawable) {
    if (drawable == nullptr) {
        return Size();
    }
    if (const auto* nine = dynamic_cast<const Scale9Sprite*>(drawable)) {
        return nine->getOriginalSize();
    }
    return drawable->getContentSize();
}

void fitDrawable(Node* drawable, const Size& size, bool scale9) {
    if (drawable == nullptr) {
        return;
    }
    if (auto* nine = dynamic_cast<Scale9Sprite*>(drawable); nine != nullptr && scale9) {
        nine->setPreferredSize(size);
        nine->setScale(1.0f);
        return;
    }
    const Size own = drawable->getContentSize();
    if (own.width <= 0 || own.height <= 0 || size.width <= 0 || size.height <= 0) {
        drawable->setScale(1.0f);
        return;
    }
    drawable->setScale(size.width / own.width, size.height / own.height);
}

}  // namespace engine::ui
