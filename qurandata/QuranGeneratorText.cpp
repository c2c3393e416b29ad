/*
 * Finds the text lines that go with the ayat: transliteration, word by word, plain text and
 * translation. The translation paths all pass through translationOf, which tries the shipped
 * folder, then the catalogue, then the downloaded file, and otherwise uses the fall-back from the
 * assets. That lookup can have side effects: it may replace and save the translation setting,
 * create a download folder, or notify the missing-translation listener. Surah loading, reloading
 * of a finished list and the random ayah therefore share the same choice of file.
 */
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kFirstRandomSurah = 78;
constexpr const char* kOpeningFormulaIna = "Dengan menyebut nama Allah Yang Maha Pemurah lagi Maha Penyayang.";
constexpr const char* kOpeningFormulaEn = "In the name of Allah, the Entirely Merciful, the Especially Merciful.";

}  // namespace

bool QuranGenerator::isTranslationShipped(int32_t translationId) const {
    // Both conditions are needed: the catalogue mark alone does not prove that the folder is
    // present. The catalogue is asked first, which spares the folder check for unmarked ids.
    return QuranTables::isTranslationInAsset(translationId) &&
           hasAssetFolder_("translations/" + std::to_string(translationId));
}

std::string QuranGenerator::downloadedTranslationFolder(int32_t translationId) {
    const std::string folder = Functions::getSarvoniPathExternal();
    // An empty root is passed on as empty rather than becoming a relative "trans/<id>" path;
    // translationOf relies on this to detect that downloads have no place.
    return folder.empty() ? folder : folder + "trans/" + std::to_string(translationId);
}

std::vector<std::string> QuranGenerator::readLines(const std::string& path) const {
    return linefiles::splitLines(*readShared(path));
}

linefiles::SurahLines QuranGenerator::readSurahLines(int32_t surah) {
    const GlobalVariables* state = GlobalVariables::getInstance();
    linefiles::SurahLines lines;
    lines.transliteration =
        linefiles::LineIndex(readShared(linefiles::transliterationPath(surah, state->isTransliterationIna)));
    lines.wordView = state->isWordView;
    // The word file is read only while word view is on; otherwise wordByWord keeps its default,
    // empty index.
    if (lines.wordView) {
        lines.wordByWord = linefiles::LineIndex(readShared(linefiles::wordByWordPath(surah)));
    }
    lines.translation = translationOf(surah, true).lines;
    return lines;
}

std::string QuranGenerator::getTranslationFile(int32_t surah, bool logPaths) {
    return translationOf(surah, logPaths).path;
}

void QuranGenerator::setMissingTranslationListener(MissingTranslationListener listener) {
    missingTranslationListener_ = std::move(listener);
    toldMissing_.clear();  // a new listener has been told nothing yet
}

void QuranGenerator::tellMissingTranslation(int32_t translationId, int32_t surah, const std::string& problem,
                                            int32_t shownId) {
    engine::log("TRANSLATION %d surah %d not usable (%s)", translationId, surah, problem.c_str());
    // The log line above is written for each failing surah, but insert succeeds just once per id,
    // so the listener hears of a translation a single time however many of its surahs fail. The id
    // is recorded even while no listener is set.
    if (!toldMissing_.insert(translationId).second) {
        return;
    }
    // Once a run for each translation: the reader learns its download needs repeating.
    engine::log("TRANSLATION %d is not fully downloaded; translation %d is shown in its place", translationId, shownId);
    if (missingTranslationListener_) {
        missingTranslationListener_(translationId);
    }
}

QuranGenerator::TranslationSource QuranGenerator::translationOf(int32_t surah, bool logPaths) {
    GlobalVariables* state = GlobalVariables::getInstance();
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const int32_t id = state->translation;
    const auto fromAssets = [&](int32_t assetId) {
        const std::string name = linefiles::assetTranslationPath(assetId, surah);
        return TranslationSource{name, linefiles::LineIndex(readShared(name))};
    };
    // Shipped translations are settled first, so they never reach the download checks or the
    // fall-back below.
    if (isTranslationShipped(id)) {
        const std::string name = linefiles::assetTranslationPath(id, surah);
        if (logPaths) {
            const std::string full = files.fullPathForFilename(name);
            engine::log("TRANSLASTION File exists %s : %s", "TRUE", (full.empty() ? name : full).c_str());
        }
        return fromAssets(id);
    }
    // Edition 0 falls back to translation 27 and edition 1 to 103.
    const int32_t fallbackId = state->editionType == 0 ? 27 : state->editionType == 1 ? 103 : id;
    // An id the catalogue does not know (a stale or outside value) is no translation: the edition's
    // default replaces it and is saved.
    const TranslationEntity* entry = QuranTables::shared().getTranslation(id);
    if (entry == nullptr) {
        state->translation = fallbackId;
        state->saveSetting(true);
        return fromAssets(fallbackId);
    }
    // A known translation whose file is missing or damaged counts as not downloaded: the fall-back
    // is shown, the stored choice stays, so the translation comes back with its files.
    std::string problem = "no folder for downloads";
    const std::string folder = downloadedTranslationFolder(entry->id);
    if (!folder.empty()) {
        if (logPaths) {
            engine::log("TRANSLASTION FOLDER : %s", folder.c_str());
        }
        // The file test avoids trying to create a folder where a plain file already has that name.
        // The result of the creation is not needed: if it fails, the surah file is not found and
        // the fall-back is used.
        if (!files.isDirectoryExist(folder) && !files.isFileExist(folder)) {
            files.createDirectory(folder);  // under the external root, where the downloads go
        }
        const std::string file = folder + "/" + linefiles::surahFileNumber(surah) + ".dat";
        const bool exists = files.isFileExist(file);
        if (logPaths) {
            engine::log("TRANSLASTION File exists %s : %s", exists ? "TRUE" : "FALSE", file.c_str());
        }
        problem = "missing";
        if (exists) {
            SharedBytes bytes = readShared(file);
            // An existing file is not enough, since an interrupted download can leave a partial
            // one. The check gets the surah's ayah count, and an empty answer means that the file
            // may be used; otherwise the text goes into the log.
            problem = linefiles::downloadedLineFileProblem(*bytes, QuranTables::shared().ayahCount(surah));
            if (problem.empty()) {
                return {file, linefiles::LineIndex(std::move(bytes))};
            }
        }
    }
    tellMissingTranslation(id, surah, problem, fallbackId);
    return fromAssets(fallbackId);
}

void QuranGenerator::generateTranslation(const AyatList& ayat) {
    // A list that ends in an earlier surah than it begins with is not in reading order and is left
    // untouched.
    if (ayat.empty() || ayat.back()->surah < ayat.front()->surah) {
        return;
    }
    const int32_t lastSurah = ayat.back()->surah;
    int32_t previousSurah = 0;
    size_t position = 0;
    while (position < ayat.size()) {
        const int32_t surah = ayat[position]->surah;
        // Takes the ayat in runs of one surah, so the translation is looked up once per run.
        // Surahs 2, 2, 3, 3, 3 give the runs [0, 2) and [2, 5).
        size_t runEnd = position;
        while (runEnd < ayat.size() && ayat[runEnd]->surah == surah) {
            ++runEnd;
        }
        // Surahs must rise from run to run. In 2, 3, 2, 4 the third run stops the walk, and the
        // first two keep their new texts.
        if (surah <= previousSurah || surah > lastSurah) {
            break;  // out of reading order: the rest keeps its texts
        }
        if (surah >= 1 && surah <= static_cast<int32_t>(QuranTables::shared().surahMap.size())) {
            const linefiles::LineIndex lines = translationOf(surah, false).lines;
            // A file without lines leaves this surah as it was; the walk still moves past it.
            if (lines.size() != 0) {
                for (size_t i = position; i < runEnd; ++i) {
                    const auto line = lines.lineOfAyah(ayat[i]->ayah);
                    // An ayah without a line gets "." in place of its former text, so an old
                    // translation does not remain among the new ones.
                    ayat[i]->translation = line ? std::string(*line) : std::string(".");
                }
            }
        }
        previousSurah = surah;
        position = runEnd;
    }
}

std::string QuranGenerator::getRealQuranText(int32_t surah, int32_t ayah) const {
    return getRealQuranTextBrutal(surah, ayah);
}

std::string QuranGenerator::getRealQuranTextBrutal(int32_t surah, int32_t ayah) const {
    if (surah < 1 || surah > static_cast<int32_t>(QuranTables::shared().surahMap.size())) {
        return {};
    }
    const std::vector<std::string> lines = readLines(linefiles::plainTextPath(surah));
    // The file is read and split anew for each call, which suits copying single ayat better than
    // walking a whole surah.
    const std::string* line = linefiles::lineOfAyah(lines, ayah);
    return line != nullptr ? *line : std::string();
}

std::string QuranGenerator::getRandomAyyah() { return getRandomAyyah(random_); }

std::string QuranGenerator::getRandomAyyah(std::mt19937& random) {
    const QuranTables& tables = QuranTables::shared();
    const auto lastSurah = static_cast<int32_t>(tables.surahMap.size());
    // The surah is drawn first and the ayah afterwards, so an ayah of a short surah comes up more
    // often than one of a long surah. The table must reach at least surah 78, because the
    // distribution requires its lower bound not to exceed its upper.
    const int32_t surah = std::uniform_int_distribution<int32_t>(kFirstRandomSurah, lastSurah)(random);
    const linefiles::LineIndex lines = translationOf(surah, false).lines;
    // Lines past the surah's last ayah would give a reference to an ayah that does not exist.
    const auto drawable =
        static_cast<int32_t>(std::min<size_t>(lines.size(), static_cast<size_t>(tables.ayahCount(surah))));
    GlobalVariables* state = GlobalVariables::getInstance();
    // Nothing to draw also has to be handled here because the range 0 to drawable - 1 below would
    // be invalid for 0.
    if (drawable == 0) {
        // The opening formula belongs to 1:1; the random-reading button opens the reader there.
        state->randomAyahSurah = 1;
        state->randomAyahAyah = 1;
        return state->editionType != 0 ? kOpeningFormulaIna : kOpeningFormulaEn;
    }
    const int32_t index = std::uniform_int_distribution<int32_t>(0, drawable - 1)(random);
    // The index runs from 0 while ayat count from 1, so with 40 drawable lines the draw of 39
    // reads ayah 40. The optional can be dereferenced because drawable does not exceed the number
    // of lines.
    std::string line(*lines.lineOfAyah(index + 1));
    // Line-end characters still in the text would push the reference appended below onto another
    // line.
    std::erase_if(line, [](char c) { return c == '\n' || c == '\r'; });
    const int32_t ayah = index + 1;
    // Stored together with the returned text, so that whoever opens the reader from it lands on
    // the ayah shown.
    state->randomAyahSurah = surah;
    state->randomAyahAyah = ayah;
    return line + " (" + std::to_string(surah) + "." + tables.surahMap.at(surah)->name + ":" + std::to_string(ayah) +
           ")";
}
