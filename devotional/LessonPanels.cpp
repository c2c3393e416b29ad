/*
 * Maps inputs to animation codes and codes to panel changes, keeping no state of its own. A caller
 * asks codeFor for a code, passes it to play, and must store the returned State, since the next
 * Back is resolved from its panel. Both functions take the busy flag from the caller.
 */
#include "devotional/LessonPanels.h"

#include <array>

namespace lesson_panels {
namespace {

struct CodeRow {
    std::string_view animation;
    // The panel state the code sets; -1 keeps it.
    int panel;
};

// Indexed directly by code, so the rows must stay in the order of the Code enum.
constexpr std::array<CodeRow, 8> kCodes = {{
    {"menu_in", kMenu},
    {"menu_out", -1},
    {"makhraj_in", kMakhraj},
    {"makhraj_out", kMenu},
    {"waqaf_in", kWaqaf},
    {"waqaf_out", kMenu},
    {"tajweed_in", kTajweed},
    {"tajweed_out", kMenu},
}};

// Back from each panel state.
constexpr std::array<int, 4> kBackCodes = {kMenuOut, kMakhrajOut, kWaqafOut, kTajweedOut};

}  // namespace

std::string_view animationOf(int code) {
    return code >= 0 && code < static_cast<int>(kCodes.size()) ? kCodes[static_cast<size_t>(code)].animation
                                                               : std::string_view();
}

// An unknown code or a busy timeline still records the code but leaves the panel alone. For
// example, code 3 when idle sets panel 0, plays makhraj_out and sets rowsOut.
Step play(State state, int code, bool busy) {
    state.code = code;
    if (busy || animationOf(code).empty()) {
        return Step{state, {}, false};
    }
    const CodeRow& row = kCodes[static_cast<size_t>(code)];
    if (row.panel >= 0) {
        state.panel = row.panel;
    }
    return Step{state, row.animation, code == kMakhrajOut};
}

std::optional<int> codeFor(const State& state, Input input, bool busy) {
    if (busy) {
        return std::nullopt;
    }
    switch (input) {
        case Input::Makhraj:
            return kMakhrajIn;
        case Input::Waqaf:
            return kWaqafIn;
        case Input::Tajweed:
            return kTajweedIn;
        case Input::Back:
            if (state.panel >= 0 && state.panel < static_cast<int>(kBackCodes.size())) {
                return kBackCodes[static_cast<size_t>(state.panel)];
            }
            return kMenuOut;
    }
    return std::nullopt;
}

}  // namespace lesson_panels
