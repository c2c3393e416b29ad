#pragma once

#include "online/PeloraEntity.h"
#include "online/PeloraReply.h"
#include "online/PeloraRequests.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Screen states of the prayer wall; each plays the timeline animation of the same index.
namespace pelora_state {
inline constexpr int kNone = -1;  // before the first animation (signed out)
inline constexpr int kRandomIn = 0;
inline constexpr int kLeave = 1;
inline constexpr int kComposeIn = 2;
inline constexpr int kComposeOut = 3;
inline constexpr int kMineIn = 4;
inline constexpr int kMineOut = 5;
inline constexpr int kShareMineIn = 6;
inline constexpr int kShareMineOut = 7;
inline constexpr int kShareRandomIn = 8;
inline constexpr int kShareRandomOut = 9;
}  // namespace pelora_state

// What the per-frame step does with the pending action.
enum class PeloraView {
    Nothing,
    FetchRandom,       // after an amen or a report
    OpenMineAndFetch,  // after a post
    ShowNotice,        // the 403 notice in place of the prayer
    ShowRandom,        // the shown prayer, or "noresult" without one
    FetchMine,         // after a delete
    ShowMineEmpty,
    ShowMine,
};

// The prayer wall without its widgets: what reply handlers store and taps read.
class PeloraWall {
public:
    int state = pelora_state::kNone;
    // Actions the replies asked for, applied one a frame in order; a reply's action waiting already
    // is not queued twice. (Replies landing between two frames must not drop each other's action.)
    std::deque<int> pendingActions;
    std::unique_ptr<PeloraEntity> random;  // the shown random prayer
    bool found = true;
    std::vector<PeloraEntity> mine;
    int index = 0;
    std::string errorText;
    std::string notice;
    bool hideLoading = false;
    bool clearCompose = false;

    const PeloraEntity* shownMine() const;

    // A request of this kind waits for its reply; its button stays off meanwhile.
    bool inFlight(PeloraCall call) const { return inFlight_[static_cast<size_t>(call)] > 0; }
    void markSent(PeloraCall call) { ++inFlight_[static_cast<size_t>(call)]; }

    // Keeps what a reply brought; every reply takes the loading panel away.
    void store(PeloraCall call, PeloraReply reply);

    // The next pending action to apply now; it leaves the queue.
    PeloraView takePendingAction();

    // Arrows: in the random view another random prayer, in the own list the next or previous one
    // (staying at the ends). False when the arrow does nothing in this state.
    struct ArrowStep {
        bool fetchRandom = false;
        bool showMine = false;
    };
    ArrowStep arrow(bool right);

private:
    std::array<int, 6> inFlight_{};
};

// The state the back key leads to from `state`.
int peloraBackState(int state);

// The compose box after a change: at most 300 bytes, never cutting a character, and its counter.
struct PeloraCompose {
    static constexpr size_t kMaxBytes = 300;
    std::string text;
    bool cut = false;
    std::string counter;
};
PeloraCompose peloraCompose(std::string_view text);
