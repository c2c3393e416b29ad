#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Per-frame updates and timed callbacks, run by the director once per frame.
//
// Targets are plain addresses (a node passes itself). Time counts from the frame after the call: a
// callback scheduled between frames, or during a frame, sees the next frame's time as its first.
// A paused target keeps its callbacks but they do not run and their time does not advance.
// Unscheduling, even a callback from inside itself, takes effect at once; scheduling a key that is
// already scheduled for the target replaces it (its time starts again), also from inside its own
// callback, so a one-shot step can schedule its successor under its own key.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    // A timer with this repeat count runs until unscheduled.
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;

    // Runs every frame with the frame's time; lower priorities run first, equal ones in the order
    // they were scheduled. One per target: scheduling again replaces it.
    void scheduleUpdate(void* target, int priority, Callback callback, bool paused);
    void unscheduleUpdate(void* target);

    // Runs `repeat + 1` times (or forever): first after `delay`, or after `interval` when there is no
    // delay, then every `interval` (0: every frame). The callback gets the time since its last run.
    // At most one run per frame; a long frame does not queue runs up.
    // `paused` pauses the target (used for nodes that are not running yet); false leaves its state.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
        schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
    }
    void scheduleOnce(Callback callback, void* target, float delay, bool paused, const std::string& key) {
        schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
    }
    void unschedule(const std::string& key, void* target);
    // Drops the target's update and timers and forgets its pause state (the address may be reused).
    void unscheduleAllForTarget(void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(const void* target) const;

    void update(float dt);

private:
    struct Timer;
    struct UpdateEntry;
    void advance(Timer& timer, float dt);
    void compact();

    std::vector<std::shared_ptr<UpdateEntry>> updates_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const void*> pausedTargets_;
    uint64_t nextUpdateOrder_ = 0;
};

}  // namespace engine
