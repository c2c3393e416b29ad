/*
 * Checks the figures, cards, requests and waits behind the dashboard, and the deletion of an
 * account, without a network. Most tests run a table of cases through one function, from JSON text
 * or plain numbers to the value that is shown or sent. The wait tests feed time in by hand, so
 * seconds pass without sleeping. The wipe test is the one with side effects: it fills a store,
 * wipes it, then reads the file back from disk and counts the calls made to the host.
 */
#include "online/DashboardItem.h"

#include "core/CoreTestEnvironment.h"
#include "core/FirebaseUserProperties.h"
#include "core/TaskEntity.h"
#include "online/AccountDeletion.h"
#include "online/DashboardFigures.h"
#include "online/FeedRequests.h"
#include "online/OnlineWaits.h"
#include "qurandata/QuranTables.h"
#include "settings/ContentPictures.h"
#include "support/SealedApi.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using dashboard_items::Source;

// An absent list and an empty one both give no ids here, so callers compare has_value()
// separately.
std::vector<int> idsOf(const std::optional<std::vector<DashboardItem>>& items) {
    std::vector<int> ids;
    for (const DashboardItem& item : items.value_or(std::vector<DashboardItem>{})) {
        ids.push_back(item.id);
    }
    return ids;
}

TEST(DashboardItemTest, OnlyElementsWithAnIntegerIdAndStatusOneGiveCards) {
    CoreTestEnvironment environment;
    struct Case {
        const char* text;
        Source source;
        // Null stands for text that does not parse or is no array; an empty vector stands for an
        // array without a card to show.
        std::optional<std::vector<int>> ids;
    };
    // A missing status lets an element through: in the first row id 1 has none and gives a card,
    // while id 2 with status 0 does not. Cards keep the document's order, as ids 1 and 5 show.
    const Case cases[] = {
        // One with id 1; id 2 with status 0; a string id; status 1 without an id.
        {R"([{"id":1,"title":"A"},{"id":2,"status":0},{"id":"3","status":1},{"status":1,"title":"D"}])", Source::Feed,
         std::vector<int>{1}},
        {R"([{"id":1,"status":1,"title":"A"},{"id":2,"status":0,"title":"B"},{"title":"C"},{"id":"4","title":"D"},{"id":5,"title":"E"}])",
         Source::Campaign, std::vector<int>{1, 5}},
        // A mistyped status counts as 1; a fractional id is no integer.
        {R"([{"id":7,"status":"0"},{"id":8.5},[],"x",null])", Source::Feed, std::vector<int>{7}},
        {"[]", Source::Feed, std::vector<int>{}},
        {R"({"id":1})", Source::Feed, std::nullopt},
        {R"([{"id":1},)", Source::Campaign, std::nullopt},
        {"", Source::Feed, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto items = dashboard_items::readShownItems(c.text, c.source);
        ASSERT_EQ(items.has_value(), c.ids.has_value()) << c.text;
        if (c.ids) {
            EXPECT_EQ(idsOf(items), *c.ids) << c.text;
        }
    }
}

TEST(DashboardItemTest, MembersFillTheirFieldsByDocumentKind) {
    CoreTestEnvironment environment;
    rapidjson::Document element;
    // Both variants of each text are present, so the source alone decides which one is taken.
    element.Parse(R"({"id":3,"title":"T","short_desc":"S","description":"D","url":"https://a.test/page",
                      "youtube":"https://video.test/v","cta_button":"Go","created_at":"c","updated_at":7,
                      "deleted_at":"d"})");
    const auto feed = dashboard_items::readItem(element, Source::Feed);
    ASSERT_TRUE(feed);
    EXPECT_EQ(feed->title, "T");
    EXPECT_EQ(feed->short_desc, "S");
    // A feed item takes its link from "youtube" and its short text from "short_desc"; a campaign
    // takes "url" and "description" from the same element.
    EXPECT_EQ(feed->url, "https://video.test/v");
    EXPECT_EQ(feed->cta_button, "Go");
    EXPECT_EQ(feed->created_at, "c");
    // The element has the number 7 here, and a value that is no string leaves the field empty
    // without rejecting the item.
    EXPECT_EQ(feed->updated_at, "");
    EXPECT_EQ(feed->deleted_at, "d");
    const auto campaign = dashboard_items::readItem(element, Source::Campaign);
    ASSERT_TRUE(campaign);
    EXPECT_EQ(campaign->short_desc, "D");
    EXPECT_EQ(campaign->url, "https://a.test/page");
}

TEST(DashboardItemTest, TheCardLooksForThePictureTheDownloaderFetches) {
    CoreTestEnvironment environment;
    const std::string folder = content_pictures::pictureFolder();
    struct Case {
        const char* element;
        std::string path;
    };
    // "image_url" comes first, and "image" steps in when the former is missing or no string, as
    // with the number 5. The file name is the part after the last "/" without the query, so
    // "b.png?size=2" gives "b.png". An empty path means there is no picture to wait for.
    const Case cases[] = {
        {R"({"id":1,"image_url":"https://p.test/pics/a.jpg","image":"https://p.test/pics/b.png"})", folder + "a.jpg"},
        {R"({"id":1,"image":"https://p.test/pics/b.png?size=2"})", folder + "b.png"},
        {R"({"id":1,"image_url":5,"image":"https://p.test/c.png"})", folder + "c.png"},
        // A "\" is no separator for the downloader: the name is refused, nothing is fetched or awaited.
        {R"({"id":1,"image_url":"https://p.test/pics\\d.jpg"})", ""},
        {R"({"id":1,"image_url":"https://p.test/pics/"})", ""},
        {R"({"id":1,"image_url":"https://p.test/Share_Doa.png"})", ""},
        {R"({"id":1})", ""},
    };
    for (const Case& c : cases) {
        rapidjson::Document element;
        element.Parse(c.element);
        for (const Source source : {Source::Feed, Source::Campaign}) {
            const auto item = dashboard_items::readItem(element, source);
            ASSERT_TRUE(item) << c.element;
            EXPECT_EQ(item->local_image_path, c.path) << c.element;
            // Ties the card to the downloader's own functions: if the two derived different names,
            // the card would look for a file that is not the one fetched.
            EXPECT_EQ(item->local_image_path, content_pictures::picturePath(content_pictures::pictureAddress(element)))
                << c.element;
        }
    }
}

TEST(DashboardItemTest, TheZakatCardNeedsAllThreeStringsOfTheFirstObject) {
    struct Case {
        const char* text;
        bool card;
    };
    // Only the first array element counts, so the extra object in the first row does no harm. A
    // bare object gives no card even with its three strings in place.
    const Case cases[] = {
        {R"([{"title":"Zakat","image_url":"https://p.test/z.png","url":"https://z.test"},{"title":"x"}])", true},
        {R"([{"title":"Zakat","image_url":"https://p.test/z.png"}])", false},
        {R"([{"title":"Zakat","image_url":"https://p.test/z.png","url":5}])", false},
        {R"(["Zakat"])", false},
        {"[]", false},
        {R"({"title":"Zakat","image_url":"i","url":"u"})", false},
        {"not json", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dashboard_items::readZakatCard(c.text).has_value(), c.card) << c.text;
    }
    EXPECT_EQ(dashboard_items::readZakatCard(cases[0].text)->url, "https://z.test");
}

TEST(FeedRequestsTest, TheCourseIdentityOpensBackToNameAndEmail) {
    const std::string key = "courseKeyForTests000000000000000";
    bool sawSlash = false;
    // Quotes and backslashes must be escaped in the JSON to come back unchanged, and the differing
    // lengths vary the sealed text.
    for (const std::string name : {"Pembaca", "Ahmad \"Abu\" Zaid", "Siti\\Aminah", "N", "Nur Hidayah binti Ali"}) {
        const std::string identity = feed_requests::courseIdentity(name, "reader@example.com", key);
        ASSERT_FALSE(identity.empty());
        // Each "/" of the Base64 text is replaced by "@@@". As "@" is not in the Base64 alphabet,
        // the change can be undone without doubt.
        EXPECT_EQ(identity.find('/'), std::string::npos) << identity;
        std::string base64 = identity;
        // Turns "ab@@@cd" back into "ab/cd": the mark is found at 2, three characters become one,
        // and the search goes on from 3.
        for (size_t at = base64.find("@@@"); at != std::string::npos; at = base64.find("@@@", at + 1)) {
            base64.replace(at, 3, "/");
            sawSlash = true;
        }
        const std::optional<std::string> opened = testsupport::sealed::openBase64(base64, key);
        ASSERT_TRUE(opened) << name;
        rapidjson::Document object;
        object.Parse(opened->c_str());
        ASSERT_TRUE(object.IsObject()) << *opened;
        EXPECT_EQ(std::string(object["name"].GetString()), name);
        EXPECT_EQ(std::string(object["email"].GetString()), "reader@example.com");
        // One plain name is compared as exact text, which also fixes the member order and the
        // absence of blanks.
        if (name == "Pembaca") {
            EXPECT_EQ(*opened, R"({"name":"Pembaca","email":"reader@example.com"})");
        }
    }
    // Without a "/" in at least one identity, the replacement above would have passed untested.
    EXPECT_TRUE(sawSlash) << "no identity had a \"/\" to stand in for";
    EXPECT_EQ(feed_requests::courseIdentity("Pembaca", "reader@example.com", ""), "");
}

TEST(FeedRequestsTest, TheAccountBodyKeepsItsTwoMembersWhateverTheValues) {
    EXPECT_EQ(feed_requests::accountBody("a@b.test", "fid-1"), R"({"email":"a@b.test","key":"fid-1"})");
    rapidjson::Document body;
    // Pasted in raw, the quotes in this email would end the string and add a third member named
    // "admin". Escaped, they stay part of the value, so the body still has two members.
    const std::string injected = feed_requests::accountBody("a@b.test\",\"admin\":\"1", "k");
    body.Parse(injected.c_str());
    ASSERT_TRUE(body.IsObject()) << injected;
    EXPECT_EQ(body.MemberCount(), 2u);
    EXPECT_EQ(std::string(body["email"].GetString()), "a@b.test\",\"admin\":\"1");
}

TEST(DashboardFiguresTest, LastReadAndCountsOutsideTheirRangeShowSafely) {
    const QuranTables& quran = QuranTables::shared();
    EXPECT_EQ(dashboard_figures::lastReadText(36, 12, quran), quran.surahName(36) + ":12");
    // Surahs 0, 200 and -3 do not exist, surah 1 ends at ayah 7, and ayahs count from 1; each pair
    // gives "-" in place of a position.
    for (auto [surah, ayah] :
         {std::pair{0, 1}, std::pair{200, 1}, std::pair{-3, 1}, std::pair{1, 8}, std::pair{2, 0}}) {
        EXPECT_EQ(dashboard_figures::lastReadText(surah, ayah, quran), "-") << surah << ":" << ayah;
    }
    EXPECT_EQ(dashboard_figures::countText(-2), "0");
    EXPECT_EQ(dashboard_figures::countText(0), "0");
    EXPECT_EQ(dashboard_figures::countText(41), "41");
}

// A plan of days given as (from, to, last, finished).
struct Day {
    // Filled by position: {3, 1, 4, 10, 3, 1, false} is a day from 3:1 to 4:10, last read at 3:1
    // and not finished.
    int fromSurah, fromAyah, toSurah, toAyah, lastSurah, lastAyah;
    bool finished;
};
// The group is reference counted, so the smart pointer gives back its reference instead of
// deleting the object.
struct Releaser {
    void operator()(engine::Ref* held) const { held->release(); }
};
std::unique_ptr<TaskGroupEntity, Releaser> plan(const std::vector<Day>& days) {
    auto* group = new TaskGroupEntity(1, "khatam", "Ramadhan");
    for (const Day& day : days) {
        auto* task = new TaskEntity("khatam", day.fromSurah, day.fromAyah, day.toSurah, day.toAyah, day.finished,
                                    "KHATAM_KEY", 1);
        task->lastSurah = day.lastSurah;
        task->lastAyah = day.lastAyah;
        group->entityList.pushBack(task);
        // The list holds its own reference after pushBack, so the one from new is dropped here;
        // keeping it would leak the task.
        task->release();
    }
    return std::unique_ptr<TaskGroupEntity, Releaser>(group);
}

TEST(DashboardFiguresTest, KhatamCardsFromTheFirstUnfinishedDay) {
    const QuranTables& quran = QuranTables::shared();
    struct Case {
        const char* name;
        std::vector<Day> days;
        std::string percent;
        std::string position;
        bool finished;
    };
    // An unfinished first day shows its start at 0%, even with 2:100 as last position. In the
    // second plan 7 + 286 = 293 ayahs lie before 3:1, and out of 6236 that is about 4.7%, shown as
    // 5%. A finished plan shows the end of its last day, 114:6, and not the stored 60:3.
    const Case cases[] = {
        {"fresh plan",
         {{1, 1, 2, 141, 2, 100, false}, {2, 142, 3, 92, 2, 142, false}},
         "0%",
         "QS. " + quran.surahName(1) + " : 1",
         false},
        {"at 3:1 after a finished day",
         {{1, 1, 2, 286, 2, 286, true}, {3, 1, 4, 10, 3, 1, false}},
         "5%",
         "QS. " + quran.surahName(3) + " : 1",
         false},
        {"all finished",
         {{1, 1, 57, 29, 57, 29, true}, {58, 1, 114, 6, 60, 3, true}},
         "100%",
         "QS. " + quran.surahName(114) + " : 6",
         true},
        {"a position outside the Quran", {{1, 1, 2, 286, 2, 286, true}, {3, 1, 4, 10, 0, 0, false}}, "0%", "-", false},
    };
    for (const Case& c : cases) {
        // The plan is released at the end of this statement, so the card must hold its own texts
        // and not point into the group.
        const auto card = dashboard_figures::khatamCard(*plan(c.days), quran);
        ASSERT_TRUE(card) << c.name;
        EXPECT_EQ(card->name, "Ramadhan");
        EXPECT_EQ(card->percentText, c.percent) << c.name;
        EXPECT_EQ(card->positionText, c.position) << c.name;
        EXPECT_EQ(card->finished, c.finished) << c.name;
    }
    // A plan without days gives no card at all, rather than one at 0%.
    EXPECT_FALSE(dashboard_figures::khatamCard(*plan({}), quran));
}

TEST(OnlineWaitsTest, TheFirstCopyIsWaitedForSixSeconds) {
    struct Case {
        int arrivesAtFrame;  // of 60 a second; < 0: never
        online_waits::Outcome outcome;
    };
    // 5.9 s, 6.1 s, never.
    for (const Case& c : {Case{354, online_waits::Outcome::Done}, Case{366, online_waits::Outcome::GaveUp},
                          Case{-1, online_waits::Outcome::GaveUp}}) {
        online_waits::FirstCopyWait wait;
        online_waits::Outcome outcome = online_waits::Outcome::Waiting;
        // The cap of 1200 frames, 20 seconds, ends the loop if the wait does not; the outcome
        // would then still be Waiting and fail the check.
        for (int frame = 1; outcome == online_waits::Outcome::Waiting && frame < 1200; ++frame) {
            outcome = wait.step(1.0f / 60.0f, c.arrivesAtFrame >= 0 && frame >= c.arrivesAtFrame);
        }
        EXPECT_EQ(outcome, c.outcome) << c.arrivesAtFrame;
        // Giving up may come at most a few frames after the sixth second, also when the copy would
        // arrive at frame 366.
        EXPECT_LT(wait.elapsed(), 6.1f);
    }
}

TEST(OnlineWaitsTest, SignInAndCampaignWaitsEnd) {
    struct Poll {
        // 1 ends the poll as done and -1 as given up; 0 means no answer yet, so that case runs
        // into the time limit.
        int value;
        float answeredAt;
        online_waits::Outcome outcome;
    };
    for (const Poll& p : {Poll{1, 2, online_waits::Outcome::Done}, Poll{-1, 2, online_waits::Outcome::GaveUp},
                          Poll{0, 0, online_waits::Outcome::GaveUp}}) {
        online_waits::SignInPoll poll;
        online_waits::Outcome outcome = online_waits::Outcome::Waiting;
        float t = 0;
        while (outcome == online_waits::Outcome::Waiting && t < 100) {
            t += 0.5f;
            outcome = poll.step(0.5f, t >= p.answeredAt ? p.value : 0);
        }
        EXPECT_EQ(outcome, p.outcome) << p.value;
        EXPECT_LE(t, 61.0f);
        if (p.value == 0) {
            // With steps of half a second, an unanswered poll must end at 60.5 or 61, neither
            // before the minute is over nor long after it.
            EXPECT_GT(t, 60.0f);
        }
    }
    // One document at once, the other after 2 s: the cards come a little over 3 s after that.
    online_waits::CampaignWait wait;
    float t = 0;
    online_waits::Outcome outcome = online_waits::Outcome::Waiting;
    while (outcome == online_waits::Outcome::Waiting && t < 20) {
        t += 0.1f;
        // Twenty additions of 0.1f may land slightly below 2, so the small margin keeps the second
        // document on the intended step.
        outcome = wait.step(0.1f, t >= 2.0f - 1e-4f);
    }
    EXPECT_EQ(outcome, online_waits::Outcome::Done);
    EXPECT_NEAR(t, 5.1f, 0.15f);
    online_waits::CampaignWait never;
    t = 0;
    do {
        t += 0.1f;
    } while (never.step(0.1f, false) == online_waits::Outcome::Waiting && t < 20);
    // A value near 6.1 also shows that the wait itself ended the loop, since the cap lies at 20.
    EXPECT_NEAR(t, 6.1f, 0.15f);
}

TEST(AccountDeletionTest, OnlyAnOpenedStatus200CountsAsDone) {
    struct Case {
        bool exchanged;
        long code;
        const char* opened;
        bool done;
    };
    // Three things must hold together: the exchange worked, its code is 200, and the opened body
    // has the integer 200 as "status_code". The string "200" or an empty body is not enough.
    const Case cases[] = {
        {true, 200, R"({"status_code":200,"message":"deleted"})", true},
        {true, 200, R"({"status_code":500,"message":"failed"})", false},
        {true, 200, R"({"status_code":"200"})", false},
        {true, 200, "", false},
        {true, 500, R"({"status_code":200})", false},
        {false, 200, R"({"status_code":200})", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(account_deletion::succeeded(c.exchanged, c.code, c.opened), c.done) << c.code << " " << c.opened;
    }
}

// The members of the flushed store file, as JSON texts.
std::map<std::string, std::string> storedFile(engine::PreferenceStore& store) {
    // Reads the file and not the store's memory, so values not yet flushed do not appear.
    std::ifstream file(store.filePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    rapidjson::Document document;
    document.Parse(text.c_str());
    std::map<std::string, std::string> members;
    // A missing or unreadable file leaves the document without an object and gives an empty map.
    if (!document.IsObject()) {
        return members;
    }
    for (const auto& member : document.GetObject()) {
        const rapidjson::Value& value = member.value;
        // Booleans and fractions become "<other>": their value is lost, but the key still shows
        // that something was left behind.
        members[member.name.GetString()] = value.IsString()  ? value.GetString()
                                           : value.IsInt64() ? std::to_string(value.GetInt64())
                                                             : "<other>";
    }
    return members;
}

TEST(AccountDeletionTest, TheWipeErasesTheStoreButTheVersionAndOneOpening) {
    struct Case {
        std::optional<std::string> version;
        std::string kept;
    };
    // One run has a stored version, which must survive; the other has none, and the default must
    // be written in its place.
    for (const Case& c : {Case{"7.1.2", "7.1.2"}, Case{std::nullopt, dashboard_figures::kDefaultAppVersion}}) {
        // A new environment for each case keeps the first run's store and host calls out of the
        // second.
        CoreTestEnvironment environment;
        environment.host.answer(host_classes::kHostActivity, "signOut", host_classes::kNoArguments, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "deleteStringFbs", host_classes::kTakesString,
                                std::monostate{});
        auto& store = environment.store();
        // The account, plans, bookmarks, last-read position, settings and counters.
        for (const char* key : {"user", "user_name", "user_fid", "KHATAM_KEY", "MEMORIZING_KEY", "bookmark"}) {
            store.setString(key, "value");
        }
        store.setBool("firebase_login", true);
        store.setInt("lastsurah", 36);
        store.setInt("language", 0);
        store.setDouble("arabic_zoom", 0.9);
        store.setBool("IS_DIALOG_NOTIF", true);
        store.setInt("up_openAppCount", 40);
        store.setInt("up_shareAyyahCount", 3);
        if (c.version) {
            store.setString("app_version", *c.version);
        }
        // Puts the values on disk before the wipe, so that their absence afterwards is the work of
        // the wipe.
        store.flush();
        account_deletion::wipeLocalAccount();
        // The whole map is compared, so one forgotten key fails the test. The opening counter goes
        // from 40 to 1, while the share counter disappears.
        const std::map<std::string, std::string> expected = {{"app_version", c.kept}, {"up_openAppCount", "1"}};
        // No flush stands between the wipe and this read, so the wipe has to write the file
        // itself.
        EXPECT_EQ(storedFile(store), expected);
        // The counter in memory must be reset along with the stored one, or the two would
        // disagree.
        EXPECT_EQ(FirebaseUserProperties::getInstance()->openAppCount, 1);
        EXPECT_EQ(environment.host.callsTo("signOut").size(), 1u);
        // One host call is expected for each cloud key; the size comes from the list, so a new key
        // needs no change here.
        EXPECT_EQ(environment.host.callsTo("deleteStringFbs").size(), account_deletion::kCloudKeys.size());
    }
}

}  // namespace
