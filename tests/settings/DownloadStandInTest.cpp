/*
 * Drives the shared downloader over real HTTP requests to a local download service and checks
 * three things: the calls its delegate hears, the files in the external folder and the requests
 * the service received. A test points the downloader at one of the service's paths with use(),
 * starts a download and pumps the main thread until ended() reports an error or a finish. The
 * downloader, the HTTP client and the clock are shared between tests, so TearDown puts them back.
 */
#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranTables.h"
#include "settings/ExternalFolder.h"
#include "settings/ZRK_Downloader.h"
#include "standin/StandInRoutes.h"
#include "support/MainThreadPump.h"

#include "engine/base/Clock.h"
#include "engine/network/HttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Keeps what the downloader reports, in order. The finish kinds met below are 1 for a reciter's
// surah, 2 for a translation and 3 for a list of ayahs.
class Heard : public ZRK_DownloaderDelegate {
public:
    void downloadError(std::string message) override { errors.push_back(message); }
    void downloadFinish(int kind) override { finished.push_back(kind); }
    std::vector<std::string> errors;
    std::vector<int> finished;
};

// The transport over the engine's client against the stand-in download service.
class DownloadStandInTest : public testing::Test {
protected:
    DownloadStandInTest() : site(server, standin::madeUpSecrets()) {
        site.slowReplyDelay = 300ms;
        standin::addDownloadRoutes(site);
    }
    void SetUp() override { use(standin::download_api::kPath); }
    void TearDown() override {
        // Cancelled first, since a test that failed halfway can leave a download running. The
        // delegate is then cleared because it points at a member of this fixture, which is about
        // to be destroyed while the downloader lives on.
        downloader()->cancelDownload();
        downloader()->delegate = nullptr;
        downloader()->setWire(nullptr);
        engine::HttpClient::destroyInstance();
        engine::Clock::reset();
    }

    static ZRK_Downloader* downloader() { return ZRK_Downloader::getInstance(); }
    // Can be called again inside a test to switch to a path that answers badly or slowly; it
    // replaces the one set in SetUp. Only the API address varies, the file server's address stays
    // the root of the same server.
    void use(const std::string& apiPath) {
        DeploymentSettings settings;
        settings.downloadApiBaseUrl = server.url(apiPath);
        settings.downloadFileBaseUrl = server.url("");
        settings.downloadApiSalt = standin::download_api::kSalt;
        settings.downloadApiToken = standin::download_api::kToken;
        downloader()->configure(settings);
        downloader()->setWire(nullptr);
        downloader()->delegate = &heard;
    }
    // True as soon as anything has been heard, so a test that starts a second download must empty
    // the list first, or the next wait returns at once.
    bool ended() const { return !heard.errors.empty() || !heard.finished.empty(); }
    int surahFiles(int id) const {
        int count = 0;
        for (int surah = 1; surah <= 114; ++surah)
            count += external.has(ExternalFolder::translationName(id, surah)) ? 1 : 0;
        return count;
    }

    CoreTestEnvironment environment;
    // Built from the environment and therefore declared after it, as the site is after the server.
    ExternalFolder external{environment};
    testsupport::StandInServer server;
    standin::Site site;
    Heard heard;
};

TEST_F(DownloadStandInTest, TranslationArrivesWholeAndReadable) {
    // With surahs 1 to 110 already there, 114 - 110 = 4 are left, and the request count below
    // shows one request for each and none for the others.
    external.writeTranslationSurahs(41, 1, 110);
    ASSERT_TRUE(downloader()->startDownloadTranslation(41));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ended(); }, 30s));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(heard.errors.empty()) << heard.errors.front();
    EXPECT_EQ(heard.finished, std::vector<int>{2});
    EXPECT_EQ(surahFiles(41), 114);
    EXPECT_EQ(server.requestsTo(standin::download_api::kPath).size(), 4u) << "only 111 to 114 were missing";
    const std::string last = external.folder.read(ExternalFolder::translationName(41, 114));
    const std::vector<uint8_t> bytes(last.begin(), last.end());
    // An empty answer means no problem was found in the file, measured against the six ayahs of
    // surah 114.
    EXPECT_EQ(linefiles::downloadedLineFileProblem(bytes, QuranTables::shared().ayahCount(114)), "");
}

TEST_F(DownloadStandInTest, RecitationFromTheApiAndFromTheFileServer) {
    ASSERT_TRUE(downloader()->startDownloadReciter(2, 112));
    ASSERT_TRUE(
        testsupport::pumpUntil([&] { return ended() && external.has(ExternalFolder::recitationName(2, 1, 1)); }, 30s));
    EXPECT_EQ(heard.finished, std::vector<int>{1});
    for (int ayah = 1; ayah <= 4; ++ayah)
        EXPECT_TRUE(external.has(ExternalFolder::recitationName(2, 112, ayah))) << ayah;
    EXPECT_TRUE(external.has(ExternalFolder::recitationName(2, 1, 1))) << "the basmala";

    heard.finished.clear();
    std::vector<NewAyat*> ayat;
    for (int number : {1, 2}) {
        auto* ayah = new NewAyat();
        ayah->surah = 113;
        ayah->ayah = number;
        ayat.push_back(ayah);
    }
    // The ayahs are released only after the download has ended and been checked, so they stay
    // valid throughout.
    ASSERT_TRUE(downloader()->startDownloadReciterByArray(2, ayat));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ended(); }, 30s));
    EXPECT_EQ(heard.finished, std::vector<int>{3});
    // The file server's names are surah and ayah with three digits each, so 113:2 is 113002.mp3.
    // It must have been asked for exactly once.
    EXPECT_EQ(server
                  .requestsTo(std::string(standin::download_api::kFilePrefix) + ExternalFolder::reciterFolder(2) +
                              "/113002.mp3")
                  .size(),
              1u);
    EXPECT_TRUE(external.has(ExternalFolder::recitationName(2, 113, 2)));
    for (NewAyat* ayah : ayat)
        ayah->release();
}

TEST_F(DownloadStandInTest, BadRepliesLeaveNothingThatCountsAsPresent) {
    // With 1:1 in place beforehand, the count of 1 at the end of each round means that this is
    // still the only file and that the bad reply added none.
    external.writeRecitation(0, 1, 1);
    for (const char* path :
         {standin::download_api::kServerError, standin::download_api::kEmpty, standin::download_api::kTruncated}) {
        heard.errors.clear();
        use(path);
        ASSERT_TRUE(downloader()->startDownloadReciter(0, 112)) << path;
        ASSERT_TRUE(testsupport::pumpUntil([&] { return ended(); }, 30s)) << path;
        EXPECT_EQ(heard.errors, std::vector<std::string>{"Please check your internet connection."}) << path;
        EXPECT_FALSE(downloader()->checkReciterFileAvailable(0, 112, 1, 112, 1)) << path;
        EXPECT_EQ(downloader()->reciterTotalAyyahDownloaded(ExternalFolder::reciterFolder(0).c_str()), 1) << path;
    }
}

TEST_F(DownloadStandInTest, AnotherDaysKeyIsRefused) {
    // Set before the start so that the request is made with the key of a day in 2001.
    engine::Clock::setLocalNow({2001, 1, 1, 12, 0, 0, 1, 0});
    ASSERT_TRUE(downloader()->startDownloadTranslation(40));
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ended(); }, 30s));
    EXPECT_EQ(heard.errors.size(), 1u);
    // Shows that the request did go out, so the refusal is the service's answer and not a check
    // made before sending.
    EXPECT_EQ(server.requests().back().path, standin::download_api::kPath);
    EXPECT_EQ(surahFiles(40), 0);
}

TEST_F(DownloadStandInTest, ServiceStoppedMidDownloadKeepsWhatArrived) {
    // The 300 ms delay before a reply leaves time to stop the server between the arrival of surah
    // 1 and the answer for surah 2.
    use(standin::download_api::kSlow);
    ASSERT_TRUE(downloader()->startDownloadTranslation(40));
    // Surah 1 arrives, then the service goes away while surah 2 is being answered.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return external.has(ExternalFolder::translationName(40, 1)); }, 30s));
    server.stop();
    ASSERT_TRUE(testsupport::pumpUntil([&] { return ended(); }, 30s));
    EXPECT_EQ(heard.errors, std::vector<std::string>{"Please check your internet connection."});
    EXPECT_TRUE(external.has(ExternalFolder::translationName(40, 1)));
    // The reply in flight when the service stops may still be whole; nothing after it comes.
    EXPECT_GE(surahFiles(40), 1);
    EXPECT_LE(surahFiles(40), 2);
    // The failure alone brings the downloader back to idle; cancelDownload is not called until
    // TearDown.
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
}

}  // namespace
