#include "online/ShareBackground.h"

#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "core/SarvoniApiTools.h"
#include "settings/ContentPictures.h"
#include "standin/StandInRoutes.h"
#include "support/MainThreadPump.h"
#include "support/StandInServer.h"

#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace {

using namespace share_background;

TEST(ShareBackgroundRulesTest, RequestBodyAnswersAndKeptPaths) {
    EXPECT_EQ(requestBody("share@example.org"), "{\"email\":\"share@example.org\"}");
    EXPECT_EQ(requestBody("a\"b"), "{\"email\":\"a\\\"b\"}");
    const struct {
        const char* body;
        const char* address;  // null: no picture
    } answers[] = {
        {"{\"image_file\":\"https://example.org/bg/one.jpg\",\"id\":3}", "https://example.org/bg/one.jpg"},
        {"{\"image_file\":42}", nullptr},
        {"{\"image\":\"https://example.org/bg/one.jpg\"}", nullptr},
        {"[\"image_file\"]", nullptr},
        {"{\"image_file\":\"https://exa", nullptr},
        {"", nullptr},
    };
    // Only an object with a string under image_file gives an address. A number, another key, an
    // array, cut-off JSON and an empty body all give nullopt rather than an empty string.
    for (const auto& a : answers) {
        SCOPED_TRACE(a.body);
        const std::optional<std::string> address = pictureAddress(a.body);
        EXPECT_EQ(address.has_value(), a.address != nullptr);
        if (address && a.address != nullptr) {
            EXPECT_EQ(*address, a.address);
        }
    }
}

TEST(ShareBackgroundRulesTest, OnlyPlainFilesOfThePictureFolderAreKept) {
    CoreTestEnvironment environment;
    // The folder path ends in a separator, since names are appended directly. A kept path is that
    // prefix plus one plain name. The test writes no bg.jpg, so the path decides and not the file.
    const std::string folder = content_pictures::pictureFolder();
    const struct {
        std::string path;
        bool kept;
    } cases[] = {
        {folder + "bg.jpg", true},
        {folder + "../preferences.json", false},
        {folder + "sub/bg.jpg", false},
        {folder + "..", false},
        {folder, false},
        {"/etc/passwd", false},
        {"", false},
        {"Sarvoni/bg.jpg", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(isKeptPicture(c.path), c.kept);
    }
}

TEST(ShareBackgroundRulesTest, AWaitEndsOnlyOnItsOwnStatus) {
    const struct {
        int status;
        const char* written;
        const char* expected;
        WaitStep step;
    } cases[] = {
        {1, "", "", WaitStep::KeepWaiting},
        {0, "bg-2", "bg-2", WaitStep::KeepWaiting},
        // The host ends a share wait without an id.
        {2, "", "", WaitStep::Finished},
        {2, "bg-2", "bg-2", WaitStep::Finished},
        // A late background of an earlier request ends neither a share wait nor a later one.
        {2, "bg-1", "", WaitStep::Stale},
        {2, "bg-1", "bg-2", WaitStep::Stale},
        {2, "", "bg-2", WaitStep::Stale},
    };
    // Only status 2 can end a wait, and then the ids must agree: bg-1 against bg-2 is Stale. Equal
    // ids with status 0 keep waiting, so a matching id alone is not enough.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.written + " " + c.expected);
        EXPECT_EQ(pollWait(c.status, c.written, c.expected), c.step);
    }
}

// The web API's stand-in on loopback with the deployment's placeholder address picking its answer.
class ShareBackgroundSourceTest : public testing::Test {
protected:
    // Starting from kWaiting means that a later kReady was written by the source under test and is
    // no leftover.
    void SetUp() override { engine::PreferenceStore::getInstance().setInt(kStatusKey, kWaiting); }
    void TearDown() override {
        engine::HttpClient::destroyInstance();
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
    }
    // Writes the settings file and discards the existing tools instance, so that the next one is
    // built from the new file. It has to be called before a source sends its request.
    void deploy(const std::string& email) {
        const testsupport::SealedApiSecrets& secrets = site.secrets();
        std::ofstream(environment.data.path() / DeploymentSettings::kFileName)
            << "{\"signatureSecret\": \"" << secrets.signatureSecret << "\", \"requestKey\": \"" << secrets.requestKey
            << "\", \"bearerToken\": \"" << secrets.bearerToken << "\", \"responseKey\": \"" << secrets.responseKey
            << "\", \"apiBaseUrl\": \"" << site.baseUrl() << "\", \"placeholderEmail\": \"" << email << "\"}";
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
    }
    int status() { return engine::PreferenceStore::getInstance().getInt(kStatusKey, 0); }
    std::string stored(const char* key) { return engine::PreferenceStore::getInstance().getString(key, ""); }
    // Returns true from the 21st call on and is never reset. In the last test it stands behind a
    // condition on the request count, so the 20 idle polls start only after the request has
    // arrived.
    bool settledOnce() { return ++idlePolls_ > 20; }
    size_t requests() const { return server.requests().size(); }

    // Declaration order matters: site is built on server, and picture asks for the folder once
    // environment exists. Destruction runs the other way round.
    CoreTestEnvironment environment;
    testsupport::StandInServer server;
    standin::Site site{server, standin::madeUpSecrets()};
    int idlePolls_ = 0;
    const std::string picture = content_pictures::pictureFolder() + standin::share_background_paths::kPicture;
};

TEST_F(ShareBackgroundSourceTest, ANewPictureIsFetchedAndHandedOverWithItsRequestId) {
    standin::addShareBackgroundRoutes(site);
    deploy("share@example.org");
    Source source;
    source.request("bg-7");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return status() == kReady; }, std::chrono::seconds(30)));
    EXPECT_EQ(stored(kPictureKey), picture);
    EXPECT_EQ(stored(kRequestIdKey), "bg-7");
    EXPECT_GT(std::filesystem::file_size(picture), 0u);
    // All three written by one flush: a restart reads them together.
    environment.store().reload();
    EXPECT_EQ(status(), kReady);
    EXPECT_EQ(stored(kRequestIdKey), "bg-7");
}

TEST_F(ShareBackgroundSourceTest, AnExistingFileIsReadyBeforeTheAnswerReturns) {
    standin::addShareBackgroundRoutes(site);
    deploy("share@example.org");
    std::filesystem::create_directories(content_pictures::pictureFolder());
    std::ofstream(picture) << "kept";
    Source source;
    source.request("bg-8");
    ASSERT_TRUE(testsupport::pumpUntil([&] { return status() == kReady; }, std::chrono::seconds(30)));
    // No download is outstanding, because a file of that name already in the folder is taken as it
    // is.
    EXPECT_EQ(source.pendingDownloads(), 0u);
    EXPECT_EQ(stored(kPictureKey), picture);
    EXPECT_EQ(stored(kRequestIdKey), "bg-8");
    // Not fetched again: the file is the one that was there.
    std::ifstream in(picture);
    std::string content;
    in >> content;
    EXPECT_EQ(content, "kept");
}

TEST_F(ShareBackgroundSourceTest, BadAnswersEndTheWaitWithoutAPicture) {
    standin::addShareBackgroundRoutes(site);
    for (const char* email : {"number@example.org", "error@example.org", "missing@example.org"}) {
        SCOPED_TRACE(email);
        deploy(email);
        Source source;
        const size_t before = requests();
        source.request("bg-9");
        // The 404 case asks for the picture too: wait for both requests to be answered.
        const size_t expected = std::string(email).rfind("missing", 0) == 0 ? 2 : 1;
        ASSERT_TRUE(testsupport::pumpUntil([&] { return status() == kReady; }, std::chrono::seconds(30)));
        EXPECT_EQ(requests(), before + expected);
        EXPECT_EQ(status(), kReady);
        // A failure also reports kReady, but with an empty picture key. The request id is written
        // all the same, so the waiting side can tell that its own wait is over.
        EXPECT_EQ(stored(kPictureKey), "");
        EXPECT_EQ(stored(kRequestIdKey), "bg-9");
        // Without this reset the next address would find kReady from this round and pass without
        // waiting.
        engine::PreferenceStore::getInstance().setInt(kStatusKey, kWaiting);
        EXPECT_FALSE(std::filesystem::exists(content_pictures::pictureFolder() +
                                             standin::share_background_paths::kMissingPicture));
    }
}

TEST_F(ShareBackgroundSourceTest, AnAnswerAfterTheSourceHasGoneDoesNothing) {
    standin::addShareBackgroundRoutes(site);
    deploy("share@example.org");
    const size_t before = requests();
    {
        Source source;
        // The source is destroyed at the closing brace while its request may still be under way;
        // the request itself must still reach the server, or the wait below times out.
        source.request("bg-10");
    }
    ASSERT_TRUE(testsupport::pumpUntil([&] { return requests() > before && settledOnce(); }, std::chrono::seconds(30)));
    EXPECT_EQ(status(), kWaiting);
    EXPECT_FALSE(std::filesystem::exists(picture));
}

}  // namespace
