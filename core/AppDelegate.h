#pragma once

#include "engine/platform/Application.h"

// The library's application delegate: sets up the view and the screen metrics at launch, runs the
// launch scene, and follows the host through background, foreground and screen-size changes.
class AppDelegate : public engine::Application {
public:
    AppDelegate() = default;
    ~AppDelegate() override = default;

protected:
    void setUpGlContext() override;
    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    void onScreenSizeChanged(int width, int height) override;

private:
    void applyDesignResolution();
    void runNavigationBarTest(float frameWidth, float frameHeight);
    void rebuildAfterRecreate();
};
