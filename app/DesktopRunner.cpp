/*
 * Reads the command line into options, sets up the view, the window and the renderer, and ticks
 * the director until a frame count, a closed window or the director's end stops it. Window input
 * and scripted input both go through deliverTouch() and deliverBackKey(), so they reach the app
 * the same way. framesRun_ is the clock of the scripts: pollEvents() compares it with their
 * frames, and run() raises it after each tick. In run() the view, the renderer and the event
 * poller are in place before launch().
 */
#include "app/DesktopRunner.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/FileUtils.h"
#include "engine/ui/TextInput.h"

#include <cairo.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

namespace sarvoni {

namespace {

// The whole text has to be the number: "30" passes, while "30x", " 30" and "+30" fail, as does a
// value out of the type's range. An unsigned Number refuses "-1" too. With trailing characters
// value has already changed, so callers drop it when this returns false.
template <typename Number>
bool parseNumber(std::string_view text, Number& value) {
    if (text.empty()) {
        return false;
    }
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// "614x1024"
bool parseSize(const std::string& text, int& width, int& height) {
    const size_t cross = text.find('x');
    // Only the first x splits, so "1x2x3" fails on "2x3". The range is checked after both numbers
    // are written, so a false return can leave width and height changed.
    return cross != std::string::npos && parseNumber(std::string_view(text).substr(0, cross), width) &&
           parseNumber(std::string_view(text).substr(cross + 1), height) && width >= 1 && height >= 1 &&
           width <= 8192 && height <= 8192;
}

// "307,512@30"
bool parseTap(const std::string& text, ScriptedTap& tap) {
    const size_t comma = text.find(',');
    const size_t at = text.find('@');
    // An @ before the comma is refused here because the length at - comma - 1 below is unsigned
    // and would wrap round. In "307,512@30" the comma is at 3 and the @ at 7, which gives y the
    // three characters from index 4.
    if (comma == std::string::npos || at == std::string::npos || at < comma) {
        return false;
    }
    const std::string_view view(text);
    return parseNumber(view.substr(0, comma), tap.point.x) &&
           parseNumber(view.substr(comma + 1, at - comma - 1), tap.point.y) &&
           parseNumber(view.substr(at + 1), tap.frame);
}

// "307,300,307,900@30"
bool parseDrag(const std::string& text, ScriptedDrag& drag) {
    const size_t at = text.find('@');
    if (at == std::string::npos) {
        return false;
    }
    float values[4];
    size_t start = 0;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma, the fourth at the @. In "307,300,307,900@30" the
        // ends are 3, 7, 11 and 15. Too few numbers fail because the next comma is absent or lies
        // past the @, and a fifth one because "900,5" is no number.
        const size_t end = i < 3 ? text.find(',', start) : at;
        if (end == std::string::npos || end > at ||
            !parseNumber(std::string_view(text).substr(start, end - start), values[i])) {
            return false;
        }
        start = end + 1;
    }
    drag.from = engine::Vec2(values[0], values[1]);
    drag.to = engine::Vec2(values[2], values[3]);
    return parseNumber(std::string_view(text).substr(at + 1), drag.frame);
}

// "back@12"
bool parseKey(const std::string& text, uint64_t& frame) {
    const size_t at = text.find('@');
    return at != std::string::npos && text.substr(0, at) == "back" &&
           parseNumber(std::string_view(text).substr(at + 1), frame);
}

// "yasin@40": the text before the last "@", which may hold "@" itself. A shell passes no line
// break easily, so "\n" in the text is one (a multi-line field keeps it, a one-line field drops it).
bool parseText(const std::string& text, ScriptedText& typed) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos) {
        return false;
    }
    typed.text.clear();
    for (size_t i = 0; i < at; ++i) {
        // The bound i + 1 < at keeps the pair inside the text: a backslash right before the @
        // stays a backslash, as does one before any letter but n. The extra ++i skips the n.
        if (text[i] == '\\' && i + 1 < at && text[i + 1] == 'n') {
            typed.text += '\n';
            ++i;
        } else {
            typed.text += text[i];
        }
    }
    return parseNumber(std::string_view(text).substr(at + 1), typed.frame);
}

}  // namespace

std::optional<DesktopOptions> parseDesktopOptions(const std::vector<std::string>& arguments, std::string& error) {
    DesktopOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Steps i on, so the loop doesn't read the value as an option. The next argument is taken
        // whatever it looks like, which is what lets "--heading -90" pass. On nullptr the error is
        // set already and the caller only has to return.
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--frames") {
            const std::string* text = value();
            uint64_t frames = 0;
            if (text == nullptr) {
                return std::nullopt;
            }
            if (!parseNumber(*text, frames)) {
                error = "--frames needs a whole number, not \"" + *text + "\"";
                return std::nullopt;
            }
            // Zero counts as set: run() then ticks no frame, unlike the unset case, where a
            // default or no limit applies.
            options.frames = frames;
        } else if (option == "--screenshot") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            if (text->empty()) {
                error = "--screenshot needs a file name";
                return std::nullopt;
            }
            options.screenshot = *text;
        } else if (option == "--size") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            if (!parseSize(*text, options.width, options.height)) {
                error = "--size needs WIDTHxHEIGHT (1 to 8192 each), not \"" + *text + "\"";
                return std::nullopt;
            }
        } else if (option == "--tap") {
            const std::string* text = value();
            ScriptedTap tap;
            if (text == nullptr) {
                return std::nullopt;
            }
            if (!parseTap(*text, tap)) {
                error = "--tap needs X,Y@FRAME, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.taps.push_back(tap);
        } else if (option == "--drag") {
            const std::string* text = value();
            ScriptedDrag drag;
            if (text == nullptr) {
                return std::nullopt;
            }
            if (!parseDrag(*text, drag)) {
                error = "--drag needs X1,Y1,X2,Y2@FRAME, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.drags.push_back(drag);
        } else if (option == "--key") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            uint64_t frame = 0;
            if (!parseKey(*text, frame)) {
                error = "--key needs back@FRAME, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.backKeys.push_back(frame);
        } else if (option == "--text") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            ScriptedText typed;
            if (!parseText(*text, typed)) {
                error = "--text needs TEXT@FRAME, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.texts.push_back(typed);
        } else if (option == "--open") {
            const auto text = value();
            if (!text) {
                return std::nullopt;
            }
            int code = 0;
            if (!parseNumber(std::string_view(*text), code)) {
                error = "--open needs a navigation code, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.openCode = code;
        } else if (option == "--heading") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            char* end = nullptr;
            const double degrees = std::strtod(text->c_str(), &end);
            // strtod leaves end at the first character it can't use, so anything after the number
            // is refused. Empty text needs its own test, because there *end is '\0' as after a
            // good number. The finite test refuses "inf", "nan" and overflow such as "1e999";
            // negative degrees and degrees above 360 are kept as given.
            if (text->empty() || *end != '\0' || !std::isfinite(degrees)) {
                error = "--heading needs degrees, not \"" + *text + "\"";
                return std::nullopt;
            }
            options.heading = degrees;
        } else if (option == "--data-dir") {
            const std::string* text = value();
            if (text == nullptr) {
                return std::nullopt;
            }
            if (text->empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
            // Made absolute now: the folder names are built from it, and a relative external
            // root is not taken for a download folder.
            options.dataDir = std::filesystem::absolute(*text).lexically_normal().string();
        } else {
            error = "unknown option \"" + option + "\"";
            return std::nullopt;
        }
    }
    return options;
}

// The defaults are written out by hand here: 120 frames, 614x1024 and the three frames of a drag.
// A change to DesktopOptions or ScriptedDrag needs the same change in this text.
std::string desktopUsage(const std::string& program) {
    return "usage: " + program +
           " [--headless] [--frames N] [--screenshot FILE] [--size WxH] [--tap X,Y@FRAME]... [--key back@FRAME]...\n"
           "       [--drag X1,Y1,X2,Y2@FRAME]... [--text TEXT@FRAME]... [--open CODE] [--heading DEG]\n"
           "       [--data-dir DIR]\n"
           "  --headless         no window (also when there is no display)\n"
           "  --frames N         stop after N frames (headless default: 120)\n"
           "  --screenshot FILE  write the last frame as PNG\n"
           "  --size WxH         frame size in pixels (default 614x1024)\n"
           "  --tap X,Y@FRAME    touch at design point X,Y (y up) at that frame, released the next\n"
           "  --drag X1,Y1,X2,Y2@FRAME  pressed at X1,Y1 at that frame, moved to X2,Y2 over three frames, lifted\n"
           "  --key back@FRAME   the back key at that frame, released the next\n"
           "  --text TEXT@FRAME  types TEXT into the focused text field at that frame\n"
           "  --open CODE        once the main menu has entered, opens the screen of that navigation code\n"
           "  --heading DEG      the compass heading once the compass is on (the arrow keys turn it by 5)\n"
           "  --data-dir DIR     the writable data folder\n";
}

DesktopRunner::DesktopRunner(DesktopOptions options) : options_(std::move(options)) {}

// The keyboard observer and the event poller capture this and sit in objects that live on after
// the runner, so they are taken back here. The renderer is detached while window_ still exists,
// because its presenter draws into that window; the members themselves go only after this body.
DesktopRunner::~DesktopRunner() {
    if (window_ != nullptr) {
        engine::ui::TextInput::getInstance().setKeyboardObserver(nullptr);
    }
    touchInput_.reset();
    renderer_.detach();
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        view->setEventPoller(nullptr);
    }
}

void DesktopRunner::deliverTouch(engine::TouchPhase phase, const engine::Vec2& point) {
    if (touchHandler_) {
        touchHandler_(phase, point);
        return;
    }
    if (touchInput_ == nullptr) {
        touchInput_ = std::make_unique<engine::TouchInput>(*engine::Director::getInstance()->getEventDispatcher());
    }
    // The mouse is one finger.
    switch (phase) {
        case engine::TouchPhase::Began:
            touchInput_->began(0, point);
            break;
        case engine::TouchPhase::Moved:
            touchInput_->moved(0, point);
            break;
        case engine::TouchPhase::Ended:
            touchInput_->ended(0, point);
            break;
        case engine::TouchPhase::Cancelled:
            touchInput_->cancelled(0, point);
            break;
    }
}

// Sorts the two sides, so the call can be repeated: 614x1024 turns to 1024x614 for landscape and
// stays so on a second call. Before run() there is no application to tell; the turned options then
// give the view, the window and the renderer their size.
void DesktopRunner::setOrientation(bool landscape) {
    const int longSide = std::max(options_.width, options_.height);
    const int shortSide = std::min(options_.width, options_.height);
    const int width = landscape ? longSide : shortSide;
    const int height = landscape ? shortSide : longSide;
    // The frame may fit already while the app's design does not (a window opened landscape).
    if (width != options_.width || height != options_.height) {
        options_.width = width;
        options_.height = height;
        engine::log("DesktopRunner: frame turned to %dx%d", width, height);
    }
    if (application_ != nullptr) {
        application_->changeScreenSize(width, height);
    }
}

void DesktopRunner::deliverBackKey(bool pressed) {
    if (backKeyHandler_) {
        backKeyHandler_(pressed);
        return;
    }
    engine::EventKeyboard event(engine::EventKeyboard::KeyCode::KEY_BACK, pressed);
    engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}

// Window events come first, then the scripts, in the order of the command line within each kind.
// That order counts for neighbouring frames: with taps at 30 and 31 listed so, frame 31 lifts the
// first before it presses the second, and both are touch 0.
void DesktopRunner::pollEvents() {
    if (window_ != nullptr) {
        window_->pollEvents();
    }
    for (const ScriptedTap& tap : options_.taps) {
        if (tap.frame == framesRun_) {
            deliverTouch(engine::TouchPhase::Began, tap.point);
        } else if (tap.frame + 1 == framesRun_) {
            deliverTouch(engine::TouchPhase::Ended, tap.point);
        }
    }
    for (const ScriptedDrag& drag : options_.drags) {
        // A drag at frame 30 is active for five frames, 30 to 34. The test comes before the
        // subtraction, which is unsigned and would wrap for a drag still ahead.
        if (framesRun_ < drag.frame || framesRun_ > drag.frame + ScriptedDrag::kMoveFrames + 1) continue;
        const uint64_t step = framesRun_ - drag.frame;
        // For a drag from y 300 to y 900 at frame 30: pressed at 300, moved to 500, 700 and 900 in
        // frames 31 to 33, lifted in 34. The min holds the share at 1 in that last step, so the
        // finger lifts at the end point and not beyond it.
        const float share = static_cast<float>(std::min(step, ScriptedDrag::kMoveFrames)) / ScriptedDrag::kMoveFrames;
        const engine::Vec2 point = drag.from + (drag.to - drag.from) * share;
        const engine::TouchPhase phase = step == 0                           ? engine::TouchPhase::Began
                                         : step <= ScriptedDrag::kMoveFrames ? engine::TouchPhase::Moved
                                                                             : engine::TouchPhase::Ended;
        deliverTouch(phase, point);
    }
    for (const uint64_t frame : options_.backKeys) {
        if (frame == framesRun_) {
            deliverBackKey(true);
        } else if (frame + 1 == framesRun_) {
            deliverBackKey(false);
        }
    }
    for (const ScriptedText& typed : options_.texts) {
        if (typed.frame == framesRun_) {
            engine::ui::TextInput::getInstance().insertText(typed.text);
        }
    }
}

void DesktopRunner::setClipboardText(const std::string& utf8) {
    if (window_ != nullptr) window_->setClipboardText(utf8);
}

// application_ is set first, as setOrientation() and the window's callbacks use it. It isn't
// cleared at the end, so the application has to outlive later calls of setOrientation().
int DesktopRunner::run(engine::Application& application) {
    application_ = &application;
    engine::Director* director = engine::Director::getInstance();
    if (!options_.dataDir.empty()) {
        engine::FileUtils::getInstance().setWritablePath(options_.dataDir);
    }
    engine::GLView* view = engine::GLView::create(
        "Sarvoni", engine::Size(static_cast<float>(options_.width), static_cast<float>(options_.height)));
    director->setOpenGLView(view);

    if (!options_.headless) {
        window_ = engine::Window::open("Sarvoni", options_.width, options_.height);
        // From here on window_ decides, not options_.headless, so a run that finds no display also
        // gets the headless frame limit and no pacing.
        if (window_ == nullptr) {
            engine::log("DesktopRunner: no display; running headless");
        }
    }
    if (window_ != nullptr) {
        engine::WindowEvents events;
        events.touch = [this](engine::TouchPhase phase, float x, float y) {
            if (engine::GLView* current = engine::Director::getInstance()->getOpenGLView()) {
                deliverTouch(phase, current->frameToDesign(x, y));
            }
        };
        events.backKey = [this](bool pressed) { deliverBackKey(pressed); };
        events.arrow = [this](int direction) {
            if (arrowHandler_) arrowHandler_(direction);
        };
        // The delegate sets the view's new frame itself (and ignores a size it already has).
        events.resized = [this](int width, int height) { application_->changeScreenSize(width, height); };
        events.text = [](const std::string& utf8) { engine::ui::TextInput::getInstance().insertText(utf8); };
        events.deleteBackward = [] { engine::ui::TextInput::getInstance().deleteBackward(); };
        events.enter = [] { engine::ui::TextInput::getInstance().pressReturn(); };
        engine::ui::TextInput::getInstance().setKeyboardObserver([this](bool shown) {
            if (window_ != nullptr) window_->setTextEntry(shown);
        });
        // The finger is cancelled before the application goes to the background, because its
        // release may not arrive while the window is hidden, and a control could stay pressed.
        events.hidden = [this] {
            if (touchInput_ != nullptr) {
                touchInput_->cancelAll();
            }
            application_->enterBackground();
        };
        events.shown = [this] { application_->enterForeground(); };
        // Only a flag: the loop sees it after the current frame, so the window isn't torn down
        // inside its own callback, and a screenshot is still written.
        events.closed = [this] { closed_ = true; };
        window_->setEvents(std::move(events));
        // The stride is passed along because cairo may pad its rows, so it need not equal the
        // width times the pixel size.
        renderer_.setPresenter([this](const engine::Canvas& frame) {
            window_->present(cairo_image_surface_get_data(frame.surface()), frame.width(), frame.height(),
                             cairo_image_surface_get_stride(frame.surface()));
        });
    }
    renderer_.resize(options_.width, options_.height);
    renderer_.clear(engine::Color4B::BLACK);
    renderer_.attach();
    view->setEventPoller([this] { pollEvents(); });

    if (!application.launch()) {
        engine::log("DesktopRunner: the application did not launch");
        return 1;
    }
    // --frames 10 stops after 10 with or without a window. Unset, a window has no limit, and
    // without one the default of 120 applies, since there is no window to close.
    std::optional<uint64_t> frames = options_.frames;
    if (!frames && window_ == nullptr) {
        frames = DesktopOptions::kDefaultHeadlessFrames;
    }
    auto nextFrame = std::chrono::steady_clock::now();
    while (!closed_ && (!frames || framesRun_ < *frames) && !director->isEnded()) {
        // A fixed step keeps a run the same frame by frame, in a window or not.
        const double interval = director->getAnimationInterval();
        director->tick(static_cast<float>(interval));
        ++framesRun_;
        if (frameHook_) {
            frameHook_(framesRun_);
        }
        if (window_ != nullptr) {
            if (!director->isAnimating()) {
                // In the background the director draws nothing; events still need reading.
                pollEvents();
            }
            // Each deadline is counted from the one before, not from the time of waking, so small
            // oversleeps don't add up. A frame that comes too late resets it: with 20 ms steps, a
            // frame due at 40 ms but done at 70 sets the next deadline to 90, and the lost time
            // isn't made up by a burst of ticks. Without a window nothing sleeps.
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(interval));
            const auto now = std::chrono::steady_clock::now();
            if (nextFrame > now) {
                std::this_thread::sleep_until(nextFrame);
            } else {
                nextFrame = now;
            }
        }
    }
    engine::log("DesktopRunner: ran %llu frames", static_cast<unsigned long long>(framesRun_));
    if (!options_.screenshot.empty()) {
        if (!renderer_.savePng(options_.screenshot)) {
            engine::logText("DesktopRunner: cannot write the screenshot \"" + options_.screenshot + "\"");
            return 2;
        }
    }
    return 0;
}

int runDesktop(int argc, char** argv, engine::Application& application) {
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    std::string error;
    const std::optional<DesktopOptions> options = parseDesktopOptions(arguments, error);
    const std::string program = argc > 0 ? argv[0] : "sarvoni";
    // Help counts only if the whole command line is good: "--help --bogus" prints the error and
    // the usage to stderr and returns 64, while plain --help prints to stdout and returns 0.
    // Otherwise the result is that of run().
    if (!options) {
        std::fprintf(stderr, "%s: %s\n%s", program.c_str(), error.c_str(), desktopUsage(program).c_str());
        return 64;
    }
    if (options->help) {
        std::fputs(desktopUsage(program).c_str(), stdout);
        return 0;
    }
    DesktopRunner runner(*options);
    return runner.run(application);
}

}  // namespace sarvoni
