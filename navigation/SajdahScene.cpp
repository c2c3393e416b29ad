/*
 * Shows the list of prostration ayahs and a button that opens the prostration prayer in a reading
 * dialog. The scene copies the positions from the Quran tables into entries, and its rows point
 * into that vector. A tap reserves the selection, fades the row and then hands over to
 * finishSelection, while doaOpen keeps the prayer dialog and the back key from interfering with
 * each other.
 */
#include "navigation/SajdahScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/AyahShareText.h"
#include "reading/DialogQuran.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <new>

std::string sajdahDoaText(int mushafType) { return ayah_text::prostrationDoaText(mushafType == 1); }

// Returns null when the layout or one of the two widgets is missing, since setEntity uses both
// unchecked. Until the row is autoreleased at the end, each failure has to delete it by hand.
SajdahList* SajdahList::create(const SajdahEntity* entity) {
    auto* row = new (std::nothrow) SajdahList();
    if (row == nullptr) {
        return nullptr;
    }
    if (!row->loadContent("list_item_ayat_sajdah.csb", "Image_3/Panel_2", "Image_3")) {
        delete row;
        return nullptr;
    }
    row->button = engine::seekWidgetByPath<engine::ui::Button>(row->content, "Image_3/Panel_2/Button_2");
    row->title = engine::seekWidgetByPath<engine::ui::TextWidget>(row->content, "Image_3/Panel_2/Panel_1/Label");
    if (row->button == nullptr || row->title == nullptr) {
        delete row;
        return nullptr;
    }
    row->setEntity(entity);
    return engine::autoreleased(row);
}

// Serves new and recycled rows alike, so it also undoes what the earlier use may have left:
// running title actions, a shifted title and a disabled button. The row keeps only the pointer, so
// the entity must outlive it.
void SajdahList::setEntity(const SajdahEntity* shown) {
    entity = shown;
    title->stopAllActions();
    title->setPositionX(30);
    title->setString(QuranTables::shared().surahName(shown->surah) + " " + i18n::getInstance()->getString("ayyah") +
                     " " + std::to_string(shown->ayah) + " ");
    button->setEnabled(true);
    playTimeline("In");
}

void SajdahList::runsAction() { playTimeline("clik"); }

engine::Scene* SajdahScene::scene() { return sceneWithScreen<SajdahScene>(); }

SajdahScene* SajdahScene::create() { return createScreen<SajdahScene>(); }

SajdahScene::~SajdahScene() {
    // Going while the dialog shows: it must not keep our records or call back into us.
    for (DialogQuran* dialog : {DialogQuran::instance, DialogQuran::instanceLand}) {
        // Both orientations are checked, and a dialog that sits under another parent is left
        // alone. The close callback captures this scene, so it must be dropped before the scene is
        // gone.
        if (dialog != nullptr && dialog->getParent() == this) {
            dialog->ayat.clear();
            dialog->onClose = nullptr;
        }
    }
}

bool SajdahScene::init() {
    if (!initScreen(kLayout, "Panel_50/Panel_2/Panel_5/Button_4", "Panel_50/Panel_2/Panel_List", kClipHeight)) {
        return false;
    }
    doaButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_50/Panel_2/Button_Tambah");
    // The screen cannot start without this button, whereas a missing heading is simply skipped.
    if (doaButton == nullptr) {
        return false;
    }
    // On a tall screen the list grows down to the bottom; the button goes down with its end.
    doaButton->setPositionY(doaButton->getPositionY() - tallExtra);
    doaButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    if (auto* heading =
            engine::seekWidgetByPath<engine::ui::TextWidget>(root, "Panel_50/Panel_2/Panel_5/BitmapFontLabel_9")) {
        heading->setString(i18n::getInstance()->getString("ayat_sajdah_title"));
    }
    // All entries are added before updateContent asks for rows. Adding more later could move the
    // vector's storage and leave the rows with dangling pointers.
    for (const AyahPosition& position : QuranTables::shared().sajdahAyahs) {
        entries.push_back({position.surah, position.ayah});
    }
    doaText = sajdahDoaText(GlobalVariables::getInstance()->mushaf_type);
    listView->updateContent();
    SarvoniColors::getInstance()->setStringAndColor(root);
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "sajdah_menu", "Ayyah Sajdah Scene");
    FirebaseUserProperties::getInstance()->updateSajdahSceneCount();
    return true;
}

int SajdahScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(entries.size()); }

ZRK_ListViewItem* SajdahScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= entries.size()) {
        return nullptr;
    }
    // A recycled row is pointed at its new entry; a fresh one is built only when the list has none
    // to offer.
    if (auto* row = dynamic_cast<SajdahList*>(list->getReuseNode())) {
        row->setEntity(&entries[index]);
        return row;
    }
    return SajdahList::create(&entries[index]);
}

void SajdahScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<SajdahList*>(item);
    // One selection at a time: a second tap during the delay would open a second reading screen.
    if (row == nullptr || row->entity == nullptr ||
        !beginSelection(row->index, row->entity->surah, row->entity->ayah)) {
        return;
    }
    // Set only after beginSelection has accepted the tap, so a refused tap cannot replace the
    // entry being opened.
    tappedEntry = row->entity;
    // The selection is completed after both fades, that is after twice kFadeSeconds.
    row->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds), engine::FadeOut::create(kFadeSeconds),
                                            engine::CallFunc::create([this] { selectedAnimFinish(); })));
}

void SajdahScene::selectedAnimFinish() { finishSelection(); }

void SajdahScene::otherButton(engine::Ref* sender) {
    if (sender == doaButton) {
        showDoa();
    }
}

// Loads the prayer anew for each opening. An empty result leaves doaOpen false, so the button can
// be tried again and the back key keeps working.
void SajdahScene::showDoa() {
    if (doaOpen) {
        return;
    }
    doaAyat = QuranGenerator::getInstance()->generateDoa("doa_sujud.res");
    if (doaAyat.empty()) {
        engine::log(" == doa_sujud.res gave no ayat");
        return;
    }
    // The empty check above makes element 0 available; its translation is replaced by the text
    // chosen in init for the mushaf type.
    doaAyat.at(0)->translation = doaText;
    // The dialog receives a separate list of pointers to the same ayahs, while doaAyat stays
    // filled until the close callback clears it.
    std::vector<NewAyat*> shown(doaAyat.begin(), doaAyat.end());
    // Raised before the dialog is shown, so a close callback that lowers it cannot be overwritten
    // afterwards.
    doaOpen = true;
    DialogQuran::showDialogQuran(
        this, i18n::getInstance()->getString("doa_sujud"), std::move(shown),
        [this] {
            doaOpen = false;
            doaAyat.clear();
        },
        false);
}

// The flag is lowered by the dialog's close callback, so leaving becomes possible again only after
// the dialog has reported that it closed.
void SajdahScene::back() {
    // The dialog takes the back key first; the screen leaves on the next press.
    if (doaOpen) {
        return;
    }
    playAnimation(kLeave);
}
