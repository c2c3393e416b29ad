#pragma once

#include "core/FreakoutDelegate.h"
#include "core/FreakoutItem.h"

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// The client of the native-ad network. In host mode the host's ad layer fetches ads and takes the
// reports (the item's JSON text); in direct mode the client reports an impression with a GET of
// the ad's impression address and a click by opening the ad's click address, each with a fresh
// session id. Only `init` switches host mode on. Main thread only.
class Freakout : private engine::Ref {
public:
    // Created on first use and kept for the whole run.
    static Freakout* getInstance();
    // Lets the list screens reach this client through ad_client's hooks.
    static void registerHooks();

    // The ad network's two identifiers and the mode; in host mode the host gets them as
    // "first;second".
    void init(const std::string& firstNetworkId, const std::string& secondNetworkId, bool hostMode);
    // Remembers `receiver` (weakly) for the ads that arrive; in host mode it also empties the host's
    // cached ads and asks the host for `count` ads. Direct mode asks nothing.
    void loadAds(int count, FreakoutDelegate* receiver);
    void sendImpression(FreakoutItem* item);
    // The host's answer in host mode, 0 in direct mode.
    int sendClick(FreakoutItem* item);
    // An ad-server reply: its ads join those held, and the receiver gets all of them. A failed
    // reply or one without ads changes nothing.
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // Fetches the item's icon picture; the receiver hears of a failed fetch.
    void loadImage(FreakoutItem* item, bool unused);
    void onLoadImageCompleted(engine::HttpClient* client, engine::HttpResponse* response);
    // Replaces the ads held by the host's cached ads, read only while "FreakoutAdsCache" is on.
    // The receiver is not called.
    std::vector<FreakoutItem*> getJavaAdsCached();

    bool isHostMode() const { return hostMode_; }
    // The id of the last direct-mode report; empty before the first.
    const std::string& getSessionId() const { return sessionId_; }
    // The client holds one reference to each; retain an item to keep it longer.
    const std::vector<FreakoutItem*>& getItems() const { return items_.items(); }
    // Back to the state of a new client: direct mode, no ads, no receiver, no session id.
    void reset();

private:
    Freakout() = default;
    // Null once the receiver has been destroyed.
    FreakoutDelegate* liveReceiver() const;

    std::string firstNetworkId_;
    std::string secondNetworkId_;
    std::string sessionId_;
    engine::RefVector<FreakoutItem> items_;
    std::weak_ptr<FreakoutDelegate*> receiver_;
    bool hostMode_ = false;
};
