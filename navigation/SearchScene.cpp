/*
 * Searches a translation for a typed phrase and shows the hits in two lists, surahs first and then
 * the hits of one surah. searchClicked empties the old results and schedules a step that, after a
 * short delay, runs the whole search and reloads the surah list. A tap on a surah copies its hits
 * into detailResults and shows the detail panel; a tap on a hit opens the reading screen once the
 * row's animation ends. Rows, detailResults and selectedResult refer to entries of results, so
 * they must be dropped before results is replaced. The ready flag keeps searches from overlapping.
 */
#include "navigation/SearchScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <new>

namespace {

constexpr const char* kSearchStep = "threadGenerateSearchContent";
constexpr float kToastSeconds = 2.0f;
constexpr float kBlankWidth = 6.0f;

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return engine::seekWidgetByPath<T>(root, path);
}

void showToast(engine::Node* over, const std::string& message) {
    DialogUtils::getInstance()->showToast(over, kToastSeconds, GlobalVariables::getInstance()->toastFont, message,
                                          0.4f);
}

}  // namespace

// Rows.

ResultListHeader* ResultListHeader::create(ResultEntity* result) {
    auto* row = new (std::nothrow) ResultListHeader();
    if (row == nullptr) {
        return nullptr;
    }
    if (!row->loadContent("list_item_seach.csb", "Button_Header", "Button_Header")) {
        delete row;
        return nullptr;
    }
    row->setResult(result);
    return engine::autoreleased(row);
}

// Works on any node that has the header's labels, so the surah rows and the detail panel share it.
// In a header entry the ayah field carries the number shown as the count, not a position in the
// surah. Labels that are not found are skipped.
void ResultListHeader::fillLabels(engine::Node* content, const ResultEntity& shown) {
    if (auto* title = find<engine::ui::TextWidget>(content, "Button_Header/Label_Header_Title")) {
        title->setString(shown.title);
    }
    if (auto* number = find<engine::ui::TextWidget>(content, "Button_Header/Label_Header_Number")) {
        number->setString(std::to_string(shown.surah));
    }
    if (auto* count = find<engine::ui::TextWidget>(content, "Button_Header/Label_Headr_Count")) {
        count->setString(std::to_string(shown.ayah) + " ayyah(s) ");
    }
}

void ResultListHeader::setResult(ResultEntity* shown) {
    result = shown;
    fillLabels(content, *shown);
    if (auto* button = find<engine::ui::Button>(content, "Button_Header")) {
        // A reused row can still have the opacity and scale that an earlier animation left on its
        // button.
        button->setOpacity(255);
        button->setScale(1);
    }
    playTimeline("in");
}

ResultListChild* ResultListChild::create(ResultEntity* result) {
    auto* row = new (std::nothrow) ResultListChild();
    if (row == nullptr) {
        return nullptr;
    }
    if (!row->loadContent("list_item_seach_2.csb", "Panel_Child", "Panel_Child")) {
        delete row;
        return nullptr;
    }
    row->numberLabel = find<engine::ui::TextWidget>(row->content, "Panel_Child/Label_Child_Number");
    row->beforeLabel = find<engine::ui::TextWidget>(row->content, "Panel_Child/Label_Text_Before");
    row->matchLabel = find<engine::ui::TextWidget>(row->content, "Panel_Child/Label_Text_Center");
    row->afterLabel = find<engine::ui::TextWidget>(row->content, "Panel_Child/Label_Text_After");
    // All four labels are required, because setResult uses them without checking.
    if (row->numberLabel == nullptr || row->beforeLabel == nullptr || row->matchLabel == nullptr ||
        row->afterLabel == nullptr) {
        delete row;
        return nullptr;
    }
    row->setResult(result);
    return engine::autoreleased(row);
}

void ResultListChild::setResult(ResultEntity* shown) {
    result = shown;
    numberLabel->setString(std::to_string(shown->ayah));
    beforeLabel->setString(shown->title);
    matchLabel->setString(shown->match);
    afterLabel->setString(shown->after);
    // One line: the match 1 unit after the text before it, the rest 1 unit after the match.
    const auto rightOf = [](engine::ui::TextWidget* label) {
        return label->getPositionX() + label->getContentSize().width * label->getScaleX();
    };
    // A blank that ends the text before has no width in the label: it keeps a blank's room.
    const float blank = !shown->title.empty() && shown->title.back() == ' ' ? kBlankWidth : 0.0f;
    matchLabel->setPositionX(rightOf(beforeLabel) + 1 + blank);
    afterLabel->setPositionX(rightOf(matchLabel) + 1);
    playTimeline("In");
}

// The detail list.

int ListDetailDelegate::numberOfItems(ZRK_ListView* /*list*/) {
    return static_cast<int>(screen_->detailResults.size());
}

ZRK_ListViewItem* ListDetailDelegate::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= screen_->detailResults.size()) {
        return nullptr;
    }
    ResultEntity* hit = screen_->detailResults.at(index);
    // A row the list hands back for reuse only gets new content; its timeline callback stays from
    // when it was created.
    if (auto* row = dynamic_cast<ResultListChild*>(list->getReuseNode())) {
        row->setResult(hit);
        return row;
    }
    ResultListChild* row = ResultListChild::create(hit);
    if (row != nullptr) {
        SearchScene* screen = screen_;
        // The callback is not bound to the "Click" animation, so it checks that this row's hit is
        // the selected one before opening. It reads row->result when it runs, which keeps it right
        // after the row has been reused for another hit.
        row->rowTimeline->setLastFrameCallFunc([screen, row] {
            if (screen->selectedResult != nullptr && screen->selectedResult == row->result) {
                screen->openSelected();
            }
        });
    }
    return row;
}

void ListDetailDelegate::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<ResultListChild*>(item);
    // While a hit is selected, further taps are ignored, so one reading screen opens even if
    // several rows are tapped during the animation.
    if (row == nullptr || row->result == nullptr || screen_->selectedResult != nullptr) {
        return;
    }
    screen_->selectedResult = row->result;
    row->playTimeline("Click");
}

// The screen.

engine::Scene* SearchScene::createScene() { return sceneWithScreen<SearchScene>(); }

SearchScene* SearchScene::create() { return createScreen<SearchScene>(); }

// Gives up the reference that came with new in init. The pointer is still null when init stopped
// before that point.
SearchScene::~SearchScene() {
    if (detailDelegate != nullptr) {
        detailDelegate->release();
    }
}

bool SearchScene::init() {
    names = Names{"In", "Out", "in", "out"};
    if (!initScreen(kLayout, "Panel_50/Panel_2/Panel_5/Button_4", "Panel_50/Panel_2/Panel_List1", kSurahClip)) {
        return false;
    }
    if (auto* heading = find<engine::ui::TextWidget>(root, "Panel_50/Panel_2/Panel_5/BitmapFontLabel_9")) {
        heading->setString(text("search"));
    }
    countLabel = find<engine::ui::TextWidget>(root, "Panel_50/Panel_2/Panel_List1/label_Count");
    searchField = find<engine::ui::TextField>(root, "Panel_50/Panel_2/Panel_List1/search Frame/fieldSearch");
    engine::Node* detailPanel = find<engine::Node>(root, "Panel_50/Panel_2/Panel_List2");
    detailNode = detailPanel != nullptr ? find<engine::Node>(detailPanel, "FileNode_1") : nullptr;
    if (countLabel == nullptr || searchField == nullptr || detailPanel == nullptr || detailNode == nullptr) {
        return false;
    }
    countLabel->setString(text("noresult"));
    searchField->setPlaceHolder(text("phrase"));
    // Closing the keyboard is what starts a search. The listener is attached before detailList
    // exists, which is harmless because searchClicked returns until ready is set near the end of
    // init.
    searchField->addEventListener([this](engine::Ref*, engine::ui::TextField::EventType type) {
        if (type == engine::ui::TextField::EventType::DETACH_WITH_IME) {
            searchClicked();
        }
    });
    detailDelegate = new ListDetailDelegate(this);
    detailList = ZRK_ListView::create();
    detailList->setClippingRegion(engine::Rect(0, 0, 614, kDetailClip));
    detailList->setDataSource(detailDelegate);
    detailList->setDelegate(detailDelegate);
    detailPanel->addChild(detailList);
    if (tallExtra > 0) {
        // Grows the clip downwards only: with tallExtra 200 it runs from -200 with a height of
        // 1060, so its top stays at 860.
        detailList->setClippingRegion(engine::Rect(0, -tallExtra, 614, tallExtra + kDetailClip));
    }
    spinner = engine::Sprite::createWithSpriteFrameName("loading.png");
    if (spinner != nullptr) {
        const GlobalVariables* state = GlobalVariables::getInstance();
        const float height = state->isTallScreen ? state->adjustedSize.height : 1024.0f;
        spinner->setPosition(307, height * 0.5f);
        spinner->setColor(SarvoniColors::getInstance()->getColor(static_cast<ColorThemeIndex>(20)));
        spinner->setVisible(false);
        addChild(spinner, 10);
    }
    // From here on searches are accepted; the lists that clearResults and searchClicked reset now
    // exist.
    ready = true;
    SarvoniColors::getInstance()->setStringAndColor(root);
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "search_menu", "Search Word Scene");
    FirebaseUserProperties::getInstance()->updateSearchSceneCount();
    return true;
}

void SearchScene::onEnter() {
    ZRK_ParentLayer::onEnter();
    // Entering again in another state, such as with the detail panel open, does not replay the
    // entrance.
    if (animationState == kEnter) {
        playAnimation(kEnter);
    }
}

// Leaving closes the screen only here, after its animation. After the entrance, a search text kept
// in the global state is put back in the field and searched again.
void SearchScene::animationFinish() {
    if (animationState == kLeave) {
        closeScreen();
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    if (animationState == kEnter && !state->searchText.empty()) {
        searchField->setString(state->searchText);
        searchClicked();
    }
}

// From the detail panel this goes back to the surah list. Otherwise it leaves the screen and
// clears the kept search text, so the next visit does not repeat the search.
void SearchScene::back() {
    if (animationState == kDetailShow) {
        playAnimation(kDetailHide);
        return;
    }
    playOnRows(names.rowOut);
    GlobalVariables::getInstance()->searchText.clear();
    playAnimation(kLeave);
}

void SearchScene::clearResults() {
    // The detail rows and the selection point into the results: they go first.
    selectedResult = nullptr;
    detailResults.clear();
    // The list takes its row count from detailResults, which is why that is emptied before the
    // reset.
    detailList->resetListView();
    results = SearchResults{};
}

void SearchScene::searchClicked() {
    if (!ready) {
        return;
    }
    const std::string typed = searchField->getString();
    // The length is in bytes: an empty field or "a" only brings up the toast, while "ab" is
    // searched.
    if (typed.size() <= 1) {
        showToast(this, text("searchrestrictionmsg"));
        return;
    }
    query = typed;
    countLabel->setString(text("searching") + " " + query);
    clearResults();
    listView->resetListView();
    if (spinner != nullptr) {
        spinner->setVisible(true);
        spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.6f, 360)));
    }
    // Blocks another search until the scheduled step has finished, and starts its delay from zero.
    ready = false;
    elapsed = 0;
    schedule([this](float dt) { threadGenerateSearchContent(dt); }, kSearchStep);
}

void SearchScene::threadGenerateSearchContent(float dt) {
    if (ready) {
        return;
    }
    elapsed += dt;
    if (elapsed < kSearchDelay) {
        return;
    }
    search();
    // Reloaded only after search has filled results, since numberOfItems counts the headers there.
    listView->resetListView();
    if (spinner != nullptr) {
        spinner->stopAllActions();
        spinner->setVisible(false);
    }
    unschedule(kSearchStep);
    ready = true;
}

std::vector<std::string> SearchScene::surahLines(int surah) const {
    // The current translation's file, or the edition's own where a downloaded one is missing or
    // damaged (the generator tells that once and keeps the stored choice).
    const std::string path = QuranGenerator::getInstance()->getTranslationFile(surah);
    const auto bytes = engine::FileUtils::getInstance().readBytes(path);
    // An unreadable or oversized file gives no lines, and the search goes on with the other
    // surahs.
    if (!bytes || bytes->size() > linefiles::kMaxDownloadedLineFileBytes) {
        return {};
    }
    return linefiles::splitLines(*bytes);
}

void SearchScene::search() {
    // The generator is shared and can keep the listener after this screen is gone. The weak
    // pointer then no longer locks, so the captured this is not touched. The listener is set
    // before the search because surahLines asks the generator for the files during it.
    std::weak_ptr<bool> alive = alive_;
    QuranGenerator::getInstance()->setMissingTranslationListener([this, alive](int32_t translation) {
        if (alive.lock()) {
            engine::log(" == SEARCH translation %d falls back", translation);
            showToast(this, text("search_translation_fallback"));
        }
    });
    const QuranTables& tables = QuranTables::shared();
    // The search gets its lines, ayah counts and surah names through these callbacks, each asked
    // by surah number.
    results = searchTranslation(
        query, [this](int surah) { return surahLines(surah); },
        [&tables](int surah) { return tables.ayahCount(surah); },
        [&tables](int surah) { return tables.surahName(surah); });
    countLabel->setString(std::to_string(results.total) + " " + text("resultfound") + " ");
}

int SearchScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(results.headers.size()); }

ZRK_ListViewItem* SearchScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= results.headers.size()) {
        return nullptr;
    }
    ResultEntity* header = results.headers.at(index);
    if (auto* row = dynamic_cast<ResultListHeader*>(list->getReuseNode())) {
        row->setResult(header);
        return row;
    }
    return ResultListHeader::create(header);
}

void SearchScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<ResultListHeader*>(item);
    if (row == nullptr || row->result == nullptr) {
        return;
    }
    row->playTimeline("clik_in");
    // Also lifts the block that a pending selection puts on taps in the detail list.
    selectedResult = nullptr;
    detailResults.clear();
    bool inSurah = false;
    // results.all is one flat run in which each header is followed by its hits. The tapped header,
    // matched by pointer, switches collecting on and the next header switches it off: for H1, a,
    // b, H2, c a tap on H1 collects a and b.
    for (ResultEntity* result : results.all) {
        if (result->isHeader) {
            inSurah = result == row->result;
        } else if (inSurah) {
            detailResults.pushBack(result);
        }
    }
    // Rebuilt once detailResults is complete, and before the panel is shown.
    detailList->recreateListViewData();
    ResultListHeader::fillLabels(detailNode, *row->result);
    playAnimation(kDetailShow);
}

void SearchScene::openSelected() {
    ResultEntity* hit = selectedResult;
    // Cleared before the reading screen opens, because listItemClicked refuses taps while a
    // selection is set; on return another hit can be chosen.
    selectedResult = nullptr;
    if (hit != nullptr) {
        openReading(hit->surah, hit->ayah, "screen_search");
    }
}
