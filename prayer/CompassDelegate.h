#pragma once

#include "engine/input/Event.h"

// Receives heading changes while the compass runs. The qibla screen turns its needle here; other
// screens that derive from it keep the empty default.
class CompassDelegate {
public:
    virtual ~CompassDelegate() = default;
    virtual void didHeadingChange(engine::Acceleration* acceleration) { (void)acceleration; }
};
