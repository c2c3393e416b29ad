#include "core/SarvoniApiTools.h"

#include "core/SealedText.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/network/HttpClient.h"
#include "engine/network/UrlPolicy.h"

SarvoniApiTools* SarvoniApiTools::instance = nullptr;

SarvoniApiTools* SarvoniApiTools::getInstance() {
    if (instance == nullptr) {
        instance = new SarvoniApiTools(DeploymentSettings::loadFromWritablePath());
    }
    return instance;
}

SarvoniApiTools::SarvoniApiTools(const DeploymentSettings& settings)
    : signatureSecret_(settings.signatureSecret),
      requestKey_(settings.requestKey),
      bearerToken_(settings.bearerToken),
      responseKey_(settings.responseKey) {}

std::string SarvoniApiTools::createSignature(const std::vector<std::string>& params) const {
    return createSignature(params, signatureSecret_);
}

std::string SarvoniApiTools::createSignature(const std::vector<std::string>& params, const std::string& secret) {
    std::string signature;
    for (size_t i = 0; i < params.size(); ++i) {
        signature += params[i];
        if (i % 2 == 0) {
            signature += secret;
        }
    }
    return signature;
}

void SarvoniApiTools::processPost(const std::vector<std::string>& params, const std::string& json,
                                  const std::string& url, engine::HttpRequest::Callback callback) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::POST);
    request->setUrl(url);
    request->setResponseCallback(std::move(callback));

    // Nothing is sealed for an address the client would refuse anyway.
    const std::string refusal = engine::urlRefusal(url);
    if (!refusal.empty()) {
        failWithoutSending(request, refusal);
        return;
    }
    if (signatureSecret_.empty() || requestKey_.empty() || bearerToken_.empty() || responseKey_.empty()) {
        failWithoutSending(request, "web API secrets are not configured");
        return;
    }
    const std::string sealedJson = sealed_text::seal(json, requestKey_);
    const std::string sealedSignature = sealed_text::seal(createSignature(params), requestKey_);
    if (sealedJson.empty() || sealedSignature.empty()) {
        failWithoutSending(request, "nothing to seal");
        return;
    }

    request->setHeaders({"User-Agent:" + userAgent_, "Authorization:Bearer " + bearerToken_});
    const std::string body = "a=" + sealedJson + "&r=" + sealedSignature;
    request->setRequestData(body.data(), body.size());

    // The client is shared; a sane connect time-out here keeps every later request sane too.
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(kConnectTimeoutSeconds);
    client->send(request);
    request->release();
}

void SarvoniApiTools::failWithoutSending(engine::HttpRequest* request, const std::string& reason) {
    engine::log("=== SarvoniApiTools: request not sent: %s", reason.c_str());
    // Delivered on a later frame, as a network failure would be.
    engine::MainThreadQueue::instance().post([request, reason] {
        auto* response = new engine::HttpResponse(request);
        response->setSucceed(false);
        response->setErrorBuffer(reason);
        if (request->getCallback()) {
            request->getCallback()(engine::HttpClient::getInstance(), response);
        }
        response->release();
        request->release();
    });
}

std::string SarvoniApiTools::processResponse(const engine::HttpResponse* response) const {
    if (response == nullptr) {
        return "";
    }
    const std::vector<char>& body = response->getResponseData();
    return sealed_text::open(std::string_view(body.data(), body.size()), responseKey_);
}
