#pragma once

class ColorTheme;
namespace engine {
class Sprite;
}

// Shows a theme's preview on a sprite: a downloaded theme's file from "Sarvoni/" of the writable
// path (one that is missing or does not load leaves the sprite's picture), a built-in one by its
// frame or file name.
void showThemePicture(engine::Sprite* sprite, const ColorTheme& theme);
