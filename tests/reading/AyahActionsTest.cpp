// The ayah actions: the texts handed to the host, bookmarks, the share and report captures, and the
// records the screen keeps alive for the share screen.
#include "ReadSceneFixture.h"
#include "core/BookmarkEntity.h"
#include "reading/AyahShareText.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/NodePageAction.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/render/ScreenRenderer.h"

namespace {

// The three sites cover a base without a trailing slash, the same base with one, and no base at
// all. The first two must both give a single slash before Sarvoni, and the empty one must give an
// empty link rather than a path with no site in front.
TEST(AyahShareText, LinksCarryThePositionAsCompactJson) {
    struct Case {
        const char* site;
        int surah, ayah;
        const char* link;
    };
    const Case cases[] = {
        {"https://sarvoni.example", 1, 1, "https://sarvoni.example/Sarvoni/?c=eyJzIjoxLCJhIjoxLCJsIjoiaWQifQ=="},
        // {"s":2,"a":255,"l":"id"}
        {"https://sarvoni.example/", 2, 255, "https://sarvoni.example/Sarvoni/?c=eyJzIjoyLCJhIjoyNTUsImwiOiJpZCJ9"},
        {"", 1, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ayah_text::shareLink(c.site, c.surah, c.ayah), c.link) << c.surah << ":" << c.ayah;
    }
}

TEST(AyahShareText, ClipboardAndTitles) {
    // Quotes in the translation come back with a backslash in front. The parts are set apart by
    // one blank line each, and the closing text by two; the copy test below builds its expected
    // string from the same layout.
    EXPECT_EQ(ayah_text::clipboardText(2, "Al-Baqarah", 255, "ARABIC", "He said \"be\"", "via"),
              "2.Al-Baqarah : 255\n\nARABIC\n\nHe said \\\"be\\\"\n\n\nvia");
    // This heading has a space after the dot and none around the colon, the reverse of the
    // clipboard's "2.Al-Baqarah : 255", so the two formats can't share one helper unchanged.
    EXPECT_EQ(ayah_text::tafsirTitle(2, "Al-Baqarah", 255), "2. Al-Baqarah:255");
    EXPECT_EQ(ayah_text::shareTitle("Al-Baqarah", 255), "Share Al-Quran Surah Al-Baqarah :255");
    // Two spaces stand before the closing text; the report test further down matches a prefix that
    // ends with both of them.
    EXPECT_EQ(ayah_text::reportText("Al-Baqarah", "ayah", 255, "via"), "Al-Baqarah ayah 255  via");
    // The first argument picks the word: 0 gives Makkiyah and 1 gives Madaniyah.
    EXPECT_EQ(ayah_text::surahDetailText(0, 7, "ayahs"), "Makkiyah, 7 ayahs");
    EXPECT_EQ(ayah_text::surahDetailText(1, 286, "ayahs"), "Madaniyah, 286 ayahs");
    // The flag picks the language, true for Indonesian and false for English. Just the opening
    // words are compared, so later wording can change without touching this test.
    EXPECT_TRUE(ayah_text::prostrationDoaText(true).starts_with("Wajahku bersujud"));
    EXPECT_TRUE(ayah_text::prostrationDoaText(false).starts_with("My face prostrates"));
}

// Runs the read screen with host answers for the calls these actions make. The host records each
// call, so a test triggers a callback and then reads the arguments back through callsTo.
class AyahActionsTest : public ReadSceneFixture {
protected:
    void SetUp() override {
        ReadSceneFixture::SetUp();
        using namespace host_classes;
        environment.host.answer(kHostActivity, "copyToClipboard", kTakesString, std::monostate{});
        // The signature stands for two strings and a boolean with no result, which is why the
        // report test reads arguments 0 and 1 as strings and argument 2 as a bool.
        environment.host.answer(kHostActivity, "showReportDialog", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                std::monostate{});
        environment.host.answer(kHostActivity, "showPopUpTranslasiJNI", "(Ljava/lang/String;Ljava/lang/String;IIIIIZ)V",
                                std::monostate{});
        // This answer drops the list it is given. The bookmark test registers its own for the same
        // method, because it needs the saved entries to come back on the next load.
        environment.host.answer(kHostActivity, "saveBookmark", kTakesTextArray, std::monostate{});
    }
    // Searches the loaded content by ayah number alone, so with several surahs loaded the first
    // match wins. The result is null if the number isn't loaded, and it is borrowed from the
    // screen: no reference is taken here.
    NewAyat* ayahAt(ReadScene* screen, int ayah) {
        for (NewAyat* a : screen->contentAyat) {
            if (a->ayah == ayah) return a;
        }
        return nullptr;
    }
};

TEST_F(AyahActionsTest, CopySendsTheTextWithEscapedQuotes) {
    struct Case {
        int surah, ayah;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 255}}) {
        SCOPED_TRACE(c.surah);
        // The surah has to be set before open(), because the screen fills its content from it.
        g->currentSurah = c.surah;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        NewAyat* ayah = ayahAt(screen, c.ayah);
        ASSERT_NE(ayah, nullptr);
        // The record's own translation is overwritten, so the expected text doesn't depend on the
        // translation data, and both rounds have quotes to escape.
        ayah->translation = "Say \"He\" is one";
        // Without this the second round would also find the call of the first, and the count of
        // one below would fail.
        environment.host.clearCalls();
        screen->callbackCopy(nullptr, ayah);
        const auto calls = environment.host.callsTo("copyToClipboard");
        ASSERT_EQ(calls.size(), 1u);
        const std::string& copied = std::get<std::string>(calls[0].arguments[0]);
        const std::string name = QuranTables::shared().surahMap.at(c.surah)->name;
        const std::string arabic = QuranGenerator::getInstance()->getRealQuranText(c.surah, c.ayah);
        // Guards the comparison that follows: if the generator returned nothing, both sides could
        // agree on an empty Arabic part and the test would prove little.
        EXPECT_FALSE(arabic.empty());
        EXPECT_EQ(copied, std::to_string(c.surah) + "." + name + " : " + std::to_string(c.ayah) + "\n\n" + arabic +
                              "\n\nSay \\\"He\\\" is one\n\n\n" + i18n::getInstance()->getString("shared_via_sarvoni"));
        // Takes this round's screen away and runs two frames before the next round opens another.
        director()->popScene();
        frames(2);
    }
}

TEST_F(AyahActionsTest, BookmarkTwiceRemovesExactlyOne) {
    // One stored bookmark of another ayah, which must survive.
    std::vector<std::string> stored;
    // Together the two answers act as a small store: what saveBookmark receives is what
    // getBookmark returns. Both lambdas hold the vector by reference, so they are valid only while
    // this test body runs.
    environment.host.answerWith(host_classes::kHostActivity, "getBookmark", "()[Ljava/lang/String;",
                                [&stored](const std::vector<engine::HostValue>&) { return engine::HostValue{stored}; });
    environment.host.answerWith(host_classes::kHostActivity, "saveBookmark", host_classes::kTakesTextArray,
                                [&stored](const std::vector<engine::HostValue>& arguments) {
                                    // Each save replaces the whole list instead of adding to it,
                                    // so the size of the vector is the number of bookmarks left
                                    // after the last save.
                                    stored = std::get<std::vector<std::string>>(arguments[0]);
                                    return engine::HostValue{std::monostate{}};
                                });
    {
        // Same surah as the ayah toggled below but another number, so a removal that compared just
        // the surah would delete this one too. The entity lives on the stack and ends with the
        // block; what remains is its text in the store.
        BookmarkEntity other(36, 1, "");
        g->saveBookmark({&other});
    }
    ASSERT_EQ(stored.size(), 1u);
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // doBookmark takes no argument and works on the selected ayah, so the selection is set
    // directly.
    screen->selectedAyah = ayahAt(screen, 58);
    // The toggle must start from the unmarked state, or the first call would remove instead of
    // add.
    ASSERT_FALSE(screen->selectedAyah->bookmarked);
    screen->doBookmark();
    EXPECT_TRUE(screen->selectedAyah->bookmarked);
    EXPECT_EQ(stored.size(), 2u);
    screen->doBookmark();
    EXPECT_FALSE(screen->selectedAyah->bookmarked);
    ASSERT_EQ(stored.size(), 1u);
    // Read back through the host's strings, so this also checks that an entry survives being
    // written and parsed. The caller owns the returned entries and releases them at the end.
    const std::vector<BookmarkEntity*> left = g->loadBookmark();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0]->surah, 36);
    EXPECT_EQ(left[0]->ayat, 1);
    for (BookmarkEntity* b : left)
        b->release();
}

TEST_F(AyahActionsTest, ReportNamesTheCapturedAyah) {
    // The capture needs an attached renderer; the next test leaves it out to force the failure
    // path.
    engine::ScreenRenderer renderer;
    renderer.attach();
    g->currentSurah = 2;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // The selection is elsewhere: the report still names the ayah it captured.
    screen->selectedAyah = ayahAt(screen, 3);
    screen->callbackReport(nullptr, ayahAt(screen, 255));
    // The panel is hidden as soon as the report starts and is shown again once the capture has
    // ended, so this check has to come before the frames run.
    EXPECT_FALSE(screen->detailPanel->isVisible());
    frames(3);
    const auto calls = environment.host.callsTo("showReportDialog");
    ASSERT_EQ(calls.size(), 1u);
    const std::string name = QuranTables::shared().surahMap.at(2)->name;
    EXPECT_TRUE(std::get<std::string>(calls[0].arguments[0])
                    .starts_with(name + " " + i18n::getInstance()->getString("ayyah") + " 255  "));
    // The file name is built from the captured position, 2 and 255, not from the selected ayah 3.
    // Only the end of the path is compared, as the folder in front depends on the environment.
    EXPECT_TRUE(std::get<std::string>(calls[0].arguments[1]).ends_with("Sarvoni/Report_2-255.jpg"));
    EXPECT_FALSE(std::get<bool>(calls[0].arguments[2]));
    EXPECT_TRUE(screen->detailPanel->isVisible());
    EXPECT_EQ(screen->dataSource->selectedIndex, -1);
    renderer.detach();
}

TEST_F(AyahActionsTest, FailedCaptureRestoresThePanelAndSendsNothing) {
    // No screen renderer: the capture fails at once.
    g->currentSurah = 2;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    screen->callbackReport(nullptr, ayahAt(screen, 255));
    frames(2);
    // The panel was hidden for the capture, so the failure path has to show it again as well, or
    // the screen would stay without it.
    EXPECT_TRUE(screen->detailPanel->isVisible());
    EXPECT_TRUE(environment.host.callsTo("showReportDialog").empty());
}

TEST_F(AyahActionsTest, ShareKeepsItsRecordAcrossAContentSwitch) {
    std::function<void()> closeShare;
    // Stands in for the share screen: nothing opens, and the close callback is kept so that the
    // test decides when sharing ends.
    GlobalVariables::screenRegistry().setShareSceneOpener(
        [&closeShare](engine::Layer*, std::function<void()> onClose) { closeShare = std::move(onClose); });
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    NewAyat* shared = ayahAt(screen, 58);
    screen->callbackShare(nullptr, shared);
    g->visitLastReadAyah = ayahAt(screen, 10);
    // The shared record is the very object from the content, not a copy, so something must keep it
    // alive once the content is replaced.
    ASSERT_EQ(g->shareAyah, shared);
    ASSERT_TRUE(closeShare);
    // The content moves on while the share screen is open: its record stays whole (the sanitizers
    // would catch a read of a freed one).
    screen->nextPage();
    seconds(0.5f);
    ASSERT_EQ(screen->contentAyat.front()->surah, 37);
    // The last-read pointer is handled the other way: it is cleared when its content goes, while
    // the shared record is held until the close callback runs.
    EXPECT_EQ(g->visitLastReadAyah, nullptr);
    ASSERT_EQ(g->shareAyah, shared);
    EXPECT_EQ(g->shareAyah->surah, 36);
    EXPECT_EQ(g->shareAyah->ayah, 58);
    EXPECT_FALSE(g->shareAyah->words.empty());
    closeShare();
    EXPECT_EQ(g->shareAyah, nullptr);
}

TEST_F(AyahActionsTest, MissingDialogsLogAndTheScreenStays) {
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    NewAyat* ayah = ayahAt(screen, 2);
    screen->callbackBookmark(nullptr, ayah, true);
    screen->callbackShare(nullptr, ayah);
    // With no share screen to call back on close, a held record would have nothing to let it go,
    // so none may be kept.
    EXPECT_EQ(g->shareAyah, nullptr);
    EXPECT_EQ(ReadScene::readInstance, screen);
    EXPECT_FALSE(screen->timeline->isPlaying());
    // The screen's scene is still the running one, so neither callback pushed another on top.
    EXPECT_EQ(director()->getRunningScene(), screen->getParent());
}

TEST_F(AyahActionsTest, TranslationSwitchInPageViewGoesToRows) {
    g->readingMode = 1;
    g->view_mode = 1;
    g->pageIndex = 10;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // The first call in page view does three things: it leaves for the rows and turns on both
    // texts. The second call, now in rows, acts as a plain toggle.
    screen->callbackTranslation(nullptr, screen->contentAyat.front(), false);
    EXPECT_EQ(g->view_mode, 0);
    EXPECT_TRUE(g->showtranslation);
    EXPECT_TRUE(g->showtransliteration);
    EXPECT_TRUE(screen->ayahList->isVisible());
    EXPECT_FALSE(screen->pageList->isVisible());
    // In rows, turning translation off takes transliteration with it.
    screen->callbackTranslation(nullptr, screen->contentAyat.front(), false);
    EXPECT_FALSE(g->showtranslation);
    EXPECT_FALSE(g->showtransliteration);
}

TEST_F(AyahActionsTest, InformationAndLastRead) {
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    NewAyat* ayah = ayahAt(screen, 58);
    screen->callbackInformation(nullptr, ayah);
    const auto calls = environment.host.callsTo("showPopUpTranslasiJNI");
    ASSERT_EQ(calls.size(), 1u);
    // Surah 36 gives the Makkiyah form with its 83 ayahs, in the layout surahDetailText produces.
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[0]), "Makkiyah, 83 " + i18n::getInstance()->getString("ayyahs"));
    // The surah's title is looked up by its number written as text.
    EXPECT_EQ(std::get<std::string>(calls[0].arguments[1]), i18n::getInstance()->getString("36"));
    EXPECT_EQ(std::get<int32_t>(calls[0].arguments[2]), 36);
    EXPECT_EQ(std::get<int32_t>(calls[0].arguments[3]), 58);
    EXPECT_EQ(screen->selectedAyah, ayah);
    // Last read is kept in two places, the pointer to the record and the stored surah and ayah
    // numbers; both have to move together.
    screen->callbackLastRead(nullptr, ayah);
    EXPECT_EQ(g->visitLastReadAyah, ayah);
    // The default of 0 differs from both expected values, so a missing entry can't pass.
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("lastsurah", 0), 36);
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("lastayyah", 0), 58);
}

}  // namespace
