#include "core/DeploymentSettings.h"

#include "core/JsonText.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cstdlib>

namespace {

struct Source {
    const char* member;
    const char* variable;
    std::string DeploymentSettings::*field;
};

constexpr Source kSources[] = {
    {"signatureSecret", "SARVONI_API_SIGNATURE_SECRET", &DeploymentSettings::signatureSecret},
    {"requestKey", "SARVONI_API_REQUEST_KEY", &DeploymentSettings::requestKey},
    {"bearerToken", "SARVONI_API_BEARER_TOKEN", &DeploymentSettings::bearerToken},
    {"responseKey", "SARVONI_API_RESPONSE_KEY", &DeploymentSettings::responseKey},
    {"apiBaseUrl", "SARVONI_API_BASE_URL", &DeploymentSettings::apiBaseUrl},
    {"contentBaseUrl", "SARVONI_CONTENT_BASE_URL", &DeploymentSettings::contentBaseUrl},
    {"packageName", "SARVONI_PACKAGE_NAME", &DeploymentSettings::packageName},
    {"pushId", "SARVONI_PUSH_ID", &DeploymentSettings::pushId},
    {"courseListKey", "SARVONI_COURSE_LIST_KEY", &DeploymentSettings::courseListKey},
    {"downloadApiBaseUrl", "SARVONI_DOWNLOAD_API_BASE_URL", &DeploymentSettings::downloadApiBaseUrl},
    {"downloadApiToken", "SARVONI_DOWNLOAD_API_TOKEN", &DeploymentSettings::downloadApiToken},
    {"downloadApiSalt", "SARVONI_DOWNLOAD_API_SALT", &DeploymentSettings::downloadApiSalt},
    {"downloadFileBaseUrl", "SARVONI_DOWNLOAD_FILE_BASE_URL", &DeploymentSettings::downloadFileBaseUrl},
    {"placeholderEmail", "SARVONI_PLACEHOLDER_EMAIL", &DeploymentSettings::placeholderEmail},
    {"storeUrl", "SARVONI_STORE_URL", &DeploymentSettings::storeUrl},
    {"webPageUrl", "SARVONI_WEB_PAGE_URL", &DeploymentSettings::webPageUrl},
    {"partnerShopUrl", "SARVONI_PARTNER_SHOP_URL", &DeploymentSettings::partnerShopUrl},
    {"helpUrl", "SARVONI_HELP_URL", &DeploymentSettings::helpUrl},
};

}  // namespace

bool DeploymentSettings::hasApiSecrets() const {
    return !signatureSecret.empty() && !requestKey.empty() && !bearerToken.empty() && !responseKey.empty();
}

DeploymentSettings DeploymentSettings::load(const std::string& dataFolder) {
    DeploymentSettings settings;
    std::string path = dataFolder;
    if (!path.empty() && path.back() != '/') {
        path += '/';
    }
    path += kFileName;
    const std::string text = engine::FileUtils::getInstance().readString(path).value_or("");
    rapidjson::Document document;
    if (!text.empty()) {
        if (json_read::parseObject(text, document)) {
            for (const Source& source : kSources) {
                json_read::stringMember(document, source.member, settings.*source.field);
            }
        } else {
            // Only the file name: its content is secret.
            engine::log("=== DeploymentSettings: %s is not a JSON object; ignored", kFileName);
        }
    }
    for (const Source& source : kSources) {
        const char* value = std::getenv(source.variable);
        if (value != nullptr && *value != '\0') {
            settings.*source.field = value;
        }
    }
    return settings;
}

DeploymentSettings DeploymentSettings::loadFromWritablePath() {
    return load(engine::FileUtils::getInstance().writablePath());
}
