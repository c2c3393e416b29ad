#pragma once

#include "core/FreakoutDelegate.h"
#include "core/FreakoutItem.h"
#include "online/Freakout.h"

#include "engine/network/HttpRequest.h"

#include <functional>
#include <string>
#include <vector>

namespace onlinetest {

// A receiver that keeps the titles of every delivery and counts the picture notices.
class RecordingReceiver : public FreakoutDelegate {
public:
    void adsRequestSuccess(std::vector<FreakoutItem*> items) override {
        std::vector<std::string> titles;
        for (const FreakoutItem* item : items) {
            titles.push_back(item->title);
        }
        deliveries.push_back(titles);
    }
    void adsOnImageLoaded(engine::Texture2D* texture) override {
        ++pictureNotices;
        lastPictureWasNull = texture == nullptr;
    }

    std::vector<std::vector<std::string>> deliveries;
    int pictureNotices = 0;
    bool lastPictureWasNull = false;
};

// Hands `handle` a response with this status and body, as the HTTP client would.
inline void respond(long status, const std::string& body, const std::function<void(engine::HttpResponse*)>& handle) {
    auto* request = new engine::HttpRequest();
    auto* response = new engine::HttpResponse(request);
    response->setResponseCode(status);
    response->setSucceed(status >= 200 && status < 300);
    response->setResponseData(std::vector<char>(body.begin(), body.end()));
    handle(response);
    response->release();
    request->release();
}

// Hands the client a response with this status and body, as the HTTP client would.
inline void completeWith(Freakout* client, long status, const std::string& body) {
    respond(status, body,
            [client](engine::HttpResponse* response) { client->onHttpRequestCompleted(nullptr, response); });
}

}  // namespace onlinetest
