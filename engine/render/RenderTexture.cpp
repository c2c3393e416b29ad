#include "engine/render/RenderTexture.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/AtomicFile.h"
#include "engine/render/PicturePath.h"

#include <cairo.h>

namespace engine {

RenderTexture* RenderTexture::create(int width, int height, PixelFormat /*format*/) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        log("RenderTexture: size %d x %d refused", width, height);
        return nullptr;
    }
    auto* texture = new RenderTexture();
    if (!texture->init()) {
        delete texture;
        return nullptr;
    }
    texture->canvas_ = std::make_unique<Canvas>(width, height);
    texture->texture_ = Texture2D::createWithSurface(cairo_surface_reference(texture->canvas_->surface()));
    texture->texture_->retain();
    texture->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return autoreleased(texture);
}

RenderTexture::~RenderTexture() { safeRelease(texture_); }

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::beginWithClear(float red, float green, float blue, float alpha) {
    begin();
    clear(red, green, blue, alpha);
}

void RenderTexture::clear(float red, float green, float blue, float alpha) {
    canvas_->clear(Color4B(Color4F(red, green, blue, alpha)));
}

void RenderTexture::visitNode(Node* node) {
    if (!drawing_) {
        log("RenderTexture: a node drawn outside begin and end");
    }
    canvas_->drawTree(node);
}

void RenderTexture::end() {
    drawing_ = false;
    texture_->contentChanged();
}

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, SaveCallback callback) {
    const std::optional<std::string> path = picturePathInWritableFolder(fileName);
    if (!path) {
        logText("RenderTexture: cannot save to \"" + fileName + "\"");
        return false;
    }
    auto bytes = std::make_shared<std::vector<uint8_t>>(canvas_->encodePng(isRGBA));
    // Held until the file is written (or the queue is dropped), so a caller may let go at once.
    retain();
    std::shared_ptr<RenderTexture> holder(this, [](RenderTexture* texture) { texture->release(); });
    MainThreadQueue::instance().post([this, holder, bytes, target = *path, callback = std::move(callback)] {
        const bool written = !bytes->empty() && writeFileAtomically(target, *bytes);
        if (!written) {
            logText("RenderTexture: writing \"" + target + "\" failed");
        }
        if (callback) {
            callback(this, written ? target : std::string());
        }
    });
    return true;
}

void RenderTexture::draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) {
    visitor.drawNode(*this, nodeToWorld);
}

void RenderTexture::paint(Painter& painter, const AffineTransform& nodeToWorld) {
    const Size size = texture_->getContentSize();
    painter.drawTexture(nodeToWorld,
                        TextureRegion{texture_, Rect(Vec2::ZERO, size), false, Rect(Vec2::ZERO, size), false, false},
                        Rect(Vec2::ZERO, getContentSize()), Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace engine
