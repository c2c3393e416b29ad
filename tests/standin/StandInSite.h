#pragma once

#include "support/SealedApi.h"
#include "support/StandInServer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace standin {

// What every group of stand-in routes shares: the server, the made-up secrets of its sealed
// endpoints, the documents kept beside these sources and the pictures drawn at start. The desktop
// program and the tests build the same site, so the app meets the same replies in both.
class Site {
public:
    Site(testsupport::StandInServer& server, testsupport::SealedApiSecrets secrets);

    testsupport::StandInServer& server() { return server_; }
    const testsupport::SealedApiSecrets& secrets() const { return secrets_; }
    // The server's address without a trailing "/", e.g. "http://127.0.0.1:40123".
    std::string baseUrl() const;

    // A document of the documents folder (a path relative to it) with every "${BASE}" replaced by
    // baseUrl(); throws when it is missing, so a route never serves a silent empty body.
    std::string document(const std::string& name) const;

    // GET `path` answers the document as JSON.
    void serveDocument(const std::string& path, const std::string& name);
    // GET "/pictures/<name>" answers a picture drawn now: a PNG for a name ending in ".png", else a
    // JPEG. Returns its address.
    std::string servePicture(const std::string& name, int width, int height, uint32_t color);

    // A sealed web-API endpoint with the site's secrets, kept as long as the site.
    testsupport::SealedApiEndpoint& sealedEndpoint(const std::string& path,
                                                   testsupport::SealedApiEndpoint::Answer answer);

    // Keeps a route group's own state (a stand-in store) as long as the site.
    template <typename T>
    T& keep(std::unique_ptr<T> group) {
        T& kept = *group;
        kept_.push_back(std::shared_ptr<T>(std::move(group)));
        return kept;
    }

    // How long the slow routes wait before answering; tests shorten it.
    std::chrono::milliseconds slowReplyDelay{3000};

private:
    testsupport::StandInServer& server_;
    testsupport::SealedApiSecrets secrets_;
    std::vector<std::unique_ptr<testsupport::SealedApiEndpoint>> endpoints_;
    std::vector<std::shared_ptr<void>> kept_;
};

// What a group of routes answers, switched by GET `path` "?reply=KIND" to one of `kinds` (the first
// is the default); without a query it tells the current kind, an unknown kind gets 400. Copies share
// the one switch, so route handlers keep a copy.
class ReplySwitch {
public:
    ReplySwitch(testsupport::StandInServer& server, const std::string& path, std::vector<std::string> kinds);
    // The index of the current kind in `kinds`.
    size_t current() const { return state_->current.load(); }

private:
    struct State {
        std::vector<std::string> kinds;
        std::atomic<size_t> current{0};
    };
    std::shared_ptr<State> state_;
};

// Made-up secrets for the desktop program and the tests; no real deployment uses them.
testsupport::SealedApiSecrets madeUpSecrets();

}  // namespace standin
