#include "standin/StandInRoutes.h"
#include "support/StandInAds.h"

namespace standin {

// The routes stay on the server; the recorder of session ids is only the tests' concern.
void addAdRoutes(Site& site) { testsupport::StandInAds ads(site.server()); }

}  // namespace standin
