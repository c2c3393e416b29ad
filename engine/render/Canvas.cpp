/*
 * Turns a scene tree and single drawing calls into pixels on a cairo surface. drawTree hands the
 * canvas to the nodes as their visitor; drawNode leads to fillRect, drawTexture or drawGlyphs,
 * while beforeChildren and afterChildren bracket a clipping node's subtree. These painters join
 * the node's transform to worldToDevice_ and leave the cairo context as they found it, with an
 * identity matrix between calls. A pushed clip is a cairo save held open until popClip, counted in
 * openClips_. A pending clear must be settled before the first pixels are drawn, so each painter
 * calls finishClear first.
 */
#include "engine/render/Canvas.h"

#include "engine/platform/AtomicFile.h"
#include "engine/scene/Layer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

cairo_matrix_t toCairo(const AffineTransform& t) {
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return matrix;
}

// Cairo calls this repeatedly with successive chunks of the PNG, so each call appends to the
// vector behind `closure` and must not replace what is there.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
    bytes->insert(bytes->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

bool near(double value, double target) { return std::fabs(value - target) < 1e-4; }

// Pixel-aligned copies are sampled exactly; anything scaled or turned is filtered.
cairo_filter_t filterFor(const cairo_matrix_t& textureToDevice) {
    // Mirrored copies pass too, since only the size of the scale is tested. A quarter turn has xx
    // = 0 and takes the bilinear path.
    const bool axisAligned = near(textureToDevice.xy, 0) && near(textureToDevice.yx, 0) &&
                             near(std::fabs(textureToDevice.xx), 1) && near(std::fabs(textureToDevice.yy), 1);
    // An offset of 10.00005 counts as whole, being within the 1e-4 tolerance; 10.5 puts samples
    // between texels and needs filtering.
    const bool wholePixels = near(textureToDevice.x0, std::round(textureToDevice.x0)) &&
                             near(textureToDevice.y0, std::round(textureToDevice.y0));
    return axisAligned && wholePixels ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR;
}

}  // namespace

Canvas::Canvas(int width, int height) { createSurface(width, height); }

// The extra reference belongs to the canvas and is dropped by its destructor, so the caller still
// owns, and must release, its own.
Canvas::Canvas(cairo_surface_t* target, int width, int height) {
    drawOn(cairo_surface_reference(target), std::max(1, width), std::max(1, height));
}

Canvas::~Canvas() {
    // Setting the flag is also what empties the tint cache, which destroys the copies and gives
    // back the hold on each picture.
    setTintWholePictures(false);
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// A zero or negative size becomes one pixel, so resize(0, -5) leaves a 1 by 1 surface.
void Canvas::createSurface(int width, int height) {
    if (cr_ != nullptr) {
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    width = std::max(1, width);
    height = std::max(1, height);
    drawOn(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), width, height);
}

// Takes over the caller's reference to `surface`. The new context has no clip and the default
// transform, so after a resize both setWorldToDevice and limitDrawingTo have to be called again.
// The tint cache and a pending clear carry over.
void Canvas::drawOn(cairo_surface_t* surface, int width, int height) {
    width_ = width;
    height_ = height;
    surface_ = surface;
    cr_ = cairo_create(surface_);
    cairo_font_options_t* options = cairo_font_options_create();
    // No hinting: glyphs scale linearly and look the same at every transform.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // With metrics hinting on, cairo would round advances and extents to whole device pixels,
    // which would make text measure differently at different scales.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
    worldToDevice_ = flipped(static_cast<float>(height_));
    clipOwners_.clear();
    openClips_ = 0;
}

void Canvas::resize(int width, int height) { createSurface(width, height); }

// Either value empties the cache. Each entry owns one surface and one retain on its picture, and
// both are given up here.
void Canvas::setTintWholePictures(bool whole) {
    tintWholePictures_ = whole;
    for (auto& [key, copy] : wholeTints_) {
        cairo_surface_destroy(copy);
        key.first->release();
    }
    wholeTints_.clear();
}

void Canvas::clear(const Color4B& color) {
    pendingClear_.reset();
    cairo_save(cr_);
    // The clip is lifted so that the colour also reaches the bands outside a limitDrawingTo area;
    // the restore below brings that limit back.
    cairo_reset_clip(cr_);
    // SOURCE replaces the pixels, alpha included. Under the default OVER operator a transparent
    // colour would leave the old picture standing.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::finishClear() {
    if (pendingClear_) {
        clear(*pendingClear_);
    }
}

// Errs towards false, which only costs an extra clear. Turned or skewed fills are refused because
// their bounds are larger than the shape itself. On an 800 by 600 surface a fill ending at x =
// 799.5 is refused too, as its last column would be only half covered.
bool Canvas::fillHidesWholeSurface(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) const {
    const AffineTransform toDevice = nodeToWorld.concat(worldToDevice_);
    if (color.a != 255 || openClips_ > 0 || toDevice.b != 0 || toDevice.c != 0) {
        return false;
    }
    const Rect device = toDevice.apply(rect);
    if (device.getMinX() > 0 || device.getMinY() > 0 || device.getMaxX() < width_ || device.getMaxY() < height_) {
        return false;
    }
    // A viewport limit smaller than the surface leaves bands the fill does not reach.
    double left = 0, top = 0, right = 0, bottom = 0;
    // Clip extents come back in user space, so the matrix is set to identity to read them in
    // device pixels. With a limit running from x = 100 to 700 on an 800 pixel surface, `left` is
    // 100 and the answer is false.
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_clip_extents(cr_, &left, &top, &right, &bottom);
    cairo_restore(cr_);
    return left <= 0 && top <= 0 && right >= width_ && bottom >= height_;
}

// Relies on the identity matrix in force between drawing calls, since the rectangle is given in
// device pixels. There is no save here, so the limit lasts; set inside an open clip, it would be
// undone by that clip's popClip. Edges are rounded separately: 10.4 to 20.6 becomes 10 to 21.
void Canvas::limitDrawingTo(const Rect& designRect) {
    const Rect device = worldToDevice_.apply(designRect);
    const double left = std::round(device.getMinX());
    const double top = std::round(device.getMinY());
    cairo_reset_clip(cr_);
    cairo_rectangle(cr_, left, top, std::max(0.0, std::round(device.getMaxX()) - left),
                    std::max(0.0, std::round(device.getMaxY()) - top));
    cairo_clip(cr_);
}

void Canvas::drawTree(Node* root, const AffineTransform& parentToWorld) {
    if (root == nullptr) {
        return;
    }
    root->visit(*this, parentToWorld);
    // A subtree that pushed more clips than it popped must not cut the next drawing.
    while (openClips_ > 0) {
        popClip();
    }
    // The remaining entries point at nodes that may be gone before the next drawing, so none may
    // stay to be compared in afterChildren.
    clipOwners_.clear();
    // Gives a tree that painted nothing its background. A null root returns earlier and leaves the
    // clear pending.
    finishClear();
    // Cairo may hold drawing back, so the surface is flushed before anyone reads its memory
    // directly.
    cairo_surface_flush(surface_);
}

Color4B Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Color4B(0, 0, 0, 0);
    }
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    if (data == nullptr) {
        return Color4B(0, 0, 0, 0);
    }
    const int stride = cairo_image_surface_get_stride(surface_);
    // The rows are stored from the top down: on a surface 600 high, y = 0 reads row 599.
    const int row = height_ - 1 - y;
    const uint32_t value = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(row) * stride)[x];
    const uint32_t alpha = value >> 24;
    if (alpha == 0) {
        return Color4B(0, 0, 0, 0);
    }
    // Undoes the premultiplied alpha, rounding to nearest. A stored red of 64 under alpha 128
    // gives (64 * 255 + 64) / 128 = 128. Alpha 0 has returned above, so there is no division by
    // zero.
    const auto straight = [alpha](uint32_t channel) {
        return static_cast<uint8_t>((channel * 255 + alpha / 2) / alpha);
    };
    return Color4B(straight((value >> 16) & 0xff), straight((value >> 8) & 0xff), straight(value & 0xff),
                   static_cast<uint8_t>(alpha));
}

std::vector<uint8_t> Canvas::encodePng(bool withAlpha) const {
    std::vector<uint8_t> bytes;
    cairo_surface_flush(surface_);
    if (withAlpha) {
        cairo_surface_write_to_png_stream(surface_, appendBytes, &bytes);
        return bytes;
    }
    // RGB24 carries no alpha, so the black is painted first and the picture blended over it;
    // half-transparent white comes out mid grey.
    cairo_surface_t* opaque = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width_, height_);
    cairo_t* cr = cairo_create(opaque);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_source_surface(cr, surface_, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png_stream(opaque, appendBytes, &bytes);
    cairo_surface_destroy(opaque);
    return bytes;
}

// An empty encoding returns false before the path is touched, so an existing file there is kept.
bool Canvas::savePng(const std::string& path, bool withAlpha) const {
    const std::vector<uint8_t> bytes = encodePng(withAlpha);
    return !bytes.empty() && writeFileAtomically(path, bytes);
}

// The Drawable test comes first, so a colour layer that is also a Drawable paints itself and is
// not filled here.
void Canvas::drawNode(Node& node, const AffineTransform& nodeToWorld) {
    if (auto* drawable = dynamic_cast<Drawable*>(&node)) {
        drawable->paint(*this, nodeToWorld);
    } else if (auto* layer = dynamic_cast<LayerColor*>(&node)) {
        const Size& size = layer->getContentSize();
        fillRect(nodeToWorld, Rect(0, 0, size.width, size.height), layer->getDisplayedColor4B());
    }
}

// Recording the owner lets afterChildren pop exactly what was pushed, even if the node's clipping
// flag changes while its children are drawn.
void Canvas::beforeChildren(Node& node, const AffineTransform& nodeToWorld) {
    if (auto* clip = dynamic_cast<ClipSource*>(&node); clip != nullptr && clip->isClippingEnabled()) {
        pushClip(nodeToWorld, clip->getClippingRect());
        clipOwners_.push_back(&node);
    }
}

// Children finish before their parent, so the node whose clip closes next is at the back of the
// list. A node that pushed nothing does not match and pops nothing.
void Canvas::afterChildren(Node& node) {
    if (!clipOwners_.empty() && clipOwners_.back() == &node) {
        clipOwners_.pop_back();
        popClip();
    }
}

// Replaces the current matrix instead of adding to it, so callers save the context first and
// restore it afterwards.
void Canvas::setTransform(const AffineTransform& nodeToWorld) {
    const cairo_matrix_t matrix = toCairo(nodeToWorld.concat(worldToDevice_));
    cairo_set_matrix(cr_, &matrix);
}

void Canvas::fillRect(const AffineTransform& nodeToWorld, const Rect& rect, const Color4B& color) {
    if (color.a == 0 || rect.size.width <= 0 || rect.size.height <= 0) {
        return;
    }
    // Must run before finishClear, which would otherwise spend a full-surface fill on pixels this
    // one covers. Invisible or empty fills have returned already and leave the clear pending for
    // the next drawing.
    if (pendingClear_ && fillHidesWholeSurface(nodeToWorld, rect, color)) {
        pendingClear_.reset();
    }
    finishClear();
    cairo_save(cr_);
    setTransform(nodeToWorld);
    cairo_rectangle(cr_, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
    cairo_set_source_rgba(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

// Builds a chain of matrices from node space to the upright frame, then to the picture, then to
// the surface actually sampled. It runs from destination to source because a cairo pattern matrix
// maps user space to pattern space. The colour then decides whether the pixels are used as they
// are, as a mask, or from a tinted copy.
void Canvas::drawTexture(const AffineTransform& nodeToWorld, const TextureRegion& region, const Rect& destination,
                         const Color4B& color) {
    Texture2D* texture = region.texture;
    const Rect& source = region.source;
    if (texture == nullptr || color.a == 0 || destination.size.width <= 0 || destination.size.height <= 0 ||
        source.size.width <= 0 || source.size.height <= 0) {
        return;
    }
    // A picture wholly off the surface changes no pixel (its edge pixels lie within a pixel of it).
    const Rect onDevice = nodeToWorld.concat(worldToDevice_).apply(destination);
    if (onDevice.getMaxX() < -1 || onDevice.getMaxY() < -1 || onDevice.getMinX() > static_cast<float>(width_) + 1 ||
        onDevice.getMinY() > static_cast<float>(height_) + 1) {
        return;
    }
    finishClear();
    const double scaleU = source.size.width / destination.size.width;
    const double scaleV = source.size.height / destination.size.height;
    // Node space (y up) to the upright frame's pixels (y down).
    cairo_matrix_t nodeToFrame;
    // For source (0, 0, 100, 50) drawn at (10, 20, 100, 50) both scales are 1 and v = 70 - y, so
    // the top edge y = 70 reads row 0 and the bottom edge y = 20 reads 50. Flipped in y it is v =
    // y - 20; flipped in x, u = 110 - x.
    cairo_matrix_init(&nodeToFrame, region.flippedX ? -scaleU : scaleU, 0, 0, region.flippedY ? scaleV : -scaleV,
                      region.flippedX ? source.origin.x + source.size.width + destination.origin.x * scaleU
                                      : source.origin.x - destination.origin.x * scaleU,
                      region.flippedY ? source.origin.y - destination.origin.y * scaleV
                                      : source.origin.y + (destination.origin.y + destination.size.height) * scaleV);
    // The frame's pixels to the picture's; a rotated frame is stored a quarter turn clockwise, so the
    // upright pixel (u, v) is at (x + height - v, y + u).
    const Rect& frame = region.frameRect;
    // A rotated frame at (200, 40), 30 high when upright, with source (5, 4, 20, 10), is stored at
    // x = 200 + 30 - 4 - 10 = 216, y = 40 + 5 = 45, with width and height swapped to 10 by 20.
    const Rect stored = region.rotated ? Rect(frame.origin.x + frame.size.height - source.origin.y - source.size.height,
                                              frame.origin.y + source.origin.x, source.size.height, source.size.width)
                                       : Rect(frame.origin.x + source.origin.x, frame.origin.y + source.origin.y,
                                              source.size.width, source.size.height);
    const bool white = color.r == 255 && color.g == 255 && color.b == 255;
    // A single-colour picture differs only in alpha, so it can be tinted by painting a solid
    // colour through it, with no tinted copy made.
    const bool asMask = texture->isSingleColor() && !white;
    // Drawn from a view of just the wanted pixels, so neighbours (on the sheet, or the other slices of
    // a nine-slice picture) never bleed in through filtering.
    cairo_surface_t* view = asMask || white ? texture->regionSurface(stored) : nullptr;
    cairo_matrix_t frameToTexture;
    if (view != nullptr) {
        // The view starts at the corner of `stored`, so the frame's own origin drops out. With
        // source (5, 4, 20, 10) rotated, the upright pixel (5, 14) lands on the view's (0, 0).
        if (region.rotated) {
            cairo_matrix_init(&frameToTexture, 0, 1, -1, 0, source.origin.y + source.size.height, -source.origin.x);
        } else {
            cairo_matrix_init(&frameToTexture, 1, 0, 0, 1, -source.origin.x, -source.origin.y);
        }
    } else if (region.rotated) {
        cairo_matrix_init(&frameToTexture, 0, 1, -1, 0, frame.origin.x + frame.size.height, frame.origin.y);
    } else {
        cairo_matrix_init(&frameToTexture, 1, 0, 0, 1, frame.origin.x, frame.origin.y);
    }
    cairo_matrix_t nodeToTexture;
    // The first matrix is applied first, so the order of the arguments matters.
    cairo_matrix_multiply(&nodeToTexture, &nodeToFrame, &frameToTexture);

    cairo_save(cr_);
    setTransform(nodeToWorld);
    cairo_matrix_t deviceToTexture;
    cairo_matrix_t nodeToDevice;
    cairo_get_matrix(cr_, &nodeToDevice);
    cairo_matrix_t deviceToNode = nodeToDevice;
    const bool invertible = cairo_matrix_invert(&deviceToNode) == CAIRO_STATUS_SUCCESS;
    cairo_matrix_multiply(&deviceToTexture, &deviceToNode, &nodeToTexture);
    cairo_matrix_t textureToDevice = deviceToTexture;
    if (!invertible || cairo_matrix_invert(&textureToDevice) != CAIRO_STATUS_SUCCESS) {
        cairo_restore(cr_);
        return;
    }

    cairo_surface_t* pixels = view;
    cairo_matrix_t nodeToPixels = nodeToTexture;
    if (pixels != nullptr) {
        // the view of the wanted pixels, untinted
    } else if (asMask || white) {
        pixels = texture->surface();
    } else if (tintWholePictures_) {
        const Color3B tint(color.r, color.g, color.b);
        // The tint is packed into one number, so (255, 128, 0) becomes 0xFF8000. Alpha stays out
        // of the key because it is applied while drawing, and fades share one copy.
        const std::pair<Texture2D*, uint32_t> key{texture, (uint32_t{tint.r} << 16) | (uint32_t{tint.g} << 8) | tint.b};
        auto found = wholeTints_.find(key);
        if (found == wholeTints_.end()) {
            texture->retain();
            found =
                wholeTints_
                    .emplace(key, texture->tintedCopy(0, 0, texture->getPixelsWide(), texture->getPixelsHigh(), tint))
                    .first;
        }
        pixels = found->second;
    } else {
        // Only the frame's own pixels are tinted, with the neighbours a filtered sample can reach: a
        // device pixel's centre lies at most half a pixel outside the quad, and bilinear filtering
        // reads one texel past that.
        const double stretch = std::max(std::fabs(deviceToTexture.xx) + std::fabs(deviceToTexture.xy),
                                        std::fabs(deviceToTexture.yx) + std::fabs(deviceToTexture.yy));
        // `stretch` is how many texels one device pixel can span along either axis. A picture
        // shrunk to a third has stretch 3, giving ceil(1.5) + 2 = 4 texels of margin.
        const int margin = static_cast<int>(std::ceil(stretch / 2)) + 2;
        const Texture2D::TintedRegion tinted =
            texture->tintedRegion(stored, margin, Color3B(color.r, color.g, color.b));
        if (tinted.surface == nullptr) {
            cairo_restore(cr_);
            return;
        }
        pixels = tinted.surface;
        // The tinted surface holds just part of the picture, starting at (tinted.x, tinted.y), so
        // the mapping shifts by that corner.
        nodeToPixels.x0 -= tinted.x;
        nodeToPixels.y0 -= tinted.y;
    }
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(pixels);
    cairo_pattern_set_matrix(pattern, &nodeToPixels);
    cairo_pattern_set_filter(pattern, filterFor(textureToDevice));
    // Texels are clamped at the edge of the wanted pixels and the quad's own edges cut the drawing,
    // so filtering never spreads a picture past its place.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr_, destination.origin.x, destination.origin.y, destination.size.width, destination.size.height);
    const double alpha = color.a / 255.0;
    // Neither cairo_mask nor cairo_paint_with_alpha looks at the path, so those branches turn the
    // rectangle into a clip, which the restore at the end removes. cairo_fill takes no opacity and
    // therefore serves just the opaque case.
    if (asMask) {
        cairo_clip(cr_);
        const Color3B& ink = texture->inkColor();
        cairo_set_source_rgba(cr_, multiplyChannel(ink.r, color.r) / 255.0, multiplyChannel(ink.g, color.g) / 255.0,
                              multiplyChannel(ink.b, color.b) / 255.0, alpha);
        cairo_mask(cr_, pattern);
    } else if (color.a == 255) {
        cairo_set_source(cr_, pattern);
        cairo_fill(cr_);
    } else {
        cairo_clip(cr_);
        cairo_set_source(cr_, pattern);
        cairo_paint_with_alpha(cr_, alpha);
    }
    cairo_pattern_destroy(pattern);
    cairo_restore(cr_);
}

// Glyph y is turned over within the box: in a box 40 high, y = 30 lies 10 above the bottom edge.
// The flip to device space turns it over again, so letters stand upright. Writing the size test as
// !(size > 0) rejects NaN as well.
void Canvas::drawGlyphs(const AffineTransform& nodeToWorld, const GlyphRun& run, float boxHeight,
                        const Color4B& color) {
    if (run.face == nullptr || run.glyphs.empty() || color.a == 0 || !(run.size > 0)) {
        return;
    }
    finishClear();
    cairo_save(cr_);
    // The layout's y runs down from the top of the box.
    setTransform(AffineTransform{1, 0, 0, -1, 0, boxHeight}.concat(nodeToWorld));
    cairo_set_font_face(cr_, run.face->cairoFace());
    cairo_set_font_size(cr_, run.size);
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(run.glyphs.size());
    for (const PlacedGlyph& glyph : run.glyphs) {
        glyphs.push_back({glyph.glyph, glyph.x, glyph.y});
    }
    cairo_set_source_rgba(cr_, color.r / 255.0, color.g / 255.0, color.b / 255.0, color.a / 255.0);
    cairo_show_glyphs(cr_, glyphs.data(), static_cast<int>(glyphs.size()));
    cairo_restore(cr_);
}

void Canvas::pushClip(const AffineTransform& nodeToWorld, const Rect& rect) {
    // Like a scissor: the rectangle's bounds on the surface, in whole pixels.
    const Rect device = nodeToWorld.concat(worldToDevice_).apply(rect);
    const double left = std::round(device.getMinX());
    const double right = std::round(device.getMaxX());
    const double bottom = std::round(device.getMinY());
    const double top = std::round(device.getMaxY());
    // Left open on purpose: popClip's restore is its other half and brings back the former clip.
    cairo_save(cr_);
    cairo_identity_matrix(cr_);
    cairo_rectangle(cr_, left, bottom, std::max(0.0, right - left), std::max(0.0, top - bottom));
    cairo_clip(cr_);
    ++openClips_;
}

// Clips to a pie slice that starts straight up and opens clockwise. A sweep of 90 runs from 90
// down to 0 degrees, the upper right quarter; 360 gives the full disc. Unlike pushClip, it follows
// the node's rotation and is not rounded to whole pixels.
void Canvas::pushSectorClip(const AffineTransform& nodeToWorld, const Vec2& center, float radius, float sweepDegrees) {
    constexpr double kDegree = 3.14159265358979323846 / 180.0;
    cairo_save(cr_);
    setTransform(nodeToWorld);
    cairo_new_path(cr_);
    // Starting at the centre makes the arc call add the first straight edge; closing the path adds
    // the second.
    cairo_move_to(cr_, center.x, center.y);
    // Node space has y up, so clockwise on the screen is the negative direction.
    cairo_arc_negative(cr_, center.x, center.y, radius, 90 * kDegree, (90 - sweepDegrees) * kDegree);
    cairo_close_path(cr_);
    // Cairo stores path points already transformed, so the slice keeps its shape while the matrix
    // returns to the identity that other calls expect.
    cairo_identity_matrix(cr_);
    cairo_clip(cr_);
    ++openClips_;
}

void Canvas::popClip() {
    // A restore without a matching save would put the cairo context into a lasting error state, so
    // a surplus pop does nothing.
    if (openClips_ > 0) {
        --openClips_;
        cairo_restore(cr_);
    }
}

}  // namespace engine
