#include "plans/BookmarkFiling.h"

#include "plans/BookmarkNotes.h"

#include <algorithm>

namespace bookmark_filing {

namespace {

bool holds(const BookmarkEntity* bookmark, AyahPosition ayah, const std::string& group) {
    return bookmark->adItem == nullptr && bookmark->position() == ayah && bookmark->group == group;
}

}  // namespace

std::vector<GroupRow> groupRows(const bookmarks::Bookmarks& stored, AyahPosition ayah) {
    std::vector<GroupRow> rows{GroupRow{}};
    for (const BookmarkEntity* bookmark : stored) {
        const bool known =
            std::any_of(rows.begin(), rows.end(), [&](const GroupRow& row) { return row.group == bookmark->group; });
        if (!known) {
            rows.push_back(GroupRow{bookmark->group, false, {}});
        }
    }
    for (GroupRow& row : rows) {
        for (const BookmarkEntity* bookmark : stored) {
            if (holds(bookmark, ayah, row.group)) {
                row.ticked = true;
                row.note = bookmark->note;
            }
        }
    }
    return rows;
}

int addGroup(std::vector<GroupRow>& rows, const std::string& typed) {
    std::string name = bookmark_notes::trimmedName(typed);
    if (name.empty()) {
        return -1;
    }
    if (name == bookmarks::kDefaultGroupLabel) {
        name.clear();
    }
    auto found = std::find_if(rows.begin(), rows.end(), [&](const GroupRow& row) { return row.group == name; });
    if (found == rows.end()) {
        rows.push_back(GroupRow{name, true, {}});
        return static_cast<int>(rows.size()) - 1;
    }
    found->ticked = true;
    return static_cast<int>(found - rows.begin());
}

void reconcile(bookmarks::Bookmarks& stored, AyahPosition ayah, const std::vector<GroupRow>& rows,
               const std::string& now) {
    for (const GroupRow& row : rows) {
        bool found = false;
        bookmarks::Bookmarks kept;
        for (BookmarkEntity* bookmark : stored) {
            if (!holds(bookmark, ayah, row.group)) {
                kept.pushBack(bookmark);
                continue;
            }
            found = true;
            if (!row.ticked) {
                continue;
            }
            bookmark->note = row.note;
            if (bookmark->time.empty()) {
                bookmark->time = now;
            }
            kept.pushBack(bookmark);
        }
        stored.swap(kept);
        if (row.ticked && !found) {
            auto* added = new BookmarkEntity(ayah.surah, ayah.ayah, row.note, row.group, now);
            stored.pushBack(added);
            added->release();
        }
    }
}

}  // namespace bookmark_filing
