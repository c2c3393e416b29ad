#pragma once

#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewItem.h"
#include "ui/lists/ZRK_ListViewProtocols.h"

#include "engine/scene/Layer.h"

#include <functional>
#include <string>
#include <vector>

class ArabicAyatNode;
class NewAyat;
namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class Text;
class TextWidget;
}  // namespace ui
}  // namespace engine

// One row of the ayah list dialog: the Arabic, justified, with the translation under it.
class DialogQuranItem : public ZRK_ListViewItem {
public:
    static DialogQuranItem* create(bool landscape);

    void setEntity(NewAyat* entity);
    void removeFromListView() override;

    NewAyat* ayah = nullptr;
    engine::Node* root = nullptr;
    engine::Node* ayahHolder = nullptr;
    engine::ui::Text* translationText = nullptr;
    ArabicAyatNode* arabicNode = nullptr;
    bool landscape = false;

protected:
    DialogQuranItem() = default;
    void build(bool isLandscape);
};

// A pop-up listing ayat with their translation. One instance per orientation is kept for the
// process and reused; the title is set again on every call.
class DialogQuran : public engine::Layer, public ZRK_ListViewDelegate, public ZRK_ListViewDataSource {
public:
    enum AnimationState { kIn = 0, kOut = 1 };

    static DialogQuran* getInstance(int dialogId, const std::string& title, bool landscape);
    static void showDialogQuran(engine::Layer* parent, const std::string& title, std::vector<NewAyat*> ayat,
                                std::function<void()> onClose, bool landscape);
    // Drops both kept instances (tests and shutdown).
    static void purgeInstances();
    ~DialogQuran() override;

    void setTitle(const std::string& title);
    void showDialog();
    void playAnimation(int state);
    void animationFinish();
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView*, ZRK_ListViewItem*) override {}

    std::function<void()> onClose;
    int dialogId = 0;
    ZRK_ListView* list = nullptr;
    std::vector<NewAyat*> ayat;
    bool landscape = false;
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::TextWidget* titleLabel = nullptr;
    int animationState = kIn;

    static DialogQuran* instance;
    static DialogQuran* instanceLand;

protected:
    DialogQuran() = default;
    bool build(bool isLandscape);
};
