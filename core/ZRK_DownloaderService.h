#pragma once

#include "core/ZRK_DownloaderDelegate.h"

#include <string>
#include <vector>

class NewAyat;

// What screens below the settings subsystem use of the download manager: the presence checks of
// downloaded files, the state and cancelling. The manager registers itself as the shared service
// when it is made; without one nothing counts as downloaded. Main thread only.
class ZRK_DownloaderService {
public:
    enum State { kIdle = 0, kRecitationRange = 1, kTranslation = 2, kRecitationFileList = 3 };

    static ZRK_DownloaderService* shared();
    static void setShared(ZRK_DownloaderService* service);

    virtual ~ZRK_DownloaderService() = default;

    // The translation comes with the app, or every surah file of it has been downloaded.
    virtual bool checkTranslationFileAvailable(int translationId) = 0;
    // Every listed ayah of that reciter is on the device, and so is the reciter's basmala.
    virtual bool checkReciterFileAvailable(int reciterIndex, const std::vector<NewAyat*>& ayat) = 0;
    // Full path of one ayah's recitation file; empty for an unknown reciter or no usable folder.
    virtual std::string getReciterFileName(int reciterIndex, int surah, int ayah) const = 0;
    // Back to idle; the delegate, when set, hears downloadCanceled(). A request in flight goes on.
    virtual void cancelDownload() = 0;

    // Read and written by the screens: they register themselves and set the state back to idle.
    ZRK_DownloaderDelegate* delegate = nullptr;
    int state = kIdle;
};
