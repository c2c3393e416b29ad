/*
 * Checks the web branch of the prayer times from the city key to the text handed back. A key is
 * tested first, then the cached month is searched for today's date, then a request goes out, and
 * after two requests the locally computed times are used. A reply comes back through acceptReply,
 * which writes the cache file that the next timesFor reads. The fixture records the requests and
 * counts the computations, so the tests can tell which of these paths ran.
 */
#include "prayer/PrayerWebSource.h"

#include "core/CoreTestEnvironment.h"
#include "prayer/PrayerWebCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

// One day object; `overrides` replaces members by name ("" value drops the member).
std::string day(int dayOfMonth, int month, int year, const std::string& isya = "19:05") {
    // The date is zero-padded as day/month/year, for example 05/07/2026, and is what the lookup
    // compares with today.
    char date[32];
    std::snprintf(date, sizeof date, "%02d/%02d/%04d", dayOfMonth, month, year);
    std::string text = std::string("{\"tanggal\":\"") + date +
                       "\",\"imsak\":\"04:20\",\"subuh\":\"04:30\",\"terbit\":\"05:45\",\"dhuha\":\"06:15\","
                       "\"dzuhur\":\"11:55\",\"ashar\":\"15:15\",\"maghrib\":\"17:58\"";
    // An empty isya leaves the member out of the object altogether, which is a different input
    // from a member with an empty text.
    if (!isya.empty()) text += ",\"isya\":\"" + isya + "\"";
    return text + "}";
}

std::string month(int days, int monthNumber, int year) {
    std::string text = "[";
    for (int d = 1; d <= days; ++d) {
        if (d > 1) text += ",";
        text += day(d, monthNumber, year);
    }
    return text + "]";
}

// Sets just the three date members, since the lookup goes by day, month and year.
engine::LocalDateTime date(int year, int monthNumber, int dayOfMonth) {
    engine::LocalDateTime today;
    today.year = year;
    today.month = monthNumber;
    today.day = dayOfMonth;
    return today;
}

TEST(PrayerWebCacheTest, CityKeysThatCouldLeaveTheFolderOrNameItAreRefused) {
    struct Case {
        std::string key;
        bool safe;
    };
    // The length limit is 64, so 64 and 65 characters sit on either side of it. The key with a NUL
    // is built with an explicit length of 5; from the plain literal it would end at "ab" and be an
    // acceptable key.
    const std::vector<Case> cases = {
        {"58a2fc6ed39fd083f55d4182bf88826d", true},
        {"geo1642911", true},
        {"a_b-C9", true},
        {std::string(64, 'k'), true},
        {"", false},
        {"../x", false},
        {"a/b", false},
        {".", false},
        {std::string(65, 'k'), false},
        {std::string("ab\0cd", 5), false},
        {"kota bandung", false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(prayer_web_cache::isSafeCityKey(each.key), each.safe) << each.key;
        // An empty path is how cachePath reports a refused key, so it has to agree with
        // isSafeCityKey for each key.
        EXPECT_EQ(prayer_web_cache::cachePath(each.key).empty(), !each.safe) << each.key;
    }
}

TEST(PrayerWebCacheTest, ACachedMonthServesOnlyItsOwnMonthAndYearAndDaysItHas) {
    struct Case {
        const char* what;
        std::string text;
        engine::LocalDateTime today;
        bool used;
    };
    // The day is found by its full date, not by its position: a 30-day July has nothing for the
    // 31st, and July 2025 has nothing for July 2026. A day with a missing or malformed clock text
    // gives no times at all, rather than times with a gap.
    const std::vector<Case> cases = {
        {"same month, first day", month(31, 7, 2026), date(2026, 7, 1), true},
        {"same month, last day", month(31, 7, 2026), date(2026, 7, 31), true},
        {"30 days on the 31st", month(30, 7, 2026), date(2026, 7, 31), false},
        {"the month before on the 1st", month(30, 6, 2026), date(2026, 7, 1), false},
        {"same month a year before", month(31, 7, 2025), date(2026, 7, 3), false},
        {"empty array", "[]", date(2026, 7, 1), false},
        {"not JSON", "<html>", date(2026, 7, 1), false},
        {"an object", "{\"subuh\":\"04:30\"}", date(2026, 7, 1), false},
        {"a bad clock text", "[" + day(1, 7, 2026, "25:00") + "]", date(2026, 7, 1), false},
        {"a clock text with seconds", "[" + day(1, 7, 2026, "19:05:00") + "]", date(2026, 7, 1), false},
        {"a missing isya", "[" + day(1, 7, 2026, "") + "]", date(2026, 7, 1), false},
        {"a date without a year",
         "[{\"tanggal\":\"01/07\",\"subuh\":\"04:30\",\"dzuhur\":\"11:55\",\"ashar\":"
         "\"15:15\",\"maghrib\":\"17:58\",\"isya\":\"19:05\"}]",
         date(2026, 7, 1), false},
    };
    for (const Case& each : cases) {
        const auto times = prayer_web_cache::timesForDay(each.text, each.today);
        EXPECT_EQ(times.has_value(), each.used) << each.what;
    }
    // The result is not in the order of the JSON members: terbit comes second and dhuha, 06:15,
    // fifth, between ashar and maghrib. The JSON imsak is left out. PrayerTimesView reads its
    // prayers by these positions, so the order must not change.
    EXPECT_EQ(prayer_web_cache::timesForDay(month(31, 7, 2026), date(2026, 7, 5)),
              "04:30,05:45,11:55,15:15,06:15,17:58,19:05");
}

// The web branch over a real writable folder: the requests it sends and what the cache keeps.
class PrayerWebSourceTest : public testing::Test {
protected:
    // The first callback stands in for sending a request and keeps key and body as one string; the
    // second supplies the computed times. Their clock texts differ from those of day(), so a
    // result shows where it came from.
    PrayerWebSource source{
        [this](const std::string& key, const std::string& body) { sent.push_back(key + " " + body); },
        [this] {
            ++computed;
            return std::string("04:31,05:50,11:58,15:20,17:55,18:00,19:10");
        }};
    CoreTestEnvironment core;
    std::vector<std::string> sent;
    int computed = 0;
    const std::string key = "geo1642911";
    const engine::LocalDateTime today = date(2026, 7, 14);
};

// No reply arrives in this test, so the first two calls each send a request and give the
// placeholder, and the third falls back.
TEST_F(PrayerWebSourceTest, TwoRequestsAVisitThenTheComputedTimes) {
    EXPECT_EQ(source.timesFor(key, today).outcome, PrayerWebSource::Outcome::Requested);
    EXPECT_EQ(source.timesFor(key, today).times, PrayerWebSource::kPlaceholder);
    const auto third = source.timesFor(key, today);
    EXPECT_EQ(third.outcome, PrayerWebSource::Outcome::Computed);
    EXPECT_EQ(third.times, "04:31,05:50,11:58,15:20,17:55,18:00,19:10");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "geo1642911 {\"kabkode\":\"geo1642911\"}");
    // The computation runs for the fallback alone, not while requests are still being tried.
    EXPECT_EQ(computed, 1);
}

TEST_F(PrayerWebSourceTest, RefusedKeysGiveComputedTimesWithoutRequestOrFile) {
    for (const std::string& bad : {std::string(), std::string("../x"), std::string(65, 'a')}) {
        EXPECT_EQ(source.timesFor(bad, today).outcome, PrayerWebSource::Outcome::Computed) << bad;
        EXPECT_FALSE(source.acceptReply(bad, month(31, 7, 2026))) << bad;
    }
    EXPECT_TRUE(sent.empty());
    // A refused key must not use up one of the two attempts, or a good key asked for later would
    // get fewer requests.
    EXPECT_EQ(source.attempts(), 0);
    // The cache folder is not even created for a refused key.
    EXPECT_FALSE(std::filesystem::exists(core.data.path() / "Sarvoni"));
}

TEST_F(PrayerWebSourceTest, AGoodReplyServesTheVisitAndEveryFailureKeepsTheLastGoodCache) {
    ASSERT_EQ(source.timesFor(key, today).outcome, PrayerWebSource::Outcome::Requested);
    ASSERT_TRUE(source.acceptReply(key, month(31, 7, 2026)));
    const auto cached = source.timesFor(key, today);
    EXPECT_EQ(cached.outcome, PrayerWebSource::Outcome::Cached);
    EXPECT_EQ(cached.times, "04:30,05:45,11:55,15:15,06:15,17:58,19:05");
    // Taken as raw file bytes, so the checks below notice any rewrite, even one that would still
    // parse.
    const std::string good = core.data.read("Sarvoni/" + key);

    // The June month has to stay last: it is accepted and replaces the file, after which a
    // comparison with the July bytes would fail.
    for (const std::string& bad : {std::string(), std::string("garbage"), std::string("[]"), month(31, 6, 2026)}) {
        const bool stored = source.acceptReply(key, bad);
        // Another month is a valid reply: stored, but not used for today.
        EXPECT_EQ(stored, bad == month(31, 6, 2026)) << bad;
        if (!stored) {
            EXPECT_EQ(core.data.read("Sarvoni/" + key), good) << bad;
        }
    }
    // No temporary is left beside the cache file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(core.data.path() / "Sarvoni"),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PrayerWebSourceTest, ABrokenCacheFileCountsAsMissing) {
    // The text breaks off in the middle of today's own entry, as a half-written file would. It
    // must lead to a new request and not to an error or partial times.
    core.data.write("Sarvoni/" + key, "[{\"tanggal\":\"14/07/2026\",\"subuh\":");
    EXPECT_EQ(source.timesFor(key, today).outcome, PrayerWebSource::Outcome::Requested);
    EXPECT_EQ(sent.size(), 1u);
}

}  // namespace
