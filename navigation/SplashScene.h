#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
class Ref;
class Scene;
}  // namespace engine
struct LaunchRoute;

// The first screen of every start: the looping loading animation for at least a second, then the
// screen metrics corrected for the status bar, the open count, the first-run intro, and one route
// to the screen the host asked for or to the main menu.
class SplashScene : public engine::Layer {
public:
    static constexpr float kMinimumSeconds = 1.0f;
    static constexpr const char* kLayout = "0SceneAwal_loading.csb";
    static constexpr const char* kSpriteSheet = "Sarvoni5Image.plist";

    static engine::Scene* createScene();
    SplashScene();
    ~SplashScene() override;

    void onEnter() override;
    void loadTextures(engine::Ref* loaded);
    void update(float dt) override;

    bool hasRouted() const { return routed_; }
    engine::ActionTimeline* getTimeline() const { return timeline_; }

private:
    void startUp();
    void correctScreenMetrics();
    void follow(LaunchRoute& route);

    float elapsed_ = 0.0f;
    size_t preloadIndex_ = 0;
    std::vector<std::string> preloadList_;
    bool loaded_ = false;
    bool routed_ = false;
    engine::ActionTimeline* timeline_ = nullptr;
};
