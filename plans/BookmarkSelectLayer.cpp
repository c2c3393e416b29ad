/*
 * Shows the dialog that files one ayah under bookmark groups, with a check box and a note for each
 * group and a text panel for editing a note or adding a group. rows_ holds the groups' data and
 * rowNodes their widgets, matched by index. Ticks stay in the check boxes and notes in rows_ until
 * Save merges them into stored_ and writes it to the store. Four animation states drive the dialog
 * (0 in, 1 out, 2 text panel in, 3 text panel out): playAnimation starts one and animationFinish
 * does what must wait for its end. Buttons and the back key are ignored while one runs.
 */
#include "plans/BookmarkSelectLayer.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "plans/BookmarkNotes.h"
#include "qurandata/TextModel.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

#include <memory>
#include <new>

namespace {

constexpr const char* kPortraitLayout = "Nodes/LayerBookmarkChoose.csb";
constexpr const char* kLandscapeLayout = "Nodes/LayerBookmarkChoose_Land.csb";
constexpr const char* kRowLayout = "Nodes/list_item_Bookmark.csb";
constexpr int kCheckBoxTag = 0;
constexpr int kEditButtonTag = 1;
constexpr float kEditBoxFontSize = 25;
constexpr ColorThemeIndex kBoxColour = static_cast<ColorThemeIndex>(15);
constexpr ColorThemeIndex kMarkColour = static_cast<ColorThemeIndex>(16);

std::string text(const char* key) { return i18n::getInstance()->getString(key); }

template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return engine::seekWidgetByPath<T>(root, path);
}

}  // namespace

// Returns null without a parent or an ayah, or when the layout cannot be set up. Otherwise the
// dialog is already a child of the parent and its opening animation has been started.
BookmarkSelectLayer* BookmarkSelectLayer::openBookmarkLayer(engine::Layer* parent, std::function<void()> onClose,
                                                            NewAyat* ayah) {
    if (parent == nullptr || ayah == nullptr) {
        return nullptr;
    }
    // The ayah's numbers are copied, so the dialog does not depend on the caller's object
    // afterwards.
    auto* dialog = new (std::nothrow) BookmarkSelectLayer(parent, AyahPosition{ayah->surah, ayah->ayah});
    if (dialog == nullptr) {
        return nullptr;
    }
    if (!dialog->init()) {
        // Not autoreleased yet, so it is deleted directly; the destructor copes with a timeline
        // that was never created.
        delete dialog;
        return nullptr;
    }
    engine::autoreleased(dialog);
    parent->addChild(dialog, kZOrder);
    const GlobalVariables* state = GlobalVariables::getInstance();
    if (state->isTallScreen && !state->isScreenLandScape) {
        dialog->setAnchorPoint(engine::Vec2(0, 0));
        // Moves the dialog up by the height beyond 1024: at an adjusted height of 1280 that is
        // 256.
        dialog->setPosition(0, state->adjustedSize.height - 1024);
    }
    // Kept until the closing animation has ended, when animationFinish calls it.
    dialog->onClose_ = std::move(onClose);
    dialog->setVisible(true);
    dialog->playAnimation(0);
    return dialog;
}

void BookmarkSelectLayer::registerOpener(ScreenRegistry& registry) {
    registry.setBookmarkLayerOpener([](engine::Layer* parent, std::function<void()> onClose, NewAyat* ayah) {
        openBookmarkLayer(parent, std::move(onClose), ayah);
    });
}

// Gives back the reference that init takes on the timeline.
BookmarkSelectLayer::~BookmarkSelectLayer() { engine::safeRelease(timeline); }

bool BookmarkSelectLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const char* layout = GlobalVariables::getInstance()->isScreenLandScape ? kLandscapeLayout : kPortraitLayout;
    auto& loader = engine::LayoutLoader::getInstance();
    root = loader.createNode(layout);
    timeline = loader.createTimeline(layout);
    if (root == nullptr || timeline == nullptr) {
        return false;
    }
    addChild(root, kLayoutZOrder);
    // The dialog's own reference, so the pointer stays valid whatever happens to the running
    // action.
    timeline->retain();
    root->runAction(timeline);
    timeline->setLastFrameCallFunc([this] { animationFinish(); });
    // Runs before generateGroup, which needs groupList.
    if (!bindLayout()) {
        return false;
    }
    // The dialog works on this copy of the list; closing without Save leaves the store untouched.
    stored_ = bookmarks::adopt(GlobalVariables::getInstance()->loadBookmark());
    SarvoniColors::getInstance()->setStringAndColor(root);
    generateGroup();
    return true;
}

bool BookmarkSelectLayer::bindLayout() {
    closeButton = find<engine::ui::Button>(root, "Image_1/Image_Header/Button_Close_Dialog");
    saveButton = find<engine::ui::Button>(root, "Image_1/Button_Save");
    addButton = find<engine::ui::Button>(root, "Image_1/Button_Tambah");
    groupList = find<engine::ui::ListView>(root, "Image_1/ListView_1");
    confirmButton = find<engine::ui::Button>(root, "Image_NewGroup/Button_Tambah");
    panelCloseButton = find<engine::ui::Button>(root, "Image_NewGroup/Image_Header/Button_Close_Dialog");
    panelTitle = find<engine::ui::TextWidget>(root, "Image_NewGroup/Image_Header/Dialog_Title");
    auto* message = find<engine::ui::TextWidget>(root, "Image_1/label_message");
    engine::Node* textPanel = find<engine::Node>(root, "Image_NewGroup");
    // Optional, unlike the other parts: it is left out of the check below and tested before each
    // use.
    textPanelDim_ = find<engine::Node>(root, "Image_NewGroup/Panel_dim");
    if (closeButton == nullptr || saveButton == nullptr || addButton == nullptr || groupList == nullptr ||
        confirmButton == nullptr || panelCloseButton == nullptr || panelTitle == nullptr || message == nullptr ||
        textPanel == nullptr) {
        return false;
    }
    // The buttons share one callback, which tells them apart by their address.
    for (engine::ui::Button* button : {closeButton, saveButton, addButton, confirmButton, panelCloseButton}) {
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
    message->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);

    editBox = engine::ui::EditBox::create(engine::Size(510, 255), "button_pilih_surat.png",
                                          engine::ui::TextureResType::PLIST);
    if (editBox == nullptr) {
        return false;
    }
    const std::string& font = GlobalVariables::getInstance()->arabicTtfFont;
    editBox->setAnchorPoint(engine::Vec2(0, 1));
    editBox->setPosition(engine::Vec2(5, 335));
    editBox->setFont(font, kEditBoxFontSize);
    editBox->setPlaceholderFont(font, kEditBoxFontSize);
    editBox->setFontColor(engine::Color3B::BLACK);
    editBox->setPlaceholderFontColor(engine::Color3B::GRAY);
    // Notes and group names are typed into the same box, so the limit holds for both.
    editBox->setMaxLength(kMaxNoteCharacters);
    editBox->setDelegate(this);
    // The box stands out from the panel as the other text boxes do.
    editBox->setColor(SarvoniColors::getInstance()->getColor(ColorBackground));
    textPanel->addChild(editBox);
    return true;
}

// Derives the rows from stored_ and this ayah. The list and rowNodes are emptied together, as
// leftovers in rowNodes would shift the indexes against rows_.
void BookmarkSelectLayer::generateGroup() {
    rows_ = bookmark_filing::groupRows(stored_, ayah_);
    groupList->removeAllItems();
    rowNodes.clear();
    for (size_t i = 0; i < rows_.size(); ++i) {
        showRow(i);
    }
    // One layout request after the loop serves the whole list.
    groupList->requestDoLayout();
}

// Loads the row layout, takes "Button_1" out of it and returns that node autoreleased, or null if
// a part is missing. The rest of the loaded file is not used.
engine::Node* BookmarkSelectLayer::buildRow(const bookmark_filing::GroupRow& row) {
    engine::Node* file = engine::LayoutLoader::getInstance().createNode(kRowLayout);
    // A file that fails to load passes null down this chain, so one check and one log line cover
    // both cases.
    engine::Node* node = file != nullptr ? engine::seekNodeByPath(file, "Button_1") : nullptr;
    auto* checkBox = node != nullptr ? find<engine::ui::CheckBox>(node, "CheckBox_1") : nullptr;
    auto* edit = node != nullptr ? find<engine::ui::Button>(node, "Button_Edit") : nullptr;
    auto* label = node != nullptr ? find<engine::ui::TextWidget>(node, "Label") : nullptr;
    if (checkBox == nullptr || edit == nullptr || label == nullptr) {
        engine::log("BookmarkSelectLayer: %s lacks a row part", kRowLayout);
        return nullptr;
    }
    checkBox->setSelected(row.ticked);
    checkBox->setTag(kCheckBoxTag);
    edit->setTag(kEditButtonTag);
    edit->setName(row.group);
    edit->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    label->setString(bookmarks::groupLabel(row.group));
    // removeFromParent gives up the file's hold on the node, which might be the last one. This
    // reference bridges the gap until autoreleased takes it over at the end.
    node->retain();
    node->removeFromParent();
    // Lets checkBoxOf reach the box from the row node without another search by path.
    node->setUserObject(checkBox);
    SarvoniColors& colours = *SarvoniColors::getInstance();
    colours.setStringAndColor(node);
    // Cascading is switched off so that the box and the mark can have colours of their own, set
    // below.
    checkBox->setCascadeColorEnabled(false);
    for (engine::Node* box : {checkBox->getRendererBackground(), checkBox->getRendererBackgroundSelected()}) {
        if (box != nullptr) {
            box->setColor(colours.getColor(kBoxColour));
        }
    }
    if (engine::Node* mark = checkBox->getRendererFrontCross()) {
        mark->setColor(colours.getColor(kMarkColour));
    }
    return engine::autoreleased(node);
}

void BookmarkSelectLayer::showRow(size_t index) {
    engine::Node* node = buildRow(rows_[index]);
    if (node == nullptr) {
        return;
    }
    node->setTag(static_cast<int>(index));
    // Appended in the order of rows_, so that one index finds a row's data and its node.
    rowNodes.push_back(node);
    groupList->pushBackCustomItem(node);
}

// Gives null for an index without a node, which callers take as nothing to read or tick.
engine::ui::CheckBox* BookmarkSelectLayer::checkBoxOf(size_t index) const {
    return index < rowNodes.size() ? dynamic_cast<engine::ui::CheckBox*>(rowNodes[index]->getUserObject()) : nullptr;
}

// Returns a copy of rows_ with the ticks as they are on screen now. A tap changes just the check
// box, so the ticks in rows_ can be out of date; a row without a box keeps the tick it has there.
std::vector<bookmark_filing::GroupRow> BookmarkSelectLayer::currentRows() const {
    std::vector<bookmark_filing::GroupRow> rows = rows_;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (engine::ui::CheckBox* box = checkBoxOf(i)) {
            rows[i].ticked = box->isSelected();
        }
    }
    return rows;
}

void BookmarkSelectLayer::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Also stops a second tap on Save from filing the ayah again while the dialog is closing.
    if (type != engine::ui::Widget::TouchEventType::ENDED || timeline->isPlaying()) {
        return;
    }
    if (sender == saveButton) {
        saveBookmark();
    } else if (sender == addButton) {
        showTextInput(nullptr);
    } else if (sender == closeButton) {
        playAnimation(1);
    } else if (sender == confirmButton) {
        // showTextInput left the row's index here when a note is being edited, and -1 when a group
        // is being added.
        if (editedRow >= 0 && static_cast<size_t>(editedRow) < rows_.size()) {
            // Changes the row's data alone; the note is lost if the dialog is then closed without
            // Save.
            rows_[static_cast<size_t>(editedRow)].note = bookmark_notes::forStore(editBox->getText());
        } else {
            addGroup(editBox->getText());
        }
        editBox->closeKeyboard();
        playAnimation(3);
    } else if (sender == panelCloseButton) {
        // Closing the panel this way drops the typed text, since rows_ is not touched.
        editBox->closeKeyboard();
        playAnimation(3);
    } else if (auto* edit = dynamic_cast<engine::Node*>(sender)) {
        // The named buttons are handled above, so a remaining sender is taken for a row's edit
        // button.
        showTextInput(edit);
    }
}

// Prepares the shared text panel for one of its two uses and slides it in. A row's edit button
// opens that row's note; null, or a button that belongs to no row, opens the form for a new group.
void BookmarkSelectLayer::showTextInput(engine::Node* editButton) {
    editedRow = -1;
    if (editButton != nullptr) {
        for (size_t i = 0; i < rowNodes.size(); ++i) {
            // Works because the edit button is a direct child of the row node; nested deeper in
            // the layout, it would no longer match.
            if (editButton->getParent() == rowNodes[i]) {
                editedRow = static_cast<int>(i);
            }
        }
    }
    if (editedRow >= 0) {
        // A note keeps its lines: the return key starts a new one.
        editBox->setInputMode(engine::ui::EditBox::InputMode::ANY);
        editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DEFAULT);
        // A stored "a::b" appears here as two lines, and forStore turns it back on confirming.
        editBox->setText(bookmark_notes::forDisplay(rows_[static_cast<size_t>(editedRow)].note));
        panelTitle->setString(text("input_note"));
        editBox->setPlaceHolder(text("input_note"));
    } else {
        editBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
        editBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
        editBox->setText("");
        panelTitle->setString(text("add_group"));
        editBox->setPlaceHolder(text("input_group_name"));
    }
    playAnimation(2);
}

void BookmarkSelectLayer::addGroup(const std::string& typed) {
    // The returned index alone does not tell a new group from an existing one, so the sizes before
    // and after are compared.
    const size_t before = rows_.size();
    const int row = bookmark_filing::addGroup(rows_, typed);
    // A negative result means there is no row to show or tick.
    if (row < 0) {
        return;
    }
    if (rows_.size() == before) {
        // A group that is there already: its row is ticked, no second row.
        if (engine::ui::CheckBox* box = checkBoxOf(static_cast<size_t>(row))) {
            box->setSelected(true);
        }
        return;
    }
    // The mark is hidden on the earlier rows first, so that it ends up on the newest group alone.
    for (engine::Node* node : rowNodes) {
        if (engine::Node* mark = engine::seekNodeByPath(node, "Image_1")) {
            mark->setVisible(false);
        }
    }
    showRow(static_cast<size_t>(row));
    // showRow has just appended the new node, so it is the last one.
    if (engine::Node* mark = engine::seekNodeByPath(rowNodes.back(), "Image_1")) {
        mark->setVisible(true);
    }
    groupList->requestDoLayout();
}

void BookmarkSelectLayer::saveBookmark() {
    // Takes the ticks from the check boxes through currentRows; rows_ alone would miss what was
    // tapped since the rows were built.
    bookmark_filing::reconcile(stored_, ayah_, currentRows(), Functions::getTimeInString());
    GlobalVariables::getInstance()->saveBookmark(stored_.items());
    // Started after saving, so the store is up to date when onClose_ runs at the end of this
    // animation.
    playAnimation(1);
}

void BookmarkSelectLayer::playAnimation(int state) {
    animationState = state;
    if (timeline->isPlaying()) {
        return;
    }
    static constexpr const char* kAnimations[] = {"anim_in", "anim_out", "add_in", "add_out"};
    // The state is the index into the names: 2 plays "add_in". A state outside 0 to 3 plays
    // nothing.
    if (state >= 0 && state < 4) {
        // The dimming appears before the text panel slides in and goes when "add_out" has ended,
        // so it covers both slides.
        if (state == 2 && textPanelDim_ != nullptr) {
            textPanelDim_->setVisible(true);
        }
        timeline->play(kAnimations[state], false);
    }
}

void BookmarkSelectLayer::animationFinish() {
    timeline->pause();
    switch (animationState) {
        case 0:
            textPanelOpen = false;
            // Keys are listened to from the end of the opening to the end of the closing
            // animation.
            setKeyboardEnabled(true);
            break;
        case 1: {
            setKeyboardEnabled(false);
            // The callback may be empty, and calling an empty std::function would throw.
            if (onClose_) {
                onClose_();
            }
            // Removed a frame later: this runs inside the dialog's own timeline.
            retain();
            // Ties the reference taken above to the scheduled function: when its last copy is
            // destroyed, the deleter releases the dialog. That balances the retain even if the
            // function never gets to run.
            std::shared_ptr<BookmarkSelectLayer> self(this, [](BookmarkSelectLayer* layer) { layer->release(); });
            // The timer belongs to the parent, so removing the dialog does not interfere with the
            // timer that is doing it.
            parent_->scheduleOnce([self](float) { self->removeFromParent(); }, 0, "closeBookmarkLayer");
            break;
        }
        case 2:
            textPanelOpen = true;
            // Opened once the panel is in place, not during the slide.
            editBox->openKeyboard();
            break;
        case 3:
            textPanelOpen = false;
            if (textPanelDim_ != nullptr) {
                textPanelDim_->setVisible(false);
            }
            break;
        default:
            break;
    }
}

// The back key steps out one level at a time: from the text panel to the group list, then out of
// the dialog. Neither step saves anything.
void BookmarkSelectLayer::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || timeline->isPlaying()) {
        return;
    }
    if (textPanelOpen) {
        editBox->closeKeyboard();
    }
    // textPanelOpen still has its old value here, as it changes in animationFinish, when the slide
    // is over.
    playAnimation(textPanelOpen ? 3 : 1);
}

// Return does nothing by itself: typed text is taken when the confirm button is tapped.
void BookmarkSelectLayer::editBoxReturn(engine::ui::EditBox* /*editBox*/) {}
