/*
 * Puts a theme's preview picture on a sprite, choosing by the theme's downloaded flag between a
 * file on the device and the app's own pictures.
 */
#include "settings/ThemePicture.h"

#include "ui/theme/ColorTheme.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"

#include <string>

void showThemePicture(engine::Sprite* sprite, const ColorTheme& theme) {
    if (sprite == nullptr || theme.image.empty()) {
        return;
    }
    if (theme.downloaded) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        // An image "a.png" gives the writable path followed by "Sarvoni/a.png".
        const std::string path = files.writablePath() + "Sarvoni/" + theme.image;
        engine::logText(" === Theme Image Path = " + path);
        if (files.isFileExist(path)) {
            if (engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(path)) {
                sprite->setTexture(texture);
            }
        }
        // Returns even when nothing was set, so a downloaded theme's image name is not looked up
        // among the built-in pictures.
        return;
    }
    engine::logText(" === Theme Image Path = " + theme.image);
    // The built-in previews are single pictures; a sheet frame of that name would do as well.
    if (engine::FileUtils::getInstance().isFileExist(theme.image)) {
        sprite->setTexture(theme.image);
    } else {
        sprite->setSpriteFrame(theme.image);
    }
}
