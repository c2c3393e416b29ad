#pragma once

#include "core/AyahPosition.h"
#include "core/BookmarkEntity.h"
#include "qurandata/LineFiles.h"
#include "qurandata/OwnedRef.h"
#include "qurandata/TextModel.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <span>
#include <string>
#include <vector>

class TaskEntity;

// Reads the glyph streams and line files that come with the app into the text model. A
// process-wide singleton on the main thread; the caller of each generator owns the list it gets.
class QuranGenerator {
public:
    // Reads a file whole by asset name (or by full path); empty when it is missing or unreadable.
    using AssetReader = std::function<std::vector<uint8_t>(const std::string& assetPath)>;
    // Whether a folder of the app's assets exists (asset name, no trailing "/").
    using AssetFolderCheck = std::function<bool(const std::string& assetFolder)>;
    // The current glyph folder.
    using GlyphFolderSource = std::function<std::string()>;

    static QuranGenerator* getInstance();

    // By default files come through the engine's file utilities and the glyph folder follows the
    // "mushaf_type" and "isNewGlyph" settings; tests may put their own in (null restores these).
    void setAssetReader(AssetReader reader);
    void setAssetFolderCheck(AssetFolderCheck check);
    void setGlyphFolderSource(GlyphFolderSource source);

    // A doa or other short text under the glyph folder: the first record has ayah 0 and opens
    // the block, the following ones are numbered 1, 2, 3...
    AyatList generateDoa(const std::string& name) const;
    // The same numbering for a stream at `path` as given (the dzikir texts).
    AyatList generateQuran(const std::string& path) const;

    // The three ways of reading: each empties the bookmark cache, runs its reader and marks the
    // prostration verses. Out-of-range arguments give an empty list.
    AyatList generateSurah(int32_t surah);
    // `pageIndex` is the page number minus 1.
    AyatList generateSurahByPage(int32_t pageIndex);
    // From (fromSurah, fromAyah) to (toSurah, toAyah), both included; toAyah -1 reads to the surah's end.
    AyatList generateSurahByTaskEntity(const TaskEntity* task);

    // The readers alone: no cache emptying, `sajdah` stays false.
    AyatList generateSurahBrutal(int32_t surah);
    AyatList generateSurahByPageBrutal(int32_t pageIndex);
    AyatList generateSurahByTaskEntityBrutal(const TaskEntity* task);

    // 0-based index of the page holding the ayah; the last index for anything past the last page start.
    int32_t getSurahPageIndex(int32_t surah, int32_t ayah) const;
    // Asks the bookmark store once per generation, even when it holds nothing.
    bool isInBookmark(AyahPosition position);

    // Gives the ayat the lines of the current translation again; nothing else changes. A surah
    // whose file has no lines keeps its old texts; the surahs after it are still reloaded.
    void generateTranslation(const AyatList& ayat);

    // The plain-text line of the ayah (for copying); empty when there is none.
    std::string getRealQuranText(int32_t surah, int32_t ayah) const;
    std::string getRealQuranTextBrutal(int32_t surah, int32_t ayah) const;

    // The translation line of an ayah drawn evenly from surahs 78..114, then its reference
    // " (surah.name:ayah)"; records the draw in randomAyahSurah and randomAyahAyah.
    std::string getRandomAyyah(std::mt19937& random);
    // The same with the generator's own engine, seeded once.
    std::string getRandomAyyah();

    // The translation file of the surah under the current setting. A downloaded translation whose
    // file is missing or fails its checks (size, UTF-8, one line per ayah) gives the edition's
    // default file and the setting stays; an id the catalogue lacks is replaced by that default,
    // which is stored and saved.
    std::string getTranslationFile(int32_t surah, bool logPaths = false);

    // Runs once a run for each translation whose downloaded files turned out missing or damaged
    // (with a log line), so that a screen can tell the reader to download it again. Setting a
    // listener starts the count afresh.
    using MissingTranslationListener = std::function<void(int32_t translationId)>;
    void setMissingTranslationListener(MissingTranslationListener listener);

    // A translation the catalogue marks as coming with the app whose folder really is among the
    // resources; one that is marked but missing is treated as a download.
    bool isTranslationShipped(int32_t translationId) const;
    // The folder of a downloaded translation under the external root ("Sarvoni/trans/<id>"), or
    // empty when the host gives no usable root.
    static std::string downloadedTranslationFolder(int32_t translationId);

    static std::string getChapsFolder(int32_t mushafType, bool isNewGlyph);
    // Whether a stretching line (kashida) may follow a letter with this glyph code.
    static bool isLetterCanAddLine(int32_t code);

private:
    QuranGenerator();
    AyatList generateNumbered(const std::string& path) const;

    std::vector<std::string> readLines(const std::string& path) const;
    linefiles::SurahLines readSurahLines(int32_t surah);
    struct TranslationSource {
        std::string path;
        linefiles::LineIndex lines;
    };
    // The file and lines of the surah in the current translation, or in its fall-back.
    TranslationSource translationOf(int32_t surah, bool logPaths);
    void tellMissingTranslation(int32_t translationId, int32_t surah, const std::string& problem, int32_t shownId);
    // A file through the asset reader; the default reader's memo shares its bytes instead of copying.
    using SharedBytes = std::shared_ptr<const std::vector<uint8_t>>;
    SharedBytes readShared(const std::string& assetPath) const;
    SharedBytes readSurahStream(int32_t surah) const;
    // The stream from the ayah after `skipped` ayat on. The ayah starts of the last stream asked
    // for are kept: pages of one surah read the memo's same bytes one after another.
    std::span<const uint8_t> afterAyahs(const SharedBytes& stream, int32_t skipped);
    // A record with its position, bookmark flag and juz values.
    NewAyat* newRecord(int32_t surah, int32_t ayah);
    void emptyBookmarkCache();
    static void markSajdah(const AyatList& ayat);

    AssetReader readAsset_;
    bool defaultReader_ = true;
    SharedBytes indexedStream_;
    std::vector<size_t> ayahStarts_;
    AssetFolderCheck hasAssetFolder_;
    GlyphFolderSource glyphFolder_;
    std::vector<OwnedRef<BookmarkEntity>> bookmarkCache_;
    bool bookmarksLoaded_ = false;
    std::mt19937 random_;
    MissingTranslationListener missingTranslationListener_;
    std::set<int32_t> toldMissing_;
};
