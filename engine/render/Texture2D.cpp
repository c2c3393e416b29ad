/*
 * Turns picture files or ready surfaces into textures and keeps surfaces derived from them for
 * drawing. The create functions all end in createWithSurface, whose constructor scans the pixels
 * for a single shared colour. Drawing code then asks for plain views of a rectangle or for
 * colour-multiplied copies, and both are kept in maps that the texture owns. Views share the
 * picture's memory, while tinted copies hold their own pixels, so new drawing into the surface
 * must be followed by contentChanged. Tinted copies are also dropped by last use once their total
 * size passes the budget.
 */
#include "engine/render/Texture2D.h"

#include "engine/platform/FileUtils.h"
#include "engine/render/PictureDecoder.h"
#include "engine/render/TextureTwin.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Tinted copies are of single frames, so a frame of reading rows in many colours needs a few MiB;
// past this the least recently used half goes.
constexpr size_t kTintedBudgetBytes = size_t{16} << 20;

// Packs the colour into the low 24 bits, so (255, 128, 0) gives 0xFF8000 and the cast to int in
// the tint key never turns negative.
uint32_t colorKey(const Color3B& color) { return (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b; }

}  // namespace

// The reference is used up on failure too: a refused surface is destroyed here, including the
// non-null error surfaces Cairo returns, so the caller has nothing to release either way.
Texture2D* Texture2D::createWithSurface(cairo_surface_t* surface) {
    if (surface == nullptr || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
        if (surface != nullptr) {
            cairo_surface_destroy(surface);
        }
        return nullptr;
    }
    return autoreleased(new Texture2D(surface));
}

Texture2D* Texture2D::createWithPngFile(const std::string& path) { return createWithImageFile(path); }

Texture2D* Texture2D::createWithImageFile(const std::string& path, std::string* problem) {
    // A large sheet's ready-to-draw copy, when it matches its PNG.
    if (cairo_surface_t* twin = readTextureTwin(path)) {
        // Cleared on success as well, so text from an earlier call is not taken for a failure of
        // this one.
        if (problem != nullptr) {
            problem->clear();
        }
        return createWithSurface(twin);
    }
    std::string why;
    Texture2D* texture = nullptr;
    if (const auto bytes = FileUtils::getInstance().readBytes(path)) {
        // A failed decode needs no branch of its own: a null surface comes back from
        // createWithSurface as a null texture, and the reason is already in why.
        texture = createWithSurface(picture_decoder::decode(*bytes, kMaxPictureSide, kMaxPicturePixels, why));
    } else {
        why = "missing, unreadable or over the file size cap";
    }
    if (problem != nullptr) {
        *problem = texture == nullptr ? why : "";
    }
    return texture;
}

Texture2D::Texture2D(cairo_surface_t* surface)
    : surface_(surface),
      width_(cairo_image_surface_get_width(surface)),
      height_(cairo_image_surface_get_height(surface)) {
    analyseColors();
}

Texture2D::~Texture2D() {
    // Each view holds its own reference to the picture's surface, so the pixels last until the
    // views and surface_ have all been let go.
    for (auto& [key, region] : regions_) {
        cairo_surface_destroy(region);
    }
    dropTintedRegions();
    cairo_surface_destroy(surface_);
}

cairo_surface_t* Texture2D::regionSurface(const Rect& rect) {
    // Allows for float error in computed frames: 2.0004 counts as 2, while 2.5 makes the whole
    // request fail rather than be rounded.
    const auto whole = [](float value) { return std::fabs(value - std::round(value)) < 1e-3f; };
    if (!whole(rect.origin.x) || !whole(rect.origin.y) || !whole(rect.size.width) || !whole(rect.size.height)) {
        return nullptr;
    }
    const std::array<int, 4> key{
        static_cast<int>(std::lround(rect.origin.x)), static_cast<int>(std::lround(rect.origin.y)),
        static_cast<int>(std::lround(rect.size.width)), static_cast<int>(std::lround(rect.size.height))};
    // The far edge may touch the picture's edge: in a picture 64 wide, x 60 with width 4 passes
    // and width 5 is refused.
    if (key[0] < 0 || key[1] < 0 || key[2] <= 0 || key[3] <= 0 || key[0] + key[2] > width_ ||
        key[1] + key[3] > height_) {
        return nullptr;
    }
    if (auto found = regions_.find(key); found != regions_.end()) {
        return found->second;
    }
    // No pixels are copied; the view stays owned by regions_, so a caller that wants it beyond the
    // texture's life must take its own reference.
    cairo_surface_t* region = cairo_surface_create_for_rectangle(surface_, key[0], key[1], key[2], key[3]);
    regions_[key] = region;
    return region;
}

void Texture2D::contentChanged() {
    // Tinted copies hold the old pixels and must go. The views in regions_ stay, because they look
    // into the same memory and show the new drawing.
    dropTintedRegions();
    analyseColors();
}

// Takes the first visible pixel's colour as the ink and compares the later visible ones with it,
// stopping at the first that differs. A fully transparent picture has nothing to compare, so it
// counts as single-colour with white ink.
void Texture2D::analyseColors() {
    // Finishes any drawing Cairo still has pending before the pixels are read directly.
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    bool found = false;
    bool single = true;
    uint8_t inkR = 255, inkG = 255, inkB = 255;
    for (int y = 0; y < height_ && single; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x) {
            const uint32_t pixel = row[x];
            const uint32_t alpha = pixel >> 24;
            // A transparent pixel has no colour to recover, and skipping it also keeps the
            // division by alpha below from dividing by zero.
            if (alpha == 0) {
                continue;
            }
            // Un-premultiply; edge pixels of antialiased ink round a little, so allow a small error.
            const auto channel = [alpha](uint32_t value) {
                // Adding half of alpha rounds to nearest: with alpha 128 a stored 64 gives (16320
                // + 64) / 128 = 128.
                return static_cast<uint8_t>((value * 255 + alpha / 2) / alpha);
            };
            const uint8_t r = channel((pixel >> 16) & 0xff), g = channel((pixel >> 8) & 0xff),
                          b = channel(pixel & 0xff);
            if (!found) {
                inkR = r;
                inkG = g;
                inkB = b;
                found = true;
                continue;
            }
            // The fainter the pixel, the coarser its recovered colour: at alpha 20 a stored 10
            // gives 128 and 11 gives 140, so one step of rounding already moves it by 12.
            const int tolerance = alpha >= 128 ? 2 : 24;
            if (std::abs(r - inkR) > tolerance || std::abs(g - inkG) > tolerance || std::abs(b - inkB) > tolerance) {
                single = false;
                break;
            }
        }
    }
    singleColor_ = single;
    ink_ = Color3B(inkR, inkG, inkB);
}

// The returned surface belongs to this texture. A later call may evict it and contentChanged
// destroys it, so use it at once or take a reference.
Texture2D::TintedRegion Texture2D::tintedRegion(const Rect& rect, int margin, const Color3B& color) {
    // Rounds outwards to whole pixels, with 1e-3 to absorb float error: x from 10.5 to 14.5 with
    // margin 1 covers 9 to 16, while an edge at 9.9999 counts as 10 and does not pull in another
    // column. Clamping to the picture means the copy may start less than a margin before the
    // rectangle, hence the returned left and top.
    const int left = std::max(0, static_cast<int>(std::floor(rect.getMinX() + 1e-3f)) - margin);
    const int top = std::max(0, static_cast<int>(std::floor(rect.getMinY() + 1e-3f)) - margin);
    const int right = std::min(width_, static_cast<int>(std::ceil(rect.getMaxX() - 1e-3f)) + margin);
    const int bottom = std::min(height_, static_cast<int>(std::ceil(rect.getMaxY() - 1e-3f)) + margin);
    if (left >= right || top >= bottom) {
        return {};
    }
    const std::array<int, 5> key{left, top, right - left, bottom - top, static_cast<int>(colorKey(color))};
    if (auto found = tinted_.find(key); found != tinted_.end()) {
        // Every use gets a new, higher number, so no two copies share a lastUse and the eviction
        // can order them strictly.
        found->second.lastUse = ++tintUses_;
        return {found->second.surface, left, top};
    }
    cairo_surface_t* copy = tintedCopy(left, top, right - left, bottom - top, color);
    tinted_[key] = TintedCopy{copy, ++tintUses_};
    // Counts stride times height, the same sum dropLeastUsedTints subtracts; the two must stay
    // alike or the total drifts.
    tintedBytes_ += static_cast<size_t>(cairo_image_surface_get_stride(copy)) * static_cast<size_t>(bottom - top);
    if (tintedBytes_ > kTintedBudgetBytes) {
        dropLeastUsedTints();
    }
    return {copy, left, top};
}

// Does no clamping of its own: the rectangle must lie inside the picture, which tintedRegion
// ensures before calling.
cairo_surface_t* Texture2D::tintedCopy(int left, int top, int width, int height, const Color3B& color) const {
    cairo_surface_flush(surface_);
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    const unsigned char* from = cairo_image_surface_get_data(surface_);
    unsigned char* to = cairo_image_surface_get_data(copy);
    const int fromStride = cairo_image_surface_get_stride(surface_);
    const int toStride = cairo_image_surface_get_stride(copy);
    for (int y = 0; y < height; ++y) {
        const auto* source =
            reinterpret_cast<const uint32_t*>(from + static_cast<ptrdiff_t>(top + y) * fromStride) + left;
        auto* target = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * toStride);
        for (int x = 0; x < width; ++x) {
            const uint32_t pixel = source[x];
            // Premultiplied channels times a colour stay premultiplied.
            const uint32_t r = multiplyChannel(static_cast<uint8_t>(pixel >> 16), color.r);
            const uint32_t g = multiplyChannel(static_cast<uint8_t>(pixel >> 8), color.g);
            const uint32_t b = multiplyChannel(static_cast<uint8_t>(pixel), color.b);
            // Alpha is carried over unchanged; only the colour channels are multiplied.
            target[x] = (pixel & 0xff000000u) | (r << 16) | (g << 8) | b;
        }
    }
    // The pixels were written behind Cairo's back, so it must be told before it draws from the
    // copy.
    cairo_surface_mark_dirty(copy);
    return copy;
}

void Texture2D::dropLeastUsedTints() {
    // Keeps the more recently used half; the copy just made is the newest, so it stays.
    std::vector<uint64_t> uses;
    uses.reserve(tinted_.size());
    for (const auto& [key, copy] : tinted_) {
        uses.push_back(copy.lastUse);
    }
    const auto middle = uses.begin() + static_cast<ptrdiff_t>(uses.size() / 2);
    // Only the middle value is needed, so a full sort is avoided. With uses 3, 5, 8, 9 and 12 the
    // middle is 8, and the copies last used at 3 and 5 go. A lone copy is its own middle and
    // stays, even when it exceeds the budget by itself.
    std::nth_element(uses.begin(), middle, uses.end());
    const uint64_t oldestKept = *middle;
    for (auto entry = tinted_.begin(); entry != tinted_.end();) {
        if (entry->second.lastUse < oldestKept) {
            tintedBytes_ -= static_cast<size_t>(cairo_image_surface_get_stride(entry->second.surface)) *
                            static_cast<size_t>(cairo_image_surface_get_height(entry->second.surface));
            cairo_surface_destroy(entry->second.surface);
            entry = tinted_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void Texture2D::dropTintedRegions() {
    for (auto& [key, copy] : tinted_) {
        cairo_surface_destroy(copy.surface);
    }
    tinted_.clear();
    tintedBytes_ = 0;
}

}  // namespace engine
