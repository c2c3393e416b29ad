/*
 * Orders, groups and filters bookmark lists held by reference-counted vectors. sortByPosition
 * comes first: buildGroups numbers groups by first appearance and groupDetail merely walks
 * backwards, so both rely on the order they are given. The lists share the same records, and
 * changes are made by building a new list and swapping it in.
 */
#include "plans/BookmarkGroups.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace bookmarks {

namespace {

// "dd-mm-yyyy hh:mm:ss" as yyyymmddhhmmss, so times compare in order; 0 for any other text.
long long timeKey(const std::string& time) {
    int day = 0;
    int month = 0;
    int year = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    char tail = 0;
    // The extra %c catches trailing text: a full match gives 6, anything after the seconds gives 7
    // and is rejected.
    if (std::sscanf(time.c_str(), "%2d-%2d-%4d %2d:%2d:%2d%c", &day, &month, &year, &hour, &minute, &second, &tail) !=
        6) {
        return 0;
    }
    // Each factor of 100 makes room for two digits: month 12 and day 7 become 1207. The LL keeps
    // the arithmetic in long long, as fourteen digits do not fit a 32-bit int.
    return ((((year * 100LL + month) * 100 + day) * 100 + hour) * 100 + minute) * 100 + second;
}

}  // namespace

Bookmarks adopt(const std::vector<BookmarkEntity*>& loaded) {
    Bookmarks adopted;
    for (BookmarkEntity* bookmark : loaded) {
        adopted.pushBack(bookmark);
        // Only after pushBack has taken its own reference; released earlier, a record with a
        // single reference would be destroyed.
        bookmark->release();
    }
    return adopted;
}

void sortByPosition(Bookmarks& bookmarks) {
    struct Keyed {
        int surah;
        int ayat;
        long long time;
        BookmarkEntity* bookmark;
    };
    // Times are parsed once per bookmark here rather than at each comparison.
    std::vector<Keyed> keyed;
    keyed.reserve(bookmarks.size());
    for (BookmarkEntity* bookmark : bookmarks) {
        keyed.push_back({bookmark->surah, bookmark->ayat, timeKey(bookmark->time), bookmark});
    }
    // A time that does not parse has key 0 and comes before the dated ones of its ayah; equal keys
    // keep their stored order.
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        return std::tie(a.surah, a.ayat, a.time) < std::tie(b.surah, b.ayat, b.time);
    });
    Bookmarks sorted;
    for (const Keyed& each : keyed) {
        sorted.pushBack(each.bookmark);
    }
    bookmarks.swap(sorted);
}

// One pass with a lookup by name. Bookmarks in groups a, b, a give a as number 1 with count 2, and
// b as number 2 with count 1.
Groups buildGroups(const Bookmarks& sorted) {
    Groups groups;
    std::unordered_map<std::string_view, BookmarkGroupEntity*> byName;
    for (const BookmarkEntity* bookmark : sorted) {
        auto [found, added] = byName.try_emplace(bookmark->group, nullptr);
        if (!added) {
            ++found->second->count;
            continue;
        }
        auto* group = new BookmarkGroupEntity(static_cast<int>(groups.size()) + 1, 1, bookmark->group);
        groups.pushBack(group);
        group->release();
        found->second = group;
    }
    return groups;
}

// Reversing the sorted list also puts the latest bookmark of an ayah first.
Bookmarks groupDetail(const Bookmarks& sorted, const std::string& group) {
    Bookmarks detail;
    for (auto it = sorted.items().rbegin(); it != sorted.items().rend(); ++it) {
        if ((*it)->group == group) {
            detail.pushBack(*it);
        }
    }
    return detail;
}

void removeBookmark(Bookmarks& all, Bookmarks& detail, const BookmarkEntity& chosen) {
    // Copies: `chosen` may go with the records below.
    const int surah = chosen.surah;
    const int ayat = chosen.ayat;
    const std::string group = chosen.group;
    const BookmarkEntity* const chosenRecord = &chosen;
    const auto keep = [](const Bookmarks& from, auto&& drop) {
        Bookmarks kept;
        for (BookmarkEntity* each : from) {
            if (!drop(each)) {
                kept.pushBack(each);
            }
        }
        return kept;
    };
    // The detail list is matched by record, the full list below by surah, ayah and group.
    Bookmarks keptDetail =
        keep(detail, [&](const BookmarkEntity* each) { return each == chosenRecord || each->adItem != nullptr; });
    Bookmarks keptAll = keep(all, [&](const BookmarkEntity* each) {
        return each->surah == surah && each->ayat == ayat && each->group == group;
    });
    // The swapped-out lists hold their references until the function returns, so no record is
    // freed while the filters still read it.
    detail.swap(keptDetail);
    all.swap(keptAll);
}

// Three rows lie between two ads. With 5 rows and 3 ads the positions are 1 and 5; the third would
// be 9, beyond the 7 entries there are by then. Without rows there are no ads.
std::vector<size_t> adRowPositions(size_t rows, size_t ads) {
    std::vector<size_t> positions;
    for (size_t i = 0; i < ads; ++i) {
        const size_t position = 1 + 4 * i;
        if (position > rows + i) {
            break;
        }
        positions.push_back(position);
    }
    return positions;
}

std::string groupLabel(const std::string& name) { return name.empty() ? kDefaultGroupLabel : name; }

}  // namespace bookmarks
