/*
 * Checks the JSON text through which an AudioTask is exchanged with the host, in both directions.
 * getStringJson must give the exact text, spacing and key order included, and the constructor that
 * takes a text must fill the fields or leave the task invalid. Both tests reduce a task to a
 * Fields value through fieldsOf, so that one comparison covers the whole result.
 */
#include "reading/AudioTask.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

// reciterIndex is absent because it is written but not read back, so a round trip would not
// preserve it. The order matters: the expected values are given by position, with currentAyyah
// ahead of currentSurah.
struct Fields {
    int surahAsal, ayyahAsal, surahAkhir, ayyahAkhir, currentAyyah, currentSurah, taskMode, taskIndex;
    bool valid;
    bool operator==(const Fields&) const = default;
};

Fields fieldsOf(const AudioTask& t) {
    return {t.surahAsal,    t.ayyahAsal, t.surahAkhir, t.ayyahAkhir, t.currentAyyah,
            t.currentSurah, t.taskMode,  t.taskIndex,  t.valid};
}

// Lets GoogleTest print a readable value when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Fields& f) {
    return out << f.surahAsal << ":" << f.ayyahAsal << "-" << f.surahAkhir << ":" << f.ayyahAkhir << " at "
               << f.currentSurah << ":" << f.currentAyyah << " mode " << f.taskMode << " index " << f.taskIndex
               << " valid " << f.valid;
}

TEST(AudioTaskTest, WritesTheHostLayoutExactly) {
    // A built request starts at the first ayah of its range.
    EXPECT_EQ(AudioTask(2, 255, 3, 7, 12).getStringJson(),
              R"({"surahAsal": 2,"ayyahAsal": 255,"currentSurah": 2,"currentAyyah": 255,"surahAkhir": 3,)"
              R"("ayyahAkhir": 7,"taskMode": 0,"reciterIndex": 12,"taskIndex": 0})");
    EXPECT_EQ(AudioTask().getStringJson(),
              R"({"surahAsal": 0,"ayyahAsal": 0,"currentSurah": 0,"currentAyyah": 0,"surahAkhir": 0,)"
              R"("ayyahAkhir": 0,"taskMode": 0,"reciterIndex": 0,"taskIndex": 0})");
    // The key order is not the field order: each value lands under its own key.
    AudioTask task;
    // Nine different values make any two swapped keys show up in the text.
    task.surahAsal = 1;
    task.ayyahAsal = 2;
    task.surahAkhir = 3;
    task.ayyahAkhir = 4;
    task.currentAyyah = 5;
    task.currentSurah = 6;
    task.taskMode = 7;
    task.taskIndex = 8;
    task.reciterIndex = 9;
    EXPECT_EQ(task.getStringJson(),
              R"({"surahAsal": 1,"ayyahAsal": 2,"currentSurah": 6,"currentAyyah": 5,"surahAkhir": 3,)"
              R"("ayyahAkhir": 4,"taskMode": 7,"reciterIndex": 9,"taskIndex": 8})");
    // The 9 of reciterIndex has no counterpart here; the other eight numbers come back unchanged.
    EXPECT_EQ(fieldsOf(AudioTask(task.getStringJson())), (Fields{1, 2, 3, 4, 5, 6, 7, 8, true}));
}

// taskMode alone decides validity. Another member that is missing or of the wrong type reads as 0
// and the task stays valid; even 2.0 does not count as an integer.
TEST(AudioTaskTest, ReadsOnlyAnObjectWithAnIntegerTaskMode) {
    struct Case {
        const char* name;
        const char* text;
        Fields expected;
    };
    // An invalid task keeps nothing of the text: surahAsal is 0 even where 36 stands before a null
    // taskMode.
    const Fields invalid{0, 0, 0, 0, 0, 0, 0, 0, false};
    const Case cases[] = {
        {"the host's playing request",
         R"({"surahAsal": 36,"ayyahAsal": 1,"currentSurah": 36,"currentAyyah": 12,"surahAkhir": 36,)"
         R"("ayyahAkhir": 83,"taskMode": 0,"reciterIndex": 4,"taskIndex": 2})",
         {36, 1, 36, 83, 12, 36, 0, 2, true}},
        {"only taskMode", R"({"taskMode": 1})", {0, 0, 0, 0, 0, 0, 1, 0, true}},
        {"a string member reads as missing",
         R"({"currentSurah": "36","currentAyyah": 4,"taskMode": 0})",
         {0, 0, 0, 0, 4, 0, 0, 0, true}},
        {"a fraction and a boolean read as missing",
         R"({"surahAsal": 2.0,"ayyahAsal": false,"taskMode": 0})",
         {0, 0, 0, 0, 0, 0, 0, 0, true}},
        {"not JSON", "playing 36:12", invalid},
        {"empty", "", invalid},
        {"an array", R"([{"taskMode": 0}])", invalid},
        {"a string", R"("taskMode")", invalid},
        {"a number", "0", invalid},
        {"no taskMode", R"({"surahAsal": 36,"currentSurah": 36})", invalid},
        {"taskMode null", R"({"surahAsal": 36,"taskMode": null})", invalid},
        {"a text cut short", R"({"surahAsal": 36,"taskMode": 0,)", invalid},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the log line found below comes from this construction.
        engine::LogCapture capture;
        const AudioTask task(c.text);
        EXPECT_EQ(fieldsOf(task), c.expected) << c.name;
        // Holds for the first case too, whose text carries a reciterIndex of 4.
        EXPECT_EQ(task.reciterIndex, 0) << c.name;
        // The line is logged for unreadable texts as well.
        EXPECT_TRUE(capture.contains(" ===== AUDIO TASK From Json ")) << c.name;
    }
}

}  // namespace
