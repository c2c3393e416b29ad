#include "core/ScreenMetrics.h"

std::optional<ScreenMetrics> computeScreenMetrics(float frameWidth, float frameHeight) {
    if (frameWidth <= 0.0f || frameHeight <= 0.0f) {
        return std::nullopt;
    }
    ScreenMetrics metrics;
    metrics.adjustedSize =
        engine::Size(kDesignHeight * frameWidth / frameHeight, kDesignWidth * frameHeight / frameWidth);
    metrics.aspect = frameHeight / frameWidth;
    metrics.isTallScreen = metrics.aspect > kDesignHeight / kDesignWidth;
    return metrics;
}

engine::Size landscapeOrientedSize(float frameWidth, float frameHeight) {
    if (frameWidth <= 0.0f || frameHeight <= 0.0f) {
        return engine::Size();
    }
    return engine::Size(kDesignWidth * frameWidth / frameHeight, kDesignHeight * frameHeight / frameWidth);
}
