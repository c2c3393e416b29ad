/*
 * Draws a sprite through an effect worked out on the CPU and keeps the result as a texture. A draw
 * copies the sprite's picture upright, passes it to the subclass's shade() and paints the outcome
 * where the sprite's own pixels would go. The kept texture holds for one source texture and
 * rectangle, so sprites with different pictures sharing an effect shade again at each switch.
 * Changing a uniform or the program drops it.
 */
#include "ui/theme/Effect.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

#include <cairo.h>

#include <cmath>

namespace {

// The sprite's picture turned upright into a surface of its own (premultiplied ARGB).
cairo_surface_t* uprightPicture(engine::Sprite& sprite, int width, int height) {
    const engine::Rect& rect = sprite.getTextureRect();
    cairo_surface_t* upright = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(upright);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(sprite.getTexture()->surface());
    cairo_matrix_t toPicture;
    // Cairo's pattern matrix leads from the target back to the source, here from upright to stored
    // pixels. With the rectangle at (100, 50) and a height of 20, upright (3, 5) reads from (115,
    // 53).
    if (sprite.isTextureRectRotated()) {
        // Stored a quarter turn clockwise: upright (u, v) lies at (x + height - v, y + u).
        cairo_matrix_init(&toPicture, 0, 1, -1, 0, rect.origin.x + height, rect.origin.y);
    } else {
        cairo_matrix_init_translate(&toPicture, rect.origin.x, rect.origin.y);
    }
    cairo_pattern_set_matrix(pattern, &toPicture);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source(cr, pattern);
    cairo_paint(cr);
    cairo_pattern_destroy(pattern);
    cairo_destroy(cr);
    // The effect reads the pixels directly, so cairo's pending drawing must be finished first. The
    // caller owns the returned surface.
    cairo_surface_flush(upright);
    return upright;
}

}  // namespace

Effect::Effect() {
    // The callback holds a bare pointer to this effect, so the destructor must take the listener
    // off. The extra reference keeps the listener valid until then.
    recreatedListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kRendererRecreatedEvent, [this](engine::EventCustom*) { rebuildProgramState(); });
    recreatedListener_->retain();
}

Effect::~Effect() {
    if (recreatedListener_->isRegistered()) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(recreatedListener_);
    }
    recreatedListener_->release();
    dropCache();
}

bool Effect::initGLProgramState(const std::string& fragmentFile) {
    // The old state goes before the file is read, so a failed load leaves none and drawSprite
    // paints the plain sprite.
    programState_.reset();
    dropCache();
    const auto source = engine::FileUtils::getInstance().readString(fragmentFile);
    if (!source) {
        engine::log("Effect: cannot read shader %s", fragmentFile.c_str());
        return false;
    }
    programState_ = std::make_unique<EffectProgramState>();
    programState_->fragmentFile = fragmentFile;
    programState_->fragmentSource = *source;
    return true;
}

void Effect::setUniform(const std::string& name, std::vector<float> values) {
    // Values set before a program state exists are dropped, so load the shader first.
    if (programState_ == nullptr) return;
    programState_->uniforms[name] = std::move(values);
    dropCache();
}

void Effect::rebuildProgramState() {
    if (programState_ == nullptr) return;
    // A copy is needed because loading destroys the current state, including the file name and
    // uniforms used here.
    const EffectProgramState previous = *programState_;
    if (initGLProgramState(previous.fragmentFile)) programState_->uniforms = previous.uniforms;
}

void Effect::dropCache() {
    engine::safeRelease(cachedTexture_);
    cachedSource_ = nullptr;
}

void Effect::drawSprite(engine::Painter& painter, engine::Sprite& sprite, const engine::AffineTransform& nodeToWorld) {
    engine::Texture2D* texture = sprite.getTexture();
    const engine::Rect& rect = sprite.getTextureRect();
    const int width = static_cast<int>(std::lround(rect.size.width));
    const int height = static_cast<int>(std::lround(rect.size.height));
    if (programState_ == nullptr || texture == nullptr || width <= 0 || height <= 0) {
        // The qualified call skips an override of paint, which could lead back into this method.
        sprite.engine::Sprite::paint(painter, nodeToWorld);
        return;
    }
    if (cachedTexture_ == nullptr || cachedSource_ != texture || !(cachedRect_ == rect)) {
        dropCache();
        cairo_surface_t* upright = uprightPicture(sprite, width, height);
        cairo_surface_t* shaded = shade(upright);
        if (shaded == nullptr) {
            shaded = upright;
        } else {
            // shade() must return a surface of its own, since its source is destroyed here.
            cairo_surface_destroy(upright);
        }
        cachedTexture_ = engine::Texture2D::createWithSurface(shaded);
        cachedTexture_->retain();
        cachedSource_ = texture;
        cachedRect_ = rect;
    }
    // Placed as the sprite places its own pixels: centred in the untrimmed box, moved by the offset.
    const engine::Size& box = sprite.getContentSize();
    const engine::Vec2 offset =
        sprite.getSpriteFrame() != nullptr ? sprite.getSpriteFrame()->getOffset() : engine::Vec2::ZERO;
    // A 60 by 40 picture in a 100 by 80 box with offset (5, -3) starts at (25, 17).
    const engine::Vec2 origin((box.width - rect.size.width) / 2 + offset.x,
                              (box.height - rect.size.height) / 2 + offset.y);
    const engine::Rect whole(0, 0, static_cast<float>(width), static_cast<float>(height));
    const engine::TextureRegion region{cachedTexture_, whole, false, whole, sprite.isFlippedX(), sprite.isFlippedY()};
    // Flips, tint and opacity are applied at drawing time, so changing them needs no new shading.
    painter.drawTexture(nodeToWorld, region, engine::Rect(origin, rect.size),
                        engine::Color4B(sprite.getDisplayedColor(), sprite.getDisplayedOpacity()));
}
