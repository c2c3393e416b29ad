#pragma once

#include "ui/lists/ZRK_ListViewItem.h"
#include "ui/lists/ZRK_ListViewProtocols.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/input/Event.h"

namespace engine {
class LayerColor;
class Scene;
class Sprite;
namespace ui {
class Button;
}
}  // namespace engine
class ColorScene;
class ZRK_ListView;

// One row of the older chooser: the theme's preview with its apply and preview buttons.
class ColorList : public ZRK_ListViewItem {
public:
    static constexpr const char* kLayoutFile = "Nodes/LayerColorTheme.csb";
    static constexpr int kApplyTag = 0;
    static constexpr int kPreviewTag = 1;

    // Null when the row layout is missing.
    static ColorList* create(ColorScene* scene);
    // Shows the theme of that catalogue index.
    void setEntity(int index);
    void invalidate() override {}

    int themeIndex = -1;
    engine::Node* root = nullptr;
    engine::Sprite* picture = nullptr;
    engine::ui::Button* applyButton = nullptr;
    engine::ui::Button* previewButton = nullptr;

private:
    ColorList() = default;
    bool build(ColorScene* scene);
};

// The older colour-theme chooser, built in code around a plain list; nothing in the app opens it.
// A choice here holds for this run only.
class ColorScene : public ZRK_ParentLayer,
                   public ZRK_ListViewDelegate,
                   public ZRK_ListViewDataSource,
                   public ZRK_ClickSpriteDelegate {
public:
    static engine::Scene* scene();
    static ColorScene* create();

    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;
    void clickSpriteClicked(ZRK_ClickSprite* sprite) override;
    void buttonClicked(engine::Ref* sender, int touchEventType);

    // The catalogue index of the theme at a row position: the catalogue is walked by its keys, since
    // downloaded themes are numbered after the largest built-in one. -1 past the end.
    static int themeIndexAtRow(unsigned row);

    engine::LayerColor* background = nullptr;
    engine::Sprite* header = nullptr;
    ZRK_ClickSprite* backSprite = nullptr;
    ZRK_ListView* listView = nullptr;

private:
    ColorScene() = default;
    // Makes the theme current for this run and recolours the screen; false when it names none.
    bool useTheme(int index);
    void leave();
    bool leaving_ = false;
};
