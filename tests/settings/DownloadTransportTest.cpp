#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "settings/ExternalFolder.h"
#include "settings/ZRK_Downloader.h"
#include "support/SealedApi.h"

#include "engine/base/Clock.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr const char* kSalt = "saltsaltsaltsaltsaltsaltsaltsalt";
constexpr const char* kApi = "https://download.example/api";
constexpr const char* kFiles = "https://audio.example";

// One transfer the downloader asked for, held until the test answers it.
struct Sent {
    bool post = false;
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::string target;  // file fetches only
    DownloadWire::Done done;
    bool answered = false;

    // The opened JSON of a POST under the per-day key of the request.
    std::string json(const std::string& key) const {
        return testsupport::sealed::openBase64(testsupport::sealed::formField(body, "a").value_or(""), key)
            .value_or("<not sealed>");
    }
    std::string signature(const std::string& key) const {
        return testsupport::sealed::openBase64(testsupport::sealed::formField(body, "r").value_or(""), key)
            .value_or("<not sealed>");
    }
};

// Transfers queue up and are answered in whatever order a test chooses.
class QueueWire : public DownloadWire {
public:
    explicit QueueWire(std::vector<Sent>& sent) : sent_(sent) {}
    void post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
              Done done) override {
        sent_.push_back({true, url, headers, body, "", std::move(done)});
    }
    void fetchFile(const std::string& url, const std::string& targetPath, Done done) override {
        sent_.push_back({false, url, {}, "", targetPath, std::move(done)});
    }

private:
    std::vector<Sent>& sent_;
};

class Heard : public ZRK_DownloaderDelegate {
public:
    void downloadStart() override { events.push_back("start"); }
    void downloadStatusChange(std::string text) override { events.push_back("status " + text); }
    void downloadError(std::string message) override { events.push_back("error " + message); }
    void downloadCanceled() override { events.push_back("canceled"); }
    void downloadFinish(int kind) override { events.push_back("finish " + std::to_string(kind)); }
    std::vector<std::string> events;
};

WireReply bytes(const std::string& body, long status = 200) {
    WireReply reply;
    reply.succeeded = status >= 200 && status < 300;
    reply.status = status;
    reply.body.assign(body.begin(), body.end());
    return reply;
}

class DownloadTransportTest : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().addSearchPath(SARVONI_PROJECT_RES);
        delete i18n::instance;
        i18n::instance = nullptr;
        i18n::getInstance()->applyLanguageSetting(1);
        engine::Clock::setLocalNow({2026, 12, 31, 10, 0, 0, 4, 420});
        DeploymentSettings settings;
        settings.downloadApiBaseUrl = kApi;
        settings.downloadFileBaseUrl = kFiles;
        settings.downloadApiSalt = kSalt;
        settings.downloadApiToken = "tokentokentokentokentokentokento";
        downloader()->configure(settings);
        downloader()->setWire(std::make_unique<QueueWire>(sent));
        downloader()->state = ZRK_DownloaderService::kIdle;
        downloader()->delegate = &heard;
    }
    void TearDown() override {
        downloader()->cancelDownload();
        downloader()->delegate = nullptr;
        downloader()->setWire(nullptr);
        for (NewAyat* ayah : ayat)
            ayah->release();
        engine::Clock::reset();
        delete i18n::instance;
        i18n::instance = nullptr;
    }

    static ZRK_Downloader* downloader() { return ZRK_Downloader::getInstance(); }
    std::string key() const { return downloader()->requestKey; }
    std::string jsonOf(size_t i) const { return sent.at(i).json(key()); }

    // Answers a file fetch the way the engine's downloader does: the file appears, then the reply.
    void answerFile(size_t i, const std::string& content) {
        Sent& request = sent.at(i);
        std::filesystem::create_directories(std::filesystem::path(request.target).parent_path());
        external.folder.write(std::filesystem::relative(request.target, external.folder.path()).string(), content);
        answer(i, bytes(""));
    }
    void answer(size_t i, const WireReply& reply) {
        Sent& request = sent.at(i);
        ASSERT_FALSE(request.answered) << "request " << i << " answered twice";
        request.answered = true;
        request.done(reply);
    }
    std::string recitation(int surah, int ayah) const { return ExternalFolder::recitationName(0, surah, ayah); }

    CoreTestEnvironment environment;
    ExternalFolder external{environment};
    std::vector<Sent> sent;
    Heard heard;
    std::vector<NewAyat*> ayat;
};

TEST_F(DownloadTransportTest, PerDayKeySignatureAndSealedBodies) {
    const std::string today = downloader()->getSecret();
    EXPECT_EQ(today.size(), 32u);
    EXPECT_EQ(downloader()->getSecret(), today) << "the same day gives the same key";
    engine::Clock::setLocalNow({2027, 1, 1, 0, 5, 0, 5, 420});
    EXPECT_NE(downloader()->getSecret(), today) << "the next local day gives another key";

    EXPECT_EQ(downloader()->createSignature({"mp3", "Alafasy_64kbps", "002255"}),
              std::string("mp3") + kSalt + "Alafasy_64kbps002255" + kSalt);

    downloader()->requestKey = today;
    struct Case {
        std::string json;
        size_t cipherBytes;  // padded words plus the length word
    };
    const Case cases[] = {{"1", 8}, {"abcd", 8}, {"abcde", 12}};
    for (const Case& c : cases) {
        const std::string body = downloader()->processParam(c.json, {"x"});
        const std::string a = testsupport::sealed::formField(body, "a").value_or("");
        EXPECT_EQ(a.size(), (c.cipherBytes + 2) / 3 * 4) << c.json;
        EXPECT_EQ(testsupport::sealed::openBase64(a, today.substr(0, 16)), c.json);
        EXPECT_EQ(testsupport::sealed::openBase64(testsupport::sealed::formField(body, "r").value_or(""), today),
                  std::string("x") + kSalt);
        EXPECT_EQ(body.rfind("a=", 0), 0u) << body;
    }
}

TEST_F(DownloadTransportTest, KeyMatchesAnIndependentDigest) {
    // Python's hashlib.md5 of the joined text with the made-up salt above.
    ZRK_Downloader* d = downloader();
    d->signingSalt = "standInDownloadSalt0000000000000";
    EXPECT_EQ(d->getSecret(), "1d943d060a5349430515118c2c20e793");
    engine::Clock::setLocalNow({2027, 1, 1, 12, 0, 0, 5, 420});
    EXPECT_EQ(d->getSecret(), "1bb858f85f3c62c4d75ddceb19256a68");
    d->signingSalt = kSalt;
}

TEST_F(DownloadTransportTest, RangeAlreadyPresentSendsNothing) {
    for (int ayah = 1; ayah <= 4; ++ayah)
        external.writeRecitation(0, 112, ayah);
    external.writeRecitation(0, 1, 1);
    EXPECT_FALSE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(heard.events, (std::vector<std::string>{"start", "finish 1"}));
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
}

TEST_F(DownloadTransportTest, BasmalaFirstThenEachMissingAyahInTurn) {
    external.writeRecitation(0, 112, 2);
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112));
    const std::string folder = ExternalFolder::reciterFolder(0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(sent[0].post);
    EXPECT_EQ(sent[0].url, kApi);
    EXPECT_EQ(sent[0].headers, (std::vector<std::string>{"User-Agent:SarvoniAudio",
                                                         "Authorization:Bearer tokentokentokentokentokentokento"}));
    EXPECT_EQ(jsonOf(0), "{\"action\":\"mp3\",\"qori\":\"" + folder + "\",\"ayat\":\"001001\"}");
    EXPECT_EQ(sent[0].signature(key()), "mp3" + std::string(kSalt) + folder + "001001" + kSalt);
    EXPECT_EQ(jsonOf(1), "{\"action\":\"mp3\",\"qori\":\"" + folder + "\",\"ayat\":\"112001\"}");
    const std::string name = QuranTables::shared().surahName(112);
    EXPECT_EQ(heard.events.back(), "status Mengunduh " + name + " ayat 1") << "the ayah's status is shown last";
    EXPECT_EQ(downloader()->downloadStatusText, "Mengunduh " + name + " ayat 1");

    answer(0, bytes("basmala"));
    answer(1, bytes("ayah one"));
    ASSERT_EQ(sent.size(), 3u) << "112:2 is present, so 112:3 comes next";
    EXPECT_EQ(jsonOf(2), "{\"action\":\"mp3\",\"qori\":\"" + folder + "\",\"ayat\":\"112003\"}");
    answer(2, bytes("ayah three"));
    answer(3, bytes("ayah four"));
    EXPECT_EQ(sent.size(), 4u);
    EXPECT_EQ(heard.events.back(), "finish 1");
    EXPECT_EQ(external.folder.read(recitation(1, 1)), "basmala");
    EXPECT_EQ(external.folder.read(recitation(112, 4)), "ayah four");
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
}

TEST_F(DownloadTransportTest, CancelWithAReplyInFlightWritesNothing) {
    external.writeRecitation(0, 1, 1);
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));
    ASSERT_EQ(sent.size(), 1u);
    downloader()->cancelDownload();
    answer(0, bytes("late bytes"));
    EXPECT_FALSE(external.has(recitation(112, 1)));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(heard.events.back(), "canceled");

    // A failure of the old request does not end the download started after the cancel.
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));
    ASSERT_EQ(sent.size(), 2u);
    downloader()->cancelDownload();
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));
    answer(1, WireReply{});
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kRecitationRange);
    answer(2, bytes("fresh"));
    EXPECT_EQ(external.folder.read(recitation(112, 1)), "fresh");
}

TEST_F(DownloadTransportTest, StaleBasmalaAfterSwitchingReciters) {
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 1));  // basmala + 112:1 of reciter 0
    downloader()->cancelDownload();
    ASSERT_TRUE(downloader()->startDownloadReciter(1, 112, 1, 112, 1));  // the same for reciter 1
    ASSERT_EQ(sent.size(), 4u);
    answer(0, bytes("basmala of reciter 0"));
    EXPECT_FALSE(external.has(ExternalFolder::recitationName(1, 1, 1)));
    EXPECT_FALSE(external.has(ExternalFolder::recitationName(0, 1, 1))) << "the cancelled download writes nothing";
    answer(2, bytes("basmala of reciter 1"));
    EXPECT_EQ(external.folder.read(ExternalFolder::recitationName(1, 1, 1)), "basmala of reciter 1");
}

TEST_F(DownloadTransportTest, BadRepliesEndTheDownloadAndLeaveNoFile) {
    struct Case {
        const char* what;
        WireReply reply;
    };
    WireReply cutOff = bytes("half");
    cutOff.succeeded = false;  // the client saw fewer bytes than announced
    const Case cases[] = {
        {"server error", bytes("<html>error</html>", 500)},
        {"empty 200", bytes("")},
        {"truncated", cutOff},
        {"no reply", WireReply{}},
    };
    external.writeRecitation(0, 1, 1);
    for (const Case& c : cases) {
        sent.clear();
        heard.events.clear();
        ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4)) << c.what;
        answer(0, c.reply);
        EXPECT_FALSE(external.has(recitation(112, 1))) << c.what;
        EXPECT_EQ(heard.events.back(), "error Please check your internet connection.") << c.what;
        EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle) << c.what;
        EXPECT_EQ(sent.size(), 1u) << c.what;
    }
}

TEST_F(DownloadTransportTest, FailedWriteEndsWithAnErrorInsteadOfAskingAgain) {
    external.writeRecitation(0, 1, 1);
    // A folder where the file should go: the rename cannot replace it.
    std::filesystem::create_directories(external.folder.path() / recitation(112, 1));
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));
    answer(0, bytes("ayah"));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(heard.events.back(), "error " + i18n::getInstance()->getString("download_write_failed"));
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
}

TEST_F(DownloadTransportTest, StartWhileBusyChangesNothing) {
    external.writeRecitation(0, 1, 1);
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 2));
    auto* ayah = new NewAyat();
    ayah->surah = 1;
    ayah->ayah = 2;
    ayat.push_back(ayah);
    EXPECT_FALSE(downloader()->startDownloadTranslation(40));
    EXPECT_FALSE(downloader()->startDownloadReciter(1, 2));
    EXPECT_FALSE(downloader()->startDownloadReciterByArray(1, ayat));
    EXPECT_EQ(sent.size(), 1u);
    EXPECT_EQ(downloader()->reciterIndex, 0);
    // The refused list start handed no queue over: the range goes on to 112:2 and ends as a range.
    answer(0, bytes("one"));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(jsonOf(1),
              "{\"action\":\"mp3\",\"qori\":\"" + ExternalFolder::reciterFolder(0) + "\",\"ayat\":\"112002\"}");
    answer(1, bytes("two"));
    EXPECT_EQ(heard.events.back(), "finish 1");
}

TEST_F(DownloadTransportTest, TranslationFetchesOnlyTheMissingSurahAndBecomesTheReadersChoice) {
    external.writeTranslationSurahs(40, 1, 113);
    ASSERT_TRUE(downloader()->startDownloadTranslation(40));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(jsonOf(0), "{\"action\":\"translation\",\"index\":\"39\",\"surah\":\"114\"}");
    EXPECT_EQ(sent[0].signature(key()), "translation" + std::string(kSalt) + "39114" + kSalt);
    answer(0, bytes("line 1\nline 2\n"));
    EXPECT_EQ(external.folder.read(ExternalFolder::translationName(40, 114)), "line 1\nline 2\n");
    EXPECT_EQ(heard.events.back(), "finish 2");
    EXPECT_EQ(GlobalVariables::getInstance()->translation, 40);
    EXPECT_EQ(environment.restart()->translation, 40) << "saved";
}

TEST_F(DownloadTransportTest, FileListFetchesFromTheAudioServer) {
    external.writeRecitation(0, 1, 1);
    external.writeRecitation(0, 36, 2);
    for (int number : {1, 2, 3}) {
        auto* ayah = new NewAyat();
        ayah->surah = 36;
        ayah->ayah = number;
        ayat.push_back(ayah);
    }
    ASSERT_TRUE(downloader()->startDownloadReciterByArray(0, ayat));
    const std::string folder = ExternalFolder::reciterFolder(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].post);
    EXPECT_EQ(sent[0].url, std::string(kFiles) + "/sarvoniV3/" + folder + "/036001.mp3");
    answerFile(0, "36:1");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].url, std::string(kFiles) + "/sarvoniV3/" + folder + "/036003.mp3");
    WireReply writeFailed;
    writeFailed.writeFailed = true;
    answer(1, writeFailed);
    EXPECT_EQ(sent.size(), 2u);
    EXPECT_EQ(heard.events.back(), "error " + i18n::getInstance()->getString("download_write_failed"));
}

TEST_F(DownloadTransportTest, StatusReachesTheStoreFileAtMostOncePerSecond) {
    const std::string storeFile = engine::FileUtils::getInstance().writablePath() + "preferences.json";
    const auto stored = [&] { return engine::FileUtils::getInstance().readString(storeFile).value_or(""); };
    // The ayah number ends the status text; the surah name may be escaped in the file.
    const auto ending = [] {
        const std::string& text = downloader()->downloadStatusText;
        return text.substr(text.size() - 6);
    };
    engine::Clock::advanceMillis(5000);
    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));  // basmala, then 112:1
    EXPECT_NE(stored().find("\"downloadmessage\""), std::string::npos);
    const std::string first = downloader()->downloadStatusText;
    EXPECT_EQ(engine::PreferenceStore::getInstance().getString("downloadmessage", ""), first);
    answer(0, bytes("b"));
    answer(1, bytes("1"));  // 112:2 within the same second: kept in memory only
    EXPECT_EQ(engine::PreferenceStore::getInstance().getString("downloadmessage", ""),
              downloader()->downloadStatusText);
    EXPECT_EQ(ending(), "ayat 2");
    EXPECT_EQ(stored().find(ending()), std::string::npos);
    engine::Clock::advanceMillis(1000);
    answer(2, bytes("2"));  // 112:3, a second later
    EXPECT_EQ(ending(), "ayat 3");
    EXPECT_NE(stored().find(ending()), std::string::npos);
}

TEST_F(DownloadTransportTest, TransferHooks) {
    external.writeTranslationSurahs(41, 1, 113);
    ASSERT_TRUE(downloader()->startDownloadTranslation(41));
    external.writeTranslationSurahs(41, 114, 114);
    downloader()->fileDownloadFinished("114.dat");
    EXPECT_EQ(heard.events.back(), "finish 2");
    EXPECT_TRUE(QuranTables::shared().getTranslation(41)->flag);
    QuranTables::shared().getTranslation(41)->flag = false;

    ASSERT_TRUE(downloader()->startDownloadReciter(0, 112, 1, 112, 4));
    downloader()->fileDownloadProgress("x");
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kRecitationRange);
    downloader()->fileDownloadFailed("x");
    EXPECT_EQ(heard.events.back(), "error " + i18n::getInstance()->getString("please_check_internet"));
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
}

TEST_F(DownloadTransportTest, NoExternalFolderRefusesTheStart) {
    external.setRoot("");
    EXPECT_FALSE(downloader()->startDownloadReciter(0, 1));
    EXPECT_TRUE(heard.events.empty()) << "refused, not reported as a finished download";
    EXPECT_TRUE(sent.empty());
}

}  // namespace
