#pragma once

#include <cstddef>
#include <map>
#include <vector>

namespace engine {

class Action;
class Node;

// Steps the running actions of every node once a frame. It retains each action and each target
// while the target has actions, so a node never disappears under its own running action.
// Actions may be added and removed from inside an action's step (a call-function action that
// removes its node with clean-up): removal takes effect at once and the removed actions are
// stopped; actions added during the step first run in the next frame.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target. `paused` applies only to a target with no actions yet.
    // An action that already runs somewhere is refused (logged).
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        std::vector<Action*> actions;  // null where an action was removed during a step
        bool paused = false;
    };
    // Takes the action out of its slot, stops and releases it.
    void detach(Entry& entry, size_t index);
    void compact();

    std::map<Node*, Entry> targets_;
    bool updating_ = false;
};

}  // namespace engine
