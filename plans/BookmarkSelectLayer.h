#pragma once

#include "plans/BookmarkFiling.h"

#include "engine/base/Ref.h"
#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

class NewAyat;
class ScreenRegistry;

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class CheckBox;
class ListView;
class TextWidget;
}  // namespace ui
}  // namespace engine

// The dialog that files one ayah into bookmark groups: a row per group with its tick and note,
// new groups, and a save that brings the stored bookmarks of the ayah in line with the ticks.
// States: 0 "anim_in", 1 "anim_out" (then it goes), 2 "add_in" and 3 "add_out" (the text panel
// for a note or a new group's name). Nothing is stored unless it is saved.
class BookmarkSelectLayer : public engine::Layer, public engine::ui::EditBoxDelegate {
public:
    static constexpr int kZOrder = 999;
    static constexpr int kLayoutZOrder = 9;
    static constexpr int kMaxNoteCharacters = 200;

    // Opens the dialog for the ayah over `parent`; `onClose` runs once it has closed.
    static BookmarkSelectLayer* openBookmarkLayer(engine::Layer* parent, std::function<void()> onClose, NewAyat* ayah);
    // Makes the registry's bookmark-dialog opener this dialog.
    static void registerOpener(ScreenRegistry& registry);

    ~BookmarkSelectLayer() override;

    void generateGroup();
    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // A row's edit button edits that row's note; null types a new group's name.
    void showTextInput(engine::Node* editButton);
    void addGroup(const std::string& typed);
    void saveBookmark();
    void playAnimation(int state);
    void animationFinish();
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void editBoxReturn(engine::ui::EditBox* editBox) override;

    // The rows' state as the screen shows it (ticks read from the check boxes).
    std::vector<bookmark_filing::GroupRow> currentRows() const;

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::ListView* groupList = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* saveButton = nullptr;
    engine::ui::Button* addButton = nullptr;
    engine::ui::Button* confirmButton = nullptr;
    engine::ui::Button* panelCloseButton = nullptr;
    engine::ui::TextWidget* panelTitle = nullptr;
    engine::ui::EditBox* editBox = nullptr;
    // One node per row, in the rows' order.
    std::vector<engine::Node*> rowNodes;
    int editedRow = -1;
    int animationState = 0;
    bool textPanelOpen = false;

private:
    BookmarkSelectLayer(engine::Layer* parent, AyahPosition ayah) : parent_(parent), ayah_(ayah) {}
    bool init() override;
    bool bindLayout();
    engine::Node* buildRow(const bookmark_filing::GroupRow& row);
    void showRow(size_t index);
    engine::ui::CheckBox* checkBoxOf(size_t index) const;

    engine::Layer* parent_;
    engine::Node* textPanelDim_ = nullptr;
    AyahPosition ayah_;
    bookmarks::Bookmarks stored_;
    std::vector<bookmark_filing::GroupRow> rows_;
    std::function<void()> onClose_;
};
