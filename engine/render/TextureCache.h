#pragma once

#include "engine/render/Texture2D.h"

#include <map>
#include <string>

namespace engine {

// Pictures loaded from files, shared by every sprite that shows them. Keys are full paths, so a
// picture asked for by two relative names is loaded once.
class TextureCache {
public:
    static TextureCache& getInstance();

    // The picture for a file found through the search paths; null (and one log line) when the file is
    // missing, not a PNG or JPEG, damaged or too large.
    Texture2D* addImage(const std::string& name);
    // Keeps a picture made in code under a key of the caller's choosing.
    void addTexture(const std::string& key, Texture2D* texture);
    Texture2D* getTextureForKey(const std::string& name) const;

    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& name);
    // Drops pictures no sprite holds any more.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t size() const { return textures_.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& name) const;

    std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
