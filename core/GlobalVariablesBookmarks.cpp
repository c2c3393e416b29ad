#include "core/BookmarkEntity.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/JsonText.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

namespace {

using host_classes::kHostActivity;
constexpr const char* kSaveBookmarkSignature = "([Ljava/lang/String;)V";
constexpr const char* kGetBookmarkSignature = "()[Ljava/lang/String;";

void releaseAll(std::vector<BookmarkEntity*>& bookmarks) {
    for (BookmarkEntity* bookmark : bookmarks) {
        bookmark->release();
    }
    bookmarks.clear();
}

}  // namespace

void GlobalVariables::saveBookmark(const std::vector<BookmarkEntity*>& bookmarks) {
    std::vector<std::string> texts;
    texts.reserve(bookmarks.size());
    for (const BookmarkEntity* bookmark : bookmarks) {
        texts.push_back(bookmark->toString());
    }
    engine::callStaticVoid(kHostActivity, "saveBookmark", kSaveBookmarkSignature, std::move(texts));
}

std::vector<BookmarkEntity*> GlobalVariables::loadBookmark() {
    std::vector<BookmarkEntity*> bookmarks;
    auto& bridge = engine::HostBridge::getInstance();
    if (!bridge.hasStaticMethod(kHostActivity, "getBookmark", kGetBookmarkSignature)) {
        return bookmarks;
    }
    const std::vector<std::string> texts =
        engine::callStaticStringArray(kHostActivity, "getBookmark", kGetBookmarkSignature);
    for (size_t i = 0; i < texts.size(); ++i) {
        engine::log("==== bookmark %d : %s", static_cast<int>(i), texts[i].c_str());
        rapidjson::Document document;
        if (!json_read::parseObject(texts[i], document)) {
            continue;
        }
        int surah = 0;
        int ayat = 0;
        std::string note;
        json_read::intMember(document, "surah", surah);
        json_read::intMember(document, "ayat", ayat);
        json_read::stringMember(document, "note", note);
        auto* bookmark = new BookmarkEntity(surah, ayat, note);
        json_read::stringMember(document, "group", bookmark->group);
        json_read::stringMember(document, "time", bookmark->time);
        // A surah the tables do not know keeps an empty name in its label.
        const std::string name = quranTables != nullptr ? quranTables->surahName(surah) : std::string();
        bookmark->surahLabel = name + " ayat " + std::to_string(ayat);
        bookmarks.push_back(bookmark);
    }
    bookmarkSize = static_cast<int>(bookmarks.size());
    engine::log("==== sini 3-8 Bookmark size = %d", bookmarkSize);
    return bookmarks;
}

void GlobalVariables::addBookmark(AyahPosition position) {
    engine::log("TAMBAH BOOKMARK ==== ");
    std::vector<BookmarkEntity*> bookmarks = loadBookmark();
    bookmarks.push_back(new BookmarkEntity(position.surah, position.ayah, ""));
    saveBookmark(bookmarks);
    bookmarkSize = static_cast<int>(bookmarks.size());
    releaseAll(bookmarks);
}

void GlobalVariables::deleteBookmark(AyahPosition position) {
    engine::log("DELETE BOOKMARK ==== ");
    std::vector<BookmarkEntity*> bookmarks = loadBookmark();
    std::vector<BookmarkEntity*> kept;
    for (BookmarkEntity* bookmark : bookmarks) {
        if (bookmark->position() == position) {
            bookmark->release();
        } else {
            kept.push_back(bookmark);
        }
    }
    saveBookmark(kept);
    bookmarkSize = static_cast<int>(kept.size());
    releaseAll(kept);
}

bool GlobalVariables::isInBookmark(AyahPosition position) {
    std::vector<BookmarkEntity*> bookmarks = loadBookmark();
    bool found = false;
    for (const BookmarkEntity* bookmark : bookmarks) {
        found = found || bookmark->position() == position;
    }
    releaseAll(bookmarks);
    return found;
}
