#pragma once

#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewProtocols.h"

#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class TextWidget;
}  // namespace ui
}  // namespace engine

class DialogListView;

class DialogListViewDelegate {
public:
    virtual ~DialogListViewDelegate() = default;
    virtual void dialogListViewShowed(DialogListView* /*picker*/) {}
    virtual void dialogListViewClosed(DialogListView* /*picker*/) {}
    virtual void dialogListViewItemChoosed(DialogListView* picker, int index) = 0;
};

// The popup that picks one row of a list of texts. One picker per orientation is built on first
// use and reused; screens open it through DialogUtils.
class DialogListView : public engine::Layer, public ZRK_ListViewDelegate, public ZRK_ListViewDataSource {
public:
    static constexpr float kChoiceDelay = 0.35f;
    static constexpr int kChoiceActionTag = 0x4c56;
    static constexpr int kStateShowing = 0;
    static constexpr int kStateLeaving = 1;

    static DialogListView* getInstance(int dialogId, bool landscape);
    // Tests: drop both cached pickers.
    static void purgeInstances();

    ~DialogListView() override;
    void onExit() override;

    void showMore(bool on);
    void showDialog();
    void playAnimation(int newState);
    void animationFinish();
    void selectFinish();
    // Readies a cached picker for a new list: no running animation, no pending choice.
    void resetForReuse();
    void setTitle(const std::string& title);

    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    bool showMoreOn = false;
    bool landscape = false;
    int dialogId = 0;
    ZRK_ListView* listView = nullptr;
    int startIndex = 0;
    std::vector<DialogListViewEntity*> entries;
    DialogListViewDelegate* delegate = nullptr;
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* moreButton = nullptr;
    engine::ui::TextWidget* titleText = nullptr;
    int state = kStateShowing;
    std::function<void()> onMore;

    static DialogListView* instance;
    static DialogListView* instanceLand;

private:
    DialogListView() = default;
    bool build(int id, bool isLandscape);
};
