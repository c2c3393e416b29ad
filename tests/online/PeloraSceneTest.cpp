/*
 * Drives the prayer wall scene by taps, keys and direct calls against a test server, and checks
 * what is sent, what is shown and which state is recorded. A request goes through three stages
 * that the tests wait for separately: it is marked in flight, its reply is stored in the wall, and
 * a later frame applies the stored action to the widgets. That is why a wait for a reply is
 * usually followed by a few frames before a label is read. Faults and reply modes are set on the
 * server before the call that should meet them.
 */
#include "PeloraSceneFixture.h"

#include "engine/base/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextWidgets.h"

namespace {

using Fault = testsupport::StandInPrayerWall::Fault;
using namespace pelora_state;

class PeloraSceneTest : public PeloraSceneFixture {};

TEST_F(PeloraSceneTest, SignedOutOffersTheSignInAndSendsNothing) {
    signIn(false);
    PeloraScene* screen = open();
    frames(30);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(screen->wall().state, kNone);
    // The arrows do nothing before the first animation.
    tap(screen, "Panel_Utama/Button_kanan");
    frames(5);
    EXPECT_TRUE(server.requests().empty());
    // The dialog's first button asks the host to sign in.
    screen->dialogClosed(2, 2);
    EXPECT_TRUE(environment.host.callsTo("signIn").empty());
    screen->dialogClosed(2, 1);
    EXPECT_EQ(environment.host.callsTo("signIn").size(), 1u);
    // The back key leaves the screen.
    engine::Scene* wallScene = director()->getRunningScene();
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(40);
    EXPECT_NE(director()->getRunningScene(), wallScene);
}

TEST_F(PeloraSceneTest, OpensOnARandomPrayerAndSaysAmenOnce) {
    PeloraScene* screen = openAndSettle();
    // Copied by value, because the amen makes the scene fetch another prayer and wall().random
    // then no longer holds this one.
    const PeloraEntity shown = *screen->wall().random;
    EXPECT_EQ(screen->randomLabel()->getString(), shown.doa);
    auto* count = widget<engine::ui::TextWidget>(screen, "Panel_50/Panel_2/Panel_Utama/Label_count");
    EXPECT_EQ(count->getString(), "Diaminkan " + std::to_string(shown.amin_count) + " kali.");
    EXPECT_FALSE(widget<engine::ui::Layout>(screen, "Panel_Loading")->isVisible());
    // Opening the screen also loads the own list once, although the random prayer is the view in
    // front.
    EXPECT_EQ(wall.opened("/pelora/mine").size(), 1u);
    // The account key is sent but never logged.
    engine::LogCapture log;
    tap(screen, "Panel_Utama/Button_Amin");
    // The second tap comes before the first amen is answered. The button is disabled by then, so
    // the server must end up with a single request.
    tap(screen, "Panel_Utama/Button_Amin");
    EXPECT_FALSE(widget<engine::ui::Button>(screen, "Panel_50/Panel_2/Panel_Utama/Button_Amin")->isEnabled());
    // An accepted amen is followed by a fetch of another prayer. Taking the count first lets the
    // wait end on that new fetch instead of on the one from opening.
    const size_t randomsBefore = wall.opened("/pelora/getrandom").size();
    ASSERT_TRUE(framesUntil([&] { return wall.opened("/pelora/getrandom").size() > randomsBefore && idle(screen); }));
    frames(2);
    const auto amens = wall.opened("/pelora/amin");
    ASSERT_EQ(amens.size(), 1u);
    // The whole body is compared, so field order counts as well. The account key holds double
    // quotes and must arrive with them escaped.
    EXPECT_EQ(amens[0].json,
              R"({"email":"reader@example.com","key":"fid-\"secret\"-1","doaid":)" + std::to_string(shown.id) + "}");
    EXPECT_TRUE(wall.rejections().empty());
    EXPECT_EQ(toasts(screen), std::vector<std::string>{"Aamiin"});
    EXPECT_TRUE(widget<engine::ui::Button>(screen, "Panel_50/Panel_2/Panel_Utama/Button_Amin")->isEnabled());
    // The server's own record is looked up by id to show that the one amen raised its count by
    // exactly one.
    for (const auto& prayer : wall.prayers()) {
        if (prayer.id == shown.id) {
            EXPECT_EQ(prayer.aminCount, shown.amin_count + 1);
        }
    }
    EXPECT_FALSE(log.contains("secret"));
}

TEST_F(PeloraSceneTest, PushMessageOpensOnTheOwnList) {
    // The stored menu number is read while the scene opens, so it has to be set before open().
    // With 19 the scene starts in kMineIn without a tap.
    environment.store().setInt("FCM_MENU", 19);
    PeloraScene* screen = open();
    EXPECT_EQ(screen->wall().state, kMineIn);
    // Both replies land before the next frame: neither loses what it asked for.
    ASSERT_TRUE(repliesUntil([&] { return idle(screen); }));
    frames(3);
    EXPECT_EQ(wall.opened("/pelora/getrandom").size(), 1u);
    EXPECT_EQ(wall.opened("/pelora/mine").size(), 1u);
    // The reader has no prayer yet.
    EXPECT_EQ(screen->mineLabel()->getString(), text("noresult_touch_add"));
    EXPECT_FALSE(widget<engine::ui::Button>(screen, "Panel_50/Panel_2/Panel_Pelora/Button_delete")->isVisible());
    EXPECT_EQ(widget<engine::ui::TextWidget>(screen, "Panel_50/Panel_2/Panel_Utama/Button_Pelora/Label")->getString(),
              text("your_doa_none"));
}

TEST_F(PeloraSceneTest, ComposeCountsCutsAndPostsThenShowsTheNewPrayer) {
    PeloraScene* screen = openAndSettle();
    tap(screen, "Panel_Header/Button_Tambah");
    EXPECT_EQ(screen->wall().state, kComposeIn);
    // Taps during an animation are dropped, so the compose panel must have finished sliding in
    // before its button is used.
    frames(20);
    engine::ui::EditBox* box = screen->composeBox();
    auto* counter = widget<engine::ui::TextWidget>(screen, "Panel_50/Panel_2/Panel_tambah_doa/Label_sisa");
    // An empty post is refused here.
    tap(screen, "Panel_tambah_doa/Panel_button_baca/Button_2");
    frames(2);
    EXPECT_TRUE(wall.opened("/pelora/submit").empty());

    // 149 Arabic letters of 2 bytes and a 3-byte one: 301 bytes, cut back before the last letter.
    std::string typed;
    for (int i = 0; i < 149; ++i) {
        typed += "\xD8\xA7";
    }
    // 149 letters of two bytes make 298, and the counter shows bytes, not letters.
    box->insertText(typed);
    EXPECT_EQ(counter->getString(), "298/300");
    box->insertText("\xEF\xB7\xB2");
    EXPECT_EQ(box->getText(), typed);
    EXPECT_EQ(counter->getString(), "298/300");
    // Two one-byte letters fill the rest exactly: 298 + 2 = 300, which is still allowed.
    box->insertText("ab");
    EXPECT_EQ(counter->getString(), "300/300");

    // A failed post keeps the text and tells why.
    wall.setFault("/pelora/submit", Fault::Http500);
    tap(screen, "Panel_tambah_doa/Panel_button_baca/Button_2");
    // The reply is stored when the call is no longer in flight. The toast appears only with a
    // later frame, hence the two frames that follow.
    ASSERT_TRUE(framesUntil([&] { return !screen->wall().inFlight(PeloraCall::Submit); }));
    frames(2);
    EXPECT_EQ(box->getText(), typed + "ab");
    EXPECT_EQ(toasts(screen).back(), text("connect_fail"));

    wall.setFault("/pelora/submit", Fault::None);
    tap(screen, "Panel_tambah_doa/Panel_button_baca/Button_2");
    // The accepted post opens the own list and reloads it, so both the state and the end of that
    // reload are awaited before the label is read.
    ASSERT_TRUE(framesUntil([&] { return screen->wall().state == kMineIn && idle(screen); }));
    frames(30);
    const auto posted = wall.prayers().back();
    EXPECT_EQ(posted.doa, typed + "ab");
    EXPECT_EQ(posted.userName, "Pembaca");
    EXPECT_EQ(screen->mineLabel()->getString(), typed + "ab");
    // The box is emptied only after an accepted post. After the failed one above it still held the
    // text.
    EXPECT_EQ(box->getText(), "");
    EXPECT_TRUE(widget<engine::ui::Button>(screen, "Panel_50/Panel_2/Panel_Pelora/Button_delete")->isVisible());
}

TEST_F(PeloraSceneTest, DeleteAndReportGoThroughTheirConfirmations) {
    PeloraScene* screen = openAndSettle();
    tap(screen, "Panel_Header/Button_Tambah");
    frames(20);
    screen->composeBox()->insertText("Doa pertama");
    tap(screen, "Panel_tambah_doa/Panel_button_baca/Button_2");
    ASSERT_TRUE(framesUntil([&] { return screen->wall().mine.size() == 1 && idle(screen); }));
    frames(30);
    // The id is saved before the report, because an accepted report fetches another random prayer
    // and replaces this one.
    const int reported = screen->wall().random->id;
    // Only the first button confirms.
    screen->dialogClosed(1, 2);
    // Dialog 1 confirms the deletion and dialog 0 the report. Both requests are started without
    // waiting in between, so their replies may land in either order.
    screen->dialogClosed(1, 1);
    screen->dialogClosed(0, 1);
    // The own list becomes empty only when it has been reloaded after the delete, so this wait
    // covers the delete and the reload.
    ASSERT_TRUE(framesUntil([&] { return screen->wall().mine.empty() && idle(screen); }));
    frames(2);
    ASSERT_EQ(wall.opened("/pelora/report").size(), 1u);
    EXPECT_NE(wall.opened("/pelora/report")[0].json.find("\"doaid\":" + std::to_string(reported)), std::string::npos);
    EXPECT_EQ(wall.opened("/pelora/delete").size(), 1u);
    EXPECT_EQ(screen->mineLabel()->getString(), text("noresult_touch_add"));
}

// Runs the six calls against two faults, twelve cases on one scene that is never reopened. A call
// left in flight or a loading veil left up by one case would therefore show in that case or stop
// the next one.
TEST_F(PeloraSceneTest, BadRepliesOfEveryPathLeaveTheScreenUsable) {
    PeloraScene* screen = openAndSettle();
    tap(screen, "Panel_Header/Button_Tambah");
    frames(20);
    const struct {
        const char* path;
        PeloraCall call;
    } paths[] = {{"/pelora/getrandom", PeloraCall::Random}, {"/pelora/amin", PeloraCall::Amen},
                 {"/pelora/report", PeloraCall::Report},    {"/pelora/submit", PeloraCall::Submit},
                 {"/pelora/mine", PeloraCall::Mine},        {"/pelora/delete", PeloraCall::Delete}};
    // Http500 stands for an exchange that fails and must be reported, Garbage for one that
    // succeeds with unreadable text and must pass without a toast.
    for (Fault fault : {Fault::Http500, Fault::Garbage}) {
        for (const auto& p : paths) {
            SCOPED_TRACE(std::string(p.path) + (fault == Fault::Garbage ? " garbage" : " HTTP 500"));
            // A prayer to act on first.
            wall.setFault("/pelora/getrandom", Fault::None);
            // Amen and report need a shown prayer, and a failed getrandom of an earlier case has
            // cleared it. The fetch runs before the fault is set, so it succeeds even when
            // getrandom is the path under test.
            screen->doGetData();
            ASSERT_TRUE(framesUntil([&] { return screen->wall().random != nullptr && idle(screen); }));
            frames(2);
            wall.setFault(p.path, fault);
            switch (p.call) {
                case PeloraCall::Random:
                    screen->doGetData();
                    break;
                case PeloraCall::Amen:
                    screen->doAmin();
                    break;
                case PeloraCall::Report:
                    screen->doReport();
                    break;
                case PeloraCall::Submit:
                    screen->composeBox()->setText("Doa");
                    screen->doSubmit();
                    break;
                case PeloraCall::Mine:
                    screen->doMine();
                    break;
                case PeloraCall::Delete: {
                    // Delete needs an own prayer: post one without a fault.
                    wall.setFault(p.path, Fault::None);
                    screen->composeBox()->setText("Doa untuk dihapus");
                    screen->doSubmit();
                    ASSERT_TRUE(framesUntil([&] { return !screen->wall().mine.empty() && idle(screen); }));
                    frames(30);
                    // The fault comes back only after the post and its reload are done, so that
                    // the delete is the one call that meets it.
                    wall.setFault(p.path, fault);
                    screen->doDelete();
                    break;
                }
            }
            // No frame runs during this wait. The error text can thus be read while it is still
            // stored, before the next frame turns it into a toast and empties it.
            ASSERT_TRUE(repliesUntil([&] { return !screen->wall().inFlight(p.call); }));
            const std::string expectedToast = fault == Fault::Http500 ? text("connect_fail") : "";
            EXPECT_EQ(screen->wall().errorText, expectedToast);
            frames(2);
            EXPECT_FALSE(widget<engine::ui::Layout>(screen, "Panel_Loading")->isVisible());
            EXPECT_TRUE(screen->wall().errorText.empty());
            if (p.call == PeloraCall::Random) {
                // Both faults leave no prayer to act on, but only garbage counts as an answer
                // without a prayer, so only then are the label changed and the amen button hidden.
                // After an HTTP 500 the old text may stay.
                EXPECT_EQ(screen->wall().random, nullptr);
                if (fault == Fault::Garbage) {
                    EXPECT_EQ(screen->randomLabel()->getString(), text("noresult"));
                    EXPECT_FALSE(
                        widget<engine::ui::Button>(screen, "Panel_50/Panel_2/Panel_Utama/Button_Amin")->isVisible());
                }
            }
            // Cleared at the end of the case, since the next one starts with calls that have to
            // succeed.
            wall.setFault(p.path, Fault::None);
        }
    }
    // Still working afterwards.
    screen->doGetData();
    ASSERT_TRUE(framesUntil([&] { return screen->wall().random != nullptr && idle(screen); }));
}

TEST_F(PeloraSceneTest, TheNoticeOf403StaysForTheVisitAndBlocksAmen) {
    wall.setRandomMode(testsupport::StandInPrayerWall::RandomMode::Notice403, "Akun Anda sedang dibatasi.");
    PeloraScene* screen = open();
    ASSERT_TRUE(framesUntil([&] { return idle(screen) && !screen->wall().notice.empty(); }));
    frames(20);
    EXPECT_EQ(screen->randomLabel()->getString(), "Akun Anda sedang dibatasi.");
    // While the notice is shown there is no prayer to say amen to, so this tap must send nothing.
    tap(screen, "Panel_Utama/Button_Amin");
    frames(5);
    EXPECT_TRUE(wall.opened("/pelora/amin").empty());
    wall.setRandomMode(testsupport::StandInPrayerWall::RandomMode::Prayer);
    tap(screen, "Panel_Utama/Button_kanan");
    // This wait proves that a real prayer did arrive. The label below still has to show the
    // notice, which takes precedence over it.
    ASSERT_TRUE(framesUntil([&] { return idle(screen) && screen->wall().random != nullptr; }));
    frames(2);
    EXPECT_EQ(screen->randomLabel()->getString(), "Akun Anda sedang dibatasi.");
    // A 500 from getrandom is only a toast.
    wall.setRandomMode(testsupport::StandInPrayerWall::RandomMode::Error500, "Server sibuk");
    screen->doGetData();
    ASSERT_TRUE(framesUntil([&] { return idle(screen); }));
    frames(1);
    EXPECT_EQ(toasts(screen).back(), "Server sibuk");
}

TEST_F(PeloraSceneTest, ArrowsBackMapAndTapsDuringAnAnimation) {
    PeloraScene* screen = openAndSettle();
    // Taps while a timeline plays are dropped; back records the state without playing it.
    tap(screen, "Panel_Utama/Button_Pelora");
    EXPECT_EQ(screen->wall().state, kMineIn);
    // Read between the two taps. Once the screen is idle the count has grown by just one, so the
    // dropped tap sent nothing of its own.
    const size_t mines = wall.opened("/pelora/mine").size();
    tap(screen, "Panel_Utama/Button_Pelora");
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // The state changes at once even though the opening animation is still playing. This is what
    // makes the arrow below act on the random view.
    EXPECT_EQ(screen->wall().state, kMineOut);
    ASSERT_TRUE(framesUntil([&] { return idle(screen); }));
    frames(30);
    EXPECT_EQ(wall.opened("/pelora/mine").size(), mines + 1);
    // In the random view either arrow fetches another prayer.
    const size_t randoms = wall.opened("/pelora/getrandom").size();
    tap(screen, "Panel_Utama/Button_kiri");
    ASSERT_TRUE(framesUntil([&] { return idle(screen); }));
    EXPECT_EQ(wall.opened("/pelora/getrandom").size(), randoms + 1);
    // The back key from the random view leaves.
    engine::Scene* wallScene = director()->getRunningScene();
    // From kMineOut the back key leads to kLeave. The state is set at once, while the scene itself
    // changes some frames later.
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(screen->wall().state, kLeave);
    frames(40);
    EXPECT_NE(director()->getRunningScene(), wallScene);
}

TEST_F(PeloraSceneTest, ARepliesAfterTheScreenHasGoneDoNothing) {
    // The delay of 300 ms keeps the reply on its way while the scene is popped.
    wall.setFault("/pelora/getrandom", Fault::Slow, std::chrono::milliseconds(300));
    PeloraScene* screen = open();
    ASSERT_NE(screen, nullptr);
    frames(2);
    director()->popScene();
    frames(2);
    // Draining the pool drops references that would otherwise keep the popped scene alive, so that
    // the reply really finds it gone. The screen pointer must not be used from here on.
    engine::AutoreleasePool::instance().drain();
    // The slow reply lands after the screen is gone.
    ASSERT_TRUE(repliesUntil([&] { return wall.opened("/pelora/getrandom").size() == 1; }));
    // Half a second is longer than the reply's delay of 300 ms, so it lands within this call.
    // There is no value to check afterwards: the test passes if handling the reply and the frames
    // after it touch nothing that was freed.
    testsupport::pumpFor(std::chrono::milliseconds(500));
    frames(2);
}

}  // namespace
