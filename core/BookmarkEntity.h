#pragma once

#include "core/AyahPosition.h"

#include "engine/base/Ref.h"

#include <string>

class FreakoutItem;

// One bookmarked ayah, or an ad row of the bookmarks list (surah and ayah -1, `adItem` set).
class BookmarkEntity : public engine::Ref {
public:
    BookmarkEntity(int surah, int ayat, const std::string& note);
    BookmarkEntity(int surah, int ayat, const std::string& note, const std::string& group, const std::string& time);
    // An ad row; it holds its own reference to the ad.
    explicit BookmarkEntity(FreakoutItem* adItem);

    // Same surah and ayah; note, group, time and label do not count.
    bool isEqual(const BookmarkEntity* other) const;
    AyahPosition position() const { return {surah, ayat}; }
    // {"surah": 18,"ayat": 10,"note": "...","time": "","group": "Daily"}
    std::string toString() const;

    int surah = 0;
    int ayat = 0;
    std::string note;
    std::string group;
    std::string surahLabel;
    std::string time;
    engine::RetainedPtr<FreakoutItem> adItem;
};
