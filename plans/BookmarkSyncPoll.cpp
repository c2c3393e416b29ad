#include "plans/BookmarkSyncPoll.h"

namespace bookmark_sync {

Outcome step(float clock, int status) {
    if (clock < kFirstPollSeconds) {
        return Outcome::Wait;
    }
    if (status == 1) {
        return Outcome::Succeeded;
    }
    if (status == -1) {
        return Outcome::Failed;
    }
    // A value the host never gives would leave the loading dialog up for good: it ends like 0.
    return clock > kTimeoutSeconds ? Outcome::Failed : Outcome::Wait;
}

}  // namespace bookmark_sync
