/*
 * Drives the feed screens frame by frame against a test server, a key-value store and a recording
 * host, then checks the cards, dialogs, opened links and stored copies that result. A typical test
 * seeds or clears a feed's key in the store, opens a screen by its ScreenId, lets the entry
 * animation end and reads titles and rows back. A screen with a kept copy shows that copy for the
 * whole visit, while a fresh document arriving meanwhile goes to the store and is shown on the
 * next visit. Screen time moves only with frames, but replies take real time, so tests wait for
 * them explicitly before checking or reopening.
 */
#include "online/KantivaScene.h"

#include "online/FeedScreenFixture.h"
#include "settings/ContentPictures.h"
#include "support/TestPictures.h"

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

// The director, server, store, host and frame helpers come from the base fixture; only shortcuts
// specific to this screen are added here.
class KantivaSceneTest : public FeedScreenFixture {
protected:
    KantivaScene* openFeed(ScreenId id) {
        KantivaScene* screen = open<KantivaScene>(id);
        // An EXPECT, because gtest's ASSERT macros cannot be used in a function that returns a
        // value. A null screen is reported here but still returned to the caller.
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    // Opens the feed and lets its enter animation end.
    KantivaScene* openSettled(ScreenId id) {
        KantivaScene* screen = openFeed(id);
        // Cards appear only once the entry has ended, so a test that reads them straight after
        // opening would find none.
        frames(kAnimationFrames);
        return screen;
    }
    // Counts list widgets, not feed elements. The course list has one row more than its titles,
    // because its chat button is a row too.
    static size_t rows(KantivaScene* screen) { return screen->listView()->getItems().size(); }
    static engine::ui::Button* rowButton(KantivaScene* screen, size_t row, const std::string& path = "Button_Store") {
        return engine::seekWidgetByPath<engine::ui::Button>(screen->listView()->getItem(row), path);
    }
    // Reads the screen's items rather than its widgets, in feed order, so rows without a feed
    // element do not show up here.
    static std::vector<std::string> titles(KantivaScene* screen) {
        std::vector<std::string> found;
        for (const auto& item : screen->items()) {
            found.push_back(item->title);
        }
        return found;
    }
    // Has to run before the screen opens if the copy is to count as one kept from an earlier
    // visit.
    void keep(const char* key, const std::string& copy) {
        environment.store().setString(key, copy);
        environment.store().flush();
    }
    // Calls the handler directly with the end of a touch, so the result does not depend on where
    // the button lies or whether the list has scrolled to it.
    void tapItem(KantivaScene* screen, engine::Node* button) {
        screen->buttonCallback(button, engine::ui::Widget::TouchEventType::ENDED);
    }
};

TEST_F(KantivaSceneTest, AKeptCopyIsShownAndAFreshOneServesTheNextVisit) {
    keep("dashboard_json",
         R"([{"id":9,"title":"Lama","short_desc":"S","url":"https://old.test/9","cta_button":"Buka"}])");
    KantivaScene* screen = openSettled(ScreenId::ContentFeedCharity);
    EXPECT_EQ(titles(screen), std::vector<std::string>{"Lama"});
    EXPECT_EQ(rows(screen), 1u);
    EXPECT_FALSE(screen->panelLoading()->isVisible());
    // From here the fresh document is in the store, yet the screen must go on showing the old
    // card, and that card's button must still open the old link.
    ASSERT_TRUE(downloadsSettled());
    EXPECT_NE(environment.store().getString("dashboard_json", "").find("Sumur Air Bersih"), std::string::npos);
    EXPECT_EQ(titles(screen), std::vector<std::string>{"Lama"});
    tapItem(screen, rowButton(screen, 0));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://old.test/9"});

    // The frame after the pop lets the director act on it before the next screen is opened.
    director()->popScene();
    frames(1);
    screen = openSettled(ScreenId::ContentFeedCharity);
    // Status 0 is left out; the one whose picture the server lacks keeps its card.
    EXPECT_EQ(titles(screen),
              (std::vector<std::string>{"Sumur Air Bersih untuk Desa Sukamaju", "Sedekah Al-Qur'an untuk Santri",
                                        "Paket Berbuka untuk Musafir"}));
    ASSERT_TRUE(downloadsSettled());
    frames(2);
    // Asserted rather than expected, since the checks below index the first three sprites.
    ASSERT_EQ(screen->pictureSprites().size(), 3u);
    // The JPEG of "image_url" and the PNG of "image" are both put in; the 404 one keeps its placeholder.
    EXPECT_EQ(screen->pictureSprites()[0]->getTag(), 1);
    // Tag 1 marks a sprite that has received its downloaded picture, tag 0 one that still shows
    // the placeholder.
    EXPECT_EQ(screen->pictureSprites()[1]->getTag(), 1);
    EXPECT_EQ(screen->pictureSprites()[2]->getTag(), 0);
    EXPECT_EQ(screen->pictureSprites()[0]->getTexture()->getPixelsWide(), 600);
    // The picture that never arrives keeps the wait open. 301 tenths are 30.1 s of screen time, by
    // which the wait must have ended on its own.
    EXPECT_TRUE(screen->waitingForPictures());
    tenths(301);
    EXPECT_FALSE(screen->waitingForPictures());
}

TEST_F(KantivaSceneTest, TheFirstVisitWaitsSixSecondsForItsCopy) {
    // Nothing comes from the services: the copy is written by hand at the given moment.
    writeDeployment(server.url("/closed"));
    // At 5.9 s and at 6.1 s, in frames of 1/60 s.
    for (const int arrivesAtFrame : {354, 366}) {
        // The first round leaves its copy in the store. Without this removal the second round
        // would find it and never wait.
        environment.store().removeKey("dashboard_json");
        KantivaScene* screen = openFeed(ScreenId::ContentFeedCharity);
        // The first wait begins as the entry ends.
        ASSERT_TRUE(framesUntil([&] { return screen->waitingForCopy(); }));
        EXPECT_TRUE(screen->panelLoading()->isVisible());
        int frame = 0;
        // The bound of 600 frames, 10 s of screen time, ends the loop even if the wait never does.
        while (screen->waitingForCopy() && frame < 600) {
            // With a limit of 6 s, or 360 frames, a copy written at frame 354 is still picked up.
            // In the other round the wait is over before frame 366, so the copy is never written;
            // a wait that ran too long would take it and fail the check for empty titles.
            if (++frame == arrivesAtFrame) {
                keep("dashboard_json", R"([{"id":1,"title":"Tepat waktu"}])");
            }
            frames(1);
        }
        EXPECT_FALSE(screen->panelLoading()->isVisible());
        if (arrivesAtFrame < 360) {
            EXPECT_EQ(titles(screen), std::vector<std::string>{"Tepat waktu"});
            EXPECT_TRUE(dialogs(screen).empty());
        } else {
            EXPECT_TRUE(titles(screen).empty());
            ASSERT_EQ(dialogs(screen).size(), 1u);
            EXPECT_EQ(dialogs(screen)[0]->messageLabel->getString(), text("connect_fail"));
        }
        director()->popScene();
        frames(1);
    }
}

TEST_F(KantivaSceneTest, ADocumentLaterThanTheFirstWaitServesTheNextVisit) {
    // In this mode the server holds the document back for kLateFeedDelay of real time.
    switchFeeds("late");
    environment.store().removeKey("dashboard_json");
    KantivaScene* screen = openFeed(ScreenId::ContentFeedCharity);
    ASSERT_TRUE(framesUntil([&] { return screen->waitingForCopy(); }));
    // The screen's wait runs on frames and the server's delay on the wall clock. Measuring real
    // time proves that the 6.1 s of frames below ran at least a second ahead of the document, so
    // the timeout cannot have been met by an early reply.
    const auto started = std::chrono::steady_clock::now();
    tenths(61);
    // Six seconds of the screen's clock pass long before the document's seven.
    ASSERT_LT(std::chrono::steady_clock::now() - started, standin::kLateFeedDelay - std::chrono::seconds(1));
    EXPECT_FALSE(screen->waitingForCopy());
    EXPECT_FALSE(screen->panelLoading()->isVisible());
    ASSERT_EQ(dialogs(screen).size(), 1u);
    EXPECT_EQ(dialogs(screen)[0]->messageLabel->getString(), text("connect_fail"));
    EXPECT_TRUE(screen->items().empty());
    // The reply is still accepted after the wait has ended: it fills the store, but no cards are
    // added to a screen that has already shown its failure dialog.
    ASSERT_TRUE(framesUntil([&] { return environment.store().hasKey("dashboard_json"); }));
    EXPECT_TRUE(screen->items().empty());
    director()->popScene();
    frames(1);

    switchFeeds("document");
    screen = openSettled(ScreenId::ContentFeedCharity);
    // These three cards come from the copy that the late reply stored, since a kept copy is shown
    // without waiting for the new request.
    EXPECT_EQ(titles(screen).size(), 3u);
    EXPECT_EQ(rows(screen), 3u);
}

TEST_F(KantivaSceneTest, FeedElementsMakeCardsByTheirIdStatusAndLinks) {
    // Only the first element makes a card: the second has status 0, the third has its id as a
    // string and the fourth has no id. A missing status does not hide an element, as the first one
    // shows.
    keep("dashboard_json",
         R"([{"id":1,"title":"A","url":"https://a.test/u","youtube":"https://video.test/a"},
             {"id":2,"status":0,"title":"B"},{"id":"3","title":"C"},{"status":1,"title":"D"}])");
    KantivaScene* screen = openSettled(ScreenId::ContentFeedCharity);
    ASSERT_EQ(rows(screen), 1u);
    tapItem(screen, rowButton(screen, 0));
    // When an element has both links, the "youtube" one is opened in preference to "url".
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://video.test/a"});
}

TEST_F(KantivaSceneTest, AFreshCopyThatDoesNotParseLeavesTheKeptOneShownAndStored) {
    struct Case {
        ScreenId id;
        const char* key;
        const char* path;
    };
    // Each feed has its own screen, store key and request path, and all three must treat a broken
    // reply alike.
    const Case cases[] = {
        {ScreenId::ContentFeedCharity, "dashboard_json", standin::feed_paths::kCharity},
        {ScreenId::ContentFeedEducation, "sar_voni_edu_json", standin::feed_paths::kCourses},
        {ScreenId::ContentFeedIslamic, "konten_islami_json", standin::feed_paths::kContent},
    };
    switchFeeds("garbage");
    const std::string kept = R"([{"id":9,"title":"Lama","short_desc":"S"}])";
    for (const Case& c : cases) {
        keep(c.key, kept);
        // Requests of this path made so far, so that the wait below counts only those of the
        // current case.
        const size_t asked = requestsStartingWith(c.path);
        // The second visit shows that the first broken reply did not damage what a later visit
        // reads.
        for (int visit = 0; visit < 2; ++visit) {
            KantivaScene* screen = openSettled(c.id);
            EXPECT_EQ(titles(screen), std::vector<std::string>{"Lama"}) << c.key << " visit " << visit;
            // The garbage has come and been dealt with.
            ASSERT_TRUE(framesUntil([&] {
                // Visit 0 needs one request beyond the starting count and visit 1 needs two, so
                // the second visit cannot be satisfied by the first one's request. The loading
                // panel and the download count then show that nothing is still being handled.
                return requestsStartingWith(c.path) > asked + visit && !screen->panelLoading()->isVisible() &&
                       DownloadApi::getInstance()->pendingDownloads() == 0;
            })) << c.key;
            frames(2);
            EXPECT_EQ(environment.store().getString(c.key, ""), kept) << c.key;
            EXPECT_EQ(titles(screen), std::vector<std::string>{"Lama"}) << c.key;
            EXPECT_TRUE(dialogs(screen).empty()) << c.key;
            director()->popScene();
            frames(1);
        }
    }
}

TEST_F(KantivaSceneTest, TheCourseListKeepsItsChatButtonWithAnEmptyCopyAndShowsNothingForABrokenOne) {
    // An empty array is a valid copy: it yields no courses, but the chat button still gets its
    // row.
    keep("sar_voni_edu_json", "[]");
    environment.store().setString("edu_telegram_url", "https://t.me/kelas_test");
    KantivaScene* screen = openSettled(ScreenId::ContentFeedEducation);
    ASSERT_EQ(rows(screen), 1u);
    auto* caption = engine::seekWidgetByPath<engine::ui::TextWidget>(rowButton(screen, 0), "Label");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->getString(), KantivaScene::kChatGroupCaption);
    tapItem(screen, rowButton(screen, 0));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://t.me/kelas_test"});
    // Lets the fresh reply land before the broken copy is written below; arriving later, it could
    // replace that copy.
    ASSERT_TRUE(downloadsSettled());
    director()->popScene();
    frames(1);

    // JSON cut off in the middle. Unlike the empty array it builds no rows at all, not even the
    // chat button.
    keep("sar_voni_edu_json", "[{\"id\":1,");
    screen = openSettled(ScreenId::ContentFeedEducation);
    EXPECT_EQ(rows(screen), 0u);
    EXPECT_FALSE(screen->waitingForPictures());
}

TEST_F(KantivaSceneTest, TheCourseFeedIsAskedWithTheSealedIdentityWhichIsNeverLogged) {
    // Capturing starts before the screen opens, so whatever is logged while the request is built
    // and sent is covered.
    engine::LogCapture log;
    KantivaScene* screen = openSettled(ScreenId::ContentFeedEducation);
    ASSERT_TRUE(framesUntil([&] { return !screen->waitingForCopy(); }));
    // The stand-in answers only an identity it opens with the course-list key.
    EXPECT_EQ(titles(screen), (std::vector<std::string>{"Belajar Tahsin dari Nol", "Fiqih Shalat Sehari-hari"}));
    // Two courses and the chat button.
    EXPECT_EQ(rows(screen), 3u);
    bool sawCourses = false;
    for (const auto& request : server.requests()) {
        if (request.path.rfind(standin::feed_paths::kCourses, 0) == 0) {
            sawCourses = true;
            // Only what follows the feed's path is looked for in the log, as that part carries the
            // identity; the bare path may be logged.
            EXPECT_FALSE(log.contains(request.path.substr(std::string(standin::feed_paths::kCourses).size())));
        }
    }
    // Without this the loop would pass even if no course request had been made.
    EXPECT_TRUE(sawCourses);
    EXPECT_FALSE(log.contains(kEmail));
}

TEST_F(KantivaSceneTest, TheListFillsATallScreenAboveTheNotch) {
    // A notch of 30 raises the list's lower edge by 30, from -176 to -146, and shortens it by the
    // same amount, from 1113 to 1083. The upper edge stays put: -176 + 1113 and -146 + 1083 are
    // both 937.
    struct Case {
        int notch;
        float height;
        float y;
    };
    for (const Case& c : {Case{0, 1113, -176}, Case{30, 1083, -146}}) {
        environment.store().setInt("IOS_NOTCH_BOTTOM", c.notch);
        start(614, 1200);
        keep("dashboard_json", "[]");
        KantivaScene* screen = openFeed(ScreenId::ContentFeedCharity);
        EXPECT_FLOAT_EQ(screen->listView()->getContentSize().width, 614);
        EXPECT_FLOAT_EQ(screen->listView()->getContentSize().height, c.height);
        EXPECT_FLOAT_EQ(screen->listView()->getPositionY(), c.y);
        // The loading cover reaches the screen's bottom edge, notch or not.
        EXPECT_FLOAT_EQ(screen->panelLoading()->getContentSize().height, 1200);
        EXPECT_FLOAT_EQ(screen->panelLoading()->getPositionY(), -176);
        // Ends this round's downloads before the next round starts the director anew.
        ASSERT_TRUE(downloadsSettled());
    }
}

TEST_F(KantivaSceneTest, BackDuringTheEntryLeavesWithoutBuildingCards) {
    keep("dashboard_json", R"([{"id":1,"title":"A"}])");
    const size_t below = director()->getSceneStackSize();
    KantivaScene* screen = openFeed(ScreenId::ContentFeedCharity);
    // Popping the scene drops its reference to the screen, so the test holds its own to be able to
    // read the items afterwards.
    screen->retain();
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // Twice the animation's length, so the moment at which the entry would have ended and built
    // the cards has surely passed.
    frames(kAnimationFrames * 2);
    EXPECT_TRUE(screen->items().empty());
    EXPECT_EQ(director()->getSceneStackSize(), below);
    screen->release();
}

TEST_F(KantivaSceneTest, ContentCardsShareTheirPageOrTheirPictureWithServerTextsAsArgumentsOnly) {
    // The percent signs would be taken as conversions if a server text were ever used as a format
    // string. They must come out unchanged in the shared text.
    keep("konten_islami_json",
         R"([{"id":1,"title":"Judul %s%n","short_desc":"Isi","url":"https://k.test/1"},
             {"id":2,"title":"Doa","short_desc":"Teks","url":"","image_url":"https://k.test/pics/doa.png"}])");
    KantivaScene* screen = openSettled(ScreenId::ContentFeedIslamic);
    ASSERT_EQ(rows(screen), 2u);
    // The first element has a page link and offers Button_Share_2; the second has only a picture
    // and offers Button_Share_1.
    EXPECT_FALSE(rowButton(screen, 0, "Button_Share_1")->isVisible());
    EXPECT_TRUE(rowButton(screen, 0, "Button_Share_2")->isVisible());
    EXPECT_TRUE(rowButton(screen, 1, "Button_Share_1")->isVisible());
    EXPECT_FALSE(rowButton(screen, 1, "Button_Share_2")->isVisible());
    screen->buttonKontenIslamCallback(rowButton(screen, 0, "Button_Share_2"),
                                      engine::ui::Widget::TouchEventType::ENDED);
    screen->buttonKontenIslamCallback(rowButton(screen, 1, "Button_Share_1"),
                                      engine::ui::Widget::TouchEventType::ENDED);
    screen->buttonKontenIslamCallback(rowButton(screen, 0, "Button_Open"), engine::ui::Widget::TouchEventType::ENDED);
    const auto shared = environment.host.callsTo("shareUrl");
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(std::get<std::string>(shared[0].arguments[0]), "https://k.test/1\nJudul %s%n\nIsi");
    const auto pictures = environment.host.callsTo("showReportDialog");
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(std::get<std::string>(pictures[0].arguments[0]), "Doa\nTeks");
    // The picture is shared as a local file, named after the last part of its address:
    // ".../pics/doa.png" becomes "doa.png" in the picture folder.
    EXPECT_EQ(std::get<std::string>(pictures[0].arguments[1]), content_pictures::pictureFolder() + "doa.png");
    // Only Button_Open may open a link; neither share button adds one.
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://k.test/1"});
    ASSERT_TRUE(downloadsSettled());
}

TEST_F(KantivaSceneTest, TheContentFeedAsksSignedOutUsersToSignInAndStoresWhatArrives) {
    signIn(false);
    KantivaScene* screen = openSettled(ScreenId::ContentFeedIslamic);
    ASSERT_EQ(dialogs(screen).size(), 1u);
    screen->dialogClosed(2, 1);
    EXPECT_EQ(environment.host.callsTo("signIn").size(), 1u);
    // Signed out, the screen must not even send the request, since the dialog takes its place.
    EXPECT_TRUE(server.requestsTo(standin::feed_paths::kContent).empty());
    director()->popScene();
    frames(1);

    signIn(true);
    screen = openSettled(ScreenId::ContentFeedIslamic);
    // Nothing is kept for this feed yet, so the cards appear only when the reply ends the wait.
    ASSERT_TRUE(framesUntil([&] { return !screen->waitingForCopy(); }));
    EXPECT_EQ(titles(screen).size(), 2u);
    EXPECT_NE(environment.store().getString("konten_islami_json", "").find("Al-Kahfi"), std::string::npos);
}

TEST_F(KantivaSceneTest, AReplyAfterTheScreenHasGoneDoesNothing) {
    KantivaScene* screen = openSettled(ScreenId::ContentFeedIslamic);
    EXPECT_TRUE(screen->panelLoading()->isVisible());
    director()->popScene();
    frames(1);
    // The popped screen may still be held by the autorelease pool. Draining it frees the screen
    // while its request is under way, which is the case under test.
    engine::AutoreleasePool::instance().drain();
    // The reply lands on a freed screen unless its handler checks first (the sanitizers see it).
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !server.requestsTo(standin::feed_paths::kContent).empty(); },
                                       std::chrono::seconds(30)));
    // Long enough for the reply to be handed to the main thread.
    testsupport::pumpUntil([] { return false; }, std::chrono::seconds(2));
    frames(2);
    // The late reply is dropped altogether: it is not stored for a next visit either.
    EXPECT_EQ(environment.store().getString("konten_islami_json", ""), "");
}

}  // namespace
