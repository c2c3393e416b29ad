/*
 * Loads a dialog's layout with its timeline and later gives the timeline back. The caller's
 * pointers are written once both have loaded, so a failed load leaves them unchanged.
 */
#include "ui/dialogs/DialogLayout.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"

bool loadDialogLayout(engine::Node* dialog, const std::string& layout, engine::Node*& root,
                      engine::ActionTimeline*& timeline, int zOrder) {
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    engine::Node* node = loader.createNode(layout);
    engine::ActionTimeline* loaded = loader.createTimeline(layout);
    if (node == nullptr || loaded == nullptr) return false;
    root = node;
    timeline = loaded;
    dialog->addChild(root, zOrder);
    // The dialog holds its own reference, so the timeline survives when the root's actions are
    // stopped.
    timeline->retain();
    root->runAction(timeline);
    return true;
}

void releaseDialogTimeline(engine::ActionTimeline*& timeline) {
    if (timeline == nullptr) return;
    timeline->clearLastFrameCallFunc();
    timeline->release();
    timeline = nullptr;
}
