#include "core/FirebaseUtils.h"

#include "core/HostClasses.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

using namespace host_classes;

namespace {

FirebaseUtils* sharedUtils = nullptr;

bool hostHas(const char* methodName, const char* signature) {
    return engine::HostBridge::getInstance().hasStaticMethod(kHostActivity, methodName, signature);
}

}  // namespace

FirebaseUtilDelegate::~FirebaseUtilDelegate() {
    if (sharedUtils != nullptr) {
        sharedUtils->forgetDelegate(this);
    }
}

FirebaseUtils* FirebaseUtils::getInstance() {
    if (sharedUtils == nullptr) {
        sharedUtils = new FirebaseUtils();
    }
    return sharedUtils;
}

void FirebaseUtils::forgetDelegate(const FirebaseUtilDelegate* delegate) {
    if (delegate_ == delegate) {
        delegate_ = nullptr;
    }
}

// Each line is written only once the host method is known to be there.
void FirebaseUtils::setData(std::string key, std::string value) {
    if (hostHas("setStringFbs", kTakesTwoStrings)) {
        engine::log("C===== setData %s|%s", key.c_str(), value.c_str());
        engine::callStaticVoid(kHostActivity, "setStringFbs", kTakesTwoStrings, key, value);
    }
}

void FirebaseUtils::removeData(std::string key) {
    if (hostHas("deleteStringFbs", kTakesString)) {
        engine::log("C===== Remove Data %s", key.c_str());
        engine::callStaticVoid(kHostActivity, "deleteStringFbs", kTakesString, key);
    }
}

void FirebaseUtils::getData(std::string key, FirebaseUtilDelegate* delegate) {
    delegate_ = delegate;
    if (hostHas("getStringFBs", kTakesString)) {
        engine::log("C===== getData %s", key.c_str());
        engine::callStaticVoid(kHostActivity, "getStringFBs", kTakesString, key);
    }
}

void FirebaseUtils::setAnalyticsProperties(std::string name, std::string value) {
    engine::log("setAnalyticsProperties start");
    if (hostHas("setAnalyticProperties", kTakesTwoStrings)) {
        engine::log("C===== setAnalyticsProperties %s %s", name.c_str(), value.c_str());
        engine::callStaticVoid(kHostActivity, "setAnalyticProperties", kTakesTwoStrings, name, value);
    }
    engine::log("setAnalyticsProperties end");
}

void FirebaseUtils::setAnalyticsEvent(std::string event, std::string itemId, std::string itemName) {
    engine::log("setAnalyticsEvent start");
    if (hostHas("setAnalyticsEvent", kTakesThreeStrings)) {
        engine::log("C===== setAnalyticsEvent %s %s %s", event.c_str(), itemId.c_str(), itemName.c_str());
        engine::callStaticVoid(kHostActivity, "setAnalyticsEvent", kTakesThreeStrings, event, itemId, itemName);
    }
    engine::log("setAnalyticsEvent end");
}

void FirebaseUtils::setDataRequestSuccess(std::string key, std::string value) {
    if (delegate_ == nullptr) {
        engine::log("C===== setDataRequestSuccess delegate null %s|%s", key.c_str(), value.c_str());
        return;
    }
    engine::log("C===== setDataRequestSuccess delegate not null %s|%s", key.c_str(), value.c_str());
    delegate_->getDataRequestSuccess(key, value);
}
