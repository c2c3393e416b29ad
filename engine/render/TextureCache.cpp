/*
 * Maps names to shared textures and holds one reference for each entry. Files are stored under
 * their full path and textures made in code under the key they were given, so lookups by name try
 * the exact key first and then the resolved path. Returned pointers carry no extra reference, so a
 * caller that keeps one must retain it before the entry is removed.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

TextureCache& TextureCache::getInstance() {
    // Never destroyed: sprites released during process exit still reach it.
    static TextureCache* cache = new TextureCache();
    return *cache;
}

std::string TextureCache::keyFor(const std::string& name) const {
    const std::string full = FileUtils::getInstance().fullPathForFilename(name);
    // A name that resolves to no file is used as it stands.
    return full.empty() ? name : full;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    const std::string key = FileUtils::getInstance().fullPathForFilename(name);
    // An empty key means the file was not found, and must not match an entry stored under an empty
    // name.
    if (auto found = textures_.find(key); !key.empty() && found != textures_.end()) {
        return found->second;
    }
    std::string problem = "not found";
    Texture2D* texture = key.empty() ? nullptr : Texture2D::createWithImageFile(key, &problem);
    if (texture == nullptr) {
        // Failures are not remembered, so the next request tries the file again and logs again.
        log("TextureCache: cannot load picture \"%s\" (%s)", name.c_str(), problem.c_str());
        return nullptr;
    }
    // The new texture is autoreleased; this reference is what keeps it alive in the map.
    texture->retain();
    textures_[key] = texture;
    return texture;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (texture == nullptr) {
        return;
    }
    // Retained before the old entry is released: when the same texture is added again under its
    // key, the release could otherwise destroy it.
    texture->retain();
    removeTextureForKey(key);
    textures_[key] = texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
    if (auto found = textures_.find(name); found != textures_.end()) {
        return found->second;
    }
    auto found = textures_.find(keyFor(name));
    return found == textures_.end() ? nullptr : found->second;
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        // Goes through the whole map, since one texture may sit under several keys. The pointer is
        // only compared after a release, not followed, unless another entry still holds a
        // reference.
        if (entry->second == texture) {
            entry->second->release();
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end()) {
        found = textures_.find(keyFor(name));
    }
    if (found != textures_.end()) {
        found->second->release();
        textures_.erase(found);
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto entry = textures_.begin(); entry != textures_.end();) {
        // A count of 1 is the cache's own reference, so nobody else has retained the picture.
        if (entry->second->getReferenceCount() == 1) {
            entry->second->release();
            entry = textures_.erase(entry);
        } else {
            ++entry;
        }
    }
}

void TextureCache::removeAllTextures() {
    for (auto& [key, texture] : textures_) {
        texture->release();
    }
    textures_.clear();
}

}  // namespace engine
