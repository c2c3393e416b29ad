#pragma once

#include "core/ZRK_DownloaderService.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class NewAyat;

namespace engine {
class Node;
}

// The process-wide manager of the recitation and translation files kept on the device, under the
// host's external root:
//   Sarvoni/reciter/<reciter folder>/<surah:3><ayah:3>.mp3   (001001.mp3 is also the basmala)
//   Sarvoni/trans/<translation id>/<surah:3>.dat
// Presence is decided by what is on the device; there is no index file. Without an absolute root
// every operation refuses (a relative one would land in the program's working folder): checks and
// counts answer false and 0, removals delete nothing. Main thread only.
class ZRK_Downloader : public engine::Ref, public ZRK_DownloaderService {
public:
    static constexpr int kSurahCount = 114;

    // Made on first use, registered as the shared download service, never destroyed.
    static ZRK_Downloader* getInstance();

    // Full path of one ayah's recitation file; empty for a reciter index outside the list or
    // without a usable external root.
    std::string getReciterFileName(int reciterIndex, int surah, int ayah) const;
    bool checkBismillahAlreadyDownloaded(int reciterIndex) const;

    bool checkTranslationFileAvailable(int translationId) override;
    bool checkReciterFileAvailable(int reciterIndex, const std::vector<NewAyat*>& ayat) override;
    // The same; the calling screen's layer is not looked at.
    bool checkReciterFileAvailable(engine::Node* layer, int reciterIndex, const std::vector<NewAyat*>& ayat);
    // Every ayah of one surah (-1: of all 114); the basmala is not looked at.
    bool checkReciterFileAvailable(int reciterIndex, int surah);
    // Every ayah of an inclusive range; a range that ends before it starts counts as present. The
    // basmala is not looked at.
    bool checkReciterFileAvailable(int reciterIndex, int fromSurah, int fromAyah, int toSurah, int toAyah);

    // Files in a reciter's folder (the basmala included), as the host counts them.
    int reciterTotalAyyahDownloaded(const char* folder) const;
    // Files in a translation's folder; 114 for one that comes with the app.
    int translationTotalSurahDownloaded(int translationId) const;
    // Deletes the folder with everything in it; a translation that comes with the app is kept.
    void removeReciter(const char* folder) const;
    void removeTranslation(int translationId) const;

    void cancelDownload() override;

    bool isDownloadingThisTranslation(int id) const { return state == kTranslation && translationId == id; }
    bool isDownloadingThisReciter(int index) const { return state == kRecitationRange && reciterIndex == index; }

    int translationId = 0;
    int reciterIndex = 0;

private:
    ZRK_Downloader() = default;
};
