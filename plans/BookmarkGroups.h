#pragma once

#include "core/AyahPosition.h"
#include "core/BookmarkEntity.h"

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <cstddef>
#include <string>
#include <vector>

// One bookmark group as the bookmark screens show it: its 1-based place, how many bookmarks carry
// its name, and the name ("" is the unnamed group, shown as "Default"). Rebuilt from the bookmarks
// each time; there is no group table.
class BookmarkGroupEntity : public engine::Ref {
public:
    BookmarkGroupEntity(int number, int count, std::string name)
        : number(number), count(count), name(std::move(name)) {}

    int number = 0;
    int count = 0;
    std::string name;
};

namespace bookmarks {

using Bookmarks = engine::RefVector<BookmarkEntity>;
using Groups = engine::RefVector<BookmarkGroupEntity>;

// The label of the unnamed group.
inline constexpr const char* kDefaultGroupLabel = "Default";

// Takes over the records GlobalVariables::loadBookmark hands out (one reference each).
Bookmarks adopt(const std::vector<BookmarkEntity*>& loaded);

// By surah, then ayah; bookmarks of one ayah by their time, and otherwise in the order they were
// stored, so the order is the same on every visit.
void sortByPosition(Bookmarks& bookmarks);

// The groups in the order their first bookmark comes in `sorted`; names compare byte for byte.
Groups buildGroups(const Bookmarks& sorted);

// The group's bookmarks from the highest surah and ayah to the lowest.
Bookmarks groupDetail(const Bookmarks& sorted, const std::string& group);

// Removes `chosen` and every ad row from the detail rows, and from all bookmarks every record of
// the same surah, ayah and group. `chosen` may be one of the records removed.
void removeBookmark(Bookmarks& all, Bookmarks& detail, const BookmarkEntity& chosen);

// Where the ad rows go among `rows` detail rows: 1 + 4i, counted after the earlier insertions,
// while that is not beyond the end.
std::vector<size_t> adRowPositions(size_t rows, size_t ads);

// The label of a group name.
std::string groupLabel(const std::string& name);

}  // namespace bookmarks
