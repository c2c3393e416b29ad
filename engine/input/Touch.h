#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger on the screen, in design points with the y axis up. Kept header-only so nodes can
// convert touches without a link to the input module.
class Touch : public Ref {
public:
    enum class DispatchMode { ALL_AT_ONCE, ONE_BY_ONE };

    Touch() = default;
    int getId() const { return id_; }
    Vec2 getLocation() const { return location_; }
    Vec2 getPreviousLocation() const { return previousLocation_; }
    Vec2 getStartLocation() const { return startLocation_; }
    Vec2 getDelta() const { return location_ - previousLocation_; }

    // The first call places the touch (start, previous and current all there); later calls move it.
    void setTouchInfo(int id, const Vec2& location) {
        id_ = id;
        if (!placed_) {
            placed_ = true;
            startLocation_ = location;
            previousLocation_ = location;
        } else {
            previousLocation_ = location_;
        }
        location_ = location;
    }

private:
    int id_ = 0;
    bool placed_ = false;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace engine
