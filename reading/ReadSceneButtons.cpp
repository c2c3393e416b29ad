/*
 * Routes the taps on the reading screen's buttons to the scene's actions. The buttons share one
 * listener, so buttonCallback finds the action by comparing the sender with the button fields, and
 * hands the tap to actionBarTapped while the action bar is shown. Ranges and counts are chosen in
 * pickers or in the jump dialog, which reports back through callbackJumpAyatJuz. Settings that
 * change here live in GlobalVariables and are saved straight after the change.
 */
#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/i18n.h"
#include "qurandata/QuranEntities.h"
#include "qurandata/TextModel.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/ReadScene.h"
#include "reading/RecitationRules.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/bridge/HostBridge.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <initializer_list>

namespace {

using TouchType = engine::ui::Widget::TouchEventType;
// Caps the row at which the start picker opens: surah 110 would give row 109, so it opens at row
// 104 instead.
constexpr int kSurahPickerLastStart = 104;
constexpr int kRepeatAyahMost = 50;
// The action bar's tag while it is shown.
constexpr int kActionBarShown = 1;

}  // namespace

// A null button is skipped, so a layout that lacks one still gets the others bound. The listener
// captures this, so the scene must outlive the button's use of it.
void ReadScene::bindButton(engine::ui::Widget* button) {
    if (button == nullptr) return;
    button->addTouchEventListener([this](engine::Ref* sender, TouchType type) { buttonCallback(sender, type); });
}

void ReadScene::bindButtons() {
    for (engine::ui::Widget* button : std::initializer_list<engine::ui::Widget*>{
             closeButton,      settingButton,   infoButton,           audioButton,          rotateButton,
             surahNextButton,  surahPrevButton, audioSurahNextButton, audioSurahPrevButton, audioPlayButton,
             audioPrevButton,  audioNextButton, audioStopButton,      audioCloseButton,     reciterButton,
             repeatButton,     surahFromButton, ayahFromButton,       surahToButton,        ayahToButton,
             repeatAyahButton, repeatAllButton, downloadCancelButton}) {
        bindButton(button);
    }
    // The bar's children are bound by position, not by field. A child that is no widget casts to
    // null, which bindButton ignores.
    if (actionBar != nullptr) {
        for (engine::Node* child : actionBar->getChildren())
            bindButton(dynamic_cast<engine::ui::Widget*>(child));
    }
}

// Only the end of a touch counts, so one press gives one action. Taps are dropped while a dialog
// is open or a page change is still loading; threadGenerateContent clears isPageChanging.
void ReadScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (isDialogShown || isSajdahDialogShown) return;
    if (type != TouchType::ENDED) return;
    if (isPageChanging) return;
    // This test comes before the button comparisons, so with the bar open a tap on another button
    // does not run that button's action but closes the bar.
    if (actionBar != nullptr && actionBar->getTag() == kActionBarShown) {
        actionBarTapped(sender);
        return;
    }
    GlobalVariables* g = GlobalVariables::getInstance();
    i18n* texts = i18n::getInstance();
    if (sender == closeButton) {
        // Closing takes the same path as the Back key, so an open popup or panel is dealt with
        // before the screen itself.
        onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    } else if (sender == settingButton) {
        playAnimation(4);
    } else if (sender == infoButton) {
        playAnimation(7);
    } else if (sender == audioButton) {
        // Panel states 8 and 7 have their own animations here. In other states the button toggles:
        // animation state 2 leads to 3, and anything else leads to 2.
        if (panelState == 8) {
            playAnimation(16);
        } else if (panelState == 7) {
            playAnimation(15);
        } else {
            playAnimation(animState == 2 ? 3 : 2);
        }
    } else if (sender == rotateButton) {
        rotate(!isLandscape);
    } else if (sender == surahNextButton || sender == audioSurahNextButton) {
        nextPage();
    } else if (sender == surahPrevButton || sender == audioSurahPrevButton) {
        previousPage();
    } else if (sender == audioPlayButton) {
        // Playback starts only if the host reports notifications as enabled; otherwise a dialog
        // asks about the setting and nothing plays.
        if (engine::callStaticBool(host_classes::kHostActivity, "areNotificationEnabled", "()Z")) {
            doPlayPaused();
        } else {
            DialogUtils::getInstance()->showDialog(this, kDialogNotificationsOff, texts->getString("warning"),
                                                   texts->getString("notif_setting_enable"), true, true, false, this);
        }
    } else if (sender == audioPrevButton) {
        doAudioBackward();
    } else if (sender == audioNextButton) {
        doAudioForward();
    } else if (sender == audioStopButton) {
        doStop();
    } else if (sender == audioCloseButton) {
        playAnimation(3);
    } else if (sender == reciterButton) {
        showReciterChooser();
    } else if (sender == repeatButton) {
        // Only the two known modes swap; another stored value is kept.
        if (g->repeatmode == 2) {
            g->repeatmode = 0;
            repeatButton->loadTextureNormal("image_read_3.png", engine::ui::TextureResType::PLIST);
        } else if (g->repeatmode == 0) {
            g->repeatmode = 2;
            repeatButton->loadTextureNormal("image_read_5.png", engine::ui::TextureResType::PLIST);
        }
        g->saveSetting(true);
    } else if (sender == surahFromButton) {
        showRangeSurahPicker(true);
    } else if (sender == surahToButton) {
        showRangeSurahPicker(false);
    } else if (sender == ayahFromButton) {
        // No range yet (no content): nothing to pick from.
        if (audioFromSurahEntity != nullptr && jumpDialog != nullptr) {
            // The 4 comes back as the kind in callbackJumpAyatJuz, which then stores the start
            // ayah; the 5 below does the same for the end ayah.
            jumpDialog->show(DialogJumpAyatJuz::kModeAyahRange, 4, 1, audioFromSurahEntity->ayahCount);
        }
    } else if (sender == ayahToButton) {
        if (audioToSurahEntity != nullptr && jumpDialog != nullptr) {
            // Keeps the end from preceding the start. A range from 2:10 to surah 2 offers ayah 10
            // upwards, while one to surah 3 offers ayah 1 upwards.
            const int lowest = audioFromSurah == audioToSurah ? audioFromAyah : 1;
            jumpDialog->show(DialogJumpAyatJuz::kModeAyahRange, 5, lowest, audioToSurahEntity->ayahCount);
        }
    } else if (sender == repeatAyahButton) {
        if (jumpDialog != nullptr) {
            jumpDialog->callerTitle = texts->getString("times");
            jumpDialog->callerMessage = texts->getString("times_repeat_ayyah");
            jumpDialog->show(DialogJumpAyatJuz::kModeCaller, 7, 1, kRepeatAyahMost);
        }
    } else if (sender == repeatAllButton) {
        g->repeatAllCount = recitation_rules::nextRepeatAllCount(g->repeatAllCount);
        if (auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(repeatAllButton, "LabelRepeat")) {
            label->setString(recitation_rules::repeatAllText(g->repeatAllCount));
            // A count of -1 is drawn at the larger scale, other counts at the smaller one.
            label->setScale(g->repeatAllCount == -1 ? 0.45f : 0.33f);
        }
        g->saveSetting(true);
    } else if (sender == downloadCancelButton) {
        DialogUtils::getInstance()->showDialog(this, kDialogCancelDownload, texts->getString("warning"),
                                               texts->getString("canceltransmsg"), true, true, false, this);
    }
}

void ReadScene::showRangeSurahPicker(bool start) {
    // No range yet (no content): nothing to pick from.
    if (audioFromSurah < 1) return;
    // Each row was retained when it was added, so it must be released before the list drops its
    // pointer.
    for (DialogListViewEntity* row : surahChoices)
        row->release();
    surahChoices.clear();
    for (SurahEntity* surah : surahEntities) {
        // The end picker leaves out surahs before the start: with audioFromSurah 5, its first row
        // is surah 5.
        if (!start && surah->number < audioFromSurah) continue;
        DialogListViewEntity* row = DialogListViewEntity::create(surah->number, surah->name, true, true);
        row->payload = surah;
        row->retain();
        surahChoices.push_back(row);
    }
    // Turns a surah number into a row, so surah 36 opens at row 35. The end list already begins at
    // the start surah and opens at row 0.
    const int first = start ? std::min(audioFromSurah - 1, kSurahPickerLastStart) : 0;
    DialogUtils::getInstance()->showDialogListView(this, start ? kPickerRangeStart : kPickerRangeEnd, surahChoices,
                                                   first, this, i18n::getInstance()->getString("task_choosurah"),
                                                   isLandscape);
}

// The child's position in the bar picks the action, so reordering the children in the layout
// changes what they do. The caller has checked that the bar exists, and its user data must be a
// NewAyat or null.
void ReadScene::actionBarTapped(engine::Ref* sender) {
    const auto& buttons = actionBar->getChildren();
    const auto at = std::find(buttons.begin(), buttons.end(), sender);
    const long index = at == buttons.end() ? -1 : at - buttons.begin();
    NewAyat* ayah = static_cast<NewAyat*>(actionBar->getUserData());
    GlobalVariables* g = GlobalVariables::getInstance();
    if (index == 0 && ayah != nullptr) {
        auto* button = static_cast<engine::ui::Widget*>(*at);
        // The flag on the loaded ayah and the stored bookmark change together; otherwise the
        // redrawn row would disagree with the saved list.
        if (ayah->bookmarked) {
            ayah->bookmarked = false;
            g->deleteBookmark({ayah->surah, ayah->ayah});
            button->setColor(engine::Color3B::WHITE);
        } else {
            ayah->bookmarked = true;
            g->addBookmark({ayah->surah, ayah->ayah});
            button->setColor(engine::Color3B::GRAY);
            FirebaseUserProperties::getInstance()->updateBookmarkCount();
        }
        (g->view_mode == 1 ? pageList : ayahList)->invalidate();
    } else if (index == 1 && selectedAyah != nullptr) {
        // Set before captureAyat is called, because both capture buttons use that method and
        // differ in this flag.
        isShareCapture = true;
        captureAyat(selectedAyah->surah, selectedAyah->ayah);
        FirebaseUserProperties::getInstance()->updateShareAyyahCount();
    } else if (index == 2 && ayah != nullptr) {
        isShareCapture = false;
        captureAyat(ayah->surah, ayah->ayah);
    } else {
        actionBar->setPositionY(2000);
        // The tag, not the position, tells buttonCallback that the bar is closed, so the ordinary
        // buttons respond again.
        actionBar->setTag(0);
        if (dataSource != nullptr) dataSource->selectedIndex = -1;
        tappedRow = nullptr;
        // The rows draw their selection from the data source.
        (g->view_mode == 1 ? pageList : ayahList)->invalidate();
    }
}
