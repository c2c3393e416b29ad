#include "settings/ZRK_Downloader.h"

#include "core/Functions.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <algorithm>

namespace {

constexpr int kSurahCount = ZRK_Downloader::kSurahCount;

// "Sarvoni/" under an absolute external root, or empty (with the refusal logged).
std::string storeRoot() {
    std::string root = Functions::getSarvoniPathExternal();
    if (root.empty()) {
        engine::log("ZRK_Downloader: not available (no absolute external folder)");
    }
    return root;
}

// A reciter folder name from a caller: one plain path segment, so a removal stays inside its folder.
bool isPlainFolderName(const char* folder) {
    if (folder == nullptr) {
        return false;
    }
    const std::string name(folder);
    // "." would name the folder of all reciters.
    if (name.empty() || name == "." || name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        engine::log("ZRK_Downloader: not available (refused folder name)");
        return false;
    }
    return true;
}

// The folder of a reciter named by its folder, or empty when refused.
std::string namedReciterFolder(const char* folder) {
    if (!isPlainFolderName(folder)) {
        return {};
    }
    const std::string root = storeRoot();
    return root.empty() ? root : root + "reciter/" + folder;
}

// 1..114 for a surah file name "SSS.dat", else 0.
int surahOfFileName(const std::string& name) {
    if (name.size() != 7 || name.compare(3, 4, ".dat") != 0) {
        return 0;
    }
    int surah = 0;
    for (size_t i = 0; i < 3; ++i) {
        if (name[i] < '0' || name[i] > '9') {
            return 0;
        }
        surah = surah * 10 + (name[i] - '0');
    }
    return surah <= kSurahCount ? surah : 0;
}

int ayahCount(int surah) { return surah >= 1 && surah <= kSurahCount ? QuranTables::shared().ayahCount(surah) : 0; }

// The reciter's folder under the external root, or empty when there is none to look in.
std::string reciterFolder(int reciterIndex) {
    const auto& reciters = QuranTables::shared().reciterList;
    if (reciterIndex < 0 || static_cast<size_t>(reciterIndex) >= reciters.size()) {
        return {};
    }
    return namedReciterFolder(reciters.at(static_cast<size_t>(reciterIndex))->folder.c_str());
}

}  // namespace

ZRK_Downloader* ZRK_Downloader::getInstance() {
    static ZRK_Downloader* instance = [] {
        auto* made = new ZRK_Downloader();
        ZRK_DownloaderService::setShared(made);
        return made;
    }();
    return instance;
}

namespace {

std::string recitationFile(const std::string& folder, int surah, int ayah) {
    return folder + "/" + Functions::zeroPad(surah, 3) + Functions::zeroPad(ayah, 3) + ".mp3";
}

}  // namespace

std::string ZRK_Downloader::getReciterFileName(int reciter, int surah, int ayah) const {
    const std::string folder = reciterFolder(reciter);
    return folder.empty() ? folder : recitationFile(folder, surah, ayah);
}

bool ZRK_Downloader::checkBismillahAlreadyDownloaded(int reciter) const {
    const std::string file = getReciterFileName(reciter, 1, 1);
    return !file.empty() && engine::FileUtils::getInstance().isFileExist(file);
}

bool ZRK_Downloader::checkReciterFileAvailable(int reciter, const std::vector<NewAyat*>& ayat) {
    // The folder once: the reading screen checks every reciter against every shown ayah.
    const std::string folder = reciterFolder(reciter);
    if (folder.empty()) {
        return false;
    }
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const NewAyat* ayah : ayat) {
        if (ayah != nullptr && !files.isFileExist(recitationFile(folder, ayah->surah, ayah->ayah))) {
            return false;
        }
    }
    return files.isFileExist(recitationFile(folder, 1, 1));
}

bool ZRK_Downloader::checkTranslationFileAvailable(int id) {
    // Listed as coming with the app is not enough: the files must be among the resources.
    if (QuranGenerator::getInstance()->isTranslationShipped(id)) {
        return true;
    }
    if (QuranTables::shared().getTranslation(id) == nullptr) {
        return false;
    }
    if (storeRoot().empty()) {
        return false;
    }
    const std::string folder = QuranGenerator::downloadedTranslationFolder(id);
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(folder)) {
        files.createDirectory(folder);  // where the download will put its files
        return false;
    }
    // One listing rather than 114 file tests: the reading screen checks every translation of its
    // chooser at once. Most translations are not downloaded at all, which one test tells.
    if (!files.isFileExist(folder + "/" + linefiles::surahFileNumber(1) + ".dat")) {
        return false;
    }
    std::vector<bool> present(kSurahCount + 1, false);
    int found = 0;
    for (const std::string& name : files.regularFileNames(folder)) {
        const int surah = surahOfFileName(name);
        if (surah > 0 && !present[static_cast<size_t>(surah)]) {
            present[static_cast<size_t>(surah)] = true;
            ++found;
        }
    }
    return found == kSurahCount;
}

bool ZRK_Downloader::checkReciterFileAvailable(engine::Node*, int reciter, const std::vector<NewAyat*>& ayat) {
    return checkReciterFileAvailable(reciter, ayat);
}

bool ZRK_Downloader::checkReciterFileAvailable(int reciter, int surah) {
    if (surah == -1) {
        return checkReciterFileAvailable(reciter, 1, 1, kSurahCount, ayahCount(kSurahCount));
    }
    // A surah that does not exist has no files to be present.
    return surah >= 1 && surah <= kSurahCount && checkReciterFileAvailable(reciter, surah, 1, surah, ayahCount(surah));
}

bool ZRK_Downloader::checkReciterFileAvailable(int reciter, int fromSurah, int fromAyah, int toSurah, int toAyah) {
    const std::string folder = reciterFolder(reciter);
    if (folder.empty()) {
        return false;
    }
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    for (int surah = std::max(fromSurah, 1); surah <= std::min(toSurah, kSurahCount); ++surah) {
        const int first = surah == fromSurah ? fromAyah : 1;
        const int last = surah == toSurah ? toAyah : ayahCount(surah);
        for (int ayah = first; ayah <= last; ++ayah) {
            if (!files.isFileExist(recitationFile(folder, surah, ayah))) {
                return false;
            }
        }
    }
    return true;
}

int ZRK_Downloader::reciterTotalAyyahDownloaded(const char* folder) const {
    const std::string path = namedReciterFolder(folder);
    return path.empty() ? 0 : Functions::getFileCountInFolder(path);
}

int ZRK_Downloader::translationTotalSurahDownloaded(int id) const {
    if (QuranGenerator::getInstance()->isTranslationShipped(id)) {
        return kSurahCount;
    }
    if (QuranTables::shared().getTranslation(id) == nullptr) {
        return 0;
    }
    const std::string root = storeRoot();
    if (root.empty()) {
        return 0;
    }
    const std::string folder = QuranGenerator::downloadedTranslationFolder(id);
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(folder)) {
        files.createDirectory(root + "trans");
    }
    return Functions::getFileCountInFolder(folder);
}

void ZRK_Downloader::removeReciter(const char* folder) const {
    const std::string path = namedReciterFolder(folder);
    if (!path.empty()) {
        engine::FileUtils::getInstance().removeDirectory(path);
    }
}

void ZRK_Downloader::removeTranslation(int id) const {
    // Shipped translations have no folder of their own; an unknown id names nothing to delete.
    if (QuranGenerator::getInstance()->isTranslationShipped(id) ||
        QuranTables::shared().getTranslation(id) == nullptr || storeRoot().empty()) {
        return;
    }
    engine::FileUtils::getInstance().removeDirectory(QuranGenerator::downloadedTranslationFolder(id));
}

void ZRK_Downloader::cancelDownload() {
    state = kIdle;
    ++generation_;
    flushStatusIfDue(true);
    if (delegate != nullptr) {
        delegate->downloadCanceled();
    }
}
