/*
 * Runs the reading settings drawer: switches, exclusive choices, text size sliders and the
 * translation picker. bindSettingPanel finds the widgets and attaches the listeners, and
 * initSetting then fills them from GlobalVariables, so it needs the bound settingList. A switch
 * tap goes through reading_settings::apply, whose returned effect tells settingSwitchTapped what
 * to redraw, regenerate or send to the host. The sliders preview a size in their label and store
 * it on release. The translation picker works on shownTranslationRows_, so a chosen index refers
 * to that list and not to the full one.
 */
#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/JsonText.h"
#include "core/ZRK_DownloaderService.h"
#include "core/i18n.h"
#include "qurandata/QuranTables.h"
#include "reading/ReadScene.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <cstdio>

using reading_settings::Switch;

namespace {

constexpr const char* kSettingPanel = "Panel_18/Panel_1/Panel_setting";
// Counted in bytes, not letters, so a title with multi-byte characters is cut after fewer letters
// than one in plain ASCII.
constexpr size_t kTranslationLabelBytes = 30;
// Translation ids offered first when the country code is "id"; the picker's "more" action brings
// in the full list.
constexpr int kShortListIds[] = {27, 40, 41, 102, 103};

// The rule switches, their items and the tajweed colour of each caption.
struct RuleRow {
    // Name of the rule's item directly under settingList; its switch is found by adding
    // /Button_Tajweed to it.
    const char* panel;
    Switch tapped;
    // An index into GlobalVariables::tajweedColours, not a colour value.
    int colour;
};
// Binding, caption colours and check marks all loop over this table. A new rule needs a row here
// and a case in ruleValue, or its check mark stays off.
constexpr RuleRow kRuleRows[] = {
    {"Panel_mad2", Switch::Madd2, TAJWEED_MADD2},
    {"Panel_mad246", Switch::Madd246, TAJWEED_MADD246},
    {"Panel_mad45", Switch::Madd5, TAJWEED_MADD5},
    {"Panel_mad6", Switch::Madd6, TAJWEED_MADD6},
    {"Panel_Ikhfa", Switch::Ikhfa, TAJWEED_IKHFA},
    {"Panel_Iqlab", Switch::Iqlab, TAJWEED_IQLAB},
    {"Panel_Idgham_Bigunah", Switch::Idgham, TAJWEED_IDGHAM},
    {"Panel_Idgham_Bilagunah", Switch::IdghamBilaGhunnah, TAJWEED_IDGHAMBILAGHUNNAH},
    {"Panel_Qalqalah", Switch::Qalqalah, TAJWEED_QALQALAH},
};

bool ruleValue(const GlobalVariables& g, Switch rule) {
    switch (rule) {
        case Switch::Madd2:
            return g.madd2;
        case Switch::Madd246:
            return g.madd246;
        case Switch::Madd5:
            return g.madd5;
        case Switch::Madd6:
            return g.madd6;
        case Switch::Ikhfa:
            return g.ikhfa;
        case Switch::Iqlab:
            return g.iqlab;
        case Switch::Idgham:
            return g.idgham;
        case Switch::IdghamBilaGhunnah:
            return g.idghambilaghunnah;
        case Switch::Qalqalah:
            return g.qalqalah;
        // Switches that are not tajweed rules, such as Switch::PerWord, read as off here.
        default:
            return false;
    }
}

std::string translationLabel(int id) {
    const TranslationEntity* entry = QuranTables::shared().getTranslation(id);
    // An unknown id gives an empty label instead of failing.
    if (entry == nullptr) return {};
    // A title of exactly 30 bytes is returned whole; one of 31 bytes is cut, and three dots are
    // added beyond the limit.
    if (entry->title.size() <= kTranslationLabelBytes) return entry->title;
    return std::string(engine::utf8TruncateBytes(entry->title, kTranslationLabelBytes)) + "...";
}

}  // namespace

// The path is relative to settingList. The result is null when nothing matches, so callers test
// it.
engine::ui::Widget* ReadScene::settingWidget(const std::string& path) const {
    return engine::seekWidgetByPath<engine::ui::Widget>(settingList, path);
}

void ReadScene::setSwitchCheck(const std::string& path, bool on) const {
    engine::ui::Widget* button = settingWidget(path);
    // The check mark is the button's first child, so the order of children in the layout matters
    // to on/off switches.
    if (button != nullptr && button->getChildrenCount() > 0) button->getChildren().at(0)->setVisible(on);
}

void ReadScene::setChoiceCheck(const std::string& path, bool on) const {
    // Exclusive choices keep their tick deeper, under a named path, which is why they do not share
    // setSwitchCheck. A path that is not found is skipped silently.
    if (engine::Node* tick = engine::seekNodeByPath(settingList, path + "/Button_Check/Image_1")) tick->setVisible(on);
}

void ReadScene::bindSwitch(const std::string& path, Switch tapped) {
    if (auto* button = dynamic_cast<engine::ui::Button*>(settingWidget(path))) {
        // The switch is captured by value, so one listener body serves every button. It acts on
        // ENDED only, so one tap does not fire at both press and release.
        button->addTouchEventListener([this, tapped](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) settingSwitchTapped(tapped);
        });
    }
}

void ReadScene::colourRuleCaptions() {
    const GlobalVariables* g = GlobalVariables::getInstance();
    for (const RuleRow& row : kRuleRows) {
        engine::Node* item = engine::seekNodeByPath(settingList, row.panel);
        // The caption is taken to be the item's first child; an item without children is left
        // alone.
        if (item != nullptr && item->getChildrenCount() > 0) {
            item->getChildren().at(0)->setColor(g->tajweedColours[static_cast<size_t>(row.colour)]);
        }
    }
}

// Looks the drawer's widgets up once and keeps them as members. Missing sliders, labels and
// buttons stay null and are tested where they are used, so an incomplete layout loses single
// controls, not the whole drawer.
void ReadScene::bindSettingPanel() {
    GlobalVariables* g = GlobalVariables::getInstance();
    settingPanel = engine::seekNodeByPath(rootNode, kSettingPanel);
    if (settingPanel == nullptr) return;
    settingList = engine::seekNodeByPath(settingPanel, "ListView_1");
    settingCloseButton = engine::seekWidgetByPath<engine::ui::Button>(settingPanel, "Button_Close_Setting");
    // Without the list nothing further is bound, the close button included, and initSetting will
    // return early too.
    if (settingList == nullptr) return;
    if (settingCloseButton != nullptr) {
        settingCloseButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) playAnimation(5);
        });
    }
    bindSwitch("Panel_PerKata/Button_PerKata", Switch::PerWord);
    bindSwitch("Header_Tajweed/Button_Tajweed", Switch::TajweedMaster);
    // Each rule's button path is its item name plus a fixed ending, so the table drives the
    // binding and no rule is listed twice.
    for (const RuleRow& row : kRuleRows) {
        bindSwitch(std::string(row.panel) + "/Button_Tajweed", row.tapped);
    }
    bindSwitch("Panel_Latin/Button_Transliterasi", Switch::Transliteration);
    bindSwitch("Panel_View_Trans/Button_Trans_Indo", Switch::TransliterationIna);
    bindSwitch("Panel_View_Trans/Button_Trans_Eng", Switch::TransliterationEn);
    bindSwitch("Panel_Terjemahan/Button_Translasi", Switch::Translation);
    bindSwitch("Panel_Mushaf_Group/Button_Mushaf_Madinah", Switch::MushafMadinah);
    bindSwitch("Panel_Mushaf_Group/Button_Mushaf_Indo", Switch::MushafIndo);
    bindSwitch("Panel_View_Group/Button_View_Ayat", Switch::ViewAyat);
    bindSwitch("Panel_View_Group/Button_View_Page", Switch::ViewPage);
    bindSwitch("Panel_Font/Button_Font_Ori", Switch::FontOri);
    bindSwitch("Panel_Font/Button_Font_Indo", Switch::FontIndo);

    madd2Item = engine::seekNodeByPath(settingList, "Panel_mad2");
    if (auto* caption = engine::seekNodeByPath(settingList, "Panel_PerKata/BitmapFontLabel_2_0")) {
        // The per-word caption gets a wider box in landscape, 1400 against 761, at the same height
        // of 75.
        caption->setContentSize(isLandscape ? engine::Size(1400, 75) : engine::Size(761, 75));
    }
    // Mushaf type 1 has no madd 2 item. It is shrunk to height 1 as well as hidden so that it
    // leaves no gap, and the list has to be laid out again for the new height to count.
    if (g->mushaf_type == 1 && madd2Item != nullptr) {
        madd2Item->setVisible(false);
        madd2Item->setContentSize(engine::Size(519, 1));
        if (auto* list = dynamic_cast<engine::ui::ListView*>(settingList)) list->requestDoLayout();
    }

    arabicSlider = engine::seekWidgetByPath<engine::ui::Slider>(settingList, "Panel_Arab_Size/Slider_Arabic");
    latinSlider = engine::seekWidgetByPath<engine::ui::Slider>(settingList, "Panel_Latin_Size/Slider_Latin");
    arabicSizeLabel =
        engine::seekWidgetByPath<engine::ui::TextWidget>(settingList, "Panel_Arab_Size/Label_Arabic_Size");
    latinSizeLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(settingList, "Panel_Latin_Size/Label_Latin_Size");
    if (arabicSlider != nullptr) {
        // Slider positions run from 0 to 17 here and from 0 to 40 for the Latin text. They are
        // steps, which reading_settings turns into zoom factors and label numbers, so the limits
        // must suit those conversions.
        arabicSlider->setMaxPercent(17);
        arabicSlider->addEventListener(
            [this](engine::Ref*, engine::ui::Slider::EventType type) { arabicSliderChanged(static_cast<int>(type)); });
    }
    if (latinSlider != nullptr) {
        latinSlider->setMaxPercent(40);
        latinSlider->addEventListener(
            [this](engine::Ref*, engine::ui::Slider::EventType type) { latinSliderChanged(static_cast<int>(type)); });
    }
    translationSelectButton =
        engine::seekWidgetByPath<engine::ui::Button>(settingList, "Panel_Pilih_Terjemahan/Button_Translasi_Select");
    translationSelectLabel =
        engine::seekWidgetByPath<engine::ui::TextWidget>(settingList, "Panel_Pilih_Terjemahan/LabelTranslasiSelect");
    if (translationSelectButton != nullptr) {
        translationSelectButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) showTranslationPicker();
        });
    }
}

void ReadScene::initSetting() {
    GlobalVariables* g = GlobalVariables::getInstance();
    if (settingList == nullptr) return;
    // Must come before the rule captions are coloured, since recolouring the theme afterwards
    // would overwrite them.
    g->changeColorSet();
    // The theme recoloured the layout; the rule captions (madd 2 among them) wear their tajweed colours.
    colourRuleCaptions();
    // Unlike bindSettingPanel, this works in both directions: a change away from mushaf type 1
    // shows the item again and restores its height of 75.
    if (madd2Item != nullptr) {
        const bool indo = g->mushaf_type == 1;
        madd2Item->setVisible(!indo);
        madd2Item->setContentSize(engine::Size(519, indo ? 1 : 75));
        if (auto* list = dynamic_cast<engine::ui::ListView*>(settingList)) list->requestDoLayout();
    }
    if (translationSelectLabel != nullptr) translationSelectLabel->setString(translationLabel(g->translation));
    if (arabicSlider != nullptr) {
        // The stored setting is a zoom factor, so it is converted back to a slider step, and the
        // label is then derived from that step just as it is during a drag.
        const int percent = reading_settings::arabicPercent(g->arabiczoom);
        arabicSlider->setPercent(percent);
        if (arabicSizeLabel != nullptr)
            arabicSizeLabel->setString(std::to_string(reading_settings::arabicLabelValue(percent)));
    }
    if (latinSlider != nullptr) {
        const int percent = reading_settings::latinPercent(g->latinzoom);
        latinSlider->setPercent(percent);
        if (latinSizeLabel != nullptr)
            latinSizeLabel->setString(std::to_string(reading_settings::latinLabelValue(percent)));
    }
    // Both settings are really switched off and saved, not just hidden. This has to happen before
    // showSettingChecks, or the two marks would still show them as on.
    if (g->view_mode == 1 && (g->showtransliteration || g->showtranslation)) {
        // The page view shows neither line.
        g->showtransliteration = false;
        g->showtranslation = false;
        g->saveSetting(true);
    }
    showSettingChecks();
}

// Redraws every mark from GlobalVariables instead of flipping the tapped one, so settings that
// change together stay consistent on screen.
void ReadScene::showSettingChecks() {
    const GlobalVariables* g = GlobalVariables::getInstance();
    setSwitchCheck("Panel_PerKata/Button_PerKata", g->isWordView);
    setSwitchCheck("Header_Tajweed/Button_Tajweed", g->tajweed);
    for (const RuleRow& row : kRuleRows) {
        // These follow each rule's own flag, not the master switch in the header.
        setSwitchCheck(std::string(row.panel) + "/Button_Tajweed", ruleValue(*g, row.tapped));
    }
    // The two marks of a pair are driven by opposite conditions, so exactly one of them is ticked.
    // For the mushaf and view pairs, any value other than 1 ticks the second choice, Madinah or
    // ayah view.
    setChoiceCheck("Panel_View_Trans/Button_Trans_Indo", g->isTransliterationIna);
    setChoiceCheck("Panel_View_Trans/Button_Trans_Eng", !g->isTransliterationIna);
    setChoiceCheck("Panel_Font/Button_Font_Indo", g->isNewGlyph);
    setChoiceCheck("Panel_Font/Button_Font_Ori", !g->isNewGlyph);
    setChoiceCheck("Panel_Mushaf_Group/Button_Mushaf_Indo", g->mushaf_type == 1);
    setChoiceCheck("Panel_Mushaf_Group/Button_Mushaf_Madinah", g->mushaf_type != 1);
    setChoiceCheck("Panel_View_Group/Button_View_Page", g->view_mode == 1);
    setChoiceCheck("Panel_View_Group/Button_View_Ayat", g->view_mode != 1);
    setSwitchCheck("Panel_Latin/Button_Transliterasi", g->showtransliteration);
    setSwitchCheck("Panel_Terjemahan/Button_Translasi", g->showtranslation);
}

void ReadScene::checkAllTajweedSetting() {
    GlobalVariables* g = GlobalVariables::getInstance();
    // The master switch is derived from the rules: it is on only when allTajweedRulesOn reports
    // that they all are. The result is stored in g but not saved here.
    g->tajweed = reading_settings::allTajweedRulesOn(*g);
    setSwitchCheck("Header_Tajweed/Button_Tajweed", g->tajweed);
}

// Single entry point for the switches bound in bindSettingPanel. The change is saved and the marks
// are redrawn before the costlier effects run, so these already work with the new settings.
void ReadScene::settingSwitchTapped(Switch tapped) {
    GlobalVariables* g = GlobalVariables::getInstance();
    const reading_settings::Effect effect = reading_settings::apply(*g, tapped);
    // A tap that changes nothing, as apply reports it, ends here without a save or a redraw.
    if (!effect.changed) return;
    g->saveSetting(true);
    showSettingChecks();
    // The effects are independent flags, so one tap can trigger several of them. They run in this
    // fixed order, with the drawer calls to the host last.
    if (effect.resetLists) resetVisibleLists();
    if (effect.regenerate) mushafChanged();
    if (effect.closeDrawer) lockTranslation();
    if (effect.openDrawer) unlockTranslation();
}

void ReadScene::checkboxNightModeCallback(engine::Ref* sender, int event) {
    // Events from any other sender are ignored.
    if (sender != nightModeCheckBox) return;
    SarvoniColors* colours = SarvoniColors::getInstance();
    // Selected means day.
    colours->setNightMode(event != static_cast<int>(engine::ui::CheckBox::EventType::SELECTED));
    resetVisibleLists();
    // Recolours the whole scene from its root, which covers the nodes outside the two lists.
    colours->setStringAndColor(rootNode);
}

void ReadScene::arabicSliderChanged(int event) {
    if (arabicSlider == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    const int percent = arabicSlider->getPercent();
    // During a drag only the number in the label follows. The zoom is neither applied nor saved
    // yet, because rebuilding the text at each step would be wasteful.
    if (event == static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        if (arabicSizeLabel != nullptr)
            arabicSizeLabel->setString(std::to_string(reading_settings::arabicLabelValue(percent)));
    } else if (event == static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP)) {
        // Releasing the knob makes the size final: it is stored, the view in use is refreshed, and
        // the setting is saved. Only the list of the current view mode is touched.
        g->arabiczoom = reading_settings::arabicZoomForPercent(percent);
        if (g->view_mode == 1) {
            pageList->resetListView();
        } else {
            ayahList->invalidate();
        }
        g->saveSetting(true);
    }
}

void ReadScene::latinSliderChanged(int event) {
    if (latinSlider == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    const int percent = latinSlider->getPercent();
    // Works in the same two stages as the Arabic slider: label while dragging, zoom on release.
    if (event == static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        if (latinSizeLabel != nullptr)
            latinSizeLabel->setString(std::to_string(reading_settings::latinLabelValue(percent)));
    } else if (event == static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP)) {
        g->latinzoom = reading_settings::latinZoomForPercent(percent);
        if (g->view_mode == 1) {
            // In the page view the content is updated in place, and the rule captions are given
            // their tajweed colours again afterwards.
            pageList->updateContent();
            colourRuleCaptions();
        } else {
            ayahList->invalidate();
        }
        g->saveSetting(true);
    }
}

void ReadScene::showTranslationPicker() {
    GlobalVariables* g = GlobalVariables::getInstance();
    ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared();
    // Emptied on each opening, because rows left from the last time would shift the indices that
    // chooseTranslation receives.
    shownTranslationRows_.clear();
    int fullSelected = 0;
    for (size_t i = 0; i < translationChoices.size(); ++i) {
        DialogListViewEntity* row = translationChoices[i];
        auto* entry = static_cast<TranslationEntity*>(row->payload);
        // Availability is checked again at each opening, so a translation downloaded since then
        // shows as present. chooseTranslation relies on this mark instead of asking the service
        // itself.
        entry->flag = downloads != nullptr && downloads->checkTranslationFileAvailable(entry->id);
        row->isDownloaded = entry->flag;
        // Remembers where the current translation stands in the full list, for use if the user
        // asks for more. It stays 0 when the id is not found.
        if (row->id == g->translation) fullSelected = static_cast<int>(i);
    }
    selectedTranslationRow_ = 0;
    // A missing country code counts as "id", so the short list is also what a first run shows.
    if (engine::PreferenceStore::getInstance().getString("COUNTRY_CODE", "id") == "id") {
        for (DialogListViewEntity* row : translationChoices) {
            if (std::find(std::begin(kShortListIds), std::end(kShortListIds), row->id) == std::end(kShortListIds)) {
                continue;
            }
            // Where the current one stands in the rows shown, not in the full list.
            if (row->id == g->translation) selectedTranslationRow_ = static_cast<int>(shownTranslationRows_.size());
            shownTranslationRows_.push_back(row);
        }
    }
    DialogUtils::getInstance()->showDialogListViewMore(
        this, 0, shownTranslationRows_, selectedTranslationRow_, this,
        [this, fullSelected] {
            // The two lists number their rows differently. If the current translation is second in
            // the short list and thirteenth in the full one, the row must go from 1 to 12 before
            // the list is swapped.
            selectedTranslationRow_ = fullSelected;
            onMoreTranslations();
        },
        "Pilih Terjemahan", isLandscape);
}

void ReadScene::onMoreTranslations() {
    DialogListView* picker = DialogUtils::getInstance()->dialogListView;
    // Swapped even when no picker is open, because later indices are read against this list.
    shownTranslationRows_ = translationChoices;
    if (picker == nullptr) return;
    // The full list is already on its way in, so the offer of more is withdrawn.
    picker->showMore(false);
    picker->entries = shownTranslationRows_;
    // The rows must be rebuilt from the new entries before the jump, which may aim at a row the
    // short list did not have.
    picker->listView->recreateListViewData();
    picker->listView->jumpToIndex(
        DialogUtils::pickerStartIndex(static_cast<int>(shownTranslationRows_.size()), selectedTranslationRow_));
}

void ReadScene::chooseTranslation(int index) {
    // Checked against the rows on show, since the index counts those. An index outside them
    // changes nothing.
    if (index < 0 || static_cast<size_t>(index) >= shownTranslationRows_.size()) return;
    DialogListViewEntity* row = shownTranslationRows_[static_cast<size_t>(index)];
    GlobalVariables* g = GlobalVariables::getInstance();
    // Set before the download question, because dialogClosed starts the job from it and
    // downloadFinish later makes it the current translation.
    pendingTranslationId = row->id;
    if (!row->isDownloaded) {
        // Asks first; the answer arrives in dialogClosed.
        i18n* texts = i18n::getInstance();
        const std::string message = texts->getString("setting_translation") + " " + translationLabel(row->id) + " " +
                                    texts->getString("is_not_downloaded_yet") + " \n" +
                                    texts->getString("are_you_sure_to_download_now");
        DialogUtils::getInstance()->showDialog(this, kDialogDownloadTranslation,
                                               texts->getString("download_translation"), message, true, true, false,
                                               this);
        // The current translation stays in force until the download has finished, so declining
        // needs no undo.
        return;
    }
    // Picking the current translation again would only regenerate the same content.
    if (row->id == g->translation) return;
    g->translation = row->id;
    g->saveSetting(true);
    if (translationSelectLabel != nullptr) translationSelectLabel->setString(translationLabel(g->translation));
    FirebaseUserProperties::getInstance()->updateUsedTranslation(row->id);
    mushafChanged();
}

// Called when a translation download finishes. It skips the check for an unchanged id that
// chooseTranslation makes, because the files behind the same id may have just arrived and the
// content has to take them up.
void ReadScene::showTranslationChosen(int translationId) {
    GlobalVariables* g = GlobalVariables::getInstance();
    g->translation = translationId;
    g->saveSetting(true);
    if (translationSelectLabel != nullptr) translationSelectLabel->setString(translationLabel(translationId));
    FirebaseUtils::getInstance()->setAnalyticsProperties("TRANSLATION_KEY", std::to_string(translationId));
    translationChanged();
}

void ReadScene::unlockTranslation() {
    // No content, no range to show.
    if (contentAyat.empty()) return;
    // Hands the host the current translation id and the range on screen. With 2:1 to 2:5 loaded,
    // the JSON carries surahFrom 2, ayatFrom 1, surahTo 2 and ayatTo 5.
    const GlobalVariables* g = GlobalVariables::getInstance();
    const NewAyat* first = contentAyat.front();
    const NewAyat* last = contentAyat.back();
    JsonObjectText json;
    json.addInt("translation", g->translation);
    json.addInt("ayatFrom", first->ayah);
    json.addInt("surahFrom", first->surah);
    json.addInt("ayatTo", last->ayah);
    json.addInt("surahTo", last->surah);
    const std::string text = json.str();
    engine::log("==== %s", text.c_str());
    engine::log("==== Starting generate Content unlockTranslation");
    // The second log line appears only if the host call went through, so the log tells a failed
    // call from one that was made.
    if (engine::callStaticVoid(host_classes::kHostActivity, "unlockTranslation", host_classes::kTakesString, text)) {
        engine::log("==== Starting generate Content unlockTranslation 2");
    }
}

// Counterpart of unlockTranslation. It needs no range, so it also works while no content is
// loaded.
void ReadScene::lockTranslation() {
    engine::log("==== Starting generate Content lockTranslation");
    if (engine::callStaticVoid(host_classes::kHostActivity, "lockTranslation", host_classes::kNoArguments)) {
        engine::log("==== Starting generate Content lockTranslation 2");
    }
}
