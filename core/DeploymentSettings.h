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
    // The desktop host's push id, handed to the app as a phone's messaging service would.
    std::string pushId;  // "pushId" / SARVONI_PUSH_ID

    // All four secrets are there; without them no sealed request is sent.
    bool hasApiSecrets() const;

    // Reads the file in `dataFolder` (missing or malformed: no values from it), then the environment.
    static DeploymentSettings load(const std::string& dataFolder);
    // The same from the engine's writable path.
    static DeploymentSettings loadFromWritablePath();
};
