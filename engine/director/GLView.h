#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Event.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class TouchInput;

// How the design area maps onto the frame. The numbers are those callers store and compare.
enum class ResolutionPolicy {
    EXACT_FIT = 0,     // both axes stretched to the frame
    NO_BORDER = 1,     // one scale, the frame filled, the overflow cut off (visible area shrinks)
    SHOW_ALL = 2,      // one scale, the whole design area shown, bars where the aspects differ
    FIXED_HEIGHT = 3,  // the height kept, the width widened or narrowed to the frame's aspect
    FIXED_WIDTH = 4,   // the width kept, the height adapted to the frame's aspect
    UNKNOWN = 5,
};

// The window stand-in: the frame (device pixels) and the design resolution in points that the
// scene uses. Visible size and origin say which part of the design area the frame shows.
class GLView : public Ref {
public:
    static GLView* create(const std::string& viewName);
    static GLView* create(const std::string& viewName, const Size& frameSize);
    ~GLView() override;

    const std::string& getViewName() const { return viewName_; }

    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize_; }
    // With FIXED_HEIGHT or FIXED_WIDTH the kept side stays and the other follows the frame, so the
    // design size read back may differ from the one given.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const { return Rect(getVisibleOrigin(), getVisibleSize()); }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Where the design area lies in the frame, in frame pixels (y up from the frame's bottom).
    const Rect& getViewPortRect() const { return viewPort_; }

    // Frame pixels (origin top-left, y down, as windows report) to design points (GL, y up).
    Vec2 frameToDesign(float frameX, float frameY) const;

    // Touches of the window in frame pixels; tests inject design points through touchInput().
    void handleTouchBegan(int id, float frameX, float frameY);
    void handleTouchMoved(int id, float frameX, float frameY);
    void handleTouchEnded(int id, float frameX, float frameY);
    void handleTouchCancelled(int id, float frameX, float frameY);
    TouchInput& touchInput() { return *touchInput_; }
    // Keys of the window (it maps its own keys, such as Escape, to these codes).
    void handleKey(EventKeyboard::KeyCode keyCode, bool pressed);
    // Dropped while the accelerometer is off.
    void handleAcceleration(const Acceleration& acceleration);

    // The window installs its event pump here; the director calls it once a frame.
    void setEventPoller(std::function<void()> poller) { eventPoller_ = std::move(poller); }
    void pollEvents();

private:
    explicit GLView(const std::string& viewName);
    void updateDesignResolution();

    std::string viewName_;
    Size frameSize_;
    Size requestedDesignSize_;
    Size designSize_;
    ResolutionPolicy policy_ = ResolutionPolicy::UNKNOWN;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    Rect viewPort_;
    std::unique_ptr<TouchInput> touchInput_;
    std::function<void()> eventPoller_;
};

}  // namespace engine
