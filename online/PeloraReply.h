#pragma once

#include "online/PeloraEntity.h"
#include "online/PeloraRequests.h"

#include <optional>
#include <string>
#include <vector>

// What one reply of the wall's web API asks the screen to keep. Handlers store it; a per-frame step
// applies it to the widgets.
struct PeloraReply {
    std::string toast;          // shown on the next frame; "" for none
    int pendingAction = 0;      // 0: nothing to apply
    bool clearsRandom = false;  // getrandom: no prayer counts as shown from now on
    std::optional<PeloraEntity> prayer;
    std::optional<bool> found;
    std::optional<std::string> notice;  // getrandom's 403 message, kept for the visit
    std::optional<std::vector<PeloraEntity>> mine;
    bool composeSent = false;  // a post the server took: the compose box is emptied
};

// `succeeded` and `responseCode` describe the exchange; `opened` is the opened reply text.
// `connectFail` is the text of a failed exchange.
PeloraReply classifyPeloraReply(PeloraCall call, bool succeeded, long responseCode, const std::string& opened,
                                const std::string& connectFail);
