#pragma once

#include "engine/render/Canvas.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// An off-screen picture that nodes are drawn into, one design point to one pixel from its
// lower-left corner, in 32-bit RGBA. Added to a tree, it shows what was drawn into it.
class RenderTexture : public Node, public Drawable {
public:
    enum class PixelFormat { RGBA8888 };
    // The largest side accepted; bigger or empty pictures are refused (null and a log line).
    static constexpr int kMaxSide = 8192;

    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888);
    ~RenderTexture() override;

    void begin();
    void beginWithClear(float red, float green, float blue, float alpha);
    // Draws the node with its own transform only, as if it had no parent (a panel moved to y 0
    // lands at the bottom edge). Meant to be called between begin and end.
    void visitNode(Node* node);
    void end();
    void clear(float red, float green, float blue, float alpha);

    // Kept for callers that set them; the picture always maps design points one to one.
    void setKeepMatrix(bool keep) { keepMatrix_ = keep; }
    void setVirtualViewport(const Vec2& /*origin*/, const Rect& /*design*/, const Rect& /*pixels*/) {}

    // Saves a PNG (with alpha unless told otherwise) under the writable folder: the pixels are taken
    // now, the file is written at the start of the next frame, then the callback runs with the
    // picture's full path, or with "" when it could not be written. False when the name is refused.
    using SaveCallback = std::function<void(RenderTexture*, const std::string&)>;
    bool saveToFile(const std::string& fileName, bool isRGBA = true, SaveCallback callback = nullptr);

    Texture2D* getTexture() const { return texture_; }
    Canvas& getCanvas() { return *canvas_; }
    Color4B pixel(int x, int y) const { return canvas_->pixel(x, y); }

    void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override;
    void paint(Painter& painter, const AffineTransform& nodeToWorld) override;

protected:
    RenderTexture() = default;

private:
    std::unique_ptr<Canvas> canvas_;
    Texture2D* texture_ = nullptr;
    bool drawing_ = false;
    bool keepMatrix_ = false;
};

}  // namespace engine
