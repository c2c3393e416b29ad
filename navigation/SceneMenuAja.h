#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/RefContainers.h"
#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <vector>

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine
class MenuItemMy;

// The all-features grid: every feature as a tile in four scrolling columns. A tile replaces the
// grid's scene by its screen (so the screen's own close lands on the menu again), opens a page or
// asks the host for one of its screens; back pops to the menu.
class SceneMenuAja : public engine::Layer {
public:
    static constexpr const char* kLayout = "22SceneMenu2.csb";
    static constexpr float kScrollHeight = 937.0f;

    // The grid in a new scene (autoreleased), or null when its layout is missing.
    SceneMenuAja() = default;
    static engine::Scene* createScene();
    static SceneMenuAja* create();
    ~SceneMenuAja() override;

    bool init() override;
    void generateMenu();
    void buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void close();

    // The lower-left corner of tile `index` in the scroll area of that height.
    static engine::Vec2 tileOrigin(int index, float scrollHeight);

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::ScrollView* scrollView = nullptr;
    std::vector<MenuItemMy*> tiles;
    std::vector<engine::Node*> tileNodes;
    float scrollHeight = kScrollHeight;

private:
    void placeForTallScreen();

    // The badge timelines, which the tile records borrow.
    engine::RefVector<engine::Ref> badges_;
};
