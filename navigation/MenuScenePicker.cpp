// The menu's surah picker: the surah list, the ayah and juz wheels, the keypad and quick search.
#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "navigation/MenuScene.h"
#include "navigation/QuickSearch.h"
#include "navigation/SurahSearchDelegate.h"
#include "navigation/SuratView.h"
#include "qurandata/QuranTables.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

namespace {

const QuranTables& tables() { return QuranTables::shared(); }

std::string numbered(int surah) { return std::to_string(surah) + ". " + tables().surahName(surah); }

// Parking the search panel at this x takes it out of sight without changing its visibility;
// focusing the search box brings it back to x 0.
constexpr float kSearchPanelAway = 5000;

}  // namespace

// Wires the search box, its result list and the delegate together. Typing refills the delegate's
// results through filterSurah, closing the keyboard runs doQuickSearch, and tapping a result row
// opens reading directly. The listener captures only this, so it may be registered before the list
// and the delegate exist; they are looked up when an event arrives.
void MenuScene::setUpSearch() {
    if (searchBox != nullptr) {
        searchBox->addEventListener([this](engine::Ref*, engine::ui::TextField::EventType type) {
            switch (type) {
                case engine::ui::TextField::EventType::ATTACH_WITH_IME:
                    // While this is true, updateHint stops itself instead of changing the
                    // placeholder under the user's cursor.
                    searchEditing = true;
                    searchList->resetListView();
                    panelSearch->setPositionX(0);
                    break;
                case engine::ui::TextField::EventType::DETACH_WITH_IME:
                    searchEditing = false;
                    doQuickSearch();
                    break;
                case engine::ui::TextField::EventType::INSERT_TEXT:
                case engine::ui::TextField::EventType::DELETE_BACKWARD:
                    filterSurah(searchBox->getString().empty());
                    break;
            }
        });
    }
    searchDelegate = new SurahSearchDelegate([this](int surah) {
        panelSearch->setPositionX(kSearchPanelAway);
        selectedSurah = surah;
        // The ayah is read at the moment of the tap, so it belongs to the latest filter: after
        // typing "2:255" a tap on surah 2 opens ayah 255.
        goToReading(surah, quickSearchAyah, "read_quicksearch");
    });
    searchList = ZRK_ListView::create();
    searchList->setClippingRegion(engine::Rect(-150, 227, 300, 221));
    searchList->setDataSource(searchDelegate);
    searchList->setDelegate(searchDelegate);
    if (engine::Label* empty = searchList->getEmptyLabel()) {
        empty->setString("");
    }
    if (panelSearch != nullptr) {
        // The clip is centred on the list's origin; the panel sits under the middle of the search box.
        panelSearch->addChild(searchList);
        panelSearch->setPositionX(kSearchPanelAway);
    }
    searchList->updateContent();
}

// Builds the keypad and both wheels. The wheels report through setAyat and setJuz, and the keypad
// goes through callbackJumpAyatJuz, which moves a wheel and then runs the same two methods, so the
// wheels remain the source of the selected values.
void MenuScene::setUpPicker() {
    jumpKeypad = DialogJumpAyatJuz::create(false);
    if (jumpKeypad != nullptr) {
        root->addChild(jumpKeypad, 999);
        jumpKeypad->setVisible(false);
        jumpKeypad->onNumberWithCurrent = [this](int mode, int current, int value) {
            callbackJumpAyatJuz(mode, current, value);
        };
    }
    ayahWheel = RollerSprite::create(0, 0, 7, 1, 1);
    ayahWheel->setCenterSelector(this, &MenuScene::setAyat);
    ayahWheel->delegate = this;
    if (panelAyat != nullptr) {
        panelAyat->addChild(ayahWheel);
    }
    juzWheel = RollerSprite::create(0, 0, 30, 0, 0);
    // Zero is a real position of this wheel: setJuz passes it to juzRange, which answers with all
    // 114 surahs.
    juzWheel->setZeroString("All");
    juzWheel->setCenterSelector(this, &MenuScene::setJuz);
    if (panelJuz != nullptr) {
        panelJuz->addChild(juzWheel);
    }
}

void MenuScene::openSurahList() {
    // The range may have changed through setJuz since the list was last open, so the rows are
    // rebuilt before the jump to listIndex, which counts from the first surah of the current
    // range.
    surahList->recreateListViewData();
    listOpenedAt = engine::Clock::nowMillis();
    panelSurah->setVisible(false);
    panelListBackground->setVisible(true);
    panelListBackground->setPositionX(-307);
    surahList->jumpToIndex(listIndex);
}

void MenuScene::closeSurahList() {
    panelSurah->setVisible(true);
    panelListBackground->setVisible(false);
    panelListBackground->setPositionX(1000);
}

// Both ends count: juz 30 spans surahs 78 to 114, which gives 114 - 78 + 1 = 37 rows.
int MenuScene::numberOfItems(ZRK_ListView* /*list*/) { return rangeLastSurah - rangeFirstSurah + 1; }

// Row indexes are relative to the range, so index 0 under juz 30 is surah 78. A recycled row gets
// new texts and a new one is created only when there is none to reuse; both are coloured
// afterwards.
ZRK_ListViewItem* MenuScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    const int surah = rangeFirstSurah + static_cast<int>(index);
    if (rangeLastSurah < rangeFirstSurah || surah > 114) {
        return nullptr;
    }
    const std::string subtitle = "(" + i18n::getInstance()->getString(std::to_string(surah)) + ")";
    auto* row = dynamic_cast<SuratView*>(list->getReuseNode());
    if (row != nullptr) {
        row->setSurahName(surah, tables().surahName(surah), subtitle);
    } else {
        row = SuratView::create(surah, tables().surahName(surah), subtitle);
    }
    if (row != nullptr) {
        row->setColor();
    }
    return row;
}

void MenuScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    // Taps that land within the guard time after openSurahList are dropped, so a touch carried
    // over from opening the list does not choose a surah.
    if (engine::Clock::nowMillis() - listOpenedAt <= kListTapGuardMillis || item == nullptr) {
        return;
    }
    auto* row = dynamic_cast<SuratView*>(item);
    // Stored before the highlight starts, because surahListClicked reads it when the two tints of
    // 0.2 s have finished.
    listIndex = item->index;
    // A row of another type has no inner box to tint, so its choice is applied at once.
    if (row == nullptr) {
        surahListClicked();
        return;
    }
    const SarvoniColors* colors = SarvoniColors::getInstance();
    row->innerBox->runAction(
        engine::Sequence::create(engine::TintTo::create(0.2f, colors->getColor(ColorBackgroundHeader)),
                                 engine::TintTo::create(0.2f, colors->getColor(ColorBackground)),
                                 engine::CallFunc::create([this] { surahListClicked(); })));
}

// Fills the previous, current and next labels. The ends are judged by listIndex within the range,
// not by the surah number: with range 78 to 114, index 0 hides the previous label and index 36
// hides the next one. Callers must first set selectedSurah to rangeFirstSurah plus listIndex.
void MenuScene::showNeighbours() {
    if (surahLabels[1] != nullptr) {
        surahLabels[1]->setString(numbered(selectedSurah));
    }
    if (surahLabels[0] != nullptr) {
        surahLabels[0]->setVisible(listIndex >= 1);
        if (listIndex >= 1) {
            surahLabels[0]->setString(numbered(selectedSurah - 1));
        }
    }
    if (surahLabels[2] != nullptr) {
        const bool next = listIndex < rangeLastSurah - rangeFirstSurah;
        surahLabels[2]->setVisible(next);
        if (next) {
            surahLabels[2]->setString(numbered(selectedSurah + 1));
        }
    }
}

// Applies listIndex as the chosen surah. The wheel's limit and surahName have to be updated before
// setAyat, which reads the ayah from the wheel and writes the name into the read label.
void MenuScene::surahListClicked() {
    selectedSurah = rangeFirstSurah + listIndex;
    ayahWheel->resetMaxValue(tables().ayahCount(selectedSurah));
    surahName = tables().surahName(selectedSurah);
    showNeighbours();
    setAyat();
    closeSurahList();
}

void MenuScene::bounceReadButton() {
    // Cancelling the running bounce keeps quick wheel changes from scaling the button with several
    // actions at once; the last step still ends at scale 1.
    readButton->stopAllActions();
    readButton->runAction(engine::Sequence::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.3f, 1.1f)),
                                                   engine::ScaleTo::create(0.05f, 1.0f)));
}

void MenuScene::setAyat() {
    selectedJuz = juzWheel->getValue();
    selectedAyah = ayahWheel->getValue();
    if (readLabel != nullptr) {
        readLabel->setString(surahName + " " + i18n::getInstance()->getString("ayyahs") + " " +
                             std::to_string(selectedAyah));
    }
    bounceReadButton();
}

// Narrows the picker to the surahs of the juz on the wheel and selects the place where that juz
// begins. Juz 2 begins at 2:142, so surah 2 and ayah 142 end up selected.
void MenuScene::setJuz() {
    selectedJuz = juzWheel->getValue();
    const JuzRange range = juzRange(selectedJuz, tables());
    rangeFirstSurah = range.firstSurah;
    rangeLastSurah = range.lastSurah;
    listIndex = 0;
    surahListClicked();
    // This must follow surahListClicked, whose call to setAyat replaces selectedAyah with whatever
    // the wheel showed.
    selectedAyah = range.firstAyah;
    selectedSurah = rangeFirstSurah;
    setSurahName();
    bounceReadButton();
}

void MenuScene::setSurahName() {
    // The wheel's selector is setAyat, which overwrites selectedAyah, so the wanted ayah is kept
    // aside while the wheel is given its new limit and position.
    const int wanted = selectedAyah;
    ayahWheel->resetMaxValue(tables().ayahCount(selectedSurah));
    ayahWheel->setCenterValue(wanted);
    surahName = tables().surahName(selectedSurah);
    selectedJuz = juzWheel->getValue();
    selectedAyah = ayahWheel->getValue();
    if (readLabel != nullptr) {
        readLabel->setString(surahName + " " + i18n::getInstance()->getString("ayyahs") + " " +
                             std::to_string(selectedAyah));
    }
}

void MenuScene::rollerButtonTouched(int value) {
    GlobalVariables::getInstance()->nextSceneName = "screen_read";
    goToReading(selectedSurah, value, "read_button");
}

// Values below 1 are ignored, so the keypad cannot choose "All", and a juz above 30 changes
// nothing. The wheel is moved before setJuz or setAyat runs, because both read their value back
// from it.
void MenuScene::callbackJumpAyatJuz(int mode, int /*current*/, int value) {
    engine::log("== MenuScene : callbackJumpAyatJuz");
    if (value < 1) {
        return;
    }
    if (mode == DialogJumpAyatJuz::kModeJuz && value <= 30) {
        selectedJuz = value;
        juzWheel->setCenterValue(value);
        setJuz();
    } else if (mode == DialogJumpAyatJuz::kModeAyahRange) {
        selectedAyah = value;
        ayahWheel->setCenterValue(value);
        setAyat();
    }
}

void MenuScene::filterSurah(bool empty) {
    // Old results and the old ayah go first, so an emptied box or a plain name never inherits the
    // ayah of an earlier "surah:ayah" text.
    searchDelegate->results.clear();
    quickSearchAyah = 1;
    if (empty) {
        searchButton->loadTextureNormal("button_search.png", engine::ui::TextureResType::PLIST);
    } else {
        // The leading :: selects the free function from QuickSearch.h; without it the name would
        // resolve to this member.
        const SurahFilter filter = ::filterSurah(searchBox->getString(), surahKeys, tables());
        searchDelegate->results = filter.surahs;
        quickSearchAyah = filter.ayah;
        searchButton->loadTextureNormal("button_close.png", engine::ui::TextureResType::PLIST);
    }
    searchList->resetListView();
}

void MenuScene::doQuickSearch() {
    const QuickSearchAction action = quickSearch(searchBox->getString(), !searchDelegate->results.empty(), tables());
    GlobalVariables* state = GlobalVariables::getInstance();
    switch (action.kind) {
        case QuickSearchAction::Kind::Nothing:
            return;
        case QuickSearchAction::Kind::ShowHints:
            // The key is what updateHint later passes to unschedule, so the two names must match.
            schedule([this](float dt) { updateHint(dt); }, "updateHint");
            return;
        case QuickSearchAction::Kind::ReadSurah:
            goToReading(action.surah, action.ayah, "read_quicksearch");
            return;
        case QuickSearchAction::Kind::ReadPage:
            state->readingMode = 1;
            // Zero-based: typing "P12" arrives here as 11. The shared state is filled before
            // leaveWith starts the exit.
            state->pageIndex = action.pageIndex;
            state->currentSurah = 1;
            state->currentAyah = 1;
            state->currentTask = nullptr;
            state->callerScreen = "read_quicksearch";
            leaveWith(0);
            return;
        case QuickSearchAction::Kind::TranslationSearch:
            if (!action.searchText.empty()) {
                state->searchText = action.searchText;
                leaveWith(8);
            }
            FirebaseUserProperties::getInstance()->updateQuickSearchCount();
            return;
    }
}

// Acts only once more than kHintSeconds have added up. If the user is typing or the box has text
// by then, it unschedules itself, and doQuickSearch starts it again when the keyboard closes on an
// empty box.
void MenuScene::updateHint(float dt) {
    hintClock += dt;
    if (hintClock <= kHintSeconds) {
        return;
    }
    if (searchEditing || !searchBox->getString().empty()) {
        unschedule("updateHint");
        return;
    }
    hintClock = 0;
    // Runs through 0 to 5 and wraps, so hints needs at least six entries.
    hintIndex = hintIndex < 5 ? hintIndex + 1 : 0;
    searchBox->setPlaceHolder(hints[static_cast<size_t>(hintIndex)]);
}
