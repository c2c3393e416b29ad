// What the reading screen shows for each mode and view, where next, previous and the keypad lead,
// and what the back key does in each state.
#include "ReadSceneFixture.h"
#include "core/TaskEntity.h"
#include "core/i18n.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/NodePageAction.h"
#include "reading/PageNode.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <optional>

namespace {

// Both ends are included, and the range may cross surahs: 2:250 to 3:10 runs through the end of
// surah 2.
struct Range {
    int firstSurah, firstAyah, lastSurah, lastAyah;
};

// Each test writes the shared reading state first, then opens the screen, which takes its content
// from that state, and then drives it through its own methods or touches. Steps and jumps reload
// over several frames, so the results are read after settle().
class ReadContentTest : public ReadSceneFixture {
protected:
    void SetUp() override {
        ReadSceneFixture::SetUp();
        // The base set-up runs first because it prepares the host this answer is registered with.
        // Both preferences are forced to false since the store is shared: a drawer left open or a
        // reminder turned off by another test would change what the back key does.
        environment.host.answer(host_classes::kHostActivity, "stopAudio", "()I", int32_t{0});
        engine::PreferenceStore::getInstance().setBool("LAST_DONT_SHOW", false);
        engine::PreferenceStore::getInstance().setBool("drawer_open", false);
    }
    // A task held only by the state singleton (and its group, when one is given).
    TaskEntity* setTask(int mode, Range range, int lastSurah, int lastAyah, int day = 1) {
        // Mode 3 makes a khatam task and every other mode a memorising one.
        auto* task = new TaskEntity(mode == 3 ? "khatam" : "memorizing", range.firstSurah, range.firstAyah,
                                    range.lastSurah, range.lastAyah, false, "plan", day);
        task->lastSurah = lastSurah;
        task->lastAyah = lastAyah;
        g->currentTask = task;
        // Drops the reference from new, and only after the state has taken its own; the other way
        // round the task would be destroyed at once. The returned pointer is good only while the
        // state keeps this task.
        task->release();
        g->readingMode = mode;
        return task;
    }
    // A plan of the given days, its current task the one of `day`.
    void setPlan(const std::vector<Range>& days, int day) {
        auto* group = new TaskGroupEntity(7, "khatam", "plan");
        for (size_t i = 0; i < days.size(); ++i) {
            const Range& r = days[i];
            // Day numbers start at 1: the range at index 0 becomes day 1. The tasks carry the same
            // 7 as their group.
            auto* task = new TaskEntity("khatam", r.firstSurah, r.firstAyah, r.lastSurah, r.lastAyah, false, "plan",
                                        static_cast<int>(i) + 1, 7);
            group->entityList.pushBack(task);
            task->release();
        }
        g->currentTaskGroup = group;
        group->release();
        // Day must lie between 1 and the number of ranges, as it is turned into an index
        // unchecked.
        g->currentTask = group->entityList[static_cast<size_t>(day - 1)];
        g->readingMode = 3;
    }
    static AyahPosition positionOf(const NewAyat* ayah) {
        // A missing ayah becomes the default position, so comparing it with an expected one fails
        // cleanly instead of reading through null.
        return ayah != nullptr ? AyahPosition{ayah->surah, ayah->ayah} : AyahPosition{};
    }
    static void expectRange(const ReadScene* screen, Range range) {
        // Guards front() and back(). It ends only this helper, not the test that called it.
        ASSERT_FALSE(screen->contentAyat.empty());
        EXPECT_EQ(positionOf(screen->contentAyat.front()), (AyahPosition{range.firstSurah, range.firstAyah}));
        EXPECT_EQ(positionOf(screen->contentAyat.back()), (AyahPosition{range.lastSurah, range.lastAyah}));
    }
    // Lets a reload run to its content.
    void settle() { seconds(0.5f); }
    void back(ReadScene* screen) { screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr); }
};

// Takes an index counted from 0, so pageStart(2) is the start of page 3, 2:6. Valid up to 603,
// with no check here.
AyahPosition pageStart(int pageIndex) { return QuranTables::shared().pageList[static_cast<size_t>(pageIndex)]->start; }

TEST_F(ReadContentTest, EachModeAndViewGeneratesItsRange) {
    // Looked up instead of written as a number, so the page-view row checks that the screen and
    // the generator agree.
    const int pageOf2_255 = QuranGenerator::getInstance()->getSurahPageIndex(2, 255);
    struct Case {
        const char* name;
        int mode, view, surah, ayah, pageIndex;
        std::optional<Range> task;
        // Where the task was last read; 0:0 stands for never, and the screen then opens at the
        // range's first ayah.
        AyahPosition taskLast;
        int modeAfter;
        std::optional<Range> expected;  // unset: the page of `pageAfter`, whole
        int pageAfter;
        AyahPosition selected;
    };
    // Three rows ask for more than exists or leave something out. Ayah 500 of surah 2 falls back
    // to its last, 286. The khatam range 112:1 to 112:9 shows only up to 112:4, where the surah
    // ends. The unset task position selects 2:250, the start of its range.
    const Case cases[] = {
        {"surah in rows", 0, 0, 36, 10, 0, {}, {}, 0, Range{36, 1, 36, 83}, 0, {36, 10}},
        {"surah in page view becomes page mode", 0, 1, 2, 255, 0, {}, {}, 1, {}, pageOf2_255, {2, 255}},
        {"page index 0 is recomputed from 1:1", 1, 1, 1, 1, 0, {}, {}, 1, Range{1, 1, 1, 7}, 0, {1, 1}},
        {"last page", 1, 1, 112, 1, 603, {}, {}, 1, Range{112, 1, 114, 6}, 603, {112, 1}},
        {"stored ayah past the surah", 0, 0, 2, 500, 0, {}, {}, 0, Range{2, 1, 2, 286}, 0, {2, 286}},
        {"task across surahs in rows",
         2,
         0,
         2,
         250,
         0,
         Range{2, 250, 3, 10},
         {2, 283},
         2,
         Range{2, 250, 3, 10},
         0,
         {2, 283}},
        {"task with unset position in rows",
         3,
         0,
         2,
         250,
         0,
         Range{2, 250, 3, 10},
         {0, 0},
         3,
         Range{2, 250, 3, 10},
         0,
         {2, 250}},
        {"khatam range past its surah",
         3,
         0,
         112,
         1,
         0,
         Range{112, 1, 112, 9},
         {0, 0},
         3,
         Range{112, 1, 112, 4},
         0,
         {112, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All of the state is written before open(), and the task is cleared because the state
        // outlives the screen: a task from the row before would otherwise still be there.
        g->readingMode = c.mode;
        g->view_mode = c.view;
        g->currentSurah = c.surah;
        g->currentAyah = c.ayah;
        g->pageIndex = c.pageIndex;
        g->currentTask = nullptr;
        if (c.task) setTask(c.mode, *c.task, c.taskLast.surah, c.taskLast.ayah);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(g->readingMode, c.modeAfter);
        if (c.expected) {
            expectRange(screen, *c.expected);
        } else {
            // Without a range of its own, a row checks the page index and the ayah that page
            // starts with.
            EXPECT_EQ(g->pageIndex, c.pageAfter);
            EXPECT_EQ(positionOf(screen->contentAyat.front()), pageStart(c.pageAfter));
        }
        EXPECT_EQ(positionOf(screen->selectedAyah), c.selected);
        // The stored range is never rewritten to fit.
        if (c.task) {
            // For the 112:1 to 112:9 row the screen ends at 112:4 while the task still says 9.
            EXPECT_EQ(g->currentTask->toAyah, c.task->lastAyah);
        }
        // Checked before the cast: an index of -1 would turn into a huge one. The list's index and
        // the selected pointer have to name the same record.
        ASSERT_GE(screen->dataSource->selectedIndex, 0);
        EXPECT_EQ(screen->contentAyat[static_cast<size_t>(screen->dataSource->selectedIndex)], screen->selectedAyah);
        director()->popScene();
        // Lets the pop run through before the next row changes the state and opens another screen.
        frames(2);
    }
}

TEST_F(ReadContentTest, TaskPageViewKeepsTheRangeAndHidesStepsWhenItAllFits) {
    struct Case {
        const char* name;
        int mode;
        Range range;
        AyahPosition last;
        bool stepsShown;
    };
    const AyahPosition page3 = pageStart(2);  // 2:6
    // The position decides the opening page only if it lies in the range: 5:3 is outside 2:7 to
    // 2:40, so it counts like 0:0 and the screen opens at 2:7. Fitting on one page hides the steps
    // in mode 2 only, because a khatam can still go on to its next day.
    const Case cases[] = {
        // Page 3 holds 2:6..2:16: a memorising task inside it has nowhere to step.
        {"memorising range on one page", 2, {2, 7, 2, 12}, {2, 8}, false},
        {"khatam range on one page keeps its steps", 3, {2, 7, 2, 12}, {2, 8}, true},
        {"unset position opens at the first ayah", 2, {2, 7, 2, 40}, {0, 0}, true},
        {"position outside the range opens at the first ayah", 2, {2, 7, 2, 40}, {5, 3}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->view_mode = 1;
        setTask(c.mode, c.range, c.last.surah, c.last.ayah);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        // No row sets a page index. It comes from the task: 2:8 and the fallback 2:7 are both on
        // page 3.
        EXPECT_EQ(pageStart(g->pageIndex), page3);
        ASSERT_FALSE(screen->contentAyat.empty());
        // The page itself starts at 2:6; the ayah before the range is cut off.
        EXPECT_EQ(positionOf(screen->contentAyat.front()), (AyahPosition{2, 7}));
        // Only an upper limit is checked, since the end is whichever comes first: a range to 2:12
        // stops short of the page's 2:16, and one to 2:40 runs past it.
        for (const NewAyat* ayah : screen->contentAyat) {
            EXPECT_LE(positionOf(ayah), (AyahPosition{c.range.lastSurah, c.range.lastAyah}));
        }
        EXPECT_EQ(screen->showTaskNavigation, c.stepsShown);
        EXPECT_EQ(screen->surahNextButton->isVisible(), c.stepsShown);
        director()->popScene();
        frames(2);
    }
}

TEST_F(ReadContentTest, NextAndPreviousWrapInSurahAndPageMode) {
    struct Case {
        const char* name;
        int mode, view, surah, pageIndex;
        bool forward;
        // A page of -1 marks the surah rows, where page index and title are not compared.
        int surahAfter, pageAfter;
    };
    // Going back from page 1 gives surah 112, not 114: page 604 holds 112 to 114 and the current
    // surah is the one the page starts with.
    const Case cases[] = {
        {"surah 114 to 1", 0, 0, 114, 0, true, 1, -1},       {"surah 1 back to 114", 0, 0, 1, 0, false, 114, -1},
        {"surah 36 to 37", 0, 0, 36, 0, true, 37, -1},       {"page 604 to 1", 1, 1, 114, 603, true, 1, 0},
        {"page 1 back to 604", 1, 1, 1, 0, false, 112, 603},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->readingMode = c.mode;
        g->view_mode = c.view;
        g->currentSurah = c.surah;
        g->currentAyah = 1;
        g->pageIndex = c.pageIndex;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        c.forward ? screen->nextPage() : screen->previousPage();
        // The step only starts here. The screen is marked busy and its content not ready until the
        // reload has run, so both are checked before settle().
        EXPECT_TRUE(screen->isPageChanging);
        EXPECT_FALSE(screen->isContentReady);
        settle();
        EXPECT_FALSE(screen->isPageChanging);
        EXPECT_EQ(g->currentSurah, c.surahAfter);
        ASSERT_FALSE(screen->contentAyat.empty());
        EXPECT_EQ(screen->contentAyat.front()->surah, c.surahAfter);
        EXPECT_EQ(screen->contentAyat.front()->ayah, 1);
        if (c.pageAfter >= 0) {
            EXPECT_EQ(g->pageIndex, c.pageAfter);
            // The title counts pages from 1: index 603 reads "Page. 604" behind the surah's number
            // and name.
            EXPECT_EQ(screen->surahNameLabel->getString(), std::to_string(c.surahAfter) + ". " +
                                                               QuranTables::shared().surahMap.at(c.surahAfter)->name +
                                                               " ( Page. " + std::to_string(c.pageAfter + 1) + " )");
        }
        director()->popScene();
        frames(2);
    }
}

TEST_F(ReadContentTest, KhatamNextDayAndItsLastDay) {
    const std::vector<Range> days{{2, 1, 2, 20}, {2, 21, 2, 40}};
    struct Case {
        const char* name;
        int view;
        int day;
        bool withGroup;
        int dayAfter;
    };
    // The next day is found through the plan, so without a group the step has nowhere to go, just
    // as on the last day.
    const Case cases[] = {
        {"rows: next day", 0, 1, true, 2},
        {"rows: last day stays", 0, 2, true, 2},
        {"rows: no plan, no next day", 0, 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->view_mode = c.view;
        setPlan(days, c.day);
        // The current task stays alive without its group because the state holds a reference of
        // its own.
        if (!c.withGroup) g->currentTaskGroup = nullptr;
        TaskEntity* before = g->currentTask;
        // A step to the next day replaces the current task, yet the old one is read afterwards for
        // its finish mark. The extra reference keeps it valid whatever else lets go of it.
        before->retain();
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        screen->nextPage();
        settle();
        EXPECT_EQ(g->currentTask->dayNumber, c.dayAfter);
        // Day 1 is marked finished only by moving on to day 2; a step that goes nowhere must not
        // mark anything.
        EXPECT_EQ(before->finish, c.dayAfter != c.day);
        const Range& shown = days[static_cast<size_t>(c.dayAfter - 1)];
        if (c.withGroup || c.dayAfter == c.day) expectRange(screen, shown);
        before->release();
        director()->popScene();
        frames(2);
    }
}

TEST_F(ReadContentTest, KhatamPageViewStepsPagesThenTheNextDay) {
    // Day 1 ends on page 3 (2:6..2:16); day 2 starts after it.
    setPlan({{2, 1, 2, 10}, {2, 11, 2, 30}}, 1);
    g->view_mode = 1;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Index 1 is page 2, which starts at the day's first ayah, 2:1.
    EXPECT_EQ(g->pageIndex, 1);
    screen->nextPage();
    settle();
    EXPECT_EQ(g->pageIndex, 2);
    EXPECT_EQ(g->currentTask->dayNumber, 1);
    // Page 3 runs to 2:16 but day 1 ends at 2:10, so the page is cut there and the day has not
    // changed.
    expectRange(screen, {2, 6, 2, 10});
    // Page 4 starts past day 1: the next day opens at its own first ayah (its position is unset).
    screen->nextPage();
    settle();
    EXPECT_EQ(g->currentTask->dayNumber, 2);
    // Page 4 would start at 2:17. Opening there would skip 2:11 to 2:16, so the new day goes back
    // to page 3 and starts at its own first ayah.
    EXPECT_EQ(positionOf(screen->contentAyat.front()), (AyahPosition{2, 11}));
    // Previous never goes before the day's first ayah.
    const int page = g->pageIndex;
    // Page 3 already holds 2:11, the day's start, so a step back has to leave the page index as it
    // is.
    screen->previousPage();
    settle();
    EXPECT_EQ(g->pageIndex, page);
}

TEST_F(ReadContentTest, SupplicationStepsWrapInsideTheirGroup) {
    // Keeps the entities alive: the entries below are plain pointers into it.
    const engine::RefVector<DoaEntity> catalogue = g->generateDoa();
    ASSERT_FALSE(catalogue.empty());
    const int group = catalogue.front()->group;
    std::vector<const DoaEntity*> entries;
    for (const DoaEntity* row : catalogue) {
        // Header rows carry the same group number but cannot be read, so they are left out, and
        // the indexes in the table count entries only.
        if (row->group == group && !row->isHeader) entries.push_back(row);
    }
    // With a single entry, stepping and wrapping would both end on index 0 and the table would
    // prove nothing.
    ASSERT_GE(entries.size(), 2u);
    struct Case {
        const char* name;
        size_t startIndex;  // -1 cast: a start no entry matches
        bool forward;
        size_t expected;
    };
    const size_t last = entries.size() - 1;
    // Wrapping goes both ways: with five entries, next from 4 gives 0 and previous from 0 gives 4.
    // A start that matches none is taken as 0, so next gives 1.
    const Case cases[] = {
        {"next from the last wraps to the first", last, true, 0},
        {"previous from the first wraps to the last", 0, false, last},
        {"next from the first", 0, true, 1},
        {"an entry not found counts as the first", static_cast<size_t>(-1), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DoaEntity* start = c.startIndex < entries.size() ? entries[c.startIndex] : nullptr;
        // The start entry is recognised by the task's range. The stand-alone 112:2 serves the row
        // that must match no entry.
        TaskEntity* task = setTask(
            2, start ? Range{start->surah, start->fromAyah, start->surah, start->toAyah} : Range{112, 2, 112, 2}, 0, 0);
        // The group and the calling screen are what turn next and previous into steps between
        // supplications, so both are set before the screen opens.
        task->groupId = group;
        g->callerScreen = "screen_doa";
        g->view_mode = 0;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        c.forward ? screen->nextPage() : screen->previousPage();
        settle();
        const DoaEntity* shown = entries[c.expected];
        // The step rewrites the current task to the new entry: its range, and its place counted
        // from 1 as the day number, so index 0 is day 1.
        EXPECT_EQ(screen->doaIndex, static_cast<int>(c.expected));
        EXPECT_EQ(g->currentTask->fromSurah, shown->surah);
        EXPECT_EQ(g->currentTask->fromAyah, shown->fromAyah);
        EXPECT_EQ(g->currentTask->toAyah, shown->toAyah);
        EXPECT_EQ(g->currentTask->dayNumber, static_cast<int>(c.expected) + 1);
        expectRange(screen, {shown->surah, shown->fromAyah, shown->surah, shown->toAyah});
        director()->popScene();
        frames(2);
    }
}

TEST_F(ReadContentTest, JumpTable) {
    struct Case {
        const char* name;
        int mode, view;
        // The type picks the target: 0 an ayah, 1 a juz, 2 a surah. The value is the number
        // entered, which may be out of range.
        int type, kind, value;
        AyahPosition selectedAfter;  // {0,0}: unchanged
        bool reloads;
        int surahAfter;
    };
    // Surah 36 has 83 ayat, so 58 only moves the selection, while 99 and 0 are refused. In page
    // mode 36:70 is not on the page of 36:1, so its page has to be loaded. Ayah 80 exists but lies
    // past the task's end at 36:20 and is refused too.
    const Case cases[] = {
        {"surah", 0, 0, 2, 0, 67, {67, 1}, true, 67},
        {"surah out of range", 0, 0, 2, 0, 115, {}, false, 36},
        {"surah zero", 0, 0, 2, 0, 0, {}, false, 36},
        {"juz", 0, 0, 1, 0, 30, {78, 1}, true, 78},
        {"juz 31", 0, 0, 1, 0, 31, {}, false, 36},
        {"ayah in the content", 0, 0, 0, 0, 58, {36, 58}, false, 36},
        {"ayah past the surah", 0, 0, 0, 0, 99, {}, false, 36},
        {"ayah zero", 0, 0, 0, 0, 0, {}, false, 36},
        {"ayah off the page regenerates", 1, 1, 0, 0, 70, {36, 70}, true, 36},
        {"task ayah outside the range", 2, 0, 0, 0, 80, {}, false, 36},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g->readingMode = c.mode;
        g->view_mode = c.view;
        g->currentSurah = 36;
        g->currentAyah = 1;
        g->pageIndex = QuranGenerator::getInstance()->getSurahPageIndex(36, 1);
        g->currentTask = nullptr;
        if (c.mode == 2) setTask(2, {36, 1, 36, 20}, 36, 1);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        // Kept as a position, not a pointer, because a reload replaces the ayah records.
        const AyahPosition before = positionOf(screen->selectedAyah);
        screen->callbackJumpAyatJuz(c.type, c.kind, c.value);
        // Has to be read before settle(): a reload clears the flag at once and sets it again when
        // the content is there.
        EXPECT_EQ(!screen->isContentReady, c.reloads);
        settle();
        EXPECT_EQ(positionOf(screen->selectedAyah), c.selectedAfter.surah != 0 ? c.selectedAfter : before);
        EXPECT_EQ(screen->contentAyat.front()->surah, c.surahAfter);
        director()->popScene();
        frames(2);
    }
}

TEST_F(ReadContentTest, JumpFillsTheRecitationRangeAndRepeatCount) {
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Reads a button's text from its first child, so it depends on the label staying at index 0.
    const auto firstChildText = [](engine::Node* button) {
        return dynamic_cast<engine::ui::TextWidget*>(button->getChildren().at(0))->getString();
    };
    // Here the kind chooses the field: type 3 with kind 4 sets the first ayah of the recitation
    // and with kind 5 the last, while type 6 with kind 7 sets the repeat count.
    screen->callbackJumpAyatJuz(3, 4, 5);
    EXPECT_EQ(screen->audioFromAyah, 5);
    EXPECT_EQ(firstChildText(screen->ayahFromButton), "5");
    screen->callbackJumpAyatJuz(3, 5, 9);
    EXPECT_EQ(screen->audioToAyah, 9);
    EXPECT_EQ(firstChildText(screen->ayahToButton), "9");
    screen->callbackJumpAyatJuz(6, 7, 3);
    EXPECT_EQ(g->repeatAyyahCount, 3);
    EXPECT_EQ(engine::seekWidgetByPath<engine::ui::TextWidget>(screen->repeatAyahButton, "Label_button")->getString(),
              "3");
    // Other kinds change nothing.
    screen->callbackJumpAyatJuz(3, 6, 11);
    // Neither end takes the 11, and the content is still ready, so no reload was started either.
    EXPECT_EQ(screen->audioFromAyah, 5);
    EXPECT_EQ(screen->audioToAyah, 9);
    EXPECT_TRUE(screen->isContentReady);
}

TEST_F(ReadContentTest, BackKeyTable) {
    // Stays means no animation starts, Plays that a panel's closing animation runs, Reminder that
    // the question comes up, and Leaves that the screen goes away and the scene below runs again.
    enum class Expect { Stays, Reminder, Leaves, Plays };
    struct Case {
        const char* name;
        int panel;
        bool popupOpen, drawerOpen, lastRead, dontShow;
        Expect expect;
        const char* animation;
    };
    // The rows fix the order in which one press is used up. On the plain reading state, 1, an open
    // popup comes before the drawer, and the drawer before the last-read question. The rows for
    // panels 2, 3, 4 and 6 also have the drawer marked open, yet expect the panel to close, so a
    // panel comes before the drawer.
    const Case cases[] = {
        {"popup closes alone", 1, true, true, false, false, Expect::Stays, ""},
        {"drawer closes alone", 1, false, true, false, false, Expect::Stays, ""},
        {"no last read: the reminder", 1, false, false, false, false, Expect::Reminder, "last_read_remainder"},
        {"reminder turned off: leaves", 1, false, false, false, true, Expect::Leaves, ""},
        {"last read marked: leaves", 1, false, false, true, false, Expect::Leaves, ""},
        {"audio panel", 2, false, true, false, false, Expect::Plays, "audio_hide"},
        {"settings panel", 3, false, true, false, false, Expect::Plays, "setting_hide"},
        {"detail panel", 4, false, true, false, false, Expect::Plays, "detail_hide"},
        {"reminder", 6, false, true, false, false, Expect::Plays, "last_read_remainder_out"},
    };
    engine::PreferenceStore& preferences = engine::PreferenceStore::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        // Set directly after opening, so no panel animation has run and the one found playing
        // later comes from the back key.
        screen->panelState = c.panel;
        preferences.setBool("drawer_open", c.drawerOpen);
        preferences.setBool("LAST_DONT_SHOW", c.dontShow);
        if (c.popupOpen) screen->pageAction->show(engine::Vec2(0, 0), screen->contentAyat.front());
        // Borrowed from this screen's content, so it is cleared at the end of the row; left set,
        // it would also count as a marked last read in the next one.
        if (c.lastRead) g->visitLastReadAyah = screen->contentAyat.front();
        // Forgets the host calls made while opening, so that the count below covers the key press
        // alone.
        environment.host.clearCalls();
        back(screen);
        if (c.popupOpen) {
            EXPECT_TRUE(screen->pageAction->hidden);
            EXPECT_TRUE(preferences.getBool("drawer_open", false));  // left for the next press
        }
        // Closing the drawer takes both: the stored flag is cleared and the host is told exactly
        // once.
        if (c.panel == 1 && c.drawerOpen && !c.popupOpen) {
            EXPECT_FALSE(preferences.getBool("drawer_open", true));
            EXPECT_EQ(environment.host.callsTo("lockTranslation").size(), 1u);
        }
        switch (c.expect) {
            case Expect::Stays:
                EXPECT_FALSE(screen->timeline->isPlaying());
                break;
            case Expect::Reminder:
            case Expect::Plays:
                EXPECT_EQ(screen->timeline->getCurrentAnimationName(), c.animation);
                break;
            case Expect::Leaves:
                // The exit animation comes first and the scene changes only after it, hence the
                // second of waiting before the scene's name is checked.
                EXPECT_EQ(screen->timeline->getCurrentAnimationName(), "read_out");
                seconds(1.0f);
                EXPECT_EQ(runningName(), "below");
                break;
        }
        // A screen that left has popped itself; popping again would remove the scene below. The
        // others get the same second, to show that they do not leave late.
        if (c.expect != Expect::Leaves) {
            seconds(1.0f);
            EXPECT_EQ(ReadScene::readInstance, screen);
            director()->popScene();
            frames(2);
        }
        g->visitLastReadAyah = nullptr;
    }
}

TEST_F(ReadContentTest, LastReadReminderAnswersByTap) {
    enum class Expect { Leaves, Stays };
    struct Case {
        const char* name;
        bool tickFirst;  // "never" tapped before the answer
        int answer;      // 0 yes, 1 no, 2 the header's close
        Expect expect;
        bool storedDontShow;
    };
    // The tick alone stores nothing. It is written when yes or no is tapped, with either answer,
    // while the close button drops it: ticked and then closed leaves the preference false, so the
    // question comes again.
    const Case cases[] = {
        {"yes leaves", false, 0, Expect::Leaves, false},
        {"no stays", false, 1, Expect::Stays, false},
        {"never, then yes: not again", true, 0, Expect::Leaves, true},
        {"never, then no: not again", true, 1, Expect::Stays, true},
        {"close stays and stores nothing", true, 2, Expect::Stays, false},
    };
    engine::PreferenceStore& preferences = engine::PreferenceStore::getInstance();
    // Goes through the view's touch input at the widget's centre instead of calling a handler, so
    // the button must really be on screen and reachable there.
    const auto tap = [this](engine::ui::Widget* widget) {
        const engine::Size size = widget->getContentSize();
        const engine::Vec2 center = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        view->touchInput().began(0, center);
        view->touchInput().ended(0, center);
        frames(1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row because a ticked row stores true, and with that the back key would
        // leave without asking.
        preferences.setBool("LAST_DONT_SHOW", false);
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        back(screen);
        seconds(1.0f);
        // Stops the test here if the question is not up, since taps on its buttons would then mean
        // nothing.
        ASSERT_EQ(screen->panelState, 6) << "the reminder is up";
        ASSERT_NE(screen->lastMessageLabel, nullptr);
        EXPECT_EQ(screen->lastMessageLabel->getString(), i18n::getInstance()->getString("last_read_reminder"));
        engine::Node* tick = screen->lastNeverButton->getChildByTag(0);
        ASSERT_NE(tick, nullptr);
        // The mark starts hidden on every opening, so the state shown after a tap comes from that
        // tap.
        EXPECT_FALSE(tick->isVisible());
        auto* caption = engine::seekWidgetByName<engine::ui::TextWidget>(screen->lastNeverButton, "Label_Caption");
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->isVisible()) << "the button keeps its caption";
        if (c.tickFirst) {
            tap(screen->lastNeverButton);
            EXPECT_TRUE(tick->isVisible());
        }
        engine::ui::Button* answers[] = {screen->lastYesButton, screen->lastNoButton, screen->lastCloseButton};
        tap(answers[c.answer]);
        // Read right after the tap: the choice is stored at once, not when the closing animation
        // ends.
        EXPECT_EQ(preferences.getBool("LAST_DONT_SHOW", false), c.storedDontShow);
        seconds(1.0f);
        if (c.expect == Expect::Leaves) {
            EXPECT_EQ(runningName(), "below");
        } else {
            EXPECT_EQ(ReadScene::readInstance, screen);
            EXPECT_EQ(screen->panelState, 1) << "back to reading";
            director()->popScene();
            frames(2);
        }
    }
}

TEST_F(ReadContentTest, ContentSwitchKeepsOrClearsTheBorrowedAyat) {
    g->currentSurah = 36;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Indexes count from 0, so these two are 36:10 and 36:21.
    g->visitLastReadAyah = screen->contentAyat[9];
    screen->selectedAyah = screen->contentAyat[20];
    // The same surah again (a mushaf change): each pointer follows its ayah into the new records.
    NewAyat* oldLastRead = g->visitLastReadAyah;
    // Holds the old record through the change. If it were freed, a new record could get the same
    // address and the comparison below could fail for no reason.
    oldLastRead->retain();
    screen->mushafChanged();
    EXPECT_NE(g->visitLastReadAyah, oldLastRead);
    EXPECT_EQ(positionOf(g->visitLastReadAyah), (AyahPosition{36, 10}));
    // An equal position would not be enough: the pointer must be to a record of the present
    // content, or it would dangle.
    EXPECT_TRUE(screen->contentAyat.contains(g->visitLastReadAyah));
    EXPECT_TRUE(screen->contentAyat.contains(screen->selectedAyah));
    oldLastRead->release();
    // Another surah: nothing of the old content stays pointed at.
    screen->nextPage();
    settle();
    // Surah 37 has no counterpart for 36:10, so the last read is cleared, while the selection
    // moves to an ayah of the new surah.
    EXPECT_EQ(g->visitLastReadAyah, nullptr);
    ASSERT_NE(screen->selectedAyah, nullptr);
    EXPECT_TRUE(screen->contentAyat.contains(screen->selectedAyah));
    EXPECT_EQ(screen->selectedAyah->surah, 37);
}

TEST_F(ReadContentTest, OpeningStopsTheRecitationOfASurahNotShown) {
    struct Case {
        const char* name;
        std::string playing;  // the host's playing request
        bool stops;
    };
    // The screen shows surah 36 each time. Only a request that can be read in full and names that
    // surah lets the sound go on: the one without a mode is stopped although its surah matches,
    // and 900 is no surah at all.
    const Case cases[] = {
        {"a surah shown plays on", R"({"currentSurah": 36, "currentAyyah": 4, "taskMode": 0})", false},
        {"another surah stops", R"({"currentSurah": 2, "currentAyyah": 4, "taskMode": 0})", true},
        {"a damaged request stops", "not json", true},
        {"a request without its mode stops", R"({"currentSurah": 36, "currentAyyah": 4})", true},
        {"a surah out of range stops", R"({"currentSurah": 900, "taskMode": 0})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        environment.host.answer("HostGlobals", "isAudioPlaying", "()Z", true);
        environment.host.answer("HostGlobals", "getAudioTask", host_classes::kReturnsString, c.playing);
        // Must come before open(), as the opening itself is what may stop the sound; calls from
        // the previous row would spoil the count.
        environment.host.clearCalls();
        g->currentSurah = 36;
        ReadScene* screen = open();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(environment.host.callsTo("stopAudio").size(), c.stops ? 1u : 0u);
        director()->popScene();
        frames(2);
    }
}

TEST_F(ReadContentTest, TranslationChangeKeepsModeAndView) {
    g->readingMode = 1;
    g->view_mode = 1;
    g->pageIndex = 40;
    ReadScene* screen = open();
    ASSERT_NE(screen, nullptr);
    // Copied as positions, since the change of translation replaces the records they were read
    // from.
    const AyahPosition first = positionOf(screen->contentAyat.front());
    const AyahPosition last = positionOf(screen->contentAyat.back());
    g->translation = 27;
    screen->translationChanged();
    EXPECT_EQ(g->readingMode, 1);
    EXPECT_EQ(positionOf(screen->contentAyat.front()), first);
    EXPECT_EQ(positionOf(screen->contentAyat.back()), last);
    EXPECT_TRUE(screen->pageList->isVisible());
    // The page row shows the new records, not the released ones.
    ASSERT_FALSE(screen->pageList->getVisibleItems().empty());
    auto* row = dynamic_cast<ArabicReadPageNode*>(screen->pageList->getVisibleItems().front());
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->pageNode, nullptr);
    // Compares addresses, not positions: an old record of the same ayah would have an equal
    // position and go unnoticed.
    EXPECT_EQ(row->pageNode->ayats.front(), screen->contentAyat.front());
}

}  // namespace
