/*
 * Starts a one-shot layout animation on a node and hands its ending to a callback.
 */
#include "ui/widgets/TimelineOnce.h"

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Node.h"

void playTimelineOnce(engine::Node* root, const std::string& layout, const std::string& animation,
                      std::function<void()> done) {
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(layout);
    if (timeline == nullptr) {
        done();
        return;
    }
    // Stopping has to come first, since doing it after runAction would drop the new timeline too.
    root->stopAllActions();
    root->runAction(timeline);
    timeline->setLastFrameCallFunc(std::move(done));
    timeline->play(animation, false);
}
