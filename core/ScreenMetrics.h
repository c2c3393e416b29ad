#pragma once

#include "engine/base/Geometry.h"

#include <optional>

// The design area is 614 x 1024 points in portrait (1024 x 614 in landscape).
inline constexpr float kDesignWidth = 614.0f;
inline constexpr float kDesignHeight = 1024.0f;

struct ScreenMetrics {
    // The design size stretched to the frame's aspect: its height is the visible height when the
    // width is fixed at 614, its width the visible width when the height is fixed at 1024.
    engine::Size adjustedSize;
    // Taller than 1024/614, strictly.
    bool isTallScreen = false;
    // Frame height / frame width.
    float aspect = 0.0f;
};

// Nothing for a frame of zero or negative width or height (a view not sized yet).
std::optional<ScreenMetrics> computeScreenMetrics(float frameWidth, float frameHeight);

// The oriented size in landscape: 614 x W / H by 1024 x H / W.
engine::Size landscapeOrientedSize(float frameWidth, float frameHeight);
