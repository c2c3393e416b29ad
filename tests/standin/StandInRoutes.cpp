#include "standin/StandInRoutes.h"

namespace standin {

void addAllRoutes(Site& site) {
    addContentRoutes(site);
    addAdRoutes(site);
    addPrayerWallRoutes(site);
    addPrayerTimeRoutes(site);
    addRecitationRoutes(site);
    addShareBackgroundRoutes(site);
    addDownloadRoutes(site);
    addFeedRoutes(site);
}

}  // namespace standin
