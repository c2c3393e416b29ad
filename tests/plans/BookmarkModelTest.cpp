/*
 * Checks the bookmark logic without a screen: sorting and grouping, deleting, ad row positions,
 * note texts, the sync poll and the filing of an ayah under groups. Short mark tables become
 * entity lists, the functions run on them, and the outcome is flattened into strings or tuples, so
 * a failed comparison prints readable rows. The grouping tests sort the list first, because group
 * numbers and panel order are expected to follow the position in the Quran. The filing tests leave
 * their lists unsorted, because there the stored order is part of the result.
 */
#include "core/FreakoutItem.h"
#include "plans/BookmarkFiling.h"
#include "plans/BookmarkGroups.h"
#include "plans/BookmarkNotes.h"
#include "plans/BookmarkSyncPoll.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using bookmarks::Bookmarks;

// The group comes before the note so that most rows of a table can stop after three values. The
// entity's constructor takes the note first, and make() swaps the two.
struct Mark {
    int surah;
    int ayat;
    std::string group;
    std::string note = "";
    std::string time = "";
};

// The entities are created with new and handed to adopt() without a release here, so the returned
// list is what the tests hold on to.
Bookmarks make(const std::vector<Mark>& marks) {
    std::vector<BookmarkEntity*> loaded;
    for (const Mark& mark : marks) {
        loaded.push_back(new BookmarkEntity(mark.surah, mark.ayat, mark.note, mark.group, mark.time));
    }
    return bookmarks::adopt(loaded);
}

// Writes each bookmark as "surah:ayat group", with the note in brackets only if there is one. An
// unnamed group leaves a trailing space, so 1:1 without a group reads "1:1 ".
std::vector<std::string> positions(const Bookmarks& list) {
    std::vector<std::string> texts;
    for (const BookmarkEntity* bookmark : list) {
        texts.push_back(std::to_string(bookmark->surah) + ":" + std::to_string(bookmark->ayat) + " " + bookmark->group +
                        (bookmark->note.empty() ? "" : " [" + bookmark->note + "]"));
    }
    return texts;
}

std::vector<std::tuple<int, int, std::string>> groups(const bookmarks::Groups& built) {
    std::vector<std::tuple<int, int, std::string>> rows;
    for (const BookmarkGroupEntity* group : built) {
        rows.emplace_back(group->number, group->count, group->name);
    }
    return rows;
}

// In the first case the input starts with group A, but sorting gives 1:5 B, 2:255 A, 3:10 A. B
// therefore becomes number 1 with one bookmark and A number 2 with two. Names are compared
// exactly, and an empty name counts as a group of its own.
TEST(BookmarkGroupsTest, GroupsAreNumberedByTheirFirstBookmarkInQuranOrder) {
    struct Case {
        const char* name;
        std::vector<Mark> marks;
        std::vector<std::tuple<int, int, std::string>> expected;
    };
    const Case cases[] = {
        {"two groups", {{2, 255, "A"}, {1, 5, "B"}, {3, 10, "A"}}, {{1, 1, "B"}, {2, 2, "A"}}},
        {"unnamed group is one group", {{5, 1, ""}, {4, 1, ""}, {6, 1, "X"}}, {{1, 2, ""}, {2, 1, "X"}}},
        {"letter case makes two groups", {{1, 1, "Daily"}, {1, 2, "daily"}}, {{1, 1, "Daily"}, {2, 1, "daily"}}},
        {"no bookmarks", {}, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Bookmarks all = make(test.marks);
        bookmarks::sortByPosition(all);
        EXPECT_EQ(groups(bookmarks::buildGroups(all)), test.expected);
    }
}

// The panel runs against the sorted list: 2:7, 2:255, 3:10 of group A come out as 3:10, 2:255,
// 2:7. Asking for "a" finds nothing, since the name has to match in letter case too.
TEST(BookmarkGroupsTest, AGroupsDetailListsItsBookmarksFromTheLastAyahDown) {
    Bookmarks all = make({{2, 255, "A"}, {1, 5, "B"}, {3, 10, "A"}, {2, 7, "A"}});
    bookmarks::sortByPosition(all);
    EXPECT_EQ(positions(bookmarks::groupDetail(all, "A")), (std::vector<std::string>{"3:10 A", "2:255 A", "2:7 A"}));
    EXPECT_TRUE(bookmarks::groupDetail(all, "a").empty());
}

// The times are day-first text, so they have to be compared as dates. As plain strings
// "01-01-2026" and "01-02-2026" would come before "31-12-2025", yet the December entry is expected
// first. Entries without a time come before all dated ones and keep their stored order.
TEST(BookmarkGroupsTest, BookmarksOfOneAyahKeepOneOrderOnEveryReload) {
    // Same ayah and group: ordered by their time, then as stored; the store's order is the
    // order they were saved in, so each reload gives the same rows.
    const std::vector<Mark> stored = {{2, 1, "A", "third", "01-02-2026 10:00:00"},
                                      {2, 1, "A", "first", "31-12-2025 23:59:59"},
                                      {2, 1, "A", "no time"},
                                      {2, 1, "A", "second", "01-01-2026 08:00:00"},
                                      {2, 1, "A", "no time 2"}};
    const std::vector<std::string> expected = {"2:1 A [no time]", "2:1 A [no time 2]", "2:1 A [first]",
                                               "2:1 A [second]", "2:1 A [third]"};
    for (int visit = 0; visit < 3; ++visit) {
        Bookmarks all = make(stored);
        bookmarks::sortByPosition(all);
        EXPECT_EQ(positions(all), expected);
    }
}

TEST(BookmarkGroupsTest, DeletingRemovesTheAyahFromItsGroupOnlyAndEveryAdRow) {
    Bookmarks all = make({{2, 255, "A"}, {2, 255, "A", "twin"}, {2, 255, "B"}, {2, 255, "a"}, {3, 1, "A"}});
    bookmarks::sortByPosition(all);
    Bookmarks detail = bookmarks::groupDetail(all, "A");
    // The item and the ad entity are each released once their holder has them: the entity for the
    // item, the panel list for the entity. After that, removing the ad row from the list drops the
    // reference this test passed on.
    auto* item = new FreakoutItem();
    auto* ad = new BookmarkEntity(item);
    item->release();
    detail.insert(1, ad);
    ad->release();
    // With the ad at index 1 the panel is 3:1, ad, 2:255 [twin], 2:255, so index 2 is the twin.
    // The pointer is borrowed from the lists and is not used after the removal, which takes the
    // record out of both.
    BookmarkEntity* chosen = detail.at(2);
    ASSERT_EQ(chosen->ayat, 255);
    bookmarks::removeBookmark(all, detail, *chosen);
    // Both 2:255 records of group A leave the full list, the chosen one and its twin. The same
    // ayah in B and in "a" stays, because the group name must match exactly.
    EXPECT_EQ(positions(all), (std::vector<std::string>{"2:255 B", "2:255 a", "3:1 A"}));
    // The other record of the ayah stays in the panel until it is rebuilt; the ad rows go at once.
    EXPECT_EQ(positions(detail), (std::vector<std::string>{"3:1 A", "2:255 A"}));
}

// Positions are indexes in the finished list, ads included. Seven bookmarks with three ads give:
// bookmark, ad at 1, three bookmarks, ad at 5, three bookmarks, ad at 9. Three bookmarks reach
// only the first slot, and twelve with two ads stop at 5 because the ads run out.
TEST(BookmarkGroupsTest, AdRowsFollowTheFirstBookmarkAndThenEveryThird) {
    struct Case {
        size_t rows;
        size_t ads;
        std::vector<size_t> expected;
    };
    const Case cases[] = {
        {7, 3, {1, 5, 9}}, {1, 3, {1}}, {0, 3, {}}, {4, 3, {1, 5}}, {3, 3, {1}}, {12, 2, {1, 5}}, {7, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.rows);
        EXPECT_EQ(bookmarks::adRowPositions(test.rows, test.ads), test.expected);
    }
}

TEST(BookmarkNotesTest, RowTextsShowTheTimeAndTheNoteOnTheirOwnLines) {
    struct Case {
        const char* time;
        const char* note;
        // Matters only for a time without a note: a pooled row keeps the " : " after the time, a
        // fresh one drops it. With no time either, both parts vanish and the text is empty.
        bool pooled;
        const char* expected;
    };
    const Case cases[] = {
        {"01-01-2026 08:00:00", "first::second", false, "01-01-2026 08:00:00 : first\nsecond"},
        {"", "first::second", false, "first\nsecond"},
        {"01-01-2026 08:00:00", "", false, "01-01-2026 08:00:00"},
        {"01-01-2026 08:00:00", "", true, "01-01-2026 08:00:00 : "},
        {"", "", true, ""},
        {"", "a\"b\\c", true, "a\"b\\c"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expected);
        EXPECT_EQ(bookmark_notes::rowText(test.time, test.note, test.pooled), test.expected);
    }
    // Line breaks are stored as "::", and "\r\n" counts as one break, not two. forDisplay() turns
    // them back into "\n", so a note survives the round trip.
    EXPECT_EQ(bookmark_notes::forStore("one\ntwo\r\nthree"), "one::two::three");
    EXPECT_EQ(bookmark_notes::forDisplay(bookmark_notes::forStore("one\ntwo")), "one\ntwo");
    EXPECT_EQ(bookmarks::groupLabel(""), "Default");
    EXPECT_EQ(bookmarks::groupLabel("Daily"), "Daily");
}

// Status 1 means success and -1 failure, and both are ignored before 1.5 s. Other values, such as
// 0 or 2, wait until the clock has passed 6 s and then fail. The status is looked at before the
// time-out, so a 1 read at 7 s still succeeds.
TEST(BookmarkSyncPollTest, TheStatusIsReadFromTheFirstPollUntilTheTimeOut) {
    using bookmark_sync::Outcome;
    struct Case {
        float clock;
        int status;
        Outcome expected;
    };
    const Case cases[] = {
        {1.4f, 1, Outcome::Wait}, {1.5f, 1, Outcome::Succeeded}, {1.5f, -1, Outcome::Failed},
        {3.0f, 0, Outcome::Wait}, {6.0f, 0, Outcome::Wait},      {6.02f, 0, Outcome::Failed},
        {5.9f, 2, Outcome::Wait}, {6.02f, 2, Outcome::Failed},   {7.0f, 1, Outcome::Succeeded},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.clock) + " " + std::to_string(test.status));
        EXPECT_EQ(bookmark_sync::step(test.clock, test.status), test.expected);
    }
}

// Named groups follow in the order of their first stored bookmark, so B from 3:1 precedes A. A row
// is ticked if the given ayah has a bookmark in that group. With two such bookmarks in A, the
// later stored note, "newer", is the one shown.
TEST(BookmarkFilingTest, RowsListTheUnnamedGroupFirstThenEachStoredGroupOnce) {
    const Bookmarks stored =
        make({{3, 1, "B", "b1"}, {2, 255, "A", "old"}, {2, 255, "", "plain"}, {2, 255, "A", "newer"}, {9, 9, "B"}});
    const auto rows = bookmark_filing::groupRows(stored, {2, 255});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(std::tie(rows[0].group, rows[0].ticked, rows[0].note),
              std::make_tuple(std::string(), true, std::string("plain")));
    EXPECT_EQ(std::tie(rows[1].group, rows[1].ticked), std::make_tuple(std::string("B"), false));
    EXPECT_EQ(std::tie(rows[2].group, rows[2].ticked, rows[2].note),
              std::make_tuple(std::string("A"), true, std::string("newer")));
}

// The result is the index of the row that ends up ticked, or -1 for a blank name, which adds
// nothing. Names are trimmed first, so " A" finds row 1. "Default" leads to the unnamed group in
// row 0, while "a" differs from "A" and gets a new row 2.
TEST(BookmarkFilingTest, ANewGroupNameNeverMakesASecondRow) {
    struct Case {
        const char* typed;
        int row;
        size_t rows;
    };
    const Case cases[] = {
        {"C", 2, 3},       {"  C  ", 2, 3}, {"A", 1, 2},    {" A", 1, 2},
        {"Default", 0, 2}, {"", -1, 2},     {"   ", -1, 2}, {"a", 2, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        std::vector<bookmark_filing::GroupRow> rows = {{"", false, ""}, {"A", false, "kept"}};
        EXPECT_EQ(bookmark_filing::addGroup(rows, test.typed), test.row);
        EXPECT_EQ(rows.size(), test.rows);
        if (test.row >= 0) {
            EXPECT_TRUE(rows[static_cast<size_t>(test.row)].ticked);
        }
        EXPECT_EQ(rows[1].note, "kept");
    }
}

TEST(BookmarkFilingTest, SavingBringsTheAyahsBookmarksInLineWithTheTicks) {
    const std::string now = "05-03-2026 07:08:09";
    Bookmarks stored = make({{2, 255, "", "plain", "01-01-2026 08:00:00"},
                             {2, 255, "A", "old"},
                             {2, 255, "B", "b", "02-01-2026 08:00:00"},
                             {3, 10, "A", "other ayah"}});
    std::vector<bookmark_filing::GroupRow> rows = bookmark_filing::groupRows(stored, {2, 255});
    ASSERT_EQ(rows.size(), 3u);
    rows[0].ticked = false;                      // unticked: removed
    rows[1].note = "line one::say \"hi\" \\o/";  // ticked, edited: note set, empty time filled
    ASSERT_EQ(bookmark_filing::addGroup(rows, "C"), 3);
    rows[3].note = "new";
    // Existing records are changed in place and new ones go to the end, which is why C comes after
    // 3:10. That bookmark is left alone although its group A was edited, because only records of
    // the given ayah are touched.
    bookmark_filing::reconcile(stored, {2, 255}, rows, now);
    EXPECT_EQ(positions(stored), (std::vector<std::string>{"2:255 A [line one::say \"hi\" \\o/]", "2:255 B [b]",
                                                           "3:10 A [other ayah]", "2:255 C [new]"}));
    EXPECT_EQ(stored.at(0)->time, now);
    // B stayed ticked with the same note and already had a time, so that time is kept.
    EXPECT_EQ(stored.at(1)->time, "02-01-2026 08:00:00");
    EXPECT_EQ(stored.at(3)->time, now);
    // Read back through the record's text, the note is the same.
    EXPECT_NE(stored.at(0)->toString().find(R"(line one::say \"hi\" \\o/)"), std::string::npos);
}

// No row is ticked for 5:5 and no record of it exists, so there is nothing to add or remove. The
// list also stays unsorted, with 2:255 still ahead of 1:1.
TEST(BookmarkFilingTest, NothingTickedForAnAyahNowhereStoresTheSameBookmarks) {
    Bookmarks stored = make({{2, 255, "A", "n"}, {1, 1, ""}});
    bookmark_filing::reconcile(stored, {5, 5}, bookmark_filing::groupRows(stored, {5, 5}), "x");
    EXPECT_EQ(positions(stored), (std::vector<std::string>{"2:255 A [n]", "1:1 "}));
}

}  // namespace
