/*
 * Builds the web addresses the menus open and turns tile codes into either a browser page or a
 * static call on the host activity. The remotely stored content address has to pass the https
 * check each time it is used, otherwise the built-in one takes its place.
 */
#include "navigation/NavigationLinks.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/i18n.h"

#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"

#include <sstream>

bool isHttpsAddress(const std::string& address) {
    constexpr std::string_view scheme = "https://";
    if (address.size() <= scheme.size() || address.compare(0, scheme.size(), scheme) != 0) {
        return false;
    }
    const char first = address[scheme.size()];
    return first != '/' && first != '?' && first != '#' && address.find_first_of(" \t\r\n") == std::string::npos;
}

std::string contentWebsiteAddress() {
    const std::string stored = engine::PreferenceStore::getInstance().getString("islamic_content_url", "");
    return isHttpsAddress(stored) ? stored : std::string(kContentWebsiteAddress);
}

void openStorePage() { Functions::openURL(kStorePageAddress + Functions::getPackageNameJava()); }

std::string mosqueMapAddress(float latitude, float longitude) {
    std::ostringstream address;
    // The default form keeps six significant digits, so a longitude of 106.827153 is written as
    // 106.827.
    address << kMapServiceAddress << latitude << "," << longitude << ",17z";
    return address.str();
}

namespace {

void callHost(const char* method) {
    engine::callStaticVoid(host_classes::kHostActivity, method, host_classes::kNoArguments);
}

}  // namespace

// True means the code was handled here; false leaves it to the caller.
bool openPageOrHostFeature(int code) {
    switch (code) {
        case 17:
            Functions::openURL(contentWebsiteAddress());
            return true;
        case 20:
            Functions::openURL(kPartnerPageAddress);
            return true;
        case 21:
            callHost("openMakkahLive");
            return true;
        case 22:
            callHost("openAsbab");
            return true;
        case 23: {
            engine::callStaticVoid(host_classes::kHostActivity, "showToast", host_classes::kTakesString,
                                   i18n::getInstance()->getString("map_message"));
            const GlobalVariables* state = GlobalVariables::getInstance();
            Functions::openURL(mosqueMapAddress(state->latitude, state->longitude));
            return true;
        }
        case 24:
            callHost("openReportAds");
            return true;
        case 25:
            callHost("openZakat");
            return true;
        case 27:
            callHost("openTV");
            return true;
        default:
            return false;
    }
}
