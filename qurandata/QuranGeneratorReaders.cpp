/*
 * Builds ayah records for a surah, a page or a task's range by running the glyph parser with
 * hooks. One hook creates the record with its position, page, juz and bookmark values, another
 * attaches the text lines, and a third ends the walk where the range ends. The public readers
 * empty the bookmark cache first, so that creating the first record loads the bookmarks anew, and
 * set the prostration flags once the list is complete. Page numbers come from a cursor over the
 * ascending page starts, or directly from the requested page.
 */
#include "core/GlobalVariables.h"
#include "core/TaskEntity.h"
#include "qurandata/GlyphStream.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"

#include <algorithm>
#include <optional>

namespace {

// The page a reader is on and the step to the next page when an ayah reaches its first ayah.
class PageCursor {
public:
    PageCursor(const engine::RefVector<PageEntity>& pages, int32_t index) : pages_(pages), index_(index) {}

    // At most one step per record.
    bool advance(AyahPosition position) {
        const auto next = static_cast<size_t>(index_) + 1;
        // The bounds test keeps the cursor on the last page. Reaching the next start counts as
        // being on that page: if it starts at 2:6, then 2:5 stays and 2:6 steps.
        if (next < pages_.size() && !(position < pages_[next]->start)) {
            ++index_;
            return true;
        }
        return false;
    }
    int32_t page() const { return index_ + 1; }

private:
    const engine::RefVector<PageEntity>& pages_;
    int32_t index_;
};

int32_t surahCount() { return static_cast<int32_t>(QuranTables::shared().surahMap.size()); }

bool isSurah(int32_t surah) { return surah >= 1 && surah <= surahCount(); }

bool isAyahOf(int32_t surah, int32_t ayah) { return ayah >= 1 && ayah <= QuranTables::shared().ayahCount(surah); }

void appendAll(AyatList& result, const AyatList& part) {
    for (NewAyat* ayah : part) {
        result.pushBack(ayah);
    }
}

}  // namespace

AyatList QuranGenerator::generateSurah(int32_t surah) {
    // Emptying must come before the read, because records take their bookmark flag as they are
    // created; a later emptying would leave flags from an older load.
    emptyBookmarkCache();
    AyatList result = generateSurahBrutal(surah);
    markSajdah(result);
    return result;
}

AyatList QuranGenerator::generateSurahByPage(int32_t pageIndex) {
    emptyBookmarkCache();
    AyatList result = generateSurahByPageBrutal(pageIndex);
    markSajdah(result);
    return result;
}

AyatList QuranGenerator::generateSurahByTaskEntity(const TaskEntity* task) {
    emptyBookmarkCache();
    AyatList result = generateSurahByTaskEntityBrutal(task);
    markSajdah(result);
    return result;
}

AyatList QuranGenerator::generateSurahBrutal(int32_t surah) {
    if (!isSurah(surah)) {
        return {};
    }
    const SharedBytes stream = readSurahStream(surah);
    const linefiles::SurahLines lines = readSurahLines(surah);
    PageCursor cursor(QuranTables::shared().pageList, getSurahPageIndex(surah, 1));
    GlyphWalkHooks hooks;
    hooks.createAyah = [&](int32_t appended) {
        NewAyat* record = newRecord(surah, 1 + appended);
        // The cursor already stands on the page of ayah 1, so the first record can skip advance.
        // Later records need the call, since it also moves the page number read on the next line.
        record->pageStart = appended == 0 || cursor.advance({surah, record->ayah});
        record->page = cursor.page();
        return record;
    };
    hooks.finishAyah = [&lines](NewAyat& ayah) { lines.attachTo(ayah); };
    return parseGlyphStream(*stream, hooks);
}

AyatList QuranGenerator::generateSurahByPageBrutal(int32_t pageIndex) {
    const auto& pages = QuranTables::shared().pageList;
    if (pageIndex < 0 || static_cast<size_t>(pageIndex) >= pages.size()) {
        return {};
    }
    const AyahPosition start = pages[static_cast<size_t>(pageIndex)]->start;
    // Stays empty for the last page, which then reads through to the end of the last surah.
    std::optional<AyahPosition> end;
    if (static_cast<size_t>(pageIndex) + 1 < pages.size()) {
        end = pages[static_cast<size_t>(pageIndex) + 1]->start;
    }
    int32_t lastSurah = end ? end->surah : surahCount();
    // If the page starts at 2:282 and the next one at 3:1, lastSurah becomes 2 and surah 3 is not
    // even loaded. If the next one starts at 3:10, surah 3 is read and stopBefore ends it after
    // ayah 9.
    if (end && end->ayah == 1) {
        lastSurah = end->surah - 1;  // the next page opens that surah: nothing of it is read
    }
    AyatList result;
    for (int32_t surah = start.surah; surah <= lastSurah; ++surah) {
        const int32_t firstAyah = surah == start.surah ? start.ayah : 1;
        const SharedBytes stream = readSurahStream(surah);
        const linefiles::SurahLines lines = readSurahLines(surah);
        GlyphWalkHooks hooks;
        hooks.createAyah = [&](int32_t appended) {
            NewAyat* record = newRecord(surah, firstAyah + appended);
            record->page = pageIndex + 1;
            // True once for each surah on the page, so a surah beginning halfway down the page
            // opens a block of its own.
            record->pageStart = appended == 0;
            return record;
        };
        hooks.finishAyah = [&lines](NewAyat& ayah) { lines.attachTo(ayah); };
        hooks.stopBefore = [&](const NewAyat& current) {
            return end && surah == end->surah && current.ayah >= end->ayah;
        };
        // Skipping firstAyah - 1 ayat keeps the stream in step with the numbering in createAyah:
        // for a page starting at 2:6, five are skipped and the record with appended 0 becomes ayah
        // 6.
        appendAll(result, parseGlyphStream(afterAyahs(stream, firstAyah - 1), hooks));
    }
    return result;
}

AyatList QuranGenerator::generateSurahByTaskEntityBrutal(const TaskEntity* task) {
    if (task == nullptr) {
        return {};
    }
    const int32_t fromSurah = task->fromSurah;
    const int32_t fromAyah = task->fromAyah;
    const int32_t toSurah = task->toSurah;
    const int32_t toAyah = task->toAyah;
    // Tasks come back from the host and the cloud store: a range that names no real ayah reads nothing.
    if (toSurah < fromSurah || !isSurah(fromSurah) || !isSurah(toSurah) || !isAyahOf(fromSurah, fromAyah) ||
        (toAyah != -1 && !isAyahOf(toSurah, toAyah))) {
        return {};
    }
    // One cursor serves the whole range, so page numbers carry on from one surah to the next.
    PageCursor cursor(QuranTables::shared().pageList, getSurahPageIndex(fromSurah, fromAyah));
    AyatList result;
    for (int32_t surah = fromSurah; surah <= toSurah; ++surah) {
        const int32_t firstAyah = surah == fromSurah ? fromAyah : 1;
        const SharedBytes stream = readSurahStream(surah);
        const linefiles::SurahLines lines = readSurahLines(surah);
        GlyphWalkHooks hooks;
        hooks.createAyah = [&](int32_t appended) {
            NewAyat* record = newRecord(surah, firstAyah + appended);
            // A surah's first record opens a block whether or not it also opens a page.
            const bool newPage = cursor.advance({surah, record->ayah});
            record->pageStart = appended == 0 || newPage;
            record->page = cursor.page();
            return record;
        };
        hooks.finishAyah = [&lines](NewAyat& ayah) { lines.attachTo(ayah); };
        hooks.stopBefore = [&](const NewAyat& current) {
            return surah == toSurah && toAyah != -1 && current.ayah > toAyah;
        };
        appendAll(result, parseGlyphStream(afterAyahs(stream, firstAyah - 1), hooks));
    }
    return result;
}

int32_t QuranGenerator::getSurahPageIndex(int32_t surah, int32_t ayah) const {
    const auto& pages = QuranTables::shared().pageList.items();
    const auto count = static_cast<int32_t>(pages.size());
    if (count <= 1) {
        return 0;
    }
    const AyahPosition position{surah, ayah};
    // Page starts ascend, so the page is the last one starting at or before the ayah.
    const auto startsAfter = [](const AyahPosition& value, const PageEntity* page) { return value < page->start; };
    // upper_bound finds the first page starting after the ayah, and the one before it holds the
    // ayah. With starts 1:1, 2:1 and 2:6, ayah 2:5 finds offset 2 and gives index 1. A position
    // before the first start would give -1, which is turned into the last index.
    const auto after = std::upper_bound(pages.begin(), pages.end(), position, startsAfter);
    const auto index = static_cast<int32_t>(after - pages.begin()) - 1;
    return index < 0 ? count - 1 : std::min(index, count - 1);
}

bool QuranGenerator::isInBookmark(AyahPosition position) {
    // A separate flag is needed because an empty cache may also mean that no bookmarks exist;
    // testing emptiness would ask the store again for each ayah.
    if (!bookmarksLoaded_) {
        bookmarkCache_.clear();
        for (BookmarkEntity* bookmark : GlobalVariables::getInstance()->loadBookmark()) {
            // adoptRef takes over the reference that comes with the loaded bookmark, so clearing
            // the cache releases it.
            bookmarkCache_.push_back(adoptRef(bookmark));
        }
        bookmarksLoaded_ = true;
    }
    return std::any_of(bookmarkCache_.begin(), bookmarkCache_.end(),
                       [position](const auto& bookmark) { return bookmark->position() == position; });
}

void QuranGenerator::emptyBookmarkCache() {
    bookmarkCache_.clear();
    bookmarksLoaded_ = false;
}

void QuranGenerator::markSajdah(const AyatList& ayat) {
    const QuranTables& tables = QuranTables::shared();
    for (NewAyat* ayah : ayat) {
        ayah->sajdah = tables.isAyatSajdah(ayah->surah, ayah->ayah);
    }
}

NewAyat* QuranGenerator::newRecord(int32_t surah, int32_t ayah) {
    const QuranTables& tables = QuranTables::shared();
    auto* record = new NewAyat();
    record->surah = surah;
    record->ayah = ayah;
    record->bookmarked = isInBookmark({surah, ayah});
    record->juz = tables.getJuzzNumber2(surah, ayah);
    record->firstInJuz = tables.isFirstAyyahInJuzz(surah, ayah);
    return record;
}

std::span<const uint8_t> QuranGenerator::afterAyahs(const SharedBytes& stream, int32_t skipped) {
    if (skipped <= 0) {
        return *stream;
    }
    // Streams are compared by pointer, not by content. Holding indexedStream_ keeps those bytes
    // alive, so their address cannot be reused by another stream while the stored offsets still
    // refer to them.
    if (stream != indexedStream_) {
        indexedStream_ = stream;
        ayahStarts_ = glyphAyahStarts(*stream);
    }
    const auto index = static_cast<size_t>(skipped);
    // The offsets count from 0, so skipping 5 ayat picks entry 5, the start of the sixth. Skipping
    // as many ayat as there are, or more, gives an empty span. The span owns nothing: the caller
    // must hold the stream until parsing ends.
    return index < ayahStarts_.size() ? std::span<const uint8_t>(*stream).subspan(ayahStarts_[index])
                                      : std::span<const uint8_t>();
}

QuranGenerator::SharedBytes QuranGenerator::readSurahStream(int32_t surah) const {
    return readShared(glyphFolder_() + std::to_string(surah) + ".res");
}
