/*
 * Translates between the stored bookmarks and the rows of the save dialog for one ayah. groupRows
 * builds the rows, addGroup adds or ticks one for a typed name, and reconcile writes the edited
 * rows back. Ad rows in the list never count as bookmarks of the ayah and pass through reconcile
 * untouched.
 */
#include "plans/BookmarkFiling.h"

#include "plans/BookmarkNotes.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace bookmark_filing {

namespace {

bool isOfAyah(const BookmarkEntity* bookmark, AyahPosition ayah) {
    return bookmark->adItem == nullptr && bookmark->position() == ayah;
}

}  // namespace

std::vector<GroupRow> groupRows(const bookmarks::Bookmarks& stored, AyahPosition ayah) {
    std::vector<GroupRow> rows{GroupRow{}};
    // The keys view the bookmarks' own strings, not those in rows, which can move when the vector
    // grows.
    std::unordered_map<std::string_view, size_t> rowOf{{std::string_view(), 0}};
    for (const BookmarkEntity* bookmark : stored) {
        // rows.size() is taken before the push, so it is the index the new row is about to get.
        if (rowOf.try_emplace(bookmark->group, rows.size()).second) {
            rows.push_back(GroupRow{bookmark->group, false, {}});
        }
    }
    for (const BookmarkEntity* bookmark : stored) {
        if (isOfAyah(bookmark, ayah)) {
            GroupRow& row = rows[rowOf.at(bookmark->group)];
            row.ticked = true;
            row.note = bookmark->note;
        }
    }
    return rows;
}

int addGroup(std::vector<GroupRow>& rows, const std::string& typed) {
    std::string name = bookmark_notes::trimmedName(typed);
    // Tested before the label is mapped to "", or blank input would tick the unnamed group.
    if (name.empty()) {
        return -1;
    }
    if (name == bookmarks::kDefaultGroupLabel) {
        name.clear();
    }
    // Typing "Default" has become "" here and finds the unnamed group's row; "default" differs
    // byte for byte and gets a row of its own.
    auto found = std::find_if(rows.begin(), rows.end(), [&](const GroupRow& row) { return row.group == name; });
    if (found == rows.end()) {
        rows.push_back(GroupRow{name, true, {}});
        return static_cast<int>(rows.size()) - 1;
    }
    found->ticked = true;
    return static_cast<int>(found - rows.begin());
}

// Builds a new list in stored order and swaps it in at the end. Bookmarks of other ayahs, and
// those whose group has no row, are carried over unchanged.
void reconcile(bookmarks::Bookmarks& stored, AyahPosition ayah, const std::vector<GroupRow>& rows,
               const std::string& now) {
    // One row per group (the dialog never shows a name twice); the first row of a name decides.
    std::unordered_map<std::string_view, const GroupRow*> rowOf;
    for (const GroupRow& row : rows) {
        rowOf.try_emplace(row.group, &row);
    }
    std::unordered_map<const GroupRow*, bool> held;
    bookmarks::Bookmarks kept;
    for (BookmarkEntity* bookmark : stored) {
        const auto found = isOfAyah(bookmark, ayah) ? rowOf.find(bookmark->group) : rowOf.end();
        if (found == rowOf.end()) {
            kept.pushBack(bookmark);
            continue;
        }
        const GroupRow& row = *found->second;
        // Marked even when the row is unticked; the last loop needs it only for ticked rows, to
        // tell which groups still lack the ayah.
        held[&row] = true;
        if (!row.ticked) {
            continue;
        }
        bookmark->note = row.note;
        if (bookmark->time.empty()) {
            bookmark->time = now;
        }
        kept.pushBack(bookmark);
    }
    for (const GroupRow& row : rows) {
        // The pointer comparison lets only the first row of a name add a bookmark, so a repeated
        // name does not add two.
        if (row.ticked && rowOf.at(row.group) == &row && !held[&row]) {
            auto* added = new BookmarkEntity(ayah.surah, ayah.ayah, row.note, row.group, now);
            kept.pushBack(added);
            // The list holds its own reference after pushBack; this gives up the one from new.
            added->release();
        }
    }
    stored.swap(kept);
}

}  // namespace bookmark_filing
