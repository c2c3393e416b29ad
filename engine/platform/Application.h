#pragma once

namespace engine {

// What the app asks of the GL context before the view exists. Recorded only: the headless engine
// draws on the CPU, but tests read back what the delegate asked for.
struct GlContextAttributes {
    int redBits = 8;
    int greenBits = 8;
    int blueBits = 8;
    int alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamplingCount = 0;

    bool operator==(const GlContextAttributes&) const = default;
};

// The base of the app's delegate. The engine's start-up (the program's main, or a test) creates one
// delegate and drives its life cycle through launch(), enterBackground(), enterForeground() and
// changeScreenSize(); the frame loop itself belongs to the caller.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The live delegate, or null before one is made and after it is gone.
    static Application* getInstance();

    static void setGlContextAttributes(const GlContextAttributes& attributes);
    static GlContextAttributes glContextAttributes();

    enum class State { Created, Running, Background };
    State state() const { return state_; }

    // Asks the delegate for its context attributes, then calls its launch handler; false when the
    // delegate refused to launch (the program then exits).
    bool launch();
    // Both ignore a call that would not change the state, as the platform never sends them twice.
    void enterBackground();
    void enterForeground();
    void changeScreenSize(int width, int height);

protected:
    // Records the attributes through setGlContextAttributes(); the default keeps the defaults above.
    virtual void setUpGlContext() {}
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() {}
    virtual void onEnterForeground() {}
    virtual void onScreenSizeChanged(int /*width*/, int /*height*/) {}

private:
    State state_ = State::Created;
};

}  // namespace engine
