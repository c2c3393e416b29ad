#include "core/AdClient.h"

namespace ad_client {

AdClientHooks& hooks() {
    static AdClientHooks registered;
    return registered;
}

void loadAds(int count, FreakoutDelegate* receiver) {
    if (hooks().loadAds) {
        hooks().loadAds(count, receiver);
    }
}

void sendImpression(FreakoutItem* item) {
    if (item != nullptr && hooks().sendImpression) {
        hooks().sendImpression(item);
    }
}

int sendClick(FreakoutItem* item) {
    if (item == nullptr || !hooks().sendClick) {
        return 0;
    }
    return hooks().sendClick(item);
}

}  // namespace ad_client
