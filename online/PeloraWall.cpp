/*
 * Holds the state of the prayer wall apart from its widgets. store() merges a reply into the
 * fields and queues a numbered action, and takePendingAction() later turns that number into the
 * view to show. The arrow and back rules work on the animation state, and peloraCompose() limits
 * the text being written.
 */
#include "online/PeloraWall.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <utility>

// Null for an empty list or an index outside it, so callers must test the result.
const PeloraEntity* PeloraWall::shownMine() const {
    if (index < 0 || static_cast<size_t>(index) >= mine.size()) {
        return nullptr;
    }
    return &mine[static_cast<size_t>(index)];
}

void PeloraWall::store(PeloraCall call, PeloraReply reply) {
    // A count and not a flag, since Mine and Random can be sent again while one waits. It never
    // drops below zero here.
    int& waiting = inFlight_[static_cast<size_t>(call)];
    if (waiting > 0) {
        --waiting;
    }
    hideLoading = true;
    // Clearing comes before storing, so a reply that does both leaves the new prayer in place.
    if (reply.clearsRandom) {
        random.reset();
    }
    if (reply.prayer) {
        random = std::make_unique<PeloraEntity>(std::move(*reply.prayer));
    }
    if (reply.found) {
        found = *reply.found;
    }
    if (reply.notice) {
        notice = std::move(*reply.notice);
    }
    if (reply.mine) {
        mine = std::move(*reply.mine);
        // A new list starts at its first prayer. An empty one leaves index alone, and shownMine()
        // then returns null by its size check.
        if (!mine.empty()) {
            index = 0;
        }
    }
    if (!reply.toast.empty()) {
        errorText = std::move(reply.toast);
    }
    if (reply.composeSent) {
        clearCompose = true;
    }
    // 0 means no action. An action already waiting is not queued twice, as it will read the newest
    // fields when taken.
    if (reply.pendingAction != 0 &&
        std::find(pendingActions.begin(), pendingActions.end(), reply.pendingAction) == pendingActions.end()) {
        pendingActions.push_back(reply.pendingAction);
    }
}

// Oldest action first. Actions 4 and 6 choose their view from notice and mine as they are now, not
// as they were when queued; an unknown number is used up and shows nothing.
PeloraView PeloraWall::takePendingAction() {
    if (pendingActions.empty()) {
        return PeloraView::Nothing;
    }
    const int action = pendingActions.front();
    pendingActions.pop_front();
    hideLoading = true;
    switch (action) {
        case 1:
            return PeloraView::FetchRandom;
        case 2:
            return PeloraView::OpenMineAndFetch;
        case 4:
            return notice.empty() ? PeloraView::ShowRandom : PeloraView::ShowNotice;
        case 5:
            return PeloraView::FetchMine;
        case 6:
            return mine.empty() ? PeloraView::ShowMineEmpty : PeloraView::ShowMine;
        default:
            return PeloraView::Nothing;
    }
}

PeloraWall::ArrowStep PeloraWall::arrow(bool right) {
    using namespace pelora_state;
    ArrowStep step;
    if (state == kRandomIn || state == kComposeOut || state == kMineOut || state == kShareRandomOut) {
        step.fetchRandom = true;
    } else if (state == kMineIn || state == kShareMineOut) {
        // Signed, so an empty list gives -1 and neither arrow moves. With three prayers last is 2,
        // and a right tap at index 2 stays there but still asks for a redraw.
        const int last = static_cast<int>(mine.size()) - 1;
        if (right && index < last) {
            ++index;
        } else if (!right && index > 0) {
            --index;
        }
        step.showMine = true;
    }
    return step;
}

int peloraBackState(int state) {
    using namespace pelora_state;
    switch (state) {
        case kComposeIn:
            return kComposeOut;
        case kMineIn:
        // Closing the share panel of an own prayer returns to the own list, so the next back step
        // closes that list.
        case kShareMineOut:
            return kMineOut;
        case kShareMineIn:
            return kShareMineOut;
        case kShareRandomIn:
            return kShareRandomOut;
        default:
            return kLeave;
    }
}

// The counter shows bytes of the text after the cut, not characters: three plain letters and one
// two-byte letter give 5/300.
PeloraCompose peloraCompose(std::string_view text) {
    PeloraCompose compose;
    compose.cut = text.size() > PeloraCompose::kMaxBytes;
    compose.text = std::string(compose.cut ? engine::utf8TruncateBytes(text, PeloraCompose::kMaxBytes) : text);
    compose.counter = std::to_string(compose.text.size()) + "/300";
    return compose;
}
