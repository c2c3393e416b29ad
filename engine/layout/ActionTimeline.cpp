#include "engine/layout/ActionTimeline.h"

#include "engine/layout/LayoutNames.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Frames closer than this to a key count as reaching it, so 15 steps of 1/60 s reach frame 15.
constexpr double kFrameEpsilon = 1e-4;

Node* resolve(Node* root, const std::string& path) {
    if (root == nullptr) {
        return nullptr;
    }
    return path.empty() ? root : root->getChildByPath(path);
}

uint8_t toByte(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

}  // namespace

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineDesc> desc) {
    if (!desc) {
        return nullptr;
    }
    return autoreleased(new ActionTimeline(std::move(desc)));
}

const TimelineAnimation* ActionTimeline::findAnimation(const std::string& name) const {
    for (const auto& animation : desc_->animations) {
        if (animation.name == name) {
            return &animation;
        }
    }
    return nullptr;
}

bool ActionTimeline::play(const std::string& animationName, bool loop) {
    const TimelineAnimation* animation = findAnimation(animationName);
    if (animation == nullptr) {
        reportLayoutMiss("timeline: no animation \"" + animationName + "\"");
        return false;
    }
    startRange(animation->startFrame, animation->endFrame, loop, animation->name);
    return true;
}

void ActionTimeline::gotoFrameAndPlay(int frame, bool loop) {
    startRange(std::max(0, frame), std::max(std::max(0, frame), desc_->lastFrame()), loop, "");
}

void ActionTimeline::startRange(int start, int end, bool loop, const std::string& name) {
    ++generation_;
    animationName_ = name;
    startFrame_ = start;
    endFrame_ = end;
    loop_ = loop;
    frame_ = start;
    playing_ = true;
    apply(frame_, true);
}

void ActionTimeline::pause() {
    ++generation_;
    playing_ = false;
}

void ActionTimeline::resume() {
    if (endFrame_ >= startFrame_ && frame_ < endFrame_ - kFrameEpsilon) {
        ++generation_;
        playing_ = true;
    }
}

void ActionTimeline::gotoFrameAndPause(int frame) {
    ++generation_;
    playing_ = false;
    animationName_.clear();
    frame_ = std::max(0, frame);
    apply(frame_, false);
}

int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(frame_ + kFrameEpsilon)); }

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (const auto& track : desc_->tracks) {
        if (resolve(target, track.path) == nullptr) {
            reportLayoutMiss("timeline: no node \"" + track.path + "\" under \"" + target->getName() + "\"");
        }
    }
    // A timeline played before it was run shows its frame now.
    if (playing_) {
        apply(frame_, true);
    }
}

void ActionTimeline::stop() {
    playing_ = false;
    Action::stop();
}

void ActionTimeline::step(float dt) {
    if (!playing_ || !(dt > 0)) {
        return;
    }
    frame_ += static_cast<double>(dt) * desc_->frameRate;
    if (frame_ < endFrame_ - kFrameEpsilon) {
        apply(frame_, true);
        return;
    }
    const unsigned generation = generation_;
    const double overshoot = frame_ - endFrame_;
    frame_ = endFrame_;
    apply(frame_, true);
    if (!loop_) {
        playing_ = false;
        callLastFrame();
        return;
    }
    // The callback may release the timeline: keep it alive until the step is over.
    retain();
    callLastFrame();
    if (generation == generation_ && playing_) {
        const double length = endFrame_ - startFrame_;
        frame_ = startFrame_ + (length > 0 ? std::fmod(std::max(0.0, overshoot), length) : 0.0);
        apply(frame_, true);
    }
    release();
}

void ActionTimeline::callLastFrame() {
    if (!lastFrameCallback_) {
        return;
    }
    // A copy: the callback may set another callback or drop the timeline.
    const std::function<void()> callback = lastFrameCallback_;
    retain();
    callback();
    release();
}

void ActionTimeline::apply(double frame, bool onlyRange) {
    Node* root = getTarget();
    if (root == nullptr) {
        return;
    }
    for (const auto& track : desc_->tracks) {
        if (onlyRange && (track.keys.back().frame < startFrame_ || track.keys.front().frame > endFrame_)) {
            continue;
        }
        if (Node* node = resolve(root, track.path)) {
            applyTrack(track, frame, node);
        }
    }
}

void ActionTimeline::applyTrack(const TimelineTrack& track, double frame, Node* node) const {
    const auto& keys = track.keys;
    // The last key at or before the frame; before the first key the first key holds.
    size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].frame <= frame + kFrameEpsilon) {
        ++index;
    }
    std::array<float, 3> value = keys[index].value;
    if (index + 1 < keys.size() && frame > keys[index].frame) {
        const TimelineKey& from = keys[index];
        const TimelineKey& to = keys[index + 1];
        const float progress = static_cast<float>((frame - from.frame) / (to.frame - from.frame));
        const float eased = applyTimelineEase(from.ease, progress);
        for (size_t channel = 0; channel < 3; ++channel) {
            value[channel] = from.value[channel] + (to.value[channel] - from.value[channel]) * eased;
        }
    }
    switch (track.property) {
        case TimelineProperty::Position:
            node->setPosition(value[0], value[1]);
            break;
        case TimelineProperty::Scale:
            node->setScale(value[0], value[1]);
            break;
        case TimelineProperty::Rotation:
            node->setRotation(value[0]);
            break;
        case TimelineProperty::Opacity:
            node->setOpacity(toByte(value[0]));
            break;
        case TimelineProperty::Color:
            node->setColor(Color3B(toByte(value[0]), toByte(value[1]), toByte(value[2])));
            break;
        case TimelineProperty::Visible:
            node->setVisible(keys[index].value[0] != 0);
            break;
    }
}

}  // namespace engine
