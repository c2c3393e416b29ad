/*
 * Drives SceneDashboard through its buttons, dialog answers and HTTP callback, then reads back
 * labels, list rows, host calls and preferences. The fixture keeps both campaign documents in the
 * store up front; when one is missing, the screen shows its loading panel and waits. Tests
 * therefore set their store values before opening the screen. They move time on in frames or
 * tenths of a second, and loops that open several screens pop each scene and run a frame before
 * the next round.
 */
#include "online/SceneDashboard.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/TaskEntity.h"
#include "online/DashboardLinks.h"
#include "online/FeedScreenFixture.h"
#include "online/OnlineTestSupport.h"

#include "engine/base/Log.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

namespace {

// Of these five elements only A and E qualify in the kept document: B has status 0, C has no id
// and D's id is a string. E has no status at all, so a missing status does not exclude an element.
constexpr const char* kPromoExample =
    R"([{"id":1,"status":1,"title":"A"},{"id":2,"status":0,"title":"B"},{"title":"C"},{"id":"4","title":"D"},{"id":5,"title":"E"}])";
constexpr const char* kZakat =
    R"([{"title":"Zakat di sini","image_url":"https://p.test/z.png","url":"https://zakat.test"}])";

class SceneDashboardTest : public FeedScreenFixture {
protected:
    void SetUp() override {
        FeedScreenFixture::SetUp();
        // Both campaign documents are kept unless a test says otherwise, so the screen builds at once.
        keep("dashboard_rumo", kZakat);
        keep("dashboard_promo", "[]");
    }
    void keep(const char* key, const std::string& value) {
        environment.store().setString(key, value);
        environment.store().flush();
    }
    // Runs the animation frames before returning. The null check is an EXPECT because gtest's
    // fatal ASSERT macros need a function that returns void.
    SceneDashboard* openSettled() {
        SceneDashboard* screen = open<SceneDashboard>(ScreenId::Dashboard);
        EXPECT_NE(screen, nullptr);
        frames(kAnimationFrames);
        return screen;
    }
    static std::string value(SceneDashboard* screen, const std::string& row) {
        engine::ui::TextWidget* label = screen->valueLabel(row);
        return label == nullptr ? "<none>" : label->getString();
    }
    // Calls the handler directly with ENDED, past hit testing and past any panel lying on top, so
    // a tap here says nothing about whether a finger could reach the button.
    static void tap(SceneDashboard* screen, engine::Ref* button) {
        screen->buttonClicked(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    static engine::Node* panelOther(SceneDashboard* screen) {
        return engine::seekNodeByPath(screen->listView(), "Panel_Other");
    }
    // Builds one group per inner list, with ids and names counting from 1. It takes over the days:
    // once pushBack has put a day in the list, the creating reference is released. The groups are
    // released only after taskGroupToJsonString has read them.
    static std::string khatamPlans(const std::vector<std::vector<TaskEntity*>>& plans) {
        std::vector<TaskGroupEntity*> groups;
        int id = 1;
        for (const auto& days : plans) {
            auto* group = new TaskGroupEntity(id, "khatam", "Plan " + std::to_string(id));
            ++id;
            for (TaskEntity* day : days) {
                group->entityList.pushBack(day);
                day->release();
            }
            groups.push_back(group);
        }
        const std::string text = Functions::taskGroupToJsonString(groups);
        for (TaskGroupEntity* group : groups) {
            group->release();
        }
        return text;
    }
    // The caller owns the returned task; khatamPlans releases it. The last position is set apart
    // from the finished flag, so a finished day can have stopped short of its end.
    static TaskEntity* day(int fromSurah, int toSurah, int toAyah, int lastSurah, int lastAyah, bool finished) {
        auto* task = new TaskEntity("khatam", fromSurah, 1, toSurah, toAyah, finished, "KHATAM_KEY", 1);
        task->lastSurah = lastSurah;
        task->lastAyah = lastAyah;
        return task;
    }
    // The texts of the khatam cards in list order.
    static std::vector<std::string> khatamCards(SceneDashboard* screen) {
        // Rows named Panel_6 count as khatam cards, and each has to hold all three labels. Joining
        // the texts lets one vector comparison check order, count and content.
        std::vector<std::string> cards;
        for (engine::Node* row : screen->listView()->getItems()) {
            if (row->getName() == "Panel_6") {
                auto text = [row](const char* name) {
                    return engine::seekWidgetByPath<engine::ui::TextWidget>(row, name)->getString();
                };
                cards.push_back(text("LabelNamaKhatam") + "|" + text("Percent") + "|" + text("Label_Ayyah"));
            }
        }
        return cards;
    }
};

TEST_F(SceneDashboardTest, SignedOutTheValuesComeFromPreferencesAndCounters) {
    signIn(false);
    for (const char* key : {"user", "user_name"}) {
        environment.store().removeKey(key);
    }
    // A negative count must not reach the label: -2 is shown as 0, while the share count of 4
    // passes through unchanged.
    FirebaseUserProperties::getInstance()->openAppCount = -2;
    FirebaseUserProperties::getInstance()->shareAyyahCount = 4;
    environment.store().setInt("lastsurah", 36);
    environment.store().setInt("lastayyah", 12);
    SceneDashboard* screen = openSettled();
    EXPECT_TRUE(screen->signInButton()->isVisible());
    EXPECT_FALSE(screen->signOutButton()->isVisible());
    EXPECT_EQ(value(screen, "NodeUserName"), "");
    EXPECT_EQ(value(screen, "NodeTotalCount"), "0");
    EXPECT_EQ(value(screen, "NodeShareCount"), "4");
    EXPECT_EQ(value(screen, "NodeLastRead"), "28-03-2018 14:57");
    EXPECT_EQ(value(screen, "NodeLastRead2"), QuranTables::shared().surahName(36) + ":12");
    EXPECT_EQ(value(screen, "NodeVersi"), "5.0.0");
    EXPECT_EQ(value(screen, "NodeMemorizing"), "0");
    EXPECT_TRUE(engine::seekNodeByPath(screen->listView(), "NodeKhatamKosong/Label")->isVisible());
    EXPECT_TRUE(khatamCards(screen).empty());
    EXPECT_EQ(screen->listView()->getItems().back()->getName(), "NodeDeleteUser");
}

TEST_F(SceneDashboardTest, ALastReadSurahOutsideTheQuranShowsADash) {
    // Surahs run from 1 to 114, so 0 and 200 lie on either side of the range. For both, the row
    // shows a dash instead of a name with an ayah number.
    for (const int surah : {0, 200}) {
        environment.store().setInt("lastsurah", surah);
        SceneDashboard* screen = openSettled();
        EXPECT_EQ(value(screen, "NodeLastRead2"), "-") << surah;
        director()->popScene();
        frames(1);
    }
}

TEST_F(SceneDashboardTest, OneKhatamCardPerPlanBeforeTheDeleteRow) {
    // Plan 1 has no finished day, so its card names the first day's last position. In Plan 2 the
    // position comes from the second day, 3:1. Its finished day covers 7 + 286 = 293 ayahs; out of
    // the Quran's 6236 that is 4.7 percent, in line with the 5%, while out of the plan's own 503
    // it would be 58. Plan 3 shows 100% because both days are finished, though the last position
    // is 60:3.
    keep("KHATAM_KEY", khatamPlans({{day(1, 2, 141, 1, 1, false), day(2, 3, 92, 2, 142, false)},
                                    {day(1, 2, 286, 2, 286, true), day(3, 4, 10, 3, 1, false)},
                                    {day(1, 57, 29, 57, 29, true), day(58, 114, 6, 60, 3, true)}}));
    SceneDashboard* screen = openSettled();
    const QuranTables& quran = QuranTables::shared();
    EXPECT_EQ(khatamCards(screen), (std::vector<std::string>{"Plan 1|0%|QS. " + quran.surahName(1) + " : 1",
                                                             "Plan 2|5%|QS. " + quran.surahName(3) + " : 1",
                                                             "Plan 3|100%|" + text("finished_khatam")}));
    EXPECT_FALSE(engine::seekNodeByPath(screen->listView(), "NodeKhatamKosong/Label")->isVisible());
    EXPECT_EQ(screen->listView()->getItems().back()->getName(), "NodeDeleteUser");
}

TEST_F(SceneDashboardTest, TheSignInPollEndsOnAnAnswerOrAfterAMinute) {
    struct Case {
        int answer;       // what the host writes, 0 for nothing
        int answerTenth;  // when
        int endTenth;     // the poll is over after this many tenths
        bool dialog;
    };
    // An answer of 1 means signed in, and -1 ends in the dialog; both are written at tenth 5 and
    // must be seen by the end of tenth 6. The third case never matches answerTenth, since the loop
    // starts at 1, and runs for 60.2 seconds to pass the one-minute limit.
    for (const Case& c : {Case{1, 5, 6, false}, Case{-1, 5, 6, true}, Case{0, 0, 602, true}}) {
        signIn(false);
        SceneDashboard* screen = openSettled();
        tap(screen, screen->signInButton());
        EXPECT_TRUE(screen->loadingPanel()->isVisible());
        EXPECT_EQ(environment.host.callsTo("signIn").size(), 1u);
        for (int tenth = 1; tenth <= c.endTenth; ++tenth) {
            if (tenth == c.answerTenth) {
                // The answer and the account keys are all in the store before time moves on, so
                // the poll that finds the 1 also finds the name it has to show.
                environment.store().setInt("LOGIN_PROCESS", c.answer);
                if (c.answer == 1) {
                    environment.store().setBool("firebase_login", true);
                    environment.store().setString("user_name", "Ahmad");
                }
            }
            // The check comes before this round's step, so 594 tenths have passed: 59.4 seconds.
            if (c.answer == 0 && tenth == 595) {
                EXPECT_TRUE(screen->loadingPanel()->isVisible()) << "still waiting before the minute is out";
            }
            tenths(1);
        }
        EXPECT_FALSE(screen->loadingPanel()->isVisible()) << c.answer;
        ASSERT_EQ(dialogs(screen).size(), c.dialog ? 1u : 0u) << c.answer;
        if (c.dialog) {
            EXPECT_EQ(dialogs(screen)[0]->messageLabel->getString(), text("login_msg"));
        } else {
            EXPECT_EQ(value(screen, "NodeUserName"), "Ahmad");
            EXPECT_TRUE(screen->signOutButton()->isVisible());
            EXPECT_FALSE(screen->signInButton()->isVisible());
        }
        environment.host.clearCalls();
        director()->popScene();
        frames(1);
    }
}

TEST_F(SceneDashboardTest, SignOutDropsTheAccountKeysAndSwapsTheButtons) {
    keep("KHATAM_KEY", khatamPlans({{day(1, 2, 141, 1, 1, false)}}));
    SceneDashboard* screen = openSettled();
    EXPECT_TRUE(screen->signOutButton()->isVisible());
    tap(screen, screen->signOutButton());
    EXPECT_EQ(environment.host.callsTo("signOut").size(), 1u);
    for (const char* key : {"KHATAM_KEY", "bookmark", "MEMORIZING_KEY", "user_name", "user", "user_fid"}) {
        EXPECT_FALSE(environment.store().hasKey(key)) << key;
    }
    // The labels of the open screen are overwritten with dashes, unlike a screen built while
    // signed out, where the name is an empty text.
    EXPECT_EQ(value(screen, "NodeUserName"), "-");
    EXPECT_EQ(value(screen, "NodeUserMail"), "-");
    EXPECT_TRUE(screen->signInButton()->isVisible());
    EXPECT_FALSE(screen->signOutButton()->isVisible());
}

TEST_F(SceneDashboardTest, DeletionIsDoneOnlyForAnOpenedStatus200) {
    struct Case {
        std::string email;
        bool done;
    };
    const Case cases[] = {{kEmail, true},
                          {std::string(standin::feed_paths::kDeletionStatus500) + "@example.com", false},
                          {std::string(standin::feed_paths::kDeletionHttp500) + "@example.com", false}};
    for (const Case& c : cases) {
        signIn(true);
        environment.store().setString("user", c.email);
        keep("KHATAM_KEY", khatamPlans({{day(1, 2, 141, 1, 1, false)}}));
        keep("MEMORIZING_KEY", khatamPlans({{day(1, 2, 141, 1, 1, false)}}));
        environment.store().setString("bookmark", "[]");
        // Settings, the last-read position, a counter and the version besides the account.
        environment.store().setInt("language", 0);
        environment.store().setInt("lastsurah", 36);
        environment.store().setInt("up_shareAyyahCount", 3);
        environment.store().setString("app_version", "7.1.2");
        SceneDashboard* screen = openSettled();
        const size_t requestsBefore = server.requestsTo(standin::feed_paths::kRemoveUser).size();
        tap(screen, screen->deleteButton());
        ASSERT_EQ(dialogs(screen).size(), 1u);
        EXPECT_EQ(dialogs(screen)[0]->messageLabel->getString(), text("delete_user_msg"));
        // A second argument of 2 declines the question and sends nothing; the 1 further down
        // confirms it.
        screen->dialogClosed(1, 2);
        EXPECT_EQ(server.requestsTo(standin::feed_paths::kRemoveUser).size(), requestsBefore);
        // A successful deletion replaces the running scene, which could drop the last reference to
        // the screen. Holding one keeps the pointer valid for the waiting condition and the later
        // checks, until the release at the end of the round.
        screen->retain();
        engine::Scene* scene = director()->getRunningScene();
        screen->dialogClosed(1, 1);
        ASSERT_TRUE(framesUntil([&] {
            return c.done ? director()->getRunningScene() != scene : !toasts(screen).empty();
        })) << c.email;
        // A completed deletion clears settings and counters as well as the account data, while a
        // failed one keeps all ten keys. The version is checked separately because it survives
        // either way.
        for (const char* key : {"user", "user_name", "user_fid", "firebase_login", "KHATAM_KEY", "MEMORIZING_KEY",
                                "bookmark", "language", "lastsurah", "up_shareAyyahCount"}) {
            EXPECT_EQ(environment.store().hasKey(key), !c.done) << c.email << " " << key;
        }
        EXPECT_EQ(environment.store().getString("app_version", ""), "7.1.2");
        if (c.done) {
            EXPECT_EQ(environment.store().getInt("up_openAppCount", 0), 1);
            EXPECT_EQ(environment.host.callsTo("signOut").size(), 1u);
            EXPECT_EQ(environment.host.callsTo("deleteStringFbs").size(), 4u);
            auto* rebuilt = dynamic_cast<SceneDashboard*>(director()->getRunningScene()->getChildren().front());
            ASSERT_NE(rebuilt, nullptr);
            EXPECT_EQ(value(rebuilt, "NodeUserName"), "");
            EXPECT_EQ(value(rebuilt, "NodeVersi"), "7.1.2");
            EXPECT_TRUE(rebuilt->signInButton()->isVisible());
        } else {
            EXPECT_EQ(toasts(screen), std::vector<std::string>{text("connect_fail")});
            EXPECT_TRUE(environment.host.callsTo("deleteStringFbs").empty());
        }
        screen->release();
        environment.host.clearCalls();
        director()->popScene();
        frames(1);
        ASSERT_TRUE(downloadsSettled());
    }
}

TEST_F(SceneDashboardTest, ADeletionReplyNeverReplacesAnotherScreen) {
    SceneDashboard* screen = openSettled();
    screen->dialogClosed(1, 1);
    engine::Scene* other = engine::Scene::create();
    director()->pushScene(other);
    frames(1);
    // The disappearance of user_fid shows that the reply was handled. Two more frames give a
    // wrongly requested scene change time to take effect before the running scene is compared.
    ASSERT_TRUE(framesUntil([&] { return !environment.store().hasKey("user_fid"); }));
    frames(2);
    EXPECT_EQ(director()->getRunningScene(), other);
}

TEST_F(SceneDashboardTest, CampaignCardsForTheQualifyingElementsBottomUp) {
    keep("dashboard_promo", kPromoExample);
    SceneDashboard* screen = openSettled();
    ASSERT_EQ(screen->campaignItems().size(), 2u);
    EXPECT_EQ(screen->campaignItems()[0]->title, "A");
    EXPECT_EQ(screen->campaignItems()[1]->id, 5);
    engine::Node* panel = panelOther(screen);
    EXPECT_FLOAT_EQ(panel->getContentSize().width, 614);
    EXPECT_FLOAT_EQ(panel->getContentSize().height, 850);
    ASSERT_EQ(panel->getChildren().size(), 2u);
    // Cards stack upward from the panel's bottom: item 0 sits at 0 and item 1 at 425, which
    // together fill the height of 850. Child order equals item order, so one index addresses both
    // a card and its title.
    for (size_t i = 0; i < 2; ++i) {
        engine::Node* card = panel->getChildren()[i];
        EXPECT_FLOAT_EQ(card->getPositionY(), 425.0f * static_cast<float>(i));
        EXPECT_EQ(engine::seekWidgetByPath<engine::ui::TextWidget>(card, "Panel_1/LabelTitle")->getString(),
                  screen->campaignItems()[i]->title);
    }
    // The zakat card takes its document's caption and link.
    EXPECT_EQ(screen->zakatLink(), "https://zakat.test");
    tap(screen, screen->zakatButton());
    EXPECT_EQ(openedLinks(), std::vector<std::string>{"https://zakat.test"});
}

TEST_F(SceneDashboardTest, AReplyHandedStraightInAddsCardsForEveryElementWithAnId) {
    keep("dashboard_promo", R"([{"id":1,"status":1,"title":"A"}])");
    SceneDashboard* screen = openSettled();
    struct Case {
        // This is the HTTP status of the reply, not the status field of an element. A 500 is
        // refused even with a usable body.
        std::optional<long> status;  // nullopt: no response at all
        const char* body;
        std::vector<std::string> titles;  // of the campaign items afterwards
        // Expected for a null response and for the 500. A 200 whose body is cut off or is not an
        // array is ignored without this log line.
        bool failureLogged;
    };
    // The status does not decide here; earlier items stay.
    const Case cases[] = {
        {std::nullopt, "", {"A"}, true},
        {500, R"([{"id":7,"title":"X"}])", {"A"}, true},
        {200, R"([{"id":7,)", {"A"}, false},
        {200, R"({"id":7,"title":"X"})", {"A"}, false},
        {200,
         R"([{"id":2,"status":0,"title":"B"},{"title":"C"},{"id":"4","title":"D"},{"id":5,"title":"E"}])",
         {"A", "B", "E"},
         false},
        {200, R"([{"id":6,"title":"F"}])", {"A", "B", "E", "F"}, false},
    };
    // The cases build on each other and must stay in this order: after A come B and E, then F, so
    // the panel grows from 425 to 1275 and then 1700 points. C and D are skipped for lacking a
    // numeric id, while B is taken despite its status of 0.
    for (const Case& c : cases) {
        engine::LogCapture log;
        if (c.status) {
            onlinetest::respond(*c.status, c.body,
                                [screen](engine::HttpResponse* response) { screen->onHttpRequestCompleted(response); });
        } else {
            screen->onHttpRequestCompleted(nullptr);
        }
        std::vector<std::string> titles;
        for (const auto& item : screen->campaignItems()) {
            titles.push_back(item->title);
        }
        EXPECT_EQ(titles, c.titles) << c.body;
        EXPECT_EQ(log.contains("Error in request"), c.failureLogged) << c.body;
        engine::Node* panel = panelOther(screen);
        ASSERT_EQ(panel->getChildren().size(), c.titles.size()) << c.body;
        EXPECT_FLOAT_EQ(panel->getContentSize().height, 425.0f * static_cast<float>(c.titles.size()));
        EXPECT_EQ(engine::seekWidgetByPath<engine::ui::TextWidget>(panel->getChildren().back(), "Panel_1/LabelTitle")
                      ->getString(),
                  c.titles.back());
    }
}

TEST_F(SceneDashboardTest, AZakatObjectWithoutUrlOrAnEmptyListChangesNothing) {
    // This element has a title and a picture but no url, and without the url nothing of it is
    // taken: the caption stays the built-in one and does not become Lain.
    keep("dashboard_rumo", R"([{"title":"Lain","image_url":"https://p.test/z.png"}])");
    keep("dashboard_promo", "[]");
    SceneDashboard* screen = openSettled();
    EXPECT_EQ(screen->zakatLink(), std::string(kZakatConsultationAddress));
    auto* caption = engine::seekWidgetByPath<engine::ui::TextWidget>(screen->zakatButton(), "Label");
    EXPECT_EQ(caption->getString(), "Konsultasi & Bayar Zakat\nvia Whatsapp");
    EXPECT_FLOAT_EQ(panelOther(screen)->getContentSize().height, 0);
    EXPECT_TRUE(panelOther(screen)->getChildren().empty());
}

TEST_F(SceneDashboardTest, WithOneDocumentTheWaitGivesUpAfterSixSeconds) {
    writeDeployment(server.url("/closed"));
    environment.store().removeKey("dashboard_promo");
    // The wait starts with the screen, before its entry.
    SceneDashboard* screen = open<SceneDashboard>(ScreenId::Dashboard);
    EXPECT_TRUE(screen->loadingPanel()->isVisible());
    // 58 tenths are 5.8 seconds, just short of the limit; three more make 6.1. The test uses open
    // instead of openSettled because the settling frames would already count towards the six
    // seconds.
    tenths(58);
    EXPECT_TRUE(screen->loadingPanel()->isVisible());
    EXPECT_TRUE(dialogs(screen).empty());
    tenths(3);
    EXPECT_FALSE(screen->loadingPanel()->isVisible());
    ASSERT_EQ(dialogs(screen).size(), 1u);
    EXPECT_EQ(dialogs(screen)[0]->messageLabel->getString(), text("connect_fail"));
}

TEST_F(SceneDashboardTest, OnATallScreenTheFirstVisitWaitTakesTouchesBelowTheDesignHeight) {
    // 1080 x 2340 pixels: 614 x 1330 points, the lowest 306 under the design's height.
    for (const bool waiting : {true, false}) {
        writeDeployment(server.url("/closed"));
        start(1080, 2340);
        if (waiting) {
            environment.store().removeKey("dashboard_promo");
        } else {
            keep("dashboard_promo", "[]");
        }
        SceneDashboard* screen = openSettled();
        // The second round is the control: with both documents kept there is no cover, and the
        // same touch must open the link. Without it, a button that never reacts would pass too.
        ASSERT_EQ(screen->loadingPanel()->isVisible(), waiting);
        if (waiting) {
            const engine::Rect cover = screen->loadingPanel()->getBoundingBox();
            // The box is in the root node's coordinates; converted to world space, its lower edge
            // has to be 0, the very bottom of the screen.
            const engine::Vec2 bottom = screen->rootNode()->convertToWorldSpace(cover.origin);
            EXPECT_FLOAT_EQ(bottom.y, 0);
            EXPECT_NEAR(cover.size.height, 1330, 0.5);
        }
        // The zakat card's button lies under the design's height.
        engine::ui::Button* zakat = screen->zakatButton();
        const engine::Vec2 centre = zakat->convertToWorldSpace(
            engine::Vec2(zakat->getContentSize().width / 2, zakat->getContentSize().height / 2));
        ASSERT_GT(centre.y, 0);
        ASSERT_LT(centre.y, 300);
        // The touch goes through the touch input and not through tap, because tap calls the
        // handler directly and would bypass the cover.
        view->touchInput().began(0, centre);
        view->touchInput().ended(0, centre);
        frames(1);
        EXPECT_EQ(openedLinks().size(), waiting ? 0u : 1u) << waiting;
        environment.host.clearCalls();
        director()->popScene();
        frames(1);
    }
}

TEST_F(SceneDashboardTest, TheFirstVisitBuildsTheStandInsCampaignsAfterBothArrive) {
    // With both documents gone the screen has to fetch them, and the cards are checked only once
    // the loading panel has disappeared.
    environment.store().removeKey("dashboard_promo");
    environment.store().removeKey("dashboard_rumo");
    SceneDashboard* screen = openSettled();
    EXPECT_TRUE(screen->loadingPanel()->isVisible());
    ASSERT_TRUE(framesUntil([&] { return !screen->loadingPanel()->isVisible(); }));
    ASSERT_EQ(screen->campaignItems().size(), 2u);
    EXPECT_EQ(screen->campaignItems()[0]->title, "Wakaf Masjid Al-Ikhlas");
    EXPECT_EQ(screen->zakatLink(), site.baseUrl() + "/web/zakat");
    tap(screen, engine::seekWidgetByPath<engine::ui::Button>(panelOther(screen)->getChildren()[1], "Button_Store"));
    EXPECT_EQ(openedLinks(), std::vector<std::string>{site.baseUrl() + "/web/campaign/beasiswa"});
    ASSERT_TRUE(downloadsSettled());
}

TEST_F(SceneDashboardTest, TheBadgeOpensTheInbox) {
    environment.store().setBool("pengumuman_show", true);
    SceneDashboard* screen = openSettled();
    ASSERT_NE(screen->inboxButton(), nullptr);
    tap(screen, screen->inboxButton());
    EXPECT_EQ(environment.host.callsTo("openPengumuman").size(), 1u);
}

}  // namespace
