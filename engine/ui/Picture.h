#pragma once

#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

#include <array>
#include <string>

namespace engine {
class Texture2D;
}

namespace engine::ui {

// A picture a widget shows: a sprite frame or a file; an empty name means none.
struct Picture {
    std::string name;
    TextureResType type = TextureResType::LOCAL;
    bool empty() const { return name.empty(); }
    bool operator==(const Picture&) const = default;
};

// Nine-slice caps in picture pixels: left, top, right, bottom.
using CapInsets = std::array<float, 4>;

// The texture of a picture file (or of a texture added to the cache under that key); null, logged,
// when there is none.
Texture2D* loadTexture(const std::string& name);

// Makes the drawable that shows a picture: a sprite, or a nine-slice sprite when `scale9` is set.
// Null (with one log line) when the frame or file cannot be found.
Node* createPictureDrawable(const Picture& picture, bool scale9, const CapInsets& insets);
// The picture's own size (a nine-slice sprite's current size).
Size drawableSize(const Node* drawable);
// Stretches the drawable to `size`: a nine-slice sprite takes it as its size, a plain one is scaled.
void fitDrawable(Node* drawable, const Size& size, bool scale9);

}  // namespace engine::ui
