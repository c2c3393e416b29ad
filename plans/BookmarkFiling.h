#pragma once

#include "plans/BookmarkGroups.h"

#include <string>
#include <vector>

// What the save dialog shows and stores for one ayah: a row per group with its tick and note.
namespace bookmark_filing {

struct GroupRow {
    std::string group;  // "" is the unnamed group
    bool ticked = false;
    std::string note;  // as stored, line breaks as "::"
};

// "" first, then each stored group once, in stored order (names compare byte for byte); a row is
// ticked where the ayah is bookmarked in its group and takes that bookmark's note (the last wins).
std::vector<GroupRow> groupRows(const bookmarks::Bookmarks& stored, AyahPosition ayah);

// The row a typed new group name ends on: an existing row for a name that is already there (the
// label "Default" names the unnamed group), a new ticked row otherwise; nothing for a name that
// is empty once trimmed. Returns the row's index, or -1 when nothing was added or ticked.
int addGroup(std::vector<GroupRow>& rows, const std::string& typed);

// Brings the ayah's stored bookmarks in line with the rows: an unticked row removes the ayah from
// its group; a ticked one sets the note of the ayah's bookmarks there (and `now` where their time
// is empty), or appends a new bookmark when the group does not hold the ayah.
void reconcile(bookmarks::Bookmarks& stored, AyahPosition ayah, const std::vector<GroupRow>& rows,
               const std::string& now);

}  // namespace bookmark_filing
