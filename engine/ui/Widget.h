#pragma once

#include "engine/base/RefContainers.h"
#include "engine/render/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/ExtensionData.h"

#include <functional>
#include <initializer_list>
#include <string>

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

namespace engine::ui {

// Where a picture comes from: a file (through the file utilities) or the sprite-frame cache.
enum class TextureResType { LOCAL = 0, PLIST = 1 };

// The base of every widget: a node that answers touches with began, moved, ended and cancelled.
//
// A touch is claimed when it begins inside the widget's content rectangle, the widget is enabled
// and touchable, and no clipping ancestor cuts the point away. It ends as "ended" when it is let go
// inside the widget and as "cancelled" when it is let go outside, when the dispatcher cancels it, or
// when a scroll view ancestor took it over for scrolling.
//
// The pictures and labels a widget is drawn with are kept out of its children (so that a layout's
// first child stays the first child) and drawn with the widget, before its children of z 0 and up.
class Widget : public Node, public ExtensionData, public ClipSource {
public:
    enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
    using TouchEventCallback = std::function<void(Ref* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Ref* sender)>;

    static Widget* create();
    bool init() override;
    ~Widget() override;

    // One callback of each kind; setting another replaces it.
    void addTouchEventListener(TouchEventCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // A disabled widget takes no touches and shows its disabled look.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const;
    // Pressed look while a claimed touch is inside.
    bool isHighlighted() const { return highlighted_; }
    void setHighlighted(bool highlighted);

    // The point (world space) lies in the content rectangle.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // No clipping ancestor cuts the point away.
    bool isInsideClippingAncestors(const Vec2& worldPoint) const;

    const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
    const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
    const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

    // The touch listener's callbacks; tests and scroll views may call them too.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A scroll view took the touch over: the press ends as cancelled when it is let go.
    void cancelCurrentTouch();

    // Clipping, for the renderer and for hit tests: a rectangle in the widget's own space.
    bool isClippingEnabled() const override { return false; }
    Rect getClippingRect() const override { return Rect(Vec2::ZERO, getContentSize()); }

    void onEnter() override;
    void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override;
    void setContentSize(const Size& size) override;

protected:
    Widget() = default;

    // Drawables that belong to the widget's look; retained, drawn in the order added. Replacing the
    // whole list keeps the drawables that stay alive throughout.
    void addProtectedChild(Node* drawable);
    void removeProtectedChild(Node* drawable);
    void setProtectedChildren(std::initializer_list<Node*> drawables);
    const RefVector<Node>& getProtectedChildren() const { return protectedChildren_; }

    // Look changes; subclasses switch pictures here.
    virtual void onPressStateChanged() {}
    virtual void onSizeChanged() {}
    void updateColor() override;

    // Events to the callbacks; the widget is kept alive while its callbacks run.
    void dispatchTouchEvent(TouchEventType type);
    virtual void releaseUpEvent();

    enum class PressState { Normal, Pressed, Disabled };
    PressState getPressState() const;

private:
    class ScrollView* scrollAncestor() const;

    TouchEventCallback touchCallback_;
    ClickCallback clickCallback_;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    RefVector<Node> protectedChildren_;
    bool enabled_ = true;
    bool touchEnabled_ = false;
    bool highlighted_ = false;
    bool touchCancelledByScroll_ = false;
    Vec2 touchBeganPosition_;
    Vec2 touchMovePosition_;
    Vec2 touchEndPosition_;
};

}  // namespace engine::ui
