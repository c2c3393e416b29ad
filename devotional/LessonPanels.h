#pragma once

#include <optional>
#include <string_view>

// The panels of the makhraj screen as plain state: a menu of three topics, each a panel that slides
// in over the menu and out again. Animation codes: 0 menu in, 1 menu out (leaving), 2/3 makhraj
// in/out, 4/5 waqaf in/out, 6/7 tajweed in/out.
namespace lesson_panels {

enum PanelState : int { kMenu = 0, kMakhraj = 1, kWaqaf = 2, kTajweed = 3 };
enum Code : int {
    kMenuIn = 0,
    kMenuOut = 1,
    kMakhrajIn = 2,
    kMakhrajOut = 3,
    kWaqafIn = 4,
    kWaqafOut = 5,
    kTajweedIn = 6,
    kTajweedOut = 7,
};
enum class Input { Back, Makhraj, Waqaf, Tajweed };

struct State {
    int panel = kMenu;
    // The code last asked for, played or not.
    int code = kMenuIn;
};

// What one playAnimation(code) does: the new state and the timeline animation to play (none
// while the timeline is busy or for an unknown code).
struct Step {
    State state;
    std::string_view animation;
    // The letter rows play their own "out" with the panel's.
    bool rowsOut = false;
};

// The code records first; a busy timeline plays nothing more.
Step play(State state, int code, bool busy);

// The code an input asks for: the topic buttons open their panels, back closes the open one (or
// leaves from the menu). Inputs while the timeline plays are dropped.
std::optional<int> codeFor(const State& state, Input input, bool busy);

// The timeline animation of a code; empty for an unknown one.
std::string_view animationOf(int code);

}  // namespace lesson_panels
