/*
 * Shows a list of ayat in an animated pop-up that is built once per orientation and then reused.
 * showDialogQuran fetches the kept dialog, puts it in the caller's layer and fills ayat before
 * showDialog, because the list pulls its rows through numberOfItems and itemForIndex. The close
 * button and the back key lead to "Out", after which animationFinish empties the list, detaches
 * the dialog and calls onClose. The dialog holds plain pointers to the caller's records, so these
 * must outlive the showing.
 */
#include "reading/DialogQuran.h"

#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

DialogQuran* DialogQuran::instance = nullptr;
DialogQuran* DialogQuran::instanceLand = nullptr;

namespace {

constexpr const char* kPanel = "Panel_surat/Panel_Dialog";
constexpr int kZOrder = 100;

}  // namespace

DialogQuranItem* DialogQuranItem::create(bool landscape) {
    auto* item = new DialogQuranItem();
    item->init();
    item->build(landscape);
    return engine::autoreleased(item);
}

void DialogQuranItem::build(bool isLandscape) {
    landscape = isLandscape;
    height = 50;
    root = engine::LayoutLoader::getInstance().createNode("Nodes/NodeAyatTranslationDialog.csb");
    if (root == nullptr) return;
    addChild(root);
    // The row hangs below its position.
    root->setPosition(0, -root->getContentSize().height);
    ayahHolder = engine::seekNodeByName(root, "Node_ayat");
    translationText = engine::seekWidgetByName<engine::ui::Text>(root, "Text_translation");
    // Only the width is fixed: with height 0 the label grows with its wrapped text, and setEntity
    // reads the resulting height back.
    if (translationText != nullptr) translationText->setTextAreaSize(engine::Size(landscape ? 780 : 500, 0));
    SarvoniColors::getInstance()->setStringAndColor(root);
}

void DialogQuranItem::setEntity(NewAyat* entity) {
    // A reused row gives its old glyphs back to the pool first.
    removeFromListView();
    ayah = entity;
    if (entity == nullptr || ayahHolder == nullptr) return;
    arabicNode = ArabicAyatNode::create(landscape, landscape ? 800 : 500);
    arabicNode->setAyat(entity, true);
    arabicNode->justify(0);
    ayahHolder->addChild(arabicNode);
    const float arabicHeight = arabicNode->textHeight;
    float textHeight = 0;
    if (translationText != nullptr) {
        translationText->setString(entity->translation);
        translationText->setPosition(landscape ? 400 : 260, -arabicHeight);
        textHeight = translationText->getContentSize().height;
    }
    // The Arabic takes the top of the row and the translation starts right below it, at
    // -arabicHeight. With 120 of Arabic and 40 of translation the row becomes 120 + 40 + 10 = 170
    // high.
    height = arabicHeight + textHeight + 10;
}

// Clearing the pointer makes a second call harmless, which matters because both the list and
// setEntity may call this on the same row.
void DialogQuranItem::removeFromListView() {
    if (arabicNode == nullptr) return;
    arabicNode->remove();
    arabicNode->removeFromParent();
    arabicNode = nullptr;
}

DialogQuran* DialogQuran::getInstance(int dialogId, const std::string& title, bool landscape) {
    // A reference to the static pointer itself, so the assignment below fills the right slot. A
    // failed build leaves it null and the next call tries again.
    DialogQuran*& slot = landscape ? instanceLand : instance;
    if (slot == nullptr) {
        auto* dialog = new DialogQuran();
        if (!dialog->build(landscape)) {
            delete dialog;
            return nullptr;
        }
        slot = dialog;  // kept for the life of the program
    }
    slot->dialogId = dialogId;
    // Every caller gets its own title, not the first caller's.
    slot->setTitle(title);
    return slot;
}

// If the dialog can't be built or parent is null, nothing is shown and onClose is never called.
void DialogQuran::showDialogQuran(engine::Layer* parent, const std::string& title, std::vector<NewAyat*> ayat,
                                  std::function<void()> onClose, bool landscape) {
    DialogQuran* dialog = getInstance(0, title, landscape);
    if (dialog == nullptr || parent == nullptr) return;
    // Still in an old screen (closed without its "Out"): move it over.
    if (dialog->getParent() != nullptr) dialog->removeFromParentAndCleanup(false);
    // Stops an animation left running from the last showing; otherwise playAnimation would see it
    // playing and not start "In".
    dialog->timeline->gotoFrameAndPause(0);
    parent->addChild(dialog, kZOrder);
    dialog->ayat = std::move(ayat);
    dialog->showDialog();
    dialog->onClose = std::move(onClose);
}

void DialogQuran::purgeInstances() {
    for (DialogQuran** slot : {&instance, &instanceLand}) {
        if (*slot == nullptr) continue;
        (*slot)->ayat.clear();
        (*slot)->removeFromParentAndCleanup(true);
        (*slot)->release();
        *slot = nullptr;
    }
}

DialogQuran::~DialogQuran() { releaseDialogTimeline(timeline); }

bool DialogQuran::build(bool isLandscape) {
    if (!init()) return false;
    landscape = isLandscape;
    const std::string layout = landscape ? "Dialog_Quran_Land.csb" : "Dialog_Quran.csb";
    if (!loadDialogLayout(this, layout, root, timeline)) return false;
    timeline->setLastFrameCallFunc([this] { animationFinish(); });
    engine::Node* panel = engine::seekNodeByPath(root, kPanel);
    if (panel == nullptr) return false;
    closeButton = engine::seekWidgetByPath<engine::ui::Button>(panel, "Button_Close_Dialog");
    titleLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Dialog_Title");
    engine::Node* listPanel = engine::seekNodeByPath(panel, "Panel_List");
    // The other methods use the list and timeline without checks, so a layout that lacks a needed
    // part fails the whole build and getInstance deletes the dialog.
    if (closeButton == nullptr || titleLabel == nullptr || listPanel == nullptr) return false;
    closeButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) playAnimation(kOut);
    });
    list = ZRK_ListView::create();
    list->setClippingRegion(landscape ? engine::Rect(0, 0, 800, 414) : engine::Rect(0, 0, 520, 695));
    list->setDataSource(this);
    list->setDelegate(this);
    listPanel->addChild(list);
    setKeyboardEnabled(true);
    return true;
}

void DialogQuran::setTitle(const std::string& title) {
    if (titleLabel != nullptr) titleLabel->setString(title);
}

void DialogQuran::showDialog() {
    list->recreateListViewData();
    if (engine::Node* panel = engine::seekNodeByPath(root, kPanel)) {
        SarvoniColors::getInstance()->setStringAndColor(panel);
    }
    playAnimation(kIn);
}

// While an animation runs, only the wanted state is recorded. A close tapped during "In" therefore
// plays no "Out": when "In" ends, animationFinish finds kOut and takes the dialog down at once.
void DialogQuran::playAnimation(int state) {
    animationState = state;
    if (timeline->isPlaying()) return;
    timeline->play(state == kIn ? "In" : "Out", false);
}

void DialogQuran::animationFinish() {
    // The callback fires at the end of "In" as well, and then the dialog has to stay.
    if (animationState != kOut) return;
    // Must come before the list is rebuilt, which asks numberOfItems again and has to get 0.
    ayat.clear();
    // The rows let go of their glyphs; the ayat records are the caller's.
    list->clearAndCreateListViewData();
    // Called through a copy, as the callback may show this dialog again and so replace onClose
    // while it runs. The dialog is detached by then, and the retain keeps it alive even if the
    // callback drops the kept instances.
    std::function<void()> callback = onClose;
    retain();
    removeFromParentAndCleanup(false);
    if (callback) callback();
    release();
}

void DialogQuran::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) {
    // The kept dialog outlives its showings with the keyboard enabled, so without a parent it must
    // ignore the key.
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || getParent() == nullptr) return;
    engine::log(" == DialogQuran MASUK KEY ESCAPE");
    // The screen under the dialog must not act on the same press.
    if (event != nullptr) event->stopPropagation();
    if (!timeline->isPlaying()) playAnimation(kOut);
}

int DialogQuran::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(ayat.size()); }

ZRK_ListViewItem* DialogQuran::itemForIndex(ZRK_ListView* listView, unsigned index) {
    // With no parked row, or one of another type, the cast gives null and a new row is made.
    auto* item = dynamic_cast<DialogQuranItem*>(listView->getReuseNode());
    if (item == nullptr) item = DialogQuranItem::create(landscape);
    item->setEntity(index < ayat.size() ? ayat[index] : nullptr);
    item->index = static_cast<int>(index);
    return item;
}
