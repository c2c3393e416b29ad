#pragma once

#include "core/ZRK_DownloaderService.h"

#include "engine/base/Ref.h"

#include <string>
#include <vector>

class NewAyat;

// The process-wide manager of the recitation and translation files kept on the device, under the
// host's external root:
//   Sarvoni/reciter/<reciter folder>/<surah:3><ayah:3>.mp3   (001001.mp3 is also the basmala)
//   Sarvoni/trans/<translation id>/<surah:3>.dat
// Presence is decided by what is on the device; there is no index file. Main thread only.
class ZRK_Downloader : public engine::Ref, public ZRK_DownloaderService {
public:
    // Made on first use, registered as the shared download service, never destroyed.
    static ZRK_Downloader* getInstance();

    // Full path of one ayah's recitation file; empty for a reciter index outside the list or
    // without a usable external root.
    std::string getReciterFileName(int reciterIndex, int surah, int ayah) const;
    bool checkBismillahAlreadyDownloaded(int reciterIndex) const;

    bool checkTranslationFileAvailable(int translationId) override;
    bool checkReciterFileAvailable(int reciterIndex, const std::vector<NewAyat*>& ayat) override;
    void cancelDownload() override;

    bool isDownloadingThisTranslation(int id) const { return state == kTranslation && translationId == id; }
    bool isDownloadingThisReciter(int index) const { return state == kRecitationRange && reciterIndex == index; }

    int translationId = 0;
    int reciterIndex = 0;

private:
    ZRK_Downloader() = default;
};
