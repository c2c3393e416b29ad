#pragma once

#include "support/StandInServer.h"

#include <string>
#include <vector>

namespace testsupport {

// The ad network's routes on a stand-in server: the impression and click addresses (plain GETs
// that answer 204 and keep the session id each got), one ad-server reply per kind below, and the
// icon of the first ad (the other icons are missing).
class StandInAds {
public:
    static constexpr const char* kImpressionPath = "/ads/impression";
    static constexpr const char* kClickPath = "/ads/click";

    enum class Reply { TwoItems, OneItem, EmptyItems, NoItems, NotJson };
    static std::string replyPath(Reply reply);
    // The reply body; its impression and click addresses point at `server`.
    static std::string replyBody(Reply reply, const StandInServer& server);

    explicit StandInAds(StandInServer& server);

    // The session_id values the impression (or click) route got, in order.
    std::vector<std::string> impressionSessionIds() const;
    std::vector<std::string> clickSessionIds() const;

private:
    std::vector<std::string> sessionIdsOf(const char* path) const;
    StandInServer& server_;
};

}  // namespace testsupport
