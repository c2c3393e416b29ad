#pragma once

#include "ui/lists/ZRK_ListView.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
}
}  // namespace engine

// A screen of the shared layout "16makhraj.csb": the header with back and title over one list. It
// enters with "animation0" whenever it becomes the running screen and leaves with "animation1";
// back (the button or the key) acts only while no animation plays.
class TitledListScreen : public engine::Layer, protected ZRK_ListViewDelegate, protected ZRK_ListViewDataSource {
public:
    enum AnimationState : int { kEntering = 0, kLeaving = 1 };

    ~TitledListScreen() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, int touchEventType);
    void playAnimation(int state);
    void animationFinish();
    void backFinish();

    ZRK_ListView* listView = nullptr;
    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    int animationState = kEntering;

protected:
    TitledListScreen() = default;

    // Loads the layout, binds back, writes the title of `titleKey` and adds the list (this screen
    // its delegate and data source). False when the layout lacks a node: the screen then shows
    // nothing but still goes back.
    bool buildScreen(const std::string& titleKey);
};
