/*
 * Runs the ad client in two modes that share one list of held ads and one weakly held receiver. In
 * host mode, calls go to the host activity by method name, and its ads come back through the
 * preference store, where getJavaAdsCached picks them up. In direct mode, reports go out over HTTP
 * or as an opened link. init has to come before loadAds or a report, because until then the client
 * is in direct mode.
 */
#include "online/Freakout.h"

#include "core/AdClient.h"
#include "core/Functions.h"
#include "core/HostClasses.h"
#include "online/FreakoutReply.h"
#include "online/QueryParameter.h"

#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/PreferenceStore.h"

namespace {

constexpr const char* kAdsJsonKey = "FreakoutAdsJson";
// A boolean switch, not the ads themselves; their text is under kAdsJsonKey.
constexpr const char* kAdsCacheKey = "FreakoutAdsCache";
constexpr const char* kEmptyAds = "{}";

int callHost(const char* methodName, const std::string& text) {
    return Functions::getIntegerWithParamJava(host_classes::kHostActivity, methodName, text);
}

engine::HttpRequest* newGet(const std::string& url) {
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    return request;
}

}  // namespace

Freakout* Freakout::getInstance() {
    static Freakout* instance = new Freakout();
    return instance;
}

void Freakout::registerHooks() {
    // The lambdas capture nothing and look the client up when called, so registering the hooks
    // does not create it.
    AdClientHooks& hooks = ad_client::hooks();
    hooks.loadAds = [](int count, FreakoutDelegate* receiver) { getInstance()->loadAds(count, receiver); };
    hooks.sendImpression = [](FreakoutItem* item) { getInstance()->sendImpression(item); };
    hooks.sendClick = [](FreakoutItem* item) { return getInstance()->sendClick(item); };
}

void Freakout::init(const std::string& firstNetworkId, const std::string& secondNetworkId, bool hostMode) {
    firstNetworkId_ = firstNetworkId;
    secondNetworkId_ = secondNetworkId;
    hostMode_ = hostMode;
    if (hostMode_) {
        callHost("initFreakoutJNI", firstNetworkId_ + ";" + secondNetworkId_);
    }
}

void Freakout::loadAds(int count, FreakoutDelegate* receiver) {
    // A null receiver clears the earlier one, so later replies still add to the held ads but call
    // nobody.
    receiver_ = receiver != nullptr ? receiver->weakReference() : std::weak_ptr<FreakoutDelegate*>();
    if (!hostMode_) {
        return;
    }
    // Emptied before the host is asked, so that a read made before the host answers finds no ads
    // from the previous load.
    engine::PreferenceStore::getInstance().setString(kAdsJsonKey, kEmptyAds);
    callHost("loadFreakoutJNI", std::to_string(count));
}

void Freakout::sendImpression(FreakoutItem* item) {
    if (item == nullptr) {
        return;
    }
    if (hostMode_) {
        callHost("sendImpressionJNI", item->getJsonString());
        return;
    }
    // The id is renewed for each report, so a click does not carry the id of the impression before
    // it.
    sessionId_ = Functions::getUUID();
    const std::string url = withQueryParameter(item->impUrl, "session_id", sessionId_);
    engine::logText("SEND IMPRESSION " + url);
    // Fire and forget: the answer is not looked at.
    engine::HttpRequest* request = newGet(url);
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

int Freakout::sendClick(FreakoutItem* item) {
    if (item == nullptr) {
        return 0;
    }
    if (hostMode_) {
        return callHost("sendClickJNI", item->getJsonString());
    }
    sessionId_ = Functions::getUUID();
    const std::string url = withQueryParameter(item->redirectUrl, "session_id", sessionId_);
    engine::logText("SEND CLICK " + url);
    // Opens http and https links only, so a "javascript:" or "intent:" address opens nothing.
    Functions::openURL(url);
    return 0;
}

void Freakout::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (response == nullptr || response->getResponseCode() != 200) {
        engine::log("%s", "Error in request");
        return;
    }
    engine::RefVector<FreakoutItem> read =
        freakout_reply::readItems(response->getResponseDataString(), freakout_reply::Source::Server);
    if (read.empty()) {
        return;
    }
    // Ads are added without a check for duplicates. With three held and two arriving, the receiver
    // gets five. items_ takes its own reference to each, so they outlive the local vector.
    for (FreakoutItem* item : read) {
        items_.pushBack(item);
    }
    if (FreakoutDelegate* receiver = liveReceiver()) {
        receiver->adsRequestSuccess(items_.items());
    }
}

void Freakout::loadImage(FreakoutItem* item, bool) {
    if (item == nullptr) {
        return;
    }
    engine::HttpRequest* request = newGet(item->iconCreativeUrl);
    // The callback uses a bare this, so the client holds a reference to itself until the answer
    // has been handled. The release in the callback must stay paired with this and come last.
    retain();
    request->setResponseCallback([this](engine::HttpClient* client, engine::HttpResponse* response) {
        onLoadImageCompleted(client, response);
        release();
    });
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void Freakout::onLoadImageCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    // A successful fetch ends here without a call; the receiver is told only of failures, with a
    // null argument.
    if (response != nullptr && response->isSucceed()) {
        return;
    }
    if (response != nullptr) {
        engine::logText("onHttpRequestCompleted - Error buffer: " + response->getErrorBuffer());
    }
    if (FreakoutDelegate* receiver = liveReceiver()) {
        receiver->adsOnImageLoaded(nullptr);
    }
}

std::vector<FreakoutItem*> Freakout::getJavaAdsCached() {
    // Cleared before the switch is looked at, so with the switch off the result is empty rather
    // than the ads held earlier.
    items_.clear();
    engine::PreferenceStore& preferences = engine::PreferenceStore::getInstance();
    if (!preferences.getBool(kAdsCacheKey, false)) {
        return items_.items();
    }
    items_ =
        freakout_reply::readItems(preferences.getString(kAdsJsonKey, kEmptyAds), freakout_reply::Source::HostCache);
    return items_.items();
}

void Freakout::reset() {
    firstNetworkId_.clear();
    secondNetworkId_.clear();
    sessionId_.clear();
    items_.clear();
    receiver_.reset();
    hostMode_ = false;
}

FreakoutDelegate* Freakout::liveReceiver() const {
    // The lock lasts only for this call and does not prolong the receiver's life. Callers use the
    // pointer at once and must not store it.
    const std::shared_ptr<FreakoutDelegate*> receiver = receiver_.lock();
    return receiver ? *receiver : nullptr;
}
