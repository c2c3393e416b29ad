/*
 * Reads dashboard entries and the zakat card from JSON text whose root must be an array.
 * readShownItems parses the text and passes each element to readItem, which maps the field names
 * of its source onto one DashboardItem. Text that is not such an array gives nullopt, which
 * callers can tell apart from a list with nothing to show.
 */
#include "online/DashboardItem.h"

#include "core/JsonText.h"
#include "settings/ContentPictures.h"

namespace dashboard_items {

namespace {

bool parseArray(const std::string& text, rapidjson::Document& document) {
    // The iterative parser keeps its state on the heap, so deeply nested input does not use up the
    // call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsArray();
}

}  // namespace

std::optional<DashboardItem> readItem(const rapidjson::Value& element, Source source) {
    DashboardItem item;
    // The id is the one required member; the results of the reads below are ignored, so an item is
    // returned without them too.
    if (!element.IsObject() || !json_read::intMember(element, "id", item.id)) {
        return std::nullopt;
    }
    json_read::intMember(element, "status", item.status);
    json_read::stringMember(element, "title", item.title);
    json_read::stringMember(element, source == Source::Feed ? "short_desc" : "description", item.short_desc);
    json_read::stringMember(element, "url", item.url);
    if (source == Source::Feed) {
        // Read after "url" into the same field, so a feed entry's video address takes precedence.
        json_read::stringMember(element, "youtube", item.url);
    }
    json_read::stringMember(element, "created_at", item.created_at);
    json_read::stringMember(element, "updated_at", item.updated_at);
    json_read::stringMember(element, "deleted_at", item.deleted_at);
    json_read::stringMember(element, "cta_button", item.cta_button);
    item.image_url = content_pictures::pictureAddress(element);
    // Derived from the address set just above, so the two lines must keep their order.
    item.local_image_path = content_pictures::picturePath(item.image_url);
    return item;
}

std::optional<std::vector<DashboardItem>> readShownItems(const std::string& text, Source source) {
    rapidjson::Document document;
    if (!parseArray(text, document)) {
        return std::nullopt;
    }
    std::vector<DashboardItem> items;
    for (const rapidjson::Value& element : document.GetArray()) {
        std::optional<DashboardItem> item = readItem(element, source);
        // An element without a usable id, or with a status other than 1, is passed over and does
        // not spoil the rest of the list.
        if (item && item->status == 1) {
            items.push_back(std::move(*item));
        }
    }
    return items;
}

std::optional<ZakatCard> readZakatCard(const std::string& text) {
    rapidjson::Document document;
    // An empty array has to be turned away here, because document[0] below requires an element.
    if (!parseArray(text, document) || document.Empty()) {
        return std::nullopt;
    }
    const rapidjson::Value& first = document[0];
    ZakatCard card;
    // The card needs all three texts; if one cannot be read, the partly filled card is dropped.
    if (json_read::stringMember(first, "title", card.title) &&
        json_read::stringMember(first, "image_url", card.image_url) &&
        json_read::stringMember(first, "url", card.url)) {
        return card;
    }
    return std::nullopt;
}

}  // namespace dashboard_items
