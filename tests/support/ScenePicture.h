#pragma once

#include "engine/render/Canvas.h"
#include "engine/scene/Node.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testsupport {

// Draws `root` on a black canvas of the given size; with SARVONI_TEST_PICTURES set, the picture is
// kept in that folder as NAME.png.
inline void drawPicture(engine::Canvas& canvas, engine::Node* root, int width, int height, const std::string& name) {
    canvas.resize(width, height);
    canvas.clear(engine::Color4B(0, 0, 0, 255));
    canvas.drawTree(root);
    if (const char* folder = std::getenv("SARVONI_TEST_PICTURES")) {
        canvas.savePng((std::filesystem::path(folder) / (name + ".png")).string());
    }
}

// Every second pixel of the box (lower left, design points) that differs clearly from the box's
// first pixel: text or pictures drawn over a plain background.
inline int inkedPixels(const engine::Canvas& canvas, int x0, int y0, int x1, int y1) {
    const engine::Color4B base = canvas.pixel(x0, y0);
    int count = 0;
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            const engine::Color4B p = canvas.pixel(x, y);
            count += std::abs(p.r - base.r) + std::abs(p.g - base.g) + std::abs(p.b - base.b) > 40 ? 1 : 0;
        }
    }
    return count;
}

}  // namespace testsupport
