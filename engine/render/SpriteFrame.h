#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

#include <string>

namespace engine {

// A region of a picture that sprites show: its rectangle in the texture (pixels, origin top-left, the
// picture's own unrotated width and height), whether the sheet stores it turned, and where the kept
// pixels sit in the untrimmed picture.
//
// A rotated frame is stored turned a quarter clockwise: it covers rect.size.height by rect.size.width
// pixels of the sheet from rect.origin, and is turned back when drawn.
class SpriteFrame : public Ref {
public:
    static SpriteFrame* create(const std::string& file, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // offset: centre of the kept pixels minus centre of the untrimmed picture, y up.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    ~SpriteFrame() override;

    Texture2D* getTexture() const { return texture_; }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }

private:
    SpriteFrame(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Texture2D* texture_;
    Rect rect_;
    bool rotated_;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
