#include "engine/actions/ActionManager.h"

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        log("ActionManager::addAction: no action or no target");
        return;
    }
    if (action->getTarget() != nullptr) {
        log("ActionManager::addAction: the action already runs");
        return;
    }
    auto found = targets_.find(target);
    if (found == targets_.end()) {
        target->retain();
        found = targets_.emplace(target, Entry{}).first;
        found->second.paused = paused;
    }
    action->retain();
    found->second.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, size_t index) {
    Action* action = entry.actions[index];
    entry.actions[index] = nullptr;
    action->stop();
    action->release();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr) {
        return;
    }
    for (auto& [target, entry] : targets_) {
        for (size_t index = 0; index < entry.actions.size(); ++index) {
            if (entry.actions[index] == action) {
                detach(entry, index);
                compact();
                return;
            }
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) {
        return;
    }
    auto& actions = found->second.actions;
    for (size_t index = 0; index < actions.size(); ++index) {
        if (actions[index] != nullptr && actions[index]->getTag() == tag) {
            detach(found->second, index);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) {
        return;
    }
    auto& actions = found->second.actions;
    for (size_t index = 0; index < actions.size(); ++index) {
        if (actions[index] != nullptr && actions[index]->getTag() == tag) {
            detach(found->second, index);
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    auto found = targets_.find(target);
    if (found == targets_.end()) {
        return;
    }
    for (size_t index = 0; index < found->second.actions.size(); ++index) {
        if (found->second.actions[index] != nullptr) {
            detach(found->second, index);
        }
    }
    compact();
}

void ActionManager::removeAllActions() {
    for (auto& [target, entry] : targets_) {
        for (size_t index = 0; index < entry.actions.size(); ++index) {
            if (entry.actions[index] != nullptr) {
                detach(entry, index);
            }
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const auto found = targets_.find(const_cast<Node*>(target));
    if (found == targets_.end() || tag == Action::INVALID_TAG) {
        return nullptr;
    }
    for (Action* action : found->second.actions) {
        if (action != nullptr && action->getTag() == tag) {
            return action;
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const auto found = targets_.find(const_cast<Node*>(target));
    if (found == targets_.end()) {
        return 0;
    }
    return static_cast<size_t>(std::count_if(found->second.actions.begin(), found->second.actions.end(),
                                             [](Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) {
        found->second.paused = true;
    }
}

void ActionManager::resumeTarget(Node* target) {
    auto found = targets_.find(target);
    if (found != targets_.end()) {
        found->second.paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const auto found = targets_.find(const_cast<Node*>(target));
    return found != targets_.end() && found->second.paused;
}

void ActionManager::update(float dt) {
    if (updating_) {
        return;
    }
    updating_ = true;
    // Entries are never erased while updating_ is set, so `entry` stays valid across the steps.
    std::vector<Node*> targets;
    targets.reserve(targets_.size());
    for (auto& [target, entry] : targets_) {
        targets.push_back(target);
    }
    for (Node* target : targets) {
        auto found = targets_.find(target);
        if (found == targets_.end()) {
            continue;
        }
        Entry& entry = found->second;
        const size_t count = entry.actions.size();  // actions added by a step wait for the next frame
        for (size_t index = 0; index < count && !entry.paused; ++index) {
            Action* action = entry.actions[index];
            if (action == nullptr) {
                continue;
            }
            action->retain();
            action->step(dt);
            if (entry.actions[index] == action && action->isDone()) {
                detach(entry, index);
            }
            action->release();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) {
        return;
    }
    std::vector<Node*> emptied;
    for (auto position = targets_.begin(); position != targets_.end();) {
        std::erase(position->second.actions, nullptr);
        if (position->second.actions.empty()) {
            emptied.push_back(position->first);
            position = targets_.erase(position);
        } else {
            ++position;
        }
    }
    // Released last: a target freed here runs its destructor, which calls back into this manager.
    for (Node* target : emptied) {
        target->release();
    }
}

}  // namespace engine
