#include "core/DeploymentSettings.h"

#include "CoreTestSupport.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const char* const kVariables[] = {
    "SARVONI_API_SIGNATURE_SECRET", "SARVONI_API_REQUEST_KEY",   "SARVONI_API_BEARER_TOKEN",
    "SARVONI_API_RESPONSE_KEY",     "SARVONI_API_BASE_URL",      "SARVONI_CONTENT_BASE_URL",
    "SARVONI_PACKAGE_NAME",         "SARVONI_DOWNLOAD_API_SALT", "SARVONI_HELP_URL"};

class DeploymentSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { clearEnvironment(); }
    void TearDown() override { clearEnvironment(); }
    static void clearEnvironment() {
        for (const char* name : kVariables) {
            ::unsetenv(name);
        }
    }
    coretest::ScratchFolder folder;
};

TEST_F(DeploymentSettingsTest, ReadsTheFileAndTheEnvironmentWins) {
    folder.write(DeploymentSettings::kFileName,
                 R"({"signatureSecret": "fileSecret", "requestKey": "fileRequestKey", "bearerToken": "fileToken",
                     "responseKey": "fileResponseKey", "apiBaseUrl": "https://api.example.test/",
                     "packageName": "id.example.test", "unknown": 5})");
    ::setenv("SARVONI_API_BEARER_TOKEN", "envToken", 1);
    ::setenv("SARVONI_CONTENT_BASE_URL", "https://content.example.test/", 1);
    ::setenv("SARVONI_PACKAGE_NAME", "", 1);  // empty: does not override

    const DeploymentSettings settings = DeploymentSettings::load(folder.path());
    EXPECT_EQ(settings.signatureSecret, "fileSecret");
    EXPECT_EQ(settings.requestKey, "fileRequestKey");
    EXPECT_EQ(settings.bearerToken, "envToken");
    EXPECT_EQ(settings.responseKey, "fileResponseKey");
    EXPECT_EQ(settings.apiBaseUrl, "https://api.example.test/");
    EXPECT_EQ(settings.contentBaseUrl, "https://content.example.test/");
    EXPECT_EQ(settings.packageName, "id.example.test");
    EXPECT_TRUE(settings.hasApiSecrets());
}

TEST_F(DeploymentSettingsTest, ServiceMembersComeFromTheFileOrTheEnvironment) {
    folder.write(DeploymentSettings::kFileName,
                 R"({"courseListKey": "courseKey", "downloadApiBaseUrl": "https://dl.example.test",
                     "downloadApiToken": "dlToken", "downloadApiSalt": "fileSalt",
                     "downloadFileBaseUrl": "https://files.example.test", "placeholderEmail": "share@example.test",
                     "storeUrl": "https://store.example.test", "webPageUrl": "https://www.example.test",
                     "partnerShopUrl": "https://shop.example.test", "helpUrl": "https://help.example.test"})");
    ::setenv("SARVONI_DOWNLOAD_API_SALT", "envSalt", 1);
    ::setenv("SARVONI_HELP_URL", "https://help2.example.test", 1);
    const DeploymentSettings settings = DeploymentSettings::load(folder.path());
    EXPECT_EQ(settings.courseListKey, "courseKey");
    EXPECT_EQ(settings.downloadApiBaseUrl, "https://dl.example.test");
    EXPECT_EQ(settings.downloadApiToken, "dlToken");
    EXPECT_EQ(settings.downloadApiSalt, "envSalt");
    EXPECT_EQ(settings.downloadFileBaseUrl, "https://files.example.test");
    EXPECT_EQ(settings.placeholderEmail, "share@example.test");
    EXPECT_EQ(settings.storeUrl, "https://store.example.test");
    EXPECT_EQ(settings.webPageUrl, "https://www.example.test");
    EXPECT_EQ(settings.partnerShopUrl, "https://shop.example.test");
    EXPECT_EQ(settings.helpUrl, "https://help2.example.test");
}

TEST_F(DeploymentSettingsTest, MissingOrBadFileGivesNoValuesAndLogsNoneOfItsContent) {
    EXPECT_FALSE(DeploymentSettings::load(folder.path()).hasApiSecrets());

    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"not JSON", "signatureSecret=leakedSecretValue"},
        {"array", R"(["leakedSecretValue"])"},
        {"wrong member types", R"({"signatureSecret": 12, "requestKey": ["leakedSecretValue"]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.write(DeploymentSettings::kFileName, c.content);
        engine::LogCapture log;
        const DeploymentSettings settings = DeploymentSettings::load(folder.path());
        EXPECT_EQ(settings.signatureSecret, "");
        EXPECT_EQ(settings.requestKey, "");
        EXPECT_FALSE(settings.hasApiSecrets());
        EXPECT_FALSE(log.contains("leakedSecretValue"));
    }
}

TEST_F(DeploymentSettingsTest, EnvironmentAloneIsEnoughAndEverySecretIsNeeded) {
    ::setenv("SARVONI_API_SIGNATURE_SECRET", "s", 1);
    ::setenv("SARVONI_API_REQUEST_KEY", "r", 1);
    ::setenv("SARVONI_API_BEARER_TOKEN", "b", 1);
    EXPECT_FALSE(DeploymentSettings::load(folder.path()).hasApiSecrets());
    ::setenv("SARVONI_API_RESPONSE_KEY", "k", 1);
    EXPECT_TRUE(DeploymentSettings::load(folder.path()).hasApiSecrets());
}

}  // namespace
