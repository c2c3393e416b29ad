#include "core/WebServices.h"

namespace web_services {

std::string joinUrl(std::string_view base, std::string_view path) {
    if (base.empty()) {
        return "";
    }
    while (!base.empty() && base.back() == '/') {
        base.remove_suffix(1);
    }
    while (!path.empty() && path.front() == '/') {
        path.remove_prefix(1);
    }
    std::string url(base);
    url += '/';
    url += path;
    return url;
}

std::string apiUrl(const DeploymentSettings& settings, std::string_view path) {
    return joinUrl(settings.apiBaseUrl, path);
}

std::string contentUrl(const DeploymentSettings& settings, std::string_view path) {
    return joinUrl(settings.contentBaseUrl, path);
}

std::string apiUrl(std::string_view path) { return apiUrl(DeploymentSettings::loadFromWritablePath(), path); }

std::string contentUrl(std::string_view path) { return contentUrl(DeploymentSettings::loadFromWritablePath(), path); }

}  // namespace web_services
