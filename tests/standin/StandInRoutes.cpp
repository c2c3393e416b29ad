#include "standin/StandInRoutes.h"

namespace standin {

void addAllRoutes(Site& site) { addContentRoutes(site); }

}  // namespace standin
