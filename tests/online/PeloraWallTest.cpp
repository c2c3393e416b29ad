/*
 * Checks the logic behind the prayer wall without a scene or a server. classifyPeloraReply turns
 * the outcome of a call into a PeloraReply, PeloraWall::store merges that into the wall and queues
 * an action, and takePendingAction hands the queued actions out one at a time as the view to show.
 * The tests follow that order, first the classification by itself, then the stored state with its
 * arrows and back steps. The last ones cover the 300-byte limit of a new prayer and the text size
 * and credit line of a shared one. Most are tables in which a row is one input with its expected
 * result.
 */
#include "online/PeloraWall.h"

#include "online/PeloraShare.h"

#include <gtest/gtest.h>

namespace {

using namespace pelora_state;

// Passed in as the text for failed exchanges. It differs from the messages in the replies, so a
// toast shows which of the two sources it came from.
const std::string kFail = "connect_fail text";

// The defaults describe an exchange that worked, so a test names ok and code only when the failure
// is its subject.
PeloraReply classify(PeloraCall call, const std::string& opened, bool ok = true, long code = 200) {
    return classifyPeloraReply(call, ok, code, opened, kFail);
}

// Shows how the reply to getrandom is sorted. A failed exchange or an HTTP error is told by the
// connection text, an integer status_code in the body selects notice, toast or nothing, and an
// object without one is a prayer. A status sent as text does not count: "403" in quotes still
// leaves a prayer.
TEST(PeloraReplyTest, GetRandomRepliesByKind) {
    const struct {
        const char* name;
        bool ok;
        long code;
        std::string opened;
        bool prayer;
        // Three outcomes: true for a prayer, false for an answer that holds none, and unset when
        // the reply does not settle the question, as with a status or a failed exchange.
        std::optional<bool> found;
        std::optional<std::string> notice;
        std::string toast;
        // The number of the queued action. 4 updates the random view, with a prayer, a notice or
        // the text for no result, and 0 leaves the view alone.
        int pending;
    } cases[] = {
        {"a prayer", true, 200, R"({"id":3,"doa":"Semoga sehat","amin_count":4})", true, true, {}, "", 4},
        {"a prayer with a text status", true, 200, R"({"id":3,"status_code":"403"})", true, true, {}, "", 4},
        {"403 notice",
         true,
         200,
         R"({"status_code":403,"message":"Akun dibatasi"})",
         false,
         {},
         "Akun dibatasi",
         "",
         4},
        {"500 toasts", true, 200, R"({"status_code":500,"message":"Server sibuk"})", false, {}, {}, "Server sibuk", 0},
        {"another status does nothing", true, 200, R"({"status_code":201,"message":"x"})", false, {}, {}, "", 0},
        {"not an object", true, 200, "[1,2]", false, false, {}, "", 4},
        {"garbage", true, 200, "<html>", false, false, {}, "", 4},
        {"empty text", true, 200, "", false, false, {}, "", 4},
        {"HTTP 500", true, 500, R"({"id":3})", false, {}, {}, kFail, 0},
        {"failed exchange", false, 0, "", false, {}, {}, kFail, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeloraReply reply = classify(PeloraCall::Random, c.opened, c.ok, c.code);
        // Holds in every row, also for failures: once getrandom has been answered, the earlier
        // prayer no longer counts as shown.
        EXPECT_TRUE(reply.clearsRandom);
        EXPECT_EQ(reply.prayer.has_value(), c.prayer);
        EXPECT_EQ(reply.found, c.found);
        EXPECT_EQ(reply.notice, c.notice);
        EXPECT_EQ(reply.toast, c.toast);
        EXPECT_EQ(reply.pendingAction, c.pending);
    }
}

// The calls other than getrandom share one scheme: an integer status_code makes the message a
// toast, and the status then decides whether something follows. Delete is the exception, as it
// reloads the own list even when it was refused. A reply that cannot be read gives neither toast
// nor action.
TEST(PeloraReplyTest, StatusRepliesOfTheOtherCalls) {
    const std::string ok = R"({"status_code":200,"message":"Terima kasih"})";
    const std::string refused = R"({"status_code":400,"message":"Ditolak"})";
    const struct {
        const char* name;
        PeloraCall call;
        std::string opened;
        // The HTTP status of the exchange, which is separate from the status_code in the body. A
        // body that says 200 does not help when this is 500.
        long code;
        std::string toast;
        // 1 fetches another random prayer, 2 opens the own list and loads it, 5 reloads the own
        // list, and 0 does nothing.
        int pending;
        // Set only by an accepted submit, because it is what later empties the compose box. After
        // a refusal the reader must keep the text.
        bool composeSent;
    } cases[] = {
        {"amen 200", PeloraCall::Amen, ok, 200, "Terima kasih", 1, false},
        {"amen refused only toasts", PeloraCall::Amen, refused, 200, "Ditolak", 0, false},
        {"report 200", PeloraCall::Report, ok, 200, "Terima kasih", 1, false},
        {"submit 200", PeloraCall::Submit, ok, 200, "Terima kasih", 2, true},
        {"submit refused keeps the text", PeloraCall::Submit, refused, 200, "Ditolak", 0, false},
        {"delete reloads whatever the status", PeloraCall::Delete, refused, 200, "Ditolak", 5, false},
        {"no integer status", PeloraCall::Amen, R"({"status_code":"200","message":"x"})", 200, "", 0, false},
        {"not an object", PeloraCall::Delete, "[]", 200, "", 0, false},
        {"garbage", PeloraCall::Submit, "{\"status_code\":20", 200, "", 0, false},
        {"HTTP 500", PeloraCall::Submit, ok, 500, kFail, 0, false},
        {"mine HTTP 404", PeloraCall::Mine, "[]", 404, kFail, 0, false},
        {"mine not an array", PeloraCall::Mine, ok, 200, "", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeloraReply reply = classify(c.call, c.opened, true, c.code);
        EXPECT_EQ(reply.toast, c.toast);
        EXPECT_EQ(reply.pendingAction, c.pending);
        EXPECT_EQ(reply.composeSent, c.composeSent);
        // None of these replies may take away the random prayer on screen or touch the own list.
        // Even the two rows for Mine leave the list unset, so a bad answer does not replace a good
        // list.
        EXPECT_FALSE(reply.clearsRandom);
        EXPECT_FALSE(reply.mine.has_value());
    }
}

TEST(PeloraReplyTest, MineKeepsTheServersOrder) {
    const PeloraReply reply = classify(PeloraCall::Mine, R"([{"id":9,"doa":"satu"},{"id":4,"doa":"dua"},"x"])");
    ASSERT_TRUE(reply.mine.has_value());
    // The text "x" keeps its place as a third record and is not skipped, so the positions match
    // the server's list.
    ASSERT_EQ(reply.mine->size(), 3u);
    EXPECT_EQ((*reply.mine)[0].id, 9);
    EXPECT_EQ((*reply.mine)[1].doa, "dua");
    EXPECT_EQ((*reply.mine)[2].id, 0);  // not an object: an empty record
    EXPECT_EQ(reply.pendingAction, 6);
}

TEST(PeloraWallTest, StoringRepliesAndApplyingThePendingAction) {
    PeloraWall wall;
    wall.store(PeloraCall::Random, classify(PeloraCall::Random, R"({"id":3,"doa":"Semoga"})"));
    ASSERT_NE(wall.random, nullptr);
    EXPECT_EQ(wall.random->id, 3);
    EXPECT_TRUE(wall.hideLoading);
    EXPECT_EQ(wall.takePendingAction(), PeloraView::ShowRandom);
    // Taking an action removes it, so asking again in the next frame finds nothing left to do.
    EXPECT_EQ(wall.takePendingAction(), PeloraView::Nothing);

    // A failed getrandom keeps the text on screen but no prayer counts as shown.
    wall.store(PeloraCall::Random, classify(PeloraCall::Random, "", false, 0));
    EXPECT_EQ(wall.random, nullptr);
    EXPECT_EQ(wall.errorText, kFail);
    EXPECT_EQ(wall.takePendingAction(), PeloraView::Nothing);

    // Replies landing between two frames keep both actions, applied one a frame in order; the same
    // action twice is applied once.
    wall.store(PeloraCall::Mine, classify(PeloraCall::Mine, "[]"));
    wall.store(PeloraCall::Amen, classify(PeloraCall::Amen, R"({"status_code":200,"message":"ok"})"));
    // Amen and report both ask for another random prayer. The second request finds the same action
    // already waiting and is not added, so three replies give two actions.
    wall.store(PeloraCall::Report, classify(PeloraCall::Report, R"({"status_code":200,"message":"ok"})"));
    EXPECT_EQ(wall.takePendingAction(), PeloraView::ShowMineEmpty);
    EXPECT_EQ(wall.takePendingAction(), PeloraView::FetchRandom);
    EXPECT_EQ(wall.takePendingAction(), PeloraView::Nothing);

    // The 403 notice stays for the visit, also over later prayers.
    wall.store(PeloraCall::Random, classify(PeloraCall::Random, R"({"status_code":403,"message":"Dibatasi"})"));
    EXPECT_EQ(wall.takePendingAction(), PeloraView::ShowNotice);
    // The reply is an ordinary prayer and queues the same action as before. The view is chosen
    // when the action is taken, and the stored notice wins over the prayer there.
    wall.store(PeloraCall::Random, classify(PeloraCall::Random, R"({"id":8})"));
    EXPECT_EQ(wall.takePendingAction(), PeloraView::ShowNotice);
    EXPECT_EQ(wall.notice, "Dibatasi");

    wall.store(PeloraCall::Submit, classify(PeloraCall::Submit, R"({"status_code":200,"message":"ok"})"));
    EXPECT_TRUE(wall.clearCompose);
    EXPECT_EQ(wall.takePendingAction(), PeloraView::OpenMineAndFetch);
}

// Follows the index through three lists. With three prayers it stands at 2, an empty list leaves
// it there, and a list of two makes 2 out of range, so it goes back to 0.
TEST(PeloraWallTest, AnEmptyOwnListKeepsTheIndex) {
    PeloraWall wall;
    wall.store(PeloraCall::Mine, classify(PeloraCall::Mine, R"([{"id":1},{"id":2},{"id":3}])"));
    wall.index = 2;
    wall.store(PeloraCall::Mine, classify(PeloraCall::Mine, "[]"));
    EXPECT_EQ(wall.index, 2);
    // The kept index points at nothing while the list is empty, so shownMine() has to answer with
    // null and callers must check for it.
    EXPECT_EQ(wall.shownMine(), nullptr);
    // Two lists were stored before this first take, but they queue the same action, so it waits
    // only once. The list is empty at this moment, which decides for ShowMineEmpty.
    EXPECT_EQ(wall.takePendingAction(), PeloraView::ShowMineEmpty);
    wall.store(PeloraCall::Mine, classify(PeloraCall::Mine, R"([{"id":1},{"id":2}])"));
    EXPECT_EQ(wall.index, 0);
    EXPECT_EQ(wall.takePendingAction(), PeloraView::ShowMine);
}

TEST(PeloraWallTest, ARequestStaysInFlightUntilItsReply) {
    PeloraWall wall;
    wall.markSent(PeloraCall::Amen);
    EXPECT_TRUE(wall.inFlight(PeloraCall::Amen));
    EXPECT_FALSE(wall.inFlight(PeloraCall::Report));
    // Even a reply that cannot be read ends the request. Otherwise the call would count as in
    // flight for the rest of the visit.
    wall.store(PeloraCall::Amen, classify(PeloraCall::Amen, "garbage"));
    EXPECT_FALSE(wall.inFlight(PeloraCall::Amen));
}

// Shows what an arrow does in each group of states. In front of the random prayer either arrow
// fetches another one, in the own list it moves by one and stops at the ends, and in the other
// states it does nothing. At an end the prayer is still shown again: right from index 2 of three
// gives index 2 with showMine set.
TEST(PeloraWallTest, ArrowsByState) {
    const struct {
        int state;
        bool right;
        int index;
        bool fetch;
        bool show;
        int indexAfter;
    } cases[] = {
        {kRandomIn, true, 1, true, false, 1},      {kComposeOut, false, 1, true, false, 1},
        {kMineOut, true, 1, true, false, 1},       {kShareRandomOut, false, 1, true, false, 1},
        {kMineIn, true, 1, false, true, 2},        {kMineIn, true, 2, false, true, 2},   // the last re-shows itself
        {kShareMineOut, false, 1, false, true, 0}, {kMineIn, false, 0, false, true, 0},  // the first re-shows itself
        {kNone, true, 1, false, false, 1},         {kComposeIn, true, 1, false, false, 1},
        {kShareMineIn, true, 1, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << (c.right ? " right" : " left") << " at " << c.index);
        PeloraWall wall;
        wall.store(PeloraCall::Mine, classify(PeloraCall::Mine, R"([{"id":1},{"id":2},{"id":3}])"));
        // State and index are set after the list is stored, because storing a list may itself
        // change the index.
        wall.state = c.state;
        wall.index = c.index;
        const auto step = wall.arrow(c.right);
        EXPECT_EQ(step.fetchRandom, c.fetch);
        EXPECT_EQ(step.showMine, c.show);
        EXPECT_EQ(wall.index, c.indexAfter);
    }
}

// An open panel goes back to its own closing state. kShareMineOut leads to kMineOut instead, since
// the own list is still open beneath the share view. The remaining states have nothing left to
// close and lead to kLeave, which maps to itself, so a repeated back key changes nothing.
TEST(PeloraWallTest, BackMap) {
    const std::pair<int, int> cases[] = {{kComposeIn, kComposeOut},
                                         {kMineIn, kMineOut},
                                         {kShareMineOut, kMineOut},
                                         {kShareMineIn, kShareMineOut},
                                         {kShareRandomIn, kShareRandomOut},
                                         {kRandomIn, kLeave},
                                         {kComposeOut, kLeave},
                                         {kMineOut, kLeave},
                                         {kShareRandomOut, kLeave},
                                         {kLeave, kLeave},
                                         {kNone, kLeave}};
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(peloraBackState(from), to) << "from " << from;
    }
}

TEST(PeloraComposeTest, CutAt300BytesOnACharacterBoundary) {
    const std::string alif = "\xD8\xA7";       // 2 bytes
    const std::string allah = "\xEF\xB7\xB2";  // 3 bytes
    const struct {
        const char* name;
        std::string text;
        // The size after the cut. The counter is built from it too, so it shows what is kept and
        // not what was typed.
        size_t bytes;
        bool cut;
    } cases[] = {
        {"299", std::string(299, 'a'), 299, false},
        {"300", std::string(300, 'a'), 300, false},
        {"301", std::string(301, 'a'), 300, true},
        // 298 bytes, then a 3-byte letter across the 300th byte: it goes whole.
        {"a 3-byte letter across the cut", std::string(298, 'a') + allah, 298, true},
        {"Arabic letters to the cut",
         [&] {
             std::string text;
             // 151 letters of two bytes are 302 bytes. The limit falls between two letters here,
             // so exactly 300 remain and only the last letter is lost.
             for (int i = 0; i < 151; ++i) {
                 text += alif;
             }
             return text;
         }(),
         300, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PeloraCompose compose = peloraCompose(c.text);
        EXPECT_EQ(compose.text.size(), c.bytes);
        EXPECT_EQ(compose.cut, c.cut);
        EXPECT_EQ(compose.counter, std::to_string(c.bytes) + "/300");
        // The kept text must be the beginning of the input, so the cut may drop bytes at the end
        // but not change those before it.
        EXPECT_EQ(c.text.compare(0, compose.text.size(), compose.text), 0);
    }
}

// The size falls in steps as the prayer gets longer: 55 up to 8 lines, 50 at 9, then one less per
// line down to 46 at 13, and 40 from 14 on. The slider position is converted back to a size, so
// both functions are checked as a pair.
TEST(PeloraShareTest, SliderPercentByLineCount) {
    const std::pair<int, int> cases[] = {{1, 55}, {8, 55}, {9, 50}, {10, 49}, {12, 47}, {13, 46}, {14, 40}, {20, 40}};
    for (const auto& [lines, size] : cases) {
        EXPECT_EQ(pelora_share::textSize(pelora_share::sliderPercentForLines(lines)), size) << lines << " lines";
    }
    // The start position of the slider means size 40, the same as for the longest texts.
    EXPECT_FLOAT_EQ(pelora_share::textScale(pelora_share::kSliderStart), 0.4f);
}

TEST(PeloraShareTest, CreditLineFillsPlainTextAndCutsOnACharacter) {
    EXPECT_EQ(pelora_share::creditLine("oleh %s, diaminkan %d kali", "Fatimah", 12), "oleh Fatimah, diaminkan 12 kali");
    // A name with conversions stays text.
    EXPECT_EQ(pelora_share::creditLine("by %s, amen said %d times", "%s%d%n", 3), "by %s%d%n, amen said 3 times");
    // 80 two-byte letters: the line is cut below 99 bytes without splitting one.
    std::string name;
    for (int i = 0; i < 80; ++i) {
        name += "\xD8\xB9";
    }
    // The full line would hold 160 bytes of name alone, so the cut falls inside the name and the
    // part with the number of amens is lost.
    const std::string line = pelora_share::creditLine("oleh %s, diaminkan %d kali", name, 5);
    EXPECT_EQ(line.size(), 99u);  // "oleh " is 5 bytes, then 47 letters
    EXPECT_EQ(line.substr(0, 5), "oleh ");
    // What follows "oleh " must be an even number of bytes. With two-byte letters an odd rest
    // would mean that one was split.
    EXPECT_EQ((line.size() - 5) % 2, 0u);
}

}  // namespace
