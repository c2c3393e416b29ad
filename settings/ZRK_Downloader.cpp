#include "settings/ZRK_Downloader.h"

#include "core/Functions.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"

#include "engine/platform/FileUtils.h"

namespace {

constexpr int kSurahCount = 114;

// The reciter's folder under the external root, or empty when there is none to look in.
std::string reciterFolder(int reciterIndex) {
    const auto& reciters = QuranTables::shared().reciterList;
    if (reciterIndex < 0 || static_cast<size_t>(reciterIndex) >= reciters.size()) {
        return {};
    }
    const std::string folder = Functions::getSarvoniPathExternal();
    if (folder.empty()) {
        return {};
    }
    return folder + "reciter/" + reciters.at(static_cast<size_t>(reciterIndex))->folder;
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

std::string ZRK_Downloader::getReciterFileName(int reciter, int surah, int ayah) const {
    const std::string folder = reciterFolder(reciter);
    if (folder.empty()) {
        return {};
    }
    return folder + "/" + Functions::zeroPad(surah, 3) + Functions::zeroPad(ayah, 3) + ".mp3";
}

bool ZRK_Downloader::checkBismillahAlreadyDownloaded(int reciter) const {
    const std::string file = getReciterFileName(reciter, 1, 1);
    return !file.empty() && engine::FileUtils::getInstance().isFileExist(file);
}

bool ZRK_Downloader::checkReciterFileAvailable(int reciter, const std::vector<NewAyat*>& ayat) {
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    for (const NewAyat* ayah : ayat) {
        if (ayah == nullptr) {
            continue;
        }
        const std::string file = getReciterFileName(reciter, ayah->surah, ayah->ayah);
        if (file.empty() || !files.isFileExist(file)) {
            return false;
        }
    }
    return checkBismillahAlreadyDownloaded(reciter);
}

bool ZRK_Downloader::checkTranslationFileAvailable(int id) {
    // Listed as coming with the app is not enough: the files must be among the resources.
    if (QuranGenerator::getInstance()->isTranslationShipped(id)) {
        return true;
    }
    if (QuranTables::shared().getTranslation(id) == nullptr) {
        return false;
    }
    const std::string folder = QuranGenerator::downloadedTranslationFolder(id);
    if (folder.empty()) {
        return false;
    }
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!files.isDirectoryExist(folder)) {
        files.createDirectory(folder);  // where the download will put its files
        return false;
    }
    for (int surah = 1; surah <= kSurahCount; ++surah) {
        if (!files.isFileExist(folder + "/" + linefiles::surahFileNumber(surah) + ".dat")) {
            return false;
        }
    }
    return true;
}

void ZRK_Downloader::cancelDownload() {
    state = kIdle;
    if (delegate != nullptr) {
        delegate->downloadCanceled();
    }
}
