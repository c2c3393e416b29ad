#pragma once

#include "engine/actions/Action.h"
#include "engine/layout/LayoutDocument.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

// The timeline of one layout file, run as an action on the file's root node. It moves the nodes its
// tracks name (paths from the root) between key frames, by elapsed time and the file's frame rate,
// so the result does not depend on how often frames are drawn.
//
// play() runs a named animation from its start frame to its end frame. A non-looping animation stops
// on its end frame (isPlaying() turns false) and then calls the last-frame callback once. A looping
// one calls it each time it reaches its end frame and, unless the callback paused it or started
// something else, goes on from its start frame.
//
// While an animation plays, only the tracks whose keys reach into its frame range move their nodes,
// so nodes the animation does not animate stay where code put them. gotoFrameAndPause shows the
// whole timeline at one frame.
class ActionTimeline : public Action {
public:
    static ActionTimeline* create(std::shared_ptr<const TimelineDesc> desc);

    // False (logged) when the timeline has no animation of that name.
    bool play(const std::string& animationName, bool loop);
    void pause();
    // Goes on with the animation that was paused.
    void resume();
    void gotoFrameAndPause(int frame);
    // Plays from `frame` to the timeline's last frame.
    void gotoFrameAndPlay(int frame, bool loop = false);
    bool isPlaying() const { return playing_; }

    void setLastFrameCallFunc(std::function<void()> callback) { lastFrameCallback_ = std::move(callback); }
    void clearLastFrameCallFunc() { lastFrameCallback_ = nullptr; }

    bool isAnimationInfoExists(const std::string& name) const { return findAnimation(name) != nullptr; }
    const TimelineAnimation* findAnimation(const std::string& name) const;
    // The name of the animation playing or paused last; empty after gotoFrame.
    const std::string& getCurrentAnimationName() const { return animationName_; }
    int getCurrentFrame() const;
    int getStartFrame() const { return startFrame_; }
    int getEndFrame() const { return endFrame_; }
    float getFrameRate() const { return desc_->frameRate; }
    int getDuration() const { return desc_->lastFrame(); }
    const TimelineDesc& getDesc() const { return *desc_; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    // Runs until it is stopped: a timeline that ended can be played again.
    bool isDone() const override { return false; }

private:
    explicit ActionTimeline(std::shared_ptr<const TimelineDesc> desc) : desc_(std::move(desc)) {}
    void startRange(int start, int end, bool loop, const std::string& name);
    // Sets the nodes for the frame; with `onlyRange` just the tracks that reach into the range.
    void apply(double frame, bool onlyRange);
    void applyTrack(const TimelineTrack& track, double frame, Node* node) const;
    void callLastFrame();

    std::shared_ptr<const TimelineDesc> desc_;
    std::function<void()> lastFrameCallback_;
    std::string animationName_;
    int startFrame_ = 0;
    int endFrame_ = 0;
    double frame_ = 0;
    bool playing_ = false;
    bool loop_ = false;
    // Bumped by every play, pause and goto, so a step can tell that a callback changed course.
    unsigned generation_ = 0;
};

}  // namespace engine
