#include "core/ZRK_DownloaderService.h"

namespace {

ZRK_DownloaderService* sharedService = nullptr;

}  // namespace

ZRK_DownloaderService* ZRK_DownloaderService::shared() { return sharedService; }

void ZRK_DownloaderService::setShared(ZRK_DownloaderService* service) { sharedService = service; }
