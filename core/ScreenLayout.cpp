#include "core/ScreenLayout.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"

#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Layer.h"

namespace screen_layout {

engine::Node* loadScreenLayout(engine::Layer* layer, const std::string& layout, engine::ActionTimeline*& timeline,
                               std::function<void()> onLastFrame) {
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    engine::Node* root = loader.createNode(layout);
    engine::ActionTimeline* loaded = loader.createTimeline(layout);
    if (root == nullptr || loaded == nullptr) {
        return nullptr;
    }
    layer->addChild(root);
    timeline = loaded;
    timeline->retain();
    root->runAction(timeline);
    timeline->setLastFrameCallFunc([loaded, onLastFrame = std::move(onLastFrame)] {
        loaded->pause();
        onLastFrame();
    });
    return root;
}

void leaveScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (state->openedFromOutside) {
        state->openedFromOutside = false;
        GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu);
        return;
    }
    engine::Director::getInstance()->popScene();
}

void fitTallScreen(engine::Node* root, engine::Node* list, float listHeight, float bottomInset) {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen || root == nullptr) {
        return;
    }
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(0, state->adjustedSize.height);
    Functions::showBanner(false);
    if (list != nullptr) {
        const float extra = state->adjustedSize.height - state->designSize.height - bottomInset;
        list->setContentSize(engine::Size(list->getContentSize().width, listHeight + extra));
        list->setPositionY(-extra);
    }
}

void coverTallScreen(engine::Node* cover) {
    GlobalVariables* state = GlobalVariables::getInstance();
    const float extra = state->adjustedSize.height - state->designSize.height;
    if (!state->isTallScreen || cover == nullptr || extra <= 0) {
        return;
    }
    const engine::Size size = cover->getContentSize();
    cover->setContentSize(engine::Size(size.width, size.height + extra));
    cover->setPositionY(cover->getPositionY() - extra);
    for (engine::Node* child : cover->getChildren()) {
        child->setPositionY(child->getPositionY() + extra / 2);
    }
}

}  // namespace screen_layout
