#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The size new scenes and layers take: the director keeps it equal to its window size, so the
// scene module needs no director.
Size defaultLayerSize();
void setDefaultLayerSize(const Size& size);

}  // namespace engine
