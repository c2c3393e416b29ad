/*
 * Turns an ad text into items by walking a table that pairs each JSON name with a string field of
 * the item. The source picks the table, and readMembers copies what it finds and reports whether
 * there was anything. readItems keeps only the elements that gave something.
 */
#include "online/FreakoutReply.h"

#include "core/JsonText.h"

#include <rapidjson/document.h>

#include <string>
#include <utility>

namespace freakout_reply {
namespace {

using Member = std::pair<const char*, std::string FreakoutItem::*>;

// The server's "click_url" lands in redirectUrl, the field the host's cache fills from
// "redirect_url", so a click reads one field whatever the source.
constexpr Member kServerMembers[] = {
    {"title", &FreakoutItem::title},
    {"icon_creative_url", &FreakoutItem::iconCreativeUrl},
    {"imp_url", &FreakoutItem::impUrl},
    {"click_url", &FreakoutItem::redirectUrl},
    {"creative_url", &FreakoutItem::creativeUrl},
    {"displayed_advertiser", &FreakoutItem::displayedAdvertiser},
    {"description", &FreakoutItem::description},
    {"position", &FreakoutItem::position},
};

constexpr Member kHostCacheMembers[] = {
    {"ad_id", &FreakoutItem::adId},
    {"advertiser_id", &FreakoutItem::advertiserId},
    {"conv_type", &FreakoutItem::convType},
    {"creative_url", &FreakoutItem::creativeUrl},
    {"dat", &FreakoutItem::dat},
    {"description", &FreakoutItem::description},
    {"displayed_advertiser", &FreakoutItem::displayedAdvertiser},
    {"icon_creative_url", &FreakoutItem::iconCreativeUrl},
    {"optout", &FreakoutItem::optout},
    {"optout_click", &FreakoutItem::optoutClick},
    {"position", &FreakoutItem::position},
    {"redirect_url", &FreakoutItem::redirectUrl},
    {"session_id", &FreakoutItem::sessionId},
    {"title", &FreakoutItem::title},
    {"url_scheme", &FreakoutItem::urlScheme},
};

// True when at least one member was read.
template <size_t N>
bool readMembers(const rapidjson::Value& object, const Member (&members)[N], FreakoutItem& item) {
    bool readAny = false;
    for (const auto& [name, field] : members) {
        // The read stands left of the || on purpose: the other way round, the first member found
        // would stop all later ones from being read.
        readAny = json_read::stringMember(object, name, item.*field) || readAny;
    }
    return readAny;
}

}  // namespace

engine::RefVector<FreakoutItem> readItems(std::string_view text, Source source) {
    engine::RefVector<FreakoutItem> items;
    rapidjson::Document document;
    if (!json_read::parseObject(std::string(text), document)) {
        return items;
    }
    const rapidjson::Value* array = json_read::findMember(document, "items");
    if (array == nullptr || !array->IsArray()) {
        return items;
    }
    for (const rapidjson::Value& element : array->GetArray()) {
        // The cap counts accepted ads, not elements: three numbers followed by 100 ads still give
        // 100 ads.
        if (items.size() == kMaxItemsPerText) {
            break;
        }
        if (!element.IsObject()) {
            continue;
        }
        auto* item = new FreakoutItem();
        item->fromServer = source == Source::Server;
        const bool read = source == Source::Server ? readMembers(element, kServerMembers, *item)
                                                   : readMembers(element, kHostCacheMembers, *item);
        if (read) {
            items.pushBack(item);
        }
        // Drops the reference from new. A pushed item lives on in the vector; one that gave no
        // member is destroyed here.
        item->release();
    }
    return items;
}

}  // namespace freakout_reply
