#include "support/StandInAds.h"

namespace testsupport {
namespace {

std::string adObject(const StandInServer& server, const std::string& id, const std::string& title) {
    // The texts go into the JSON unescaped, so id and title must hold no quotes, backslashes or
    // control characters.
    return "{\"title\":\"" + title + "\",\"description\":\"Ad " + id + "\",\"displayed_advertiser\":\"Advertiser " +
           id + "\",\"position\":\"" + id + "\",\"icon_creative_url\":\"" + server.url("/ads/icon-" + id + ".png") +
           "\",\"creative_url\":\"" + server.url("/ads/creative-" + id + ".png") + "\",\"imp_url\":\"" +
           server.url(std::string(StandInAds::kImpressionPath) + "?ad=" + id) + "\",\"click_url\":\"" +
           server.url(StandInAds::kClickPath) + "\"}";
}

// The value of `name` in a query text, as sent (no decoding: ids are plain letters, digits and "-").
std::string queryValue(const std::string& query, const std::string& name) {
    // In "ad=1&session_id=s7" the first pair ends at 4 and the next starts at 5. The "=" is part
    // of the comparison, so "session_id2=x" is not taken for "session_id". The first match wins;
    // an absent name gives "".
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) {
            end = query.size();
        }
        const std::string pair = query.substr(start, end - start);
        if (pair.compare(0, name.size() + 1, name + "=") == 0) {
            return pair.substr(name.size() + 1);
        }
        start = end + 1;
    }
    return "";
}

}  // namespace

std::string StandInAds::replyPath(Reply reply) {
    switch (reply) {
        case Reply::TwoItems:
            return "/ads/reply/two";
        case Reply::OneItem:
            return "/ads/reply/one";
        case Reply::EmptyItems:
            return "/ads/reply/empty";
        case Reply::NoItems:
            return "/ads/reply/no-items";
        case Reply::NotJson:
            return "/ads/reply/not-json";
    }
    return "";
}

std::string StandInAds::replyBody(Reply reply, const StandInServer& server) {
    switch (reply) {
        case Reply::TwoItems:
            return "{\"items\":[" + adObject(server, "1", "Umrah Ramadan") + "," +
                   adObject(server, "2", "Mushaf Tajwid") + "]}";
        case Reply::OneItem:
            return "{\"items\":[" + adObject(server, "3", "Sajadah Travel") + "]}";
        case Reply::EmptyItems:
            return "{\"items\":[]}";
        case Reply::NoItems:
            return "{\"ads\":[" + adObject(server, "4", "Elsewhere") + "]}";
        case Reply::NotJson:
            return "<html>Service unavailable</html>";
    }
    return "";
}

StandInAds::StandInAds(StandInServer& server) : server_(server) {
    server.reply("GET", kImpressionPath, CannedReply::with(204, ""));
    server.reply("GET", kClickPath, CannedReply::with(204, ""));
    // The first ad's icon is served; the others' are missing (404).
    CannedReply icon = CannedReply::with(200, std::string("\x89PNG\r\n\x1a\n", 8));
    icon.contentType = "image/png";
    server.reply("GET", "/ads/icon-1.png", icon);
    for (Reply reply : {Reply::TwoItems, Reply::OneItem, Reply::EmptyItems, Reply::NoItems, Reply::NotJson}) {
        // The body contains full URLs with the server's port, so it can be built here only because
        // a constructed server is already bound.
        CannedReply canned = CannedReply::with(200, replyBody(reply, server));
        // NotJson also goes out with status 200, so a client can tell it only by its content type
        // or body.
        canned.contentType = reply == Reply::NotJson ? "text/html" : "application/json";
        server.reply("GET", replyPath(reply), canned);
    }
}

std::vector<std::string> StandInAds::impressionSessionIds() const { return sessionIdsOf(kImpressionPath); }

std::vector<std::string> StandInAds::clickSessionIds() const { return sessionIdsOf(kClickPath); }

std::vector<std::string> StandInAds::sessionIdsOf(const char* path) const {
    std::vector<std::string> ids;
    for (const RecordedRequest& request : server_.requestsTo(path)) {
        // A request without a session_id adds an empty string, which keeps one entry per request.
        ids.push_back(queryValue(request.query, "session_id"));
    }
    return ids;
}

}  // namespace testsupport
