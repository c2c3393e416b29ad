/*
 * Runs the panel where the user picks a range of ayat and a repeat setting for recitation.
 * openAudioPlayer builds the layer, adds it to the parent and plays the opening animation. Button
 * taps meet in buttonClicked, which opens a surah picker or the ayah dialog; their answers come
 * back through dialogListViewItemChoosed and callbackJumpAyatJuz, which change the range and
 * redraw the labels. close and play both run the closing animation, then give the keyboard back to
 * the parent, tell the delegate and have the layer removed. The parent must therefore outlive the
 * panel.
 */
#include "reading/LayerAudioPlayer.h"

#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "qurandata/QuranEntities.h"
#include "reading/AudioPlayerDelegate.h"
#include "reading/SurahPickerRows.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"
#include "ui/widgets/TimelineOnce.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <new>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

void setLabel(engine::ui::Button* button, const std::string& text) {
    if (button == nullptr) return;
    if (auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(button, "Label_1")) label->setString(text);
}

}  // namespace

// Returns null when parent is null or the layout can't be used. A failed layer is deleted
// directly, which is allowed only because it has not yet been autoreleased or added; after that
// the parent owns it.
LayerAudioPlayer* LayerAudioPlayer::openAudioPlayer(engine::Layer* parent, AudioPlayerDelegate* delegate, int fromSurah,
                                                    int fromAyah, int toSurah, int toAyah, bool landscape) {
    if (parent == nullptr) return nullptr;
    auto* layer = new (std::nothrow) LayerAudioPlayer();
    if (layer == nullptr) return nullptr;
    if (!layer->build(parent, delegate, fromSurah, fromAyah, toSurah, toAyah, landscape)) {
        delete layer;
        return nullptr;
    }
    engine::autoreleased(layer);
    parent->addChild(layer, kZOrder, kChildName);
    layer->open();
    return layer;
}

// surahRows holds one reference to each row. toSurahRows only borrows pointers to the same rows,
// so releasing those too would free them twice.
LayerAudioPlayer::~LayerAudioPlayer() {
    for (DialogListViewEntity* row : surahRows)
        row->release();
}

// Surah numbers count from 1 and the vector from 0, so surah 2 is entry 1. This relies on
// surahEntities being in surah order; a number outside it gives null.
SurahEntity* LayerAudioPlayer::surahAt(int surah) const {
    if (surah < 1 || surah > static_cast<int>(surahEntities.size())) return nullptr;
    return surahEntities[static_cast<size_t>(surah - 1)];
}

bool LayerAudioPlayer::build(engine::Layer* parent, AudioPlayerDelegate* listener, int surahFrom, int ayahFrom,
                             int surahTo, int ayahTo, bool landscape) {
    if (!engine::Layer::init()) return false;
    parentLayer = parent;
    delegate = listener;
    isLandscape = landscape;
    layoutName = landscape ? kLayoutLandscape : kLayoutPortrait;
    root = engine::LayoutLoader::getInstance().createNode(layoutName);
    if (root == nullptr) return false;
    addChild(root);
    bindButtons();
    if (closeButton == nullptr || fromSurahButton == nullptr || fromAyahButton == nullptr || toSurahButton == nullptr ||
        toAyahButton == nullptr || repeatButton == nullptr || playButton == nullptr) {
        return false;
    }
    // Stays hidden and deaf to keys until open shows it and its animation has ended.
    setVisible(false);
    setKeyboardEnabled(false);
    SarvoniColors::getInstance()->setStringAndColor(this);
    buildSurahRows();

    // A caller's range outside the Quran would leave the pickers without a surah: keep it inside.
    const int surahCount = static_cast<int>(surahEntities.size());
    if (surahCount == 0) return false;
    fromSurah = std::clamp(surahFrom, 1, surahCount);
    fromSurahEntity = surahAt(fromSurah);
    // std::clamp needs an upper bound no lower than the lower one, hence the max with 1 for a
    // surah with no ayat.
    fromAyah = std::clamp(ayahFrom, 1, std::max(1, fromSurahEntity->ayahCount));
    toSurah = std::clamp(surahTo, fromSurah, surahCount);
    toSurahEntity = surahAt(toSurah);
    // The end may not lie before the start. Asked for 2:300 to 1:5, with 286 ayat in surah 2, the
    // start becomes 2:286, toSurah is raised to 2 and toAyah from 5 to 286.
    toAyah = std::clamp(ayahTo, toSurah == fromSurah ? fromAyah : 1, std::max(1, toSurahEntity->ayahCount));

    jumpDialog = DialogJumpAyatJuz::create(landscape);
    // The panel works without this dialog; showChooseAyyahDialog then does nothing.
    if (jumpDialog != nullptr) {
        jumpDialog->setVisible(false);
        jumpDialog->onNumberWithCurrent = [this](int mode, int field, int value) {
            callbackJumpAyatJuz(mode, field, value);
        };
        root->addChild(jumpDialog, 99);
    }
    showRange();
    showRepeat();
    return true;
}

// The landscape layout has the surah and ayah buttons of one end in a single panel, the portrait
// layout in two panels. A button that isn't found stays null here, and build then refuses the
// layout.
void LayerAudioPlayer::bindButtons() {
    closeButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_setting/Button_Close_Setting");
    const std::string list = "Panel_setting/ListView_1/";
    if (isLandscape) {
        fromSurahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_surat_dari/Button_Surah");
        fromAyahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_surat_dari/Button_Ayyah");
        toSurahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_surat_ke/Button_Surah");
        toAyahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_surat_ke/Button_Ayyah");
    } else {
        fromSurahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_surat_dari/Button_1");
        fromAyahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_ayat_dari/Button_1");
        toSurahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_surat_ke/Button_1");
        toAyahButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_ayat_ke/Button_1");
    }
    repeatButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_repeat/Button_repeat_all");
    playButton = engine::seekWidgetByPath<engine::ui::Button>(root, list + "Panel_button_play/Button_1");
    for (engine::ui::Button* button :
         {closeButton, fromSurahButton, fromAyahButton, toSurahButton, toAyahButton, repeatButton, playButton}) {
        if (button == nullptr) continue;
        // One handler serves all the buttons and tells them apart by comparing sender with the
        // stored pointers.
        button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { buttonClicked(sender, type); });
    }
}

void LayerAudioPlayer::buildSurahRows() { appendSurahPickerRows(surahEntities, surahRows); }

void LayerAudioPlayer::showRange() {
    const auto surahText = [this](int surah) {
        SurahEntity* entity = surahAt(surah);
        return entity != nullptr ? std::to_string(surah) + ". " + entity->name : std::to_string(surah);
    };
    setLabel(fromSurahButton, surahText(fromSurah));
    setLabel(fromAyahButton, std::to_string(fromAyah));
    setLabel(toSurahButton, surahText(toSurah));
    setLabel(toAyahButton, std::to_string(toAyah));
}

void LayerAudioPlayer::showRepeat() {
    // The check mark stands for repeatmode 0 and is hidden for any other value.
    if (auto* check = engine::seekNodeByPath(repeatButton, "Image_Check")) {
        check->setVisible(GlobalVariables::getInstance()->repeatmode == 0);
    }
}

void LayerAudioPlayer::playOnce(const std::string& name, std::function<void()> done) {
    playTimelineOnce(root, layoutName, name, std::move(done));
}

void LayerAudioPlayer::removeFromParent() {
    setKeyboardEnabled(false);
    // Removed a frame later: this runs inside the panel's own timeline.
    engine::Layer* holder = parentLayer;
    // The lambda captures the parent and finds the panel by name, so it doesn't depend on this
    // layer still being there. The name must be the one given to addChild in openAudioPlayer.
    holder->scheduleOnce([holder](float) { holder->removeChildByName(kChildName); }, 0, "removeAudioPlayer");
}

// The parent loses the keyboard at once, but the panel gets it only when the animation ends, so a
// back key pressed during the opening reaches neither of them.
void LayerAudioPlayer::open() {
    parentLayer->setKeyboardEnabled(false);
    setVisible(true);
    playOnce("animation_open", [this] {
        if (delegate != nullptr) delegate->audioPlayerShowed();
        setKeyboardEnabled(true);
    });
}

void LayerAudioPlayer::close() {
    // Turned off before the animation, so a second back key can't start another close while the
    // first one runs.
    setKeyboardEnabled(false);
    playOnce("animation_close", [this] {
        parentLayer->setKeyboardEnabled(true);
        if (delegate != nullptr) delegate->audioPlayerClosed();
        removeFromParent();
    });
}

// Ends like close, except that the delegate gets audioPlayerPlay with the range and repeat mode,
// and no audioPlayerClosed.
void LayerAudioPlayer::play() {
    setKeyboardEnabled(false);
    playOnce("animation_close", [this] {
        parentLayer->setKeyboardEnabled(true);
        if (delegate != nullptr) {
            delegate->audioPlayerPlay(fromSurah, fromAyah, toSurah, toAyah, GlobalVariables::getInstance()->repeatmode);
        }
        removeFromParent();
    });
}

void LayerAudioPlayer::showChooseAyyahDialog(int field) {
    if (jumpDialog == nullptr) return;
    if (field == kFieldFromAyah) {
        jumpDialog->show(DialogJumpAyatJuz::kModeAyahRange, kFieldFromAyah, 1, fromSurahEntity->ayahCount);
    } else if (field == kFieldToAyah) {
        // Within one surah the end can't be picked before the start: from 2:100 the choice for the
        // end begins at 100. In a later surah it begins at 1.
        const int lowest = fromSurah == toSurah ? fromAyah : 1;
        jumpDialog->show(DialogJumpAyatJuz::kModeAyahRange, kFieldToAyah, lowest, toSurahEntity->ayahCount);
    }
}

void LayerAudioPlayer::buttonClicked(engine::Ref* sender, TouchType type) {
    if (type != TouchType::ENDED) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    const std::string title = i18n::getInstance()->getString("task_choosurah");
    if (sender == closeButton) {
        close();
    } else if (sender == fromSurahButton) {
        if (isListDialogOpen) return;
        // Row 0 is surah 1, so the list opens at the chosen surah, but no further down than
        // kLastStartRow.
        const int first = std::min(fromSurah - 1, kLastStartRow);
        DialogUtils::getInstance()->showDialogListView(this, kPickerFromSurah, surahRows, first, this, title,
                                                       isLandscape);
    } else if (sender == toSurahButton) {
        if (isListDialogOpen) return;
        toSurahRows.assign(surahRows.begin() + (toSurah - 1), surahRows.end());
        DialogUtils::getInstance()->showDialogListView(this, kPickerToSurah, toSurahRows, 0, this, title, isLandscape);
    } else if (sender == fromAyahButton) {
        showChooseAyyahDialog(kFieldFromAyah);
    } else if (sender == toAyahButton) {
        showChooseAyyahDialog(kFieldToAyah);
    } else if (sender == repeatButton) {
        // Switches between 0 and 2; any other stored value goes to 0 first. The change is saved
        // only when the user presses play.
        g->repeatmode = g->repeatmode == 0 ? 2 : 0;
        showRepeat();
    } else if (sender == playButton) {
        g->saveSetting(true);
        play();
    }
}

void LayerAudioPlayer::callbackJumpAyatJuz(int /*mode*/, int field, int value) {
    // Zero and negative values are no ayah number and leave the range as it is.
    if (value <= 0) return;
    if (field == kFieldFromAyah) {
        fromAyah = value;
        // Within one surah a new start pulls the end along: with 2:5 to 2:20, choosing 8 gives 2:8
        // to 2:8, and the user then sets the end again.
        if (fromSurah == toSurah) toAyah = value;
    } else if (field == kFieldToAyah) {
        toAyah = value;
    }
    showRange();
}

void LayerAudioPlayer::dialogListViewShowed(DialogListView* /*picker*/) {
    isListDialogOpen = true;
    setButtonsTouchable(false);
}

void LayerAudioPlayer::dialogListViewClosed(DialogListView* /*picker*/) {
    isListDialogOpen = false;
    setButtonsTouchable(true);
}

// The buttons need no null check, because build fails unless all seven were found.
void LayerAudioPlayer::setButtonsTouchable(bool on) {
    for (engine::ui::Button* button :
         {closeButton, fromSurahButton, fromAyahButton, toSurahButton, toAyahButton, repeatButton, playButton}) {
        button->setTouchEnabled(on);
    }
}

void LayerAudioPlayer::dialogListViewItemChoosed(DialogListView* picker, int index) {
    if (picker == nullptr || index < 0 || index >= static_cast<int>(picker->entries.size())) return;
    // The index counts rows of the list shown, and the list for the end surah may start later than
    // surah 1. If it starts at surah 3, index 0 means surah 3, so the number is taken from the
    // row's id.
    SurahEntity* entity = surahAt(picker->entries[static_cast<size_t>(index)]->id);
    if (entity == nullptr) return;
    if (picker->dialogId == kPickerFromSurah) {
        engine::log("selectedSurah entityId %d %s", entity->number, entity->name.c_str());
        // A new start surah resets the whole range to its first ayah, since the old ayah numbers
        // may not exist there and the old end may lie before it.
        fromSurah = toSurah = entity->number;
        fromSurahEntity = toSurahEntity = entity;
        fromAyah = toAyah = 1;
    } else if (picker->dialogId == kPickerToSurah) {
        toSurah = entity->number;
        toSurahEntity = entity;
        toAyah = 1;
    }
    showRange();
}

void LayerAudioPlayer::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) close();
}
