#pragma once

#include "core/DeploymentSettings.h"

#include "engine/network/HttpRequest.h"

#include <string>
#include <vector>

// The one client of the maker's web API: a POST whose form body carries the sealed JSON ("a") and
// the sealed signature ("r"); the reply body is sealed with the response key.
//
// The format is fixed by the server: the cipher has no nonce and no integrity tag, so it is not
// protection by itself. Confidentiality and integrity come from https, which the engine's client
// enforces (plain http only to loopback, for tests). Callers parse every opened reply as untrusted.
class SarvoniApiTools {
public:
    static constexpr const char* kUserAgent = "tveskAPI";
    static constexpr int kConnectTimeoutSeconds = 10;

    // The process-wide client; the first call makes it from the deployment settings.
    static SarvoniApiTools* instance;
    static SarvoniApiTools* getInstance();

    explicit SarvoniApiTools(const DeploymentSettings& settings);

    // Seals and sends one request; returns at once. The callback always runs once on the main
    // thread: with the server's response, or with a failed response (nothing sent) when the URL is
    // refused, the secrets are missing, or there is nothing to seal.
    void processPost(const std::vector<std::string>& params, const std::string& json, const std::string& url,
                     engine::HttpRequest::Callback callback);

    // Each parameter in order, with the signature secret after the 1st, 3rd, 5th... parameter.
    std::string createSignature(const std::vector<std::string>& params) const;
    // The same rule with any secret (the download service signs with its own salt).
    static std::string createSignature(const std::vector<std::string>& params, const std::string& secret);

    // The opened reply body, "" when there is nothing valid to open.
    std::string processResponse(const engine::HttpResponse* response) const;

private:
    void failWithoutSending(engine::HttpRequest* request, const std::string& reason);

    std::string signatureSecret_;
    std::string requestKey_;
    std::string bearerToken_;
    std::string userAgent_ = kUserAgent;
    std::string responseKey_;
};
