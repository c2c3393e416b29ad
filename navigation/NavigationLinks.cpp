#include "navigation/NavigationLinks.h"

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

std::string mosqueMapAddress(float latitude, float longitude) {
    std::ostringstream address;
    address << kMapServiceAddress << latitude << "," << longitude << ",17z";
    return address.str();
}
