#include "core/FreakoutItem.h"

#include "core/JsonText.h"

std::string FreakoutItem::getJsonString() {
    optoutClick.clear();
    return JsonObjectText()
        .addString("ad_id", adId)
        .addString("advertiser_id", advertiserId)
        .addString("conv_type", convType)
        .addString("creative_url", creativeUrl)
        .addString("dat", dat)
        .addString("description", description)
        .addString("displayed_advertiser", displayedAdvertiser)
        .addString("icon_creative_url", iconCreativeUrl)
        .addString("optout", optout)
        .addString("optout_click", optoutClick)
        .addString("position", position)
        .addString("redirect_url", redirectUrl)
        .addString("session_id", sessionId)
        .addString("title", title)
        .addString("url_scheme", urlScheme)
        .str();
}
