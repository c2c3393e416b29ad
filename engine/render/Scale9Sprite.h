#pragma once

#include "engine/render/Painter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// A nine-slice sprite: the corners keep their size, the edges stretch along one axis and the centre
// along both, so a small rounded box fills any size. The cap insets are the centre rectangle in the
// picture's pixels (origin top-left); a zero rectangle takes the middle third each way. When the
// size is smaller than the two caps together, the caps shrink in proportion.
class Scale9Sprite : public Node, public Drawable {
public:
    static Scale9Sprite* create();
    static Scale9Sprite* create(const std::string& file);
    static Scale9Sprite* create(const std::string& file, const Rect& capInsets);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    // An unknown frame gives an empty nine-slice sprite (the cache logs the name once).
    static Scale9Sprite* createWithSpriteFrameName(const std::string& name, const Rect& capInsets = Rect::ZERO);
    // The centre rectangle that caps of these edge widths (the sheet manifests' and layouts' form:
    // left, top, right, bottom) leave of a picture of `original` size; at least one pixel each way.
    static Rect centerFromEdges(const Size& original, float left, float top, float right, float bottom);
    ~Scale9Sprite() override;

    bool init() override;
    // Keeps the current size when one was set; else the frame's size.
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    SpriteFrame* getSpriteFrame() const { return frame_; }

    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    const Rect& getCapInsets() const { return capInsets_; }
    void setPreferredSize(const Size& size) { setContentSize(size); }
    Size getPreferredSize() const { return getContentSize(); }
    Size getOriginalSize() const;

    void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override;
    void paint(Painter& painter, const AffineTransform& nodeToWorld) override;

protected:
    Scale9Sprite() = default;

private:
    SpriteFrame* frame_ = nullptr;
    Rect capInsets_;
};

}  // namespace engine
