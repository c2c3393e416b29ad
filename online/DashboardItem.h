#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <vector>

// One item of a content feed or of the dashboard's campaign list, as its card shows it.
struct DashboardItem {
    int id = 0;
    int status = 1;
    std::string title;
    std::string short_desc;
    std::string url;
    std::string image_url;
    std::string created_at;
    std::string updated_at;
    std::string deleted_at;
    std::string cta_button;
    // Where the content downloader keeps the picture of `image_url`; "" when it gives no file.
    std::string local_image_path;
};

// The zakat card of the dashboard: the first object of its document.
struct ZakatCard {
    std::string title;
    std::string image_url;
    std::string url;
};

namespace dashboard_items {

// The two document kinds: the feeds take the card text from "short_desc" and prefer a "youtube"
// link; the campaigns take it from "description".
enum class Source { Feed, Campaign };

// The item of one element: nullopt unless it is an object with an integer "id". A missing or
// mistyped "status" counts as 1; a string member that is missing or mistyped leaves its field empty.
// The picture is the one the content downloader fetches for the element, so the card and the
// download always name the same file.
std::optional<DashboardItem> readItem(const rapidjson::Value& element, Source source);

// The items a card is shown for (status 1), in document order; nullopt when the text does not parse
// or is not an array.
std::optional<std::vector<DashboardItem>> readShownItems(const std::string& text, Source source);

// The card of a zakat document: nullopt unless its first element is an object with the three
// string members.
std::optional<ZakatCard> readZakatCard(const std::string& text);

}  // namespace dashboard_items
