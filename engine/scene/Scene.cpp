#include "engine/scene/Scene.h"

#include "engine/scene/SceneDefaults.h"

namespace engine {
namespace {

Size layerSize;

}  // namespace

Size defaultLayerSize() { return layerSize; }

void setDefaultLayerSize(const Size& size) { layerSize = size; }

Scene* Scene::create() {
    auto* scene = new Scene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    return autoreleased(scene);
}

bool Scene::init() {
    if (!Node::init()) {
        return false;
    }
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(defaultLayerSize());
    return true;
}

}  // namespace engine
