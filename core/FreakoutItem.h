#pragma once

#include "engine/base/Ref.h"

#include <string>

// One native ad. Reference counted: the ad client holds one reference to each item it read, and
// every list row that shows the item holds its own.
class FreakoutItem : public engine::Ref {
public:
    // The item as one flat JSON object for the host's ad layer, with an always empty
    // "optout_click" (the item's own optoutClick is cleared first). Strings are escaped, so plain
    // values give {"ad_id": "...","advertiser_id": "...",...} byte for byte.
    std::string getJsonString();

    // True for an item read from an ad-server reply, false for one from the host's cached ads.
    bool fromServer = false;
    std::string creativeUrl;
    std::string iconCreativeUrl;
    // The click address.
    std::string redirectUrl;
    std::string displayedAdvertiser;
    std::string position;
    // The impression address (server replies only); not part of the JSON text.
    std::string impUrl;
    std::string description;
    std::string title;
    std::string adId;
    std::string advertiserId;
    std::string convType;
    std::string dat;
    std::string optout;
    std::string optoutClick;
    std::string sessionId;
    std::string urlScheme;
};
