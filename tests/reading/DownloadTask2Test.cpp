/*
 * Checks that a download job survives the trip to JSON text and back, and that text which is no
 * usable job is refused. The first test fills a DownloadTask2 member by member, compares its text
 * character for character and parses that text again. The second feeds hand-written texts to the
 * parsing constructor and compares the members, the valid flag and the log lines. Both go through
 * fieldsOf, so a mismatch in a single member fails the whole comparison.
 */
#include "reading/DownloadTask2.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// A plain copy of the task's members, so one EXPECT_EQ can compare them all through the defaulted
// operator==.
struct Fields {
    int surahAsal, ayyahAsal, surahAkhir, ayyahAkhir, taskMode, reciterIndex;
    bool valid;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const DownloadTask2& t) {
    return {t.surahAsal, t.ayyahAsal, t.surahAkhir, t.ayyahAkhir, t.taskMode, t.reciterIndex, t.valid};
}

// gtest finds this operator by argument lookup and uses it to print both sides of a failed
// comparison; it has to stay in the namespace of Fields.
std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << f.surahAsal << ":" << f.ayyahAsal << "-" << f.surahAkhir << ":" << f.ayyahAkhir << " mode "
               << f.taskMode << " reciter " << f.reciterIndex << " valid " << f.valid;
}

TEST(DownloadTask2Test, WritesTheHostLayoutExactly) {
    struct Case {
        Fields fields;
        const char* text;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, true},
         R"({"surahAsal": 0,"ayyahAsal": 0,"surahAkhir": 0,"ayyahAkhir": 0,"taskMode": 0,"reciterIndex": 0})"},
        {{1, 1, 114, 6, 3, 40, true},
         R"({"surahAsal": 1,"ayyahAsal": 1,"surahAkhir": 114,"ayyahAkhir": 6,"taskMode": 3,"reciterIndex": 40})"},
        {{2, 255, 3, 7, 0, 34, true},
         R"({"surahAsal": 2,"ayyahAsal": 255,"surahAkhir": 3,"ayyahAkhir": 7,"taskMode": 0,"reciterIndex": 34})"},
        {{-1, INT_MIN, INT_MAX, 0, 2, -5, true},
         R"({"surahAsal": -1,"ayyahAsal": -2147483648,"surahAkhir": 2147483647,"ayyahAkhir": 0,"taskMode": 2,"reciterIndex": -5})"},
    };
    // Member order, the space after each colon and the lack of one after each comma are all part
    // of the expected text. INT_MIN and INT_MAX show that the full int range is written and read
    // without loss.
    for (const Case& c : cases) {
        DownloadTask2 task;
        task.surahAsal = c.fields.surahAsal;
        task.ayyahAsal = c.fields.ayyahAsal;
        task.surahAkhir = c.fields.surahAkhir;
        task.ayyahAkhir = c.fields.ayyahAkhir;
        task.taskMode = c.fields.taskMode;
        task.reciterIndex = c.fields.reciterIndex;
        EXPECT_EQ(task.getStringJson(), c.text);
        // What is written reads back as the same job.
        EXPECT_EQ(fieldsOf(DownloadTask2(task.getStringJson())), c.fields) << c.text;
    }
}

TEST(DownloadTask2Test, ReadsOnlyAnObjectWithAnIntegerTaskMode) {
    struct Case {
        const char* name;
        const char* text;
        Fields expected;
    };
    // A refused text must leave nothing half read: {"surahAsal": 1,"taskMode": "3"} still has to
    // give surahAsal 0.
    const Fields zeros{0, 0, 0, 0, 0, 0, false};
    const Case cases[] = {
        {"members in another order and spacing",
         R"({ "reciterIndex":7, "taskMode":1, "ayyahAkhir":9, "surahAkhir":2, "ayyahAsal":3, "surahAsal":2 })",
         {2, 3, 2, 9, 1, 7, true}},
        {"only taskMode: the rest read as 0", R"({"taskMode": 3})", {0, 0, 0, 0, 3, 0, true}},
        {"a string member reads as missing",
         R"({"surahAsal": "2","ayyahAsal": 5,"taskMode": 0})",
         {0, 5, 0, 0, 0, 0, true}},
        {"a fraction or an out-of-range number reads as missing",
         R"({"surahAsal": 1.5,"ayyahAsal": 99999999999,"surahAkhir": true,"ayyahAkhir": null,"taskMode": 0})",
         {0, 0, 0, 0, 0, 0, true}},
        {"not JSON", "surahAsal=1", zeros},
        {"a text cut short", R"({"surahAsal": 1,"taskMode": 0)", zeros},
        {"empty", "", zeros},
        {"an array", R"([{"surahAsal": 1,"taskMode": 0}])", zeros},
        {"a string", R"("{\"taskMode\": 0}")", zeros},
        {"no taskMode", R"({"surahAsal": 1,"ayyahAsal": 1,"surahAkhir": 114,"ayyahAkhir": 6})", zeros},
        {"a taskMode that is a string", R"({"surahAsal": 1,"taskMode": "3"})", zeros},
        {"a nested taskMode only", R"({"job": {"taskMode": 3},"surahAsal": 1})", zeros},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps the refusal line of one case from counting for the
        // next.
        engine::LogCapture capture;
        const DownloadTask2 task(c.text);
        EXPECT_EQ(fieldsOf(task), c.expected) << c.name;
        EXPECT_TRUE(capture.contains(" ===== AUDIO TASK From Json ")) << c.name;
        EXPECT_EQ(capture.contains("DownloadTask2: not a download job"), !c.expected.valid) << c.name;
    }
}

}  // namespace
