#pragma once

#include "engine/scene/Layer.h"

#include <string>
#include <vector>

namespace engine {
class Scene;
namespace ui {
class ImageView;
}
}  // namespace engine

// The tips screen shown before the reader: each entry shows the next of three tip pictures, and
// half a second later the registry's reading screen replaces it (without one the tips stay up).
// The scene is made once and kept.
class BacaTransScene : public engine::Layer {
public:
    static constexpr float kShowSeconds = 0.5f;

    static engine::Scene* createScene();
    // Drops the kept scene (shutdown and tests).
    static void destroyScene();

    void onEnter() override;
    void update(float dt) override;

    int tipIndex = -1;
    std::vector<std::string> tips{"tips_1.png", "tips_2.png", "tips_3.png"};
    engine::ui::ImageView* tipImage = nullptr;
    float elapsed = 0;

protected:
    BacaTransScene() = default;
    bool init() override;
};
