#include "engine/network/UrlPolicy.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace engine {

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

std::string part(CURLU* url, CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK || text == nullptr) {
        return "";
    }
    std::string value(text);
    curl_free(text);
    return value;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

bool isLoopbackHost(const std::string& rawHost) {
    std::string host = lower(rawHost);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
        host = host.substr(1, host.size() - 2);
    }
    if (host == "localhost") {
        return true;
    }
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        return (ntohl(v4.s_addr) >> 24) == 127;
    }
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        return IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

std::string urlRefusal(const std::string& url) {
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed || url.empty() || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        return "refused: not a valid URL";
    }
    const std::string scheme = lower(part(parsed.get(), CURLUPART_SCHEME));
    const std::string host = part(parsed.get(), CURLUPART_HOST);
    if (host.empty()) {
        return "refused: URL has no host";
    }
    if (scheme == "https") {
        return "";
    }
    if (scheme == "http") {
        return isLoopbackHost(host) ? "" : "refused: plain http is allowed only to loopback addresses";
    }
    return "refused: only https URLs are allowed";
}

}  // namespace engine
