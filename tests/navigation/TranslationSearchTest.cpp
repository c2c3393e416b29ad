/*
 * Checks the translation search from the inside out: the snippet cut around one match, the scan of
 * a whole translation, then the search screen itself. The snippet and scan tests are plain
 * function calls, with lambdas in place of files and surah names. The scene tests share a fixture
 * that puts a base scene on the stack, pushes the search screen over it and advances frames by
 * hand. They call the click and key handlers directly and run frames before reading the outcome.
 * State handed over through the GlobalVariables singleton is set before the screen opens.
 */
#include "navigation/TranslationSearch.h"

#include "NavigationFixture.h"
#include "core/i18n.h"
#include "navigation/SearchScene.h"
#include "qurandata/QuranTables.h"
#include "ui/dialogs/Toast.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// What every snippet keeps: the three parts come from the line in order around the match, the
// start never cuts a character, and the cut ends carry "...".
void expectAroundTheMatch(const std::string& line, size_t position, size_t length, const SearchSnippet& snippet) {
    // The marks are stripped first, so what remains can be compared byte for byte with the line.
    const bool cutBefore = snippet.before.starts_with("...");
    const bool cutAfter = snippet.after.ends_with("...");
    const std::string before = cutBefore ? snippet.before.substr(3) : snippet.before;
    const std::string after = cutAfter ? snippet.after.substr(0, snippet.after.size() - 3) : snippet.after;
    EXPECT_EQ(snippet.match, line.substr(position, length));
    // Stops here if the text before is too long: position - before.size() is unsigned and would
    // wrap round in the next check.
    ASSERT_LE(before.size(), position);
    EXPECT_EQ(line.substr(position - before.size(), before.size()), before);
    EXPECT_EQ(line.substr(position + length, after.size()), after);
    // A mark must appear exactly when text was left out, so a snippet that reaches the line's
    // start or end carries none there.
    EXPECT_EQ(cutBefore, before.size() < position);
    EXPECT_EQ(cutAfter, position + length + after.size() < line.size());
    if (!before.empty()) {
        // UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 gives 0x80 for
        // them and for no first byte.
        EXPECT_NE(static_cast<unsigned char>(before[0]) & 0xC0, 0x80) << "starts inside a character";
    }
}

TEST(SearchSnippetTest, StartAndEndStayAroundTheMatch) {
    const std::string longWord =
        "Dan sesungguhnya kebersamaannyalah pengasih sekali kepada mereka semua yang ada di bumi";
    // The match starts at byte 40 with no blank before it, so the lead falls back to a fixed 15
    // bytes, x number 25 to 39. The 10 y's fit whole and get no mark.
    const std::string noBlank = std::string(40, 'x') + "MATCH" + std::string(10, 'y');
    // Twenty two-byte characters put "kata" at byte 40. A 15-byte lead would start at 25, the
    // second byte of a character, so the expected start moves back to 24 and keeps 16 bytes, eight
    // whole characters.
    std::string accented;
    for (int i = 0; i < 20; ++i) {
        accented += "\xC3\xA9";  // two bytes each
    }
    accented += "kata akhir";
    struct Case {
        const char* name;
        std::string line;
        size_t position;
        size_t length;
        std::string before;
        std::string after;
    };
    const std::vector<Case> cases{
        {"match at 0", "Pengasih lagi Maha Penyayang, kepada semua hamba-Nya.", 0, 8, "",
         " lagi Maha Penyayang, kepada..."},
        {"no blank after the start", noBlank, 40, 5, "..." + std::string(15, 'x'), std::string(10, 'y')},
        {"short line whole", "Yang Maha Pengasih", 10, 8, "Yang Maha ", ""},
        {"multi-byte text", accented, 40, 4, "..." + accented.substr(24, 16), " akhir"},
        // Right after a long word: the start is the blank before the lead, and the end lies past the match.
        {"long word before the match", longWord, 35, 8, "... kebersamaannyalah ", " sekali..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Guards the table itself: substr shortens a range that runs past the end, so a wrong
        // position or length in a row shows up here.
        ASSERT_EQ(c.line.substr(c.position, c.length).size(), c.length);
        const SearchSnippet snippet = makeSnippet(c.line, c.position, c.length);
        EXPECT_EQ(snippet.before, c.before);
        EXPECT_EQ(snippet.after, c.after);
        expectAroundTheMatch(c.line, c.position, c.length, snippet);
    }
    // Every match position of a real-looking line keeps the invariants.
    const std::string verse =
        "Sesungguhnya orang-orang yang beriman dan mengerjakan kebajikan, kelak (Allah) Yang Maha Pengasih akan "
        "menanamkan rasa kasih sayang dalam (hati) mereka.";
    // Steps of 7 let the three-byte match start inside words as well as at their edges. Adding 3
    // on the left avoids an unsigned subtraction in the bound.
    for (size_t position = 0; position + 3 <= verse.size(); position += 7) {
        SCOPED_TRACE(position);
        expectAroundTheMatch(verse, position, 3, makeSnippet(verse, position, 3));
    }
}

TEST(TranslationScanTest, OneHitPerAyahWithinTheAyahCountAndNoCarriageReturn) {
    // With an ayah count of 2 for each surah, the third line of surah 1 must be ignored although
    // it matches. Surah 2 matches in its last ayah, and surah 3 has no lines.
    const std::map<int, std::vector<std::string>> files{
        {1, {"Pengasih, sungguh PENGASIH", "tiada", "pengasih di baris lebih\r"}},
        {2, {"x", "Yang Maha Pengasih\r"}},
        {3, {}},
    };
    // A surah without an entry gives an empty list, so the scan may ask for any number.
    const auto source = [&files](int surah) {
        const auto found = files.find(surah);
        return found != files.end() ? found->second : std::vector<std::string>{};
    };
    const SearchResults results = searchTranslation(
        "pengasih", source, [](int) { return 2; }, [](int surah) { return "S" + std::to_string(surah); });
    // Two headers and two hits share one list, each header ahead of its hits; total counts the
    // hits alone.
    ASSERT_EQ(results.all.size(), 4u);
    ASSERT_EQ(results.headers.size(), 2u);
    EXPECT_EQ(results.total, 2);
    const ResultEntity& first = *results.all.at(0);
    EXPECT_TRUE(first.isHeader);
    EXPECT_EQ(first.title, "1. S1");
    // On a header the ayah field holds the number of hits below it; on a hit row it holds the ayah
    // number.
    EXPECT_EQ(first.ayah, 1) << "two matches in one ayah count once; the extra line is not an ayah";
    EXPECT_EQ(results.all.at(1)->ayah, 1);
    EXPECT_EQ(results.all.at(1)->match, "Pengasih");
    EXPECT_EQ(results.all.at(2)->title, "2. S2");
    EXPECT_EQ(results.all.at(3)->surah, 2);
    EXPECT_EQ(results.all.at(3)->ayah, 2);
    // The match ends the line once the "\r" is dropped, so nothing follows it, not even a mark.
    EXPECT_EQ(results.all.at(3)->after, "");
    // A hit row keeps the text before the match in title, the field a header uses for its surah
    // name.
    EXPECT_EQ(results.all.at(3)->title, "Yang Maha ");
    // No hit: nothing at all.
    const SearchResults none = searchTranslation(
        "zzz", source, [](int) { return 2; }, [](int) { return ""; });
    EXPECT_TRUE(none.all.empty());
    EXPECT_EQ(none.total, 0);
}

class SearchSceneTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        fillScreen(ScreenId::Reading);
        // The host reports this test's own temporary folder as external storage, which lets a test
        // place downloaded translation files there.
        host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                    external.path().string());
        // The base scene makes the stack one deep before the search opens, so leaving the search
        // has somewhere to return to.
        director()->runWithScene(engine::Scene::create());
        frames(2);
    }

    // Gives null when the scene can't be created or its first child is no SearchScene, so callers
    // assert on the result before using it.
    SearchScene* open() {
        engine::Scene* scene = SearchScene::createScene();
        if (scene == nullptr) {
            return nullptr;
        }
        director()->pushScene(scene);
        frames(30);
        return dynamic_cast<SearchScene*>(scene->getChildren().at(0));
    }

    // Takes the same path as a tap on the search button, then runs 40 frames; results are read
    // after it returns.
    void searchFor(SearchScene* screen, const std::string& text) {
        screen->searchField->setString(text);
        screen->searchClicked();
        frames(40);
    }

    // Looks at the screen's direct children; a toast nested deeper would not be found.
    static bool toastShown(SearchScene* screen) {
        for (engine::Node* child : screen->getChildren()) {
            if (dynamic_cast<Toast*>(child) != nullptr) {
                return true;
            }
        }
        return false;
    }

    static std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

    TempFolder external;
};

TEST_F(SearchSceneTest, HeadersCountTheHitsAndAHitOpensItsAyah) {
    SearchScene* search = open();
    ASSERT_NE(search, nullptr);
    searchFor(search, "pengasih");
    ASSERT_TRUE(search->ready);
    ASSERT_FALSE(search->results.headers.empty());
    EXPECT_EQ(search->countLabel->getString(), std::to_string(search->results.total) + " " + text("resultfound") + " ");
    const ResultEntity* first = search->results.headers.at(0);
    EXPECT_EQ(first->title, "1. " + QuranTables::shared().surahName(1));

    auto* row = dynamic_cast<ResultListHeader*>(search->listView->getVisibleItems().at(0));
    ASSERT_NE(row, nullptr);
    search->listItemClicked(search->listView, row);
    frames(20);
    EXPECT_EQ(search->animationState, SearchScene::kDetailShow);
    // The header's hit count must equal the number of detail rows built from it.
    ASSERT_EQ(static_cast<int>(search->detailResults.size()), first->ayah);
    for (ResultEntity* hit : search->detailResults) {
        EXPECT_EQ(hit->surah, 1);
        EXPECT_FALSE(hit->isHeader);
    }
    // A different caller is stored first, so the later "screen_search" can come only from opening
    // the hit.
    GlobalVariables::getInstance()->callerScreen = "screen_doa";
    auto* hitRow = dynamic_cast<ResultListChild*>(search->detailList->getVisibleItems().at(0));
    ASSERT_NE(hitRow, nullptr);
    search->detailList->getDelegate()->listItemClicked(search->detailList, hitRow);
    // The second click arrives before a frame has run, and still the reading screen may open just
    // once.
    search->detailList->getDelegate()->listItemClicked(search->detailList, hitRow);
    frames(20);
    ASSERT_EQ(opened, std::vector<ScreenId>{ScreenId::Reading});
    const GlobalVariables* state = GlobalVariables::getInstance();
    EXPECT_EQ(state->currentSurah, 1);
    EXPECT_EQ(state->currentAyah, hitRow->result->ayah);
    EXPECT_EQ(state->callerScreen, "screen_search");
    EXPECT_EQ(state->currentTask, nullptr);
    EXPECT_EQ(search->selectedResult, nullptr);
}

TEST_F(SearchSceneTest, BadQueriesAndANewSearchLeaveNothingStale) {
    SearchScene* search = open();
    ASSERT_NE(search, nullptr);
    // One letter: only the toast.
    searchFor(search, "a");
    EXPECT_TRUE(toastShown(search));
    EXPECT_EQ(search->countLabel->getString(), text("noresult"));
    EXPECT_TRUE(search->ready);

    searchFor(search, "pengasih");
    auto* row = dynamic_cast<ResultListHeader*>(search->listView->getVisibleItems().at(0));
    ASSERT_NE(row, nullptr);
    search->listItemClicked(search->listView, row);
    frames(20);
    // Makes sure there are detail rows to clear, otherwise the emptiness checks after the next
    // search would prove nothing.
    ASSERT_FALSE(search->detailResults.empty());

    // No hit: both lists empty and the count reads 0; the old detail rows went first.
    searchFor(search, "qwxzv");
    EXPECT_TRUE(search->results.all.empty());
    EXPECT_TRUE(search->detailResults.empty());
    EXPECT_EQ(search->selectedResult, nullptr);
    EXPECT_TRUE(search->listView->getVisibleItems().empty());
    EXPECT_EQ(search->countLabel->getString(), "0 " + text("resultfound") + " ");
}

TEST_F(SearchSceneTest, ADownloadedTranslationMissingFilesFallsBackAndKeepsTheChoice) {
    // Zero marks "none found", which the assertion after the loop relies on.
    int downloadable = 0;
    for (const TranslationEntity* entry : QuranTables::shared().translationList) {
        if (!QuranTables::isTranslationInAsset(entry->id)) {
            downloadable = entry->id;
            break;
        }
    }
    ASSERT_NE(downloadable, 0);
    // One file only, and that one with too few lines for its surah.
    GlobalVariables* state = GlobalVariables::getInstance();
    state->translation = downloadable;
    state->editionType = 1;
    const std::filesystem::path folder = external.path() / "Sarvoni" / "trans" / std::to_string(downloadable);
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the line is on disk before the
    // search reads it.
    std::ofstream(folder / "001.dat") << "pengasih only here\n";
    SearchScene* search = open();
    ASSERT_NE(search, nullptr);
    // Created after the screen has opened, so it counts the messages of this search and not those
    // of the entry.
    engine::LogCapture log;
    searchFor(search, "pengasih");
    EXPECT_TRUE(search->ready);
    EXPECT_TRUE(toastShown(search));
    EXPECT_EQ(log.count(" == SEARCH translation"), 1) << "told once for the whole scan";
    // The folder holds a file for surah 1 alone, so a second header can come only from another
    // translation.
    EXPECT_GT(search->results.headers.size(), 1u) << "the edition's own translation was searched";
    EXPECT_EQ(search->results.headers.at(0)->title, "1. " + QuranTables::shared().surahName(1));
    EXPECT_EQ(state->translation, downloadable);
}

TEST_F(SearchSceneTest, BackHidesTheDetailPanelFirstAndAHandedOverTextIsSearchedOnEntry) {
    // Must be set before open(), because the screen picks the text up on entry and starts the
    // search by itself.
    GlobalVariables::getInstance()->searchText = "maha pengasih";
    SearchScene* search = open();
    ASSERT_NE(search, nullptr);
    frames(40);
    EXPECT_EQ(search->searchField->getString(), "maha pengasih");
    ASSERT_FALSE(search->results.headers.empty());
    auto* row = dynamic_cast<ResultListHeader*>(search->listView->getVisibleItems().at(0));
    ASSERT_NE(row, nullptr);
    search->listItemClicked(search->listView, row);
    frames(20);

    search->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(20);
    EXPECT_EQ(search->animationState, SearchScene::kDetailHide);
    // The first back press closes the panel only: base scene and search are both still on the
    // stack. The second press pops the search.
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    search->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(40);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
    // The handed-over text is used up; left in place, it would be searched again on the next
    // entry.
    EXPECT_TRUE(GlobalVariables::getInstance()->searchText.empty());
}

}  // namespace
