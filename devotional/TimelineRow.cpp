#include "devotional/TimelineRow.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"

TimelineRow::~TimelineRow() {
    if (timeline != nullptr) {
        timeline->release();
    }
}

bool TimelineRow::loadRowLayout(const std::string& layout) {
    if (!init()) {
        return false;
    }
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    rootNode = loader.createNode(layout);
    engine::ActionTimeline* loaded = loader.createTimeline(layout);
    if (rootNode == nullptr || loaded == nullptr) {
        return false;
    }
    rootNode->setAnchorPoint(engine::Vec2(0.5f, 1));
    rootNode->setPosition(307, 0);
    rootNode->setTag(0);
    addChild(rootNode);
    timeline = loaded;
    timeline->retain();
    rootNode->runAction(timeline);
    return true;
}
