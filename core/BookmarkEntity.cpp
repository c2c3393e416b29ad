#include "core/BookmarkEntity.h"

#include "core/FreakoutItem.h"
#include "core/JsonText.h"

BookmarkEntity::BookmarkEntity(int surah, int ayat, const std::string& note) : surah(surah), ayat(ayat), note(note) {}

BookmarkEntity::BookmarkEntity(int surah, int ayat, const std::string& note, const std::string& group,
                               const std::string& time)
    : surah(surah), ayat(ayat), note(note), group(group), time(time) {}

BookmarkEntity::BookmarkEntity(FreakoutItem* ad) : surah(-1), ayat(-1) { adItem = ad; }

bool BookmarkEntity::isEqual(const BookmarkEntity* other) const {
    return other != nullptr && surah == other->surah && ayat == other->ayat;
}

std::string BookmarkEntity::toString() const {
    return JsonObjectText()
        .addInt("surah", surah)
        .addInt("ayat", ayat)
        .addString("note", note)
        .addString("time", time)
        .addString("group", group)
        .str();
}
