#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Action;
class Scene;
class Touch;
class NodeVisitor;

// A node of the scene tree. Children are drawn in ascending local z-order; children with the same
// z-order keep the order in which they arrived (added or last re-ordered).
//
// Transforms: a node's content spans (0, 0) to its content size in its own space. Its anchor point
// (fractions of the content size) sits at its position in the parent's space, and scale and rotation
// (degrees, clockwise on screen) turn about the anchor. With the anchor ignored for position (scenes,
// layers) the content's lower-left corner sits at the position instead.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // Children. Adding a child that already has a parent is refused (logged), so a node is never in
    // two places at once.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    // With clean-up the child's actions, schedules and listeners are dropped as well.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    const RefVector<Node>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // The first direct child with this tag or name, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    // Follows names separated by "/" from this node ("panel/button"); null when a step is missing.
    Node* getChildByPath(std::string_view path) const;
    // Depth-first search of all descendants, in drawing order of the children.
    Node* findDescendantByName(std::string_view name) const;
    // The scene at the root of this node's tree, or null.
    Scene* getScene() const;

    void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return localZOrder_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }

    // Geometry.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // The x scale; callers that scale unevenly read getScaleX() and getScaleY().
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setRotation(float degreesClockwise);
    float getRotation() const { return rotation_; }

    // The content rectangle in the parent's space (axis-aligned bounds when rotated).
    Rect getBoundingBox() const;
    AffineTransform getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // Visibility, opacity and colour. The displayed values are the node's own combined with those of
    // an ancestor chain that cascades (a parent with the cascade switch on passes its displayed value).
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return realOpacity_; }
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // A retained object and an unowned pointer the node carries for its owner.
    void setUserObject(Ref* object);
    Ref* getUserObject() const { return userObject_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

    // Life cycle: a node runs between onEnter and onExit, which reach the whole subtree; children
    // added to a running node enter at once.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Drops this subtree's actions, schedules and listeners.
    virtual void cleanup();
    // Holds this node's schedules and actions (not its children's); onEnter resumes them.
    void pause();
    void resume();

    // Schedules through the director's scheduler, keyed by name per node. They run while the node
    // runs: made on a node that is not running, they wait until it enters.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    // Called every frame once scheduleUpdate() was called.
    virtual void update(float /*dt*/) {}
    // Every frame, or every `interval` seconds; `repeat` more runs after the first, after `delay`.
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // Actions through the director's action manager, which keeps this node alive while they run.
    // Actions run while the node runs, like schedules. Returns the action, or null when refused.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // Drawing walk for a renderer: children below z 0, then the node, then the rest; hidden
    // subtrees are skipped.
    virtual void visit(NodeVisitor& visitor, const AffineTransform& parentToWorld);
    virtual void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld);

protected:
    Node();
    // Called when the displayed colour or opacity changed (nodes that draw refresh themselves here).
    virtual void updateColor() {}

private:
    void insertChild(Node* child, int localZOrder);
    void updateCascadeOpacity();
    void updateCascadeColor();

    Node* parent_ = nullptr;
    RefVector<Node> children_;
    int localZOrder_ = 0;
    uint64_t orderOfArrival_ = 0;
    int tag_ = INVALID_TAG;
    std::string name_;

    Vec2 position_;
    Vec2 anchorPoint_;
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchorForPosition_ = false;

    bool visible_ = true;
    uint8_t realOpacity_ = 255;
    uint8_t displayedOpacity_ = 255;
    Color3B realColor_ = Color3B::WHITE;
    Color3B displayedColor_ = Color3B::WHITE;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    Ref* userObject_ = nullptr;
    void* userData_ = nullptr;
    bool running_ = false;
};

// What a renderer implements to be walked over the tree. Nodes call drawNode from their draw(); the
// before/after hooks bracket a node's children (clip rectangles are pushed and popped there).
class NodeVisitor {
public:
    virtual ~NodeVisitor() = default;
    virtual void drawNode(Node& node, const AffineTransform& nodeToWorld) = 0;
    virtual void beforeChildren(Node& /*node*/, const AffineTransform& /*nodeToWorld*/) {}
    virtual void afterChildren(Node& /*node*/) {}
};

// Calls `action` for every visible node of the subtree in the order the tree is drawn.
void forEachInDrawOrder(Node* root, const std::function<void(Node*)>& action);

}  // namespace engine
