#pragma once

#include "engine/scene/Node.h"

namespace engine {

// The root of a tree that the director runs. It fills the design area: content size of the window,
// placed by its lower-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};

}  // namespace engine
