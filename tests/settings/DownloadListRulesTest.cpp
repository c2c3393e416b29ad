/*
 * Checks the rules behind the download list with no network and no screen: reading and writing a
 * job's text, the count lines, which row a running job marks, and how long the list keeps asking
 * the host about it. A job's taskMode decides how its reciterIndex is read: for a recitation job
 * it is a row's position, for a translation job (mode 3) an id to be looked up. Poll is used in a
 * fixed cycle: start(), tick() with the elapsed time until it returns true, then afterPoll() with
 * the host's answer, which says whether to go on.
 */
#include "settings/DownloadListRules.h"

#include "reading/DownloadTask2.h"
#include "settings/DownloadEntity.h"
#include "settings/DownloadJobText.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A job's six numbers in field order.
struct Job {
    // The cases fill this by position, so the order matters: Job{2, 255, 3, 1, 2, 1} runs from
    // 2:255 to 3:1 in mode 2 for reciter 1.
    int surahAsal, ayyahAsal, surahAkhir, ayyahAkhir, taskMode, reciterIndex;
};

// The caller does not own the result and must not release it; it lives until the pool is drained.
DownloadTask2* task(const Job& job) {
    auto* made = new DownloadTask2();
    made->surahAsal = job.surahAsal;
    made->ayyahAsal = job.ayyahAsal;
    made->surahAkhir = job.surahAkhir;
    made->ayyahAkhir = job.ayyahAkhir;
    made->taskMode = job.taskMode;
    made->reciterIndex = job.reciterIndex;
    return engine::autoreleased(made);
}

// The jobs these tests make are autoreleased; no frame runs here to drain them.
class DownloadListRulesTest : public testing::Test {
protected:
    ~DownloadListRulesTest() override { engine::AutoreleasePool::instance().drain(); }
};

TEST_F(DownloadListRulesTest, HostJobTexts) {
    struct Case {
        const char* text;
        std::optional<Job> job;
    };
    // "taskMode" and "reciterIndex" must both be there as JSON integers: "0", 0.5 and even 4.0
    // refuse the whole text. The range members may be missing and then read as 0, but in a
    // recitation job one of the wrong type refuses the text too. Member names are matched by case,
    // so "TaskMode" does not count.
    const Case cases[] = {
        {"", std::nullopt},
        {"abcd", std::nullopt},
        {"{\"taskMode\":", std::nullopt},
        {"[1, 2, 3, 4, 5]", std::nullopt},
        {"{\"reciterIndex\": 4}", std::nullopt},
        {"{\"taskMode\": 0}", std::nullopt},
        {"{\"taskMode\":\"0\",\"reciterIndex\": 4}", std::nullopt},
        {"{\"taskMode\": 0.5,\"reciterIndex\": 4}", std::nullopt},
        {"{\"taskMode\": 0,\"reciterIndex\": 4.0}", std::nullopt},
        {"{\"taskMode\": 0,\"reciterIndex\": 4,\"surahAsal\": \"2\"}", std::nullopt},
        {"{\"taskMode\": 0,\"reciterIndex\": 4}", Job{0, 0, 0, 0, 0, 4}},
        {"{\"surahAsal\": 1,\"ayyahAsal\": 1,\"surahAkhir\": 114,\"ayyahAkhir\": 6,\"taskMode\": 0,\"reciterIndex\": "
         "7}",
         Job{1, 1, 114, 6, 0, 7}},
        {"{\"surahAsal\": 2,\"ayyahAsal\": 255,\"surahAkhir\": 3,\"ayyahAkhir\": 1,\"taskMode\": 2,\"reciterIndex\": "
         "1}",
         Job{2, 255, 3, 1, 2, 1}},
        // A translation job's range is not read, not even to refuse a wrong type.
        {"{\"surahAsal\": 1,\"ayyahAsal\": \"x\",\"surahAkhir\": 114,\"ayyahAkhir\": 6,\"taskMode\": "
         "3,\"reciterIndex\": "
         "40}",
         Job{0, 0, 0, 0, 3, 40}},
        {"{\"TaskMode\": 0,\"reciterIndex\": 4}", std::nullopt},
    };
    for (const Case& c : cases) {
        const DownloadTask2* job = download_job::createFromJson(c.text);
        // Once this holds, a job that is not null also means the case has an expected one, so
        // reading c.job below is valid.
        ASSERT_EQ(job != nullptr, c.job.has_value()) << c.text;
        if (job) {
            EXPECT_EQ(job->surahAsal, c.job->surahAsal) << c.text;
            EXPECT_EQ(job->ayyahAsal, c.job->ayyahAsal) << c.text;
            EXPECT_EQ(job->surahAkhir, c.job->surahAkhir) << c.text;
            EXPECT_EQ(job->ayyahAkhir, c.job->ayyahAkhir) << c.text;
            EXPECT_EQ(job->taskMode, c.job->taskMode) << c.text;
            EXPECT_EQ(job->reciterIndex, c.job->reciterIndex) << c.text;
        }
    }
}

// The first argument chooses a recitation (mode 0) or a translation (mode 3). Both carry the full
// range 1:1 to 114:6, although reading a mode 3 text back ignores it. The text is compared
// character by character, including the blank after each colon and none after the commas.
TEST_F(DownloadListRulesTest, JobSentForARow) {
    EXPECT_EQ(
        download_list::wholeQuranJob(true, 5)->getStringJson(),
        "{\"surahAsal\": 1,\"ayyahAsal\": 1,\"surahAkhir\": 114,\"ayyahAkhir\": 6,\"taskMode\": 0,\"reciterIndex\": "
        "5}");
    EXPECT_EQ(
        download_list::wholeQuranJob(false, 40)->getStringJson(),
        "{\"surahAsal\": 1,\"ayyahAsal\": 1,\"surahAkhir\": 114,\"ayyahAkhir\": 6,\"taskMode\": 3,\"reciterIndex\": "
        "40}");
}

TEST_F(DownloadListRulesTest, CountLinesAndCompleteness) {
    // The flag picks the total, 6236 ayahs for a recitation or 114 surahs for a translation. The
    // line ends in a blank, which belongs to the expected text.
    EXPECT_EQ(download_list::statusText(0, true, "dari", "ayat"), "0 dari 6236 ayat ");
    EXPECT_EQ(download_list::statusText(6236, true, "from", "ayahs"), "6236 from 6236 ayahs ");
    EXPECT_EQ(download_list::statusText(113, false, "dari", "surat"), "113 dari 114 surat ");
    EXPECT_TRUE(download_list::isComplete(6236, true));
    EXPECT_FALSE(download_list::isComplete(6235, true));
    EXPECT_FALSE(download_list::isComplete(114, true));
    EXPECT_TRUE(download_list::isComplete(114, false));
    // Complete means equal to the total, not at least the total: 115 of 114 is not complete.
    EXPECT_FALSE(download_list::isComplete(115, false));
}

class MarkingTest : public testing::Test {
protected:
    MarkingTest() {
        for (int i = 0; i < 3; ++i) {
            reciters.push_back(new DownloadEntity(i, "reciter", "folder", false, nullptr));
            translations.push_back(new DownloadEntity(i, "translation", "translation", false, nullptr));
        }
    }
    ~MarkingTest() override {
        engine::AutoreleasePool::instance().drain();
        // Gives back the reference each row has had since it was made with new; the rows are not
        // autoreleased, so draining the pool does not free them.
        for (auto* list : {&reciters, &translations})
            for (DownloadEntity* row : *list)
                row->release();
    }
    static std::vector<bool> marks(const std::vector<DownloadEntity*>& rows) {
        std::vector<bool> flags;
        for (const DownloadEntity* row : rows)
            flags.push_back(row->isDownloading);
        return flags;
    }
    void setAll(bool value) {
        for (auto* list : {&reciters, &translations})
            for (DownloadEntity* row : *list)
                row->isDownloading = value;
    }

    std::vector<DownloadEntity*> reciters;
    std::vector<DownloadEntity*> translations;
    // Position i is the id of translation row i, so a job for id 40 marks row 1 and one for 103
    // marks row 2. Reciter rows need no such table because the job carries their position.
    const std::vector<int> ids{27, 40, 103};
};

TEST_F(MarkingTest, RunningJobMarksItsRow) {
    using Marks = std::vector<bool>;
    struct Case {
        const char* what;
        std::optional<Job> job;
        bool recitationShown;
        Marks reciterMarks;
        Marks translationMarks;
    };
    const Marks all{true, true, true};
    // The two kinds are not treated alike: a recitation job changes marks only while recitations
    // are shown, but a translation job marks its row whichever list is shown. With no job, just
    // the shown list is cleared.
    const Case cases[] = {
        {"recitation job, recitations shown", Job{1, 1, 114, 6, 0, 1}, true, {false, true, false}, all},
        {"mode 2 counts as recitation", Job{1, 1, 2, 7, 2, 2}, true, {false, false, true}, all},
        {"recitation job, translations shown: nothing changes", Job{1, 1, 114, 6, 0, 1}, false, all, all},
        {"translation job by id", Job{0, 0, 0, 0, 3, 40}, false, all, {false, true, false}},
        {"translation job while recitations show: reciter marks kept",
         Job{0, 0, 0, 0, 3, 103},
         true,
         all,
         {false, false, true}},
        {"mode 4: no flag changes", Job{0, 0, 0, 0, 4, 1}, true, all, all},
        {"no job clears the shown recitations", std::nullopt, true, {false, false, false}, all},
        {"no job clears the shown translations", std::nullopt, false, all, {false, false, false}},
    };
    for (const Case& c : cases) {
        // Starting from true makes an untouched list stand out: it stays all true, while a list
        // that was worked through ends with one mark or none. Starting from false, untouched and
        // cleared would look the same.
        setAll(true);
        download_list::markRunningJob(c.job ? task(*c.job) : nullptr, c.recitationShown, reciters, translations, ids);
        EXPECT_EQ(marks(reciters), c.reciterMarks) << c.what;
        EXPECT_EQ(marks(translations), c.translationMarks) << c.what;
    }
}

TEST(DownloadPollTest, PollsStrictlyAfterOneAndAHalfSeconds) {
    download_list::Poll poll;
    EXPECT_FALSE(poll.tick(2.0f)) << "not started";
    poll.start();
    // Exactly 1.5 s is not yet enough; the tiny tick that follows adds to the time already waited
    // and tips it over.
    EXPECT_FALSE(poll.tick(1.5f));
    EXPECT_TRUE(poll.tick(0.0001f));
    EXPECT_FALSE(poll.tick(1.5f)) << "the wait starts over after a poll";
    poll.start();
    EXPECT_TRUE(poll.tick(1.5001f));
}

TEST(DownloadPollTest, EndsWhenTheReportedJobHasGone) {
    // One answer from the host and whether polling should go on after it.
    struct Step {
        bool jobReported;
        bool hostDownloading;
        bool goesOn;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    // What ends polling depends on whether a job has been reported yet. Before that, an answer
    // with neither job nor flag goes on, as in the first step of the first case. Afterwards the
    // loss of either one is enough: {false, true} ends the second case but not the last, where no
    // job was ever seen.
    const Case cases[] = {
        {"a stale false before the host took the job does not end it",
         {{false, false, true}, {true, true, true}, {true, true, true}, {false, false, false}}},
        {"the job gone from the report ends it even while the flag is missing (true)",
         {{true, true, true}, {false, true, false}}},
        {"the flag turning false after the job was seen ends it", {{true, true, true}, {true, false, false}}},
        {"a flag that stays true with no job keeps polling", {{false, true, true}, {false, true, true}}},
    };
    for (const Case& c : cases) {
        download_list::Poll poll;
        poll.start();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            // 1.6 s is past the wait of 1.5 s, so a single tick brings on each poll.
            ASSERT_TRUE(poll.tick(1.6f)) << c.what;
            EXPECT_EQ(poll.afterPoll(c.steps[i].jobReported, c.steps[i].hostDownloading), c.steps[i].goesOn)
                << c.what << ", poll " << i;
        }
        EXPECT_EQ(poll.running(), c.steps.back().goesOn) << c.what;
    }
}

TEST(DownloadPollTest, EndsAfterTenMinutesAtTheMost) {
    download_list::Poll poll;
    poll.start();
    int polls = 0;
    // The bound of 1000 ends the loop even if the poll would run forever, so such a failure is
    // reported instead of hanging the test.
    while (poll.running() && polls < 1000) {
        if (poll.tick(1.0f / 60)) {
            ++polls;
            // No job but the flag still true is the answer that keeps polling going, so nothing
            // but the time limit can stop it here.
            poll.afterPoll(false, true);
        }
    }
    EXPECT_FALSE(poll.running());
    // 600 s at one poll a little over every 1.5 s.
    EXPECT_GE(polls, 390);
    // 90 ticks of 1/60 s make about 1.5 s. If a 91st is needed to pass it, the gap is 1.517 s and
    // 600 / 1.517 gives about 395 polls; with 90 it would be 400. The range leaves room for
    // rounding in the sums.
    EXPECT_LE(polls, 400);
}

}  // namespace
