#include "standin/StandInRoutes.h"
#include "support/StandInPrayerWall.h"

#include <memory>

namespace standin {

// The web API's base is the site's address itself, so the paths need no prefix.
void addPrayerWallRoutes(Site& site) {
    site.keep(std::make_unique<testsupport::StandInPrayerWall>(site.server(), "", site.secrets()));
}

}  // namespace standin
