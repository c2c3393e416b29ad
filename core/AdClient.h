#pragma once

#include <functional>

class FreakoutDelegate;
class FreakoutItem;

// What list screens use of the native-ad client, which registers these hooks at start-up. With no
// registration the calls do nothing: no ads, no reports.
struct AdClientHooks {
    std::function<void(int count, FreakoutDelegate* receiver)> loadAds;
    std::function<void(FreakoutItem* item)> sendImpression;
    std::function<int(FreakoutItem* item)> sendClick;
};

namespace ad_client {
AdClientHooks& hooks();
// Asks for `count` ads for `receiver`, which gets them through adsRequestSuccess on the main thread
// (never after it has been destroyed).
void loadAds(int count, FreakoutDelegate* receiver);
// Reports that the row showing `item` was shown.
void sendImpression(FreakoutItem* item);
// Reports a tap on the row showing `item`; the host's answer in host mode, else 0.
int sendClick(FreakoutItem* item);
}  // namespace ad_client
