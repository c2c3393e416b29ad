#pragma once

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Scene;
namespace ui {
class Button;
class ListView;
}  // namespace ui
}  // namespace engine

// The colour-theme chooser: a row per theme of the catalogue with its preview picture, a button
// that opens the theme's page and one that makes it the current theme at once. Opening it asks for
// the maker's theme list; themes that arrive join the catalogue and show on the next visit.
class SceneColorThemeSelection : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "SceneColorThemeSelection_new.csb";
    static constexpr const char* kRowLayoutFile = "Nodes/LayerColorTheme_new.csb";
    static constexpr float kListHeight = 937;

    // Asks for the theme list at `url`; the answer goes to the stored catalogue, not to the screen.
    using ThemeListFetcher = std::function<void(const std::string& url)>;
    static void setThemeListFetcher(ThemeListFetcher fetcher);

    static engine::Scene* createScene();
    static SceneColorThemeSelection* create();

    bool init() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void createListView();
    void downloadNewContent();
    void buttonClicked(engine::Ref* sender, int touchEventType);
    void buttonPreviewClicked(engine::Ref* sender, int touchEventType);
    void buttonApplyClicked(engine::Ref* sender, int touchEventType);

    engine::Node* rootNode = nullptr;
    engine::ui::Button* buttonBack = nullptr;
    engine::ui::ListView* listView = nullptr;

private:
    SceneColorThemeSelection() = default;
    void addRow(int index);
};
