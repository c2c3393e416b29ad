#include "engine/director/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Float frame times summed up rarely hit an interval exactly; this keeps 10 x 0.1 s equal to 1 s.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

struct Scheduler::Timer {
    void* target = nullptr;
    std::string key;
    Callback callback;
    double interval = 0.0;
    double delay = 0.0;
    unsigned repeat = 0;
    unsigned timesExecuted = 0;
    double elapsed = 0.0;
    bool removed = false;
};

struct Scheduler::UpdateEntry {
    void* target = nullptr;
    int priority = 0;
    uint64_t order = 0;
    Callback callback;
    bool removed = false;
};

void Scheduler::scheduleUpdate(void* target, int priority, Callback callback, bool paused) {
    unscheduleUpdate(target);
    auto entry = std::make_shared<UpdateEntry>();
    entry->target = target;
    entry->priority = priority;
    entry->order = nextUpdateOrder_++;
    entry->callback = std::move(callback);
    const auto position = std::upper_bound(updates_.begin(), updates_.end(), entry, [](const auto& a, const auto& b) {
        return a->priority != b->priority ? a->priority < b->priority : a->order < b->order;
    });
    updates_.insert(position, std::move(entry));
    if (paused) {
        pausedTargets_.insert(target);
    }
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& entry : updates_) {
        if (entry->target == target) {
            entry->removed = true;
        }
    }
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    unschedule(key, target);
    auto timer = std::make_shared<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    timer->delay = std::max(0.0f, delay);
    timer->repeat = repeat;
    timers_.push_back(std::move(timer));
    if (paused) {
        pausedTargets_.insert(target);
    }
}

void Scheduler::unschedule(const std::string& key, void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target && timer->key == key) {
            timer->removed = true;
        }
    }
}

void Scheduler::unscheduleAllForTarget(void* target) {
    unscheduleUpdate(target);
    for (auto& timer : timers_) {
        if (timer->target == target) {
            timer->removed = true;
        }
    }
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& entry : updates_) {
        entry->removed = true;
    }
    for (auto& timer : timers_) {
        timer->removed = true;
    }
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const auto& timer) {
        return !timer->removed && timer->target == target && timer->key == key;
    });
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const auto& entry) { return !entry->removed && entry->target == target; });
}

void Scheduler::pauseTarget(void* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(void* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const void* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::update(float dt) {
    // Copies hold the entries alive while callbacks add or remove others; removal only marks them.
    const auto updates = updates_;
    for (const auto& entry : updates) {
        if (!entry->removed && !isTargetPaused(entry->target)) {
            entry->callback(dt);
        }
    }
    const auto timers = timers_;
    for (const auto& timer : timers) {
        if (!timer->removed && !isTargetPaused(timer->target)) {
            advance(*timer, dt);
        }
    }
    compact();
}

void Scheduler::advance(Timer& timer, float dt) {
    timer.elapsed += dt;
    const bool first = timer.timesExecuted == 0;
    const double due = (first && timer.delay > 0.0) ? timer.delay : timer.interval;
    if (timer.elapsed + kTimeTolerance < due) {
        return;
    }
    const double sinceLastRun = timer.elapsed;
    // Keep the part of the frame past the due time, so a repeating timer does not drift; but never
    // a whole interval or more, which would make it run on every following frame to catch up.
    double remainder = timer.elapsed - due;
    if (timer.interval <= 0.0 || remainder + kTimeTolerance >= timer.interval) {
        remainder = 0.0;
    }
    timer.elapsed = std::max(0.0, remainder);
    ++timer.timesExecuted;
    const bool last = timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat;
    if (last) {
        timer.removed = true;  // before the call, so a callback that schedules its key again keeps it
    }
    // The update's copy of the list keeps this timer alive even if the callback replaces it.
    timer.callback(static_cast<float>(sinceLastRun));
}

void Scheduler::compact() {
    std::erase_if(updates_, [](const auto& entry) { return entry->removed; });
    std::erase_if(timers_, [](const auto& timer) { return timer->removed; });
}

}  // namespace engine
