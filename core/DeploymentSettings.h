#pragma once

#include <string>

// Values that differ per deployment and must never be in the source tree or the log: the web
// API's four secrets, the endpoint base URLs and the app's package name. They come from
// "deployment.json" in the data folder; an environment variable of the same value wins over it.
struct DeploymentSettings {
    static constexpr const char* kFileName = "deployment.json";

    std::string signatureSecret;  // "signatureSecret" / SARVONI_API_SIGNATURE_SECRET
    std::string requestKey;       // "requestKey"      / SARVONI_API_REQUEST_KEY
    std::string bearerToken;      // "bearerToken"     / SARVONI_API_BEARER_TOKEN
    std::string responseKey;      // "responseKey"     / SARVONI_API_RESPONSE_KEY
    std::string apiBaseUrl;       // "apiBaseUrl"      / SARVONI_API_BASE_URL
    std::string contentBaseUrl;   // "contentBaseUrl"  / SARVONI_CONTENT_BASE_URL
    std::string packageName;      // "packageName"     / SARVONI_PACKAGE_NAME
    // The course feed's identity key, 32 letters and digits.
    std::string courseListKey;  // "courseListKey" / SARVONI_COURSE_LIST_KEY
    // The recitation and translation download API: its address, bearer token and signing salt, and
    // the plain per-file audio server.
    std::string downloadApiBaseUrl;   // "downloadApiBaseUrl"   / SARVONI_DOWNLOAD_API_BASE_URL
    std::string downloadApiToken;     // "downloadApiToken"     / SARVONI_DOWNLOAD_API_TOKEN
    std::string downloadApiSalt;      // "downloadApiSalt"      / SARVONI_DOWNLOAD_API_SALT
    std::string downloadFileBaseUrl;  // "downloadFileBaseUrl"  / SARVONI_DOWNLOAD_FILE_BASE_URL
    // The fixed address the share background request sends instead of the user's.
    std::string placeholderEmail;  // "placeholderEmail" / SARVONI_PLACEHOLDER_EMAIL
    // Pages the app links out to.
    std::string storeUrl;        // "storeUrl"       / SARVONI_STORE_URL
    std::string webPageUrl;      // "webPageUrl"     / SARVONI_WEB_PAGE_URL
    std::string partnerShopUrl;  // "partnerShopUrl" / SARVONI_PARTNER_SHOP_URL
    std::string helpUrl;         // "helpUrl"        / SARVONI_HELP_URL
    // The desktop host's push id, handed to the app as a phone's messaging service would.
    std::string pushId;  // "pushId" / SARVONI_PUSH_ID

    // All four secrets are there; without them no sealed request is sent.
    bool hasApiSecrets() const;

    // Reads the file in `dataFolder` (missing or malformed: no values from it), then the environment.
    static DeploymentSettings load(const std::string& dataFolder);
    // The same from the engine's writable path.
    static DeploymentSettings loadFromWritablePath();
};
