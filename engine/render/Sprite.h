#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A node showing a picture or a frame of a sheet, centred on its anchor by default. The content size
// is the frame's untrimmed size; trimmed pixels sit where the frame's offset puts them. Colour
// multiplies the picture, so a white single-colour picture (a glyph) takes the node's colour.
class Sprite : public Node, public Drawable {
public:
    // An empty sprite: draws nothing until it gets a picture.
    static Sprite* create();
    // Null (and a log line) when the file cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    // A null frame gives an empty sprite.
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // An unknown frame gives an empty sprite; the cache logs the name once.
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    ~Sprite() override;

    void setTexture(const std::string& file);
    // Shows the whole picture.
    void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_; }
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    // An unknown name leaves the sprite as it is.
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_; }
    bool isFrameDisplayed(SpriteFrame* frame) const { return frame != nullptr && frame == frame_; }

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedY() const { return flippedY_; }

    void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override;
    void paint(Painter& painter, const AffineTransform& nodeToWorld) override;

protected:
    Sprite() = default;
    void setTextureOnly(Texture2D* texture);

private:
    Texture2D* texture_ = nullptr;
    SpriteFrame* frame_ = nullptr;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size untrimmedSize_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace engine
