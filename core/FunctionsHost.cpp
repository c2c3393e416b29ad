#include "core/Functions.h"
#include "core/HostClasses.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/platform/FileUtils.h"

#include <array>
#include <string_view>
#include <utility>

using namespace host_classes;

namespace {

// The only host methods that may be called by a name given at run time: the ad client's four.
constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kIntegerMethodAllowList{{
    {"HostActivity", "initFreakoutJNI"},
    {"HostActivity", "loadFreakoutJNI"},
    {"HostActivity", "sendImpressionJNI"},
    {"HostActivity", "sendClickJNI"},
}};

bool isAllowedIntegerMethod(const std::string& className, const std::string& methodName) {
    for (const auto& [allowedClass, allowedMethod] : kIntegerMethodAllowList) {
        if (className == allowedClass && methodName == allowedMethod) {
            return true;
        }
    }
    return false;
}

bool hasWebScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) {
        return false;
    }
    const std::string scheme = url.substr(0, colon);
    // "//" must follow, so "http:foo" or "https:/x" are not taken for links.
    return (Functions::stringEquals(scheme, "http") || Functions::stringEquals(scheme, "https")) &&
           url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}

bool staysInside(const std::string& relativePath) {
    if (relativePath.empty() || relativePath.front() == '/') {
        return false;
    }
    for (const std::string& segment : Functions::splitString(relativePath, '/')) {
        if (segment == "..") {
            return false;
        }
    }
    return true;
}

}  // namespace

void Functions::createDirectoryInPath(const std::string& relativePath) {
    if (!staysInside(relativePath)) {
        engine::log("===== createDirectoryInPath refused a path outside the writable folder");
        return;
    }
    auto& files = engine::FileUtils::getInstance();
    files.createDirectory(files.writablePath() + relativePath);
}

std::string Functions::getWriteablePathExternal() {
    return engine::callStaticString(kHostActivity, "getWriteablePathExternal", kReturnsString);
}

std::string Functions::getSarvoniPathExternal() {
    std::string root = getWriteablePathExternal();
    if (root.empty() || root.front() != '/') {
        return {};
    }
    if (root.back() != '/') {
        root += '/';
    }
    return root + "Sarvoni/";
}

int32_t Functions::getFileCountInFolder(const std::string& folder) {
    return engine::callStaticInt(kEngineHelper, "getFileCountInFolderJNI", kStringToInt, folder);
}

std::string Functions::getPackageNameJava() {
    return engine::callStaticString(kHostActivity, "getPackageNameJava", kReturnsString);
}

void Functions::closeActivity() {
    engine::log("C===== CLOSED ACTIVITY");
    engine::callStaticVoid(kHostActivity, "closeActivity", kNoArguments);
}

void Functions::showBanner(bool show) { engine::callStaticVoid(kHostActivity, "showBanner", kTakesBool, show); }

void Functions::requestPermission(int code) {
    engine::callStaticVoid(kEngineActivity, "requestPermission", kTakesInt, static_cast<int32_t>(code));
}

std::string Functions::getUUID() { return engine::callStaticString(kEngineHelper, "getUUID", kReturnsString); }

void Functions::openURL(const std::string& url) {
    engine::log("===== START OPEN URL");
    if (!hasWebScheme(url)) {
        engine::log("===== OPEN URL refused: not an http or https link");
        return;
    }
    if (!engine::HostBridge::getInstance().hasStaticMethod(kEngineHelper, "openUrl", kTakesString)) {
        return;
    }
    engine::log("===== OPEN URL OK");
    engine::callStaticVoid(kEngineHelper, "openUrl", kTakesString, url);
}

int32_t Functions::getIntegerWithParamJava(const std::string& className, const std::string& methodName,
                                           const std::string& text) {
    engine::log("===== getIntegerWithParamJava %s", methodName.c_str());
    if (!isAllowedIntegerMethod(className, methodName)) {
        engine::log("===== getIntegerWithParamJava refused %s", methodName.c_str());
        return 0;
    }
    return engine::callStaticInt(className, methodName, kStringToInt, text);
}

void Functions::GetJStringContent(const engine::HostValue& hostString, std::string& out) {
    const std::string* text = std::get_if<std::string>(&hostString);
    if (text == nullptr) {
        out.clear();
        return;
    }
    out = *text;
}
