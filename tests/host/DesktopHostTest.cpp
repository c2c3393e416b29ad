/*
 * Exercises the desktop host through the calls the app makes: static methods on the bridge, picked
 * by class, name and signature, and helpers such as Functions and FirebaseUtils that lead to it.
 * The effects are then read from the host's notices and flags, the log, the preferences or the
 * files in a temporary data folder. Some answers arrive later, so tests advance the scheduler or
 * drain the main-thread queue before looking. Persistence is checked by destroying the host and
 * building another on the same folder. The bridge, the queue and the preference store outlive a
 * test, so what is registered or stored there has to be undone.
 */
#include "host/DesktopHost.h"

#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/HostClasses.h"
#include "core/HostExports.h"
#include "core/MultiPlatformFunction.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

namespace {

using host::DesktopHost;

// Opens in binary mode so that line ends are compared as stored. A file that cannot be opened
// gives an empty string, the same as an empty file.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Builds and installs a new host on an empty data folder for each test. `dataFolder` ends in a
// slash while the path handed to the host here does not; tests that restart the host pass the form
// with the slash, and both work.
class DesktopHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        dataFolder = folder.path().string() + "/";
        engine::MainThreadQueue::instance().discard();
        registerCoreHostExports();
        host = std::make_unique<DesktopHost>(DesktopHost::Options{folder.path().string(), "id.example.desktop"});
        host->install();
    }
    // The host goes first so that the tasks it may post while shutting down are still in the queue
    // when it is discarded. The two exports are removed because the bridge is shared with later
    // tests.
    void TearDown() override {
        host.reset();
        engine::HostBridge::getInstance().unregisterExport("getStringFinished");
        engine::HostBridge::getInstance().unregisterExport("setDictionaryLanguage");
        engine::MainThreadQueue::instance().discard();
    }

    TempFolder folder;
    std::string dataFolder;
    std::unique_ptr<DesktopHost> host;
};

TEST_F(DesktopHostTest, AnswersTheAppsQueriesAsADesktop) {
    const std::string external = Functions::getWriteablePathExternal();
    EXPECT_EQ(external, dataFolder + "external/");
    // The folder has to exist, not merely be named, because the app writes into it.
    EXPECT_TRUE(std::filesystem::is_directory(external));
    EXPECT_EQ(Functions::getPackageNameJava(), "id.example.desktop");

    // The fixed 4 is the version digit of a random UUID, and the class [89ab] holds the four
    // values its variant bits allow.
    const std::regex uuidV4("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        const std::string uuid = Functions::getUUID();
        EXPECT_TRUE(std::regex_match(uuid, uuidV4)) << uuid;
        seen.insert(uuid);
    }
    // A set drops repeats, so 20 entries mean that the 20 calls gave 20 different values.
    EXPECT_EQ(seen.size(), 20u);

    Functions::showBanner(true);
    EXPECT_TRUE(host->bannerVisible());
    Functions::showBanner(false);
    EXPECT_FALSE(host->bannerVisible());
    Functions::requestPermission(4);
    EXPECT_EQ(host->requestedPermissions(), std::vector<int>{4});
    EXPECT_FALSE(host->closeRequested());
    Functions::closeActivity();
    // Closing is recorded as a request; the host object goes on working and the program decides
    // when to end.
    EXPECT_TRUE(host->closeRequested());
}

TEST_F(DesktopHostTest, FileCountsAreTheFolderRegularFiles) {
    folder.write("external/Sarvoni/trans/40/001.dat", "1");
    folder.write("external/Sarvoni/trans/40/002.dat", "2");
    folder.write("external/Sarvoni/trans/40/.hidden", "3");
    // Neither the sub-folder nor the file inside it counts, while the hidden file does, which
    // gives 3 for folder 40.
    folder.write("external/Sarvoni/trans/40/sub/003.dat", "in a sub-folder");
    const std::string trans = dataFolder + "external/Sarvoni/trans/";
    EXPECT_EQ(Functions::getFileCountInFolder(trans + "40"), 3);
    EXPECT_EQ(Functions::getFileCountInFolder(trans + "40/"), 3);
    // This folder contains only another folder. The lines below it show that a missing folder, a
    // plain file and an empty path also give 0 rather than an error.
    EXPECT_EQ(Functions::getFileCountInFolder(trans), 0);
    EXPECT_EQ(Functions::getFileCountInFolder(trans + "41"), 0);
    EXPECT_EQ(Functions::getFileCountInFolder(trans + "40/001.dat"), 0);
    EXPECT_EQ(Functions::getFileCountInFolder(""), 0);
}

TEST_F(DesktopHostTest, ShareSheetAndLinksBecomeLoggedNotices) {
    std::vector<DesktopHost::Notice> shown;
    host->setNoticeListener([&](const DesktopHost::Notice& notice) { shown.push_back(notice); });
    engine::LogCapture log;
    MultiPlatformFunction::getInstance()->showShareDialog("QS Al-Ikhlas 1", "Qul huwa Allahu ahad");
    Functions::openURL("https://example.org/campaign?id=3");
    Functions::openURL("javascript:alert(1)");  // refused before the host sees it

    // Three calls but two notices, because the javascript link does not get through. The listener
    // and the list kept by the host hold the same number.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, DesktopHost::Notice::Kind::Share);
    EXPECT_EQ(shown[0].title, "QS Al-Ikhlas 1");
    EXPECT_EQ(shown[0].text, "Qul huwa Allahu ahad");
    EXPECT_EQ(shown[1].kind, DesktopHost::Notice::Kind::Link);
    EXPECT_EQ(shown[1].title, "https://example.org/campaign?id=3");
    EXPECT_EQ(host->notices().size(), 2u);
    EXPECT_TRUE(log.contains("DesktopHost: share sheet: QS Al-Ikhlas 1"));
    EXPECT_TRUE(log.contains("DesktopHost: open link https://example.org/campaign?id=3"));
}

TEST_F(DesktopHostTest, AyahActionsShowTheirTextsAndKeepTheCopiedOne) {
    std::vector<DesktopHost::Notice> shown;
    host->setNoticeListener([&](const DesktopHost::Notice& notice) { shown.push_back(notice); });
    using host_classes::kHostActivity;
    // The app sends each quote as \"; the clipboard gets the plain text back, other backslashes kept.
    ASSERT_TRUE(engine::callStaticVoid(kHostActivity, "copyToClipboard", host_classes::kTakesString,
                                       std::string("Say \\\"He\\\" is one \\ two")));
    EXPECT_EQ(host->clipboardText(), "Say \"He\" is one \\ two");
    // The bridge has two methods of this name and tells them apart by signature. This one takes
    // five numbers, and the first two, 36 and 58, appear in the title as "36:58".
    ASSERT_TRUE(
        engine::callStaticVoid(kHostActivity, "showPopUpTranslasiJNI", "(Ljava/lang/String;Ljava/lang/String;IIIIIZ)V",
                               std::string("Makkiyah, 83 ayat"), std::string("Ya Sin"), 36, 58, 41, 445, 23, false));
    ASSERT_TRUE(engine::callStaticVoid(kHostActivity, "showPopUpTranslasiJNI",
                                       "(Ljava/lang/String;Ljava/lang/String;Z)V", std::string("2. Al-Baqarah:255"),
                                       std::string("tafsir text"), true));
    ASSERT_TRUE(engine::callStaticVoid(kHostActivity, "showPopUpFootNote", "(IIZ)V", 2, 255, true));
    // The final false marks this as a report, which gives the notice the title "report". The same
    // method with true shares an ayah picture.
    ASSERT_TRUE(engine::callStaticVoid(kHostActivity, "showReportDialog", "(Ljava/lang/String;Ljava/lang/String;Z)V",
                                       std::string("Al-Baqarah ayat 255"), std::string("/data/Report_2-255.jpg"),
                                       false));
    ASSERT_TRUE(engine::callStaticVoid(kHostActivity, "shareQuran", host_classes::kTakesTwoStrings,
                                       std::string("Share Al-Quran Surah Al-Baqarah :255"),
                                       std::string("https://example.org/Sarvoni/?c=e30=")));
    // The notices arrive in the order of the calls, and the checks below rely on that by indexing
    // them.
    ASSERT_EQ(shown.size(), 6u);
    EXPECT_EQ(shown[0].kind, DesktopHost::Notice::Kind::Clipboard);
    EXPECT_EQ(shown[0].text, host->clipboardText());
    EXPECT_NE(shown[1].text.find("Makkiyah, 83 ayat"), std::string::npos);
    EXPECT_NE(shown[1].title.find("36:58"), std::string::npos);
    EXPECT_EQ(shown[2].title, "2. Al-Baqarah:255");
    EXPECT_EQ(shown[2].text, "tafsir text");
    EXPECT_NE(shown[3].title.find("2:255"), std::string::npos);
    EXPECT_EQ(shown[4].kind, DesktopHost::Notice::Kind::Share);
    EXPECT_EQ(shown[4].title, "report");
    EXPECT_NE(shown[4].text.find("Report_2-255.jpg"), std::string::npos);
    EXPECT_EQ(shown[5].kind, DesktopHost::Notice::Kind::Share);
    EXPECT_EQ(shown[5].text, "https://example.org/Sarvoni/?c=e30=");
}

TEST_F(DesktopHostTest, AnAyahPictureShareShowsThePictureAndEndsTheAppsWait) {
    engine::FileUtils::getInstance().setWritablePath(dataFolder);
    auto& store = engine::PreferenceStore::getInstance();
    // Reloads after the path change so that the preferences come from this test's folder and not
    // from values already in memory.
    store.reload();
    std::vector<DesktopHost::Notice> shown;
    host->setNoticeListener([&](const DesktopHost::Notice& notice) { shown.push_back(notice); });
    // A report leaves SHARE_STATUS at the 1 set before the call; a picture share moves it to 2.
    const struct {
        bool picture;
        int status;
    } cases[] = {{false, 1}, {true, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        shown.clear();
        // Set again for each case so that the change, or its absence, is due to this call alone.
        store.setInt("SHARE_STATUS", 1);
        ASSERT_TRUE(engine::callStaticVoid(host_classes::kHostActivity, "showReportDialog",
                                           "(Ljava/lang/String;Ljava/lang/String;Z)V", std::string("Al-Fatihah Ayat 1"),
                                           std::string("/data/Sarvoni/Share_1-1.png"), c.picture));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, DesktopHost::Notice::Kind::Share);
        // The path is carried in `picture` in both cases; the flag decides about the status, not
        // about the picture.
        EXPECT_EQ(shown[0].picture, "/data/Sarvoni/Share_1-1.png");
        EXPECT_EQ(shown[0].text.rfind("Al-Fatihah Ayat 1", 0), 0u);
        EXPECT_EQ(store.getInt("SHARE_STATUS", 0), c.status);
    }
}

TEST_F(DesktopHostTest, PhoneScreensBecomeNoticesAndSignInMakesALocalProfile) {
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(dataFolder);
    auto& store = engine::PreferenceStore::getInstance();
    store.reload();
    int refreshes = 0;
    // The callback refers to a local counter, so the export has to be taken off the bridge before
    // this test returns.
    engine::HostBridge::getInstance().registerExport("refreshSetting",
                                                     [&](const std::vector<engine::HostValue>&) { ++refreshes; });
    for (const char* method : {"showIntro", "showConsent", "requestLocationPermission", "openTV", "openMakkahLive",
                               "openAsbab", "openReportAds", "openZakat", "goToNotification"}) {
        EXPECT_TRUE(engine::callStaticVoid(host_classes::kHostActivity, method, host_classes::kNoArguments)) << method;
    }
    EXPECT_TRUE(engine::callStaticVoid(host_classes::kHostActivity, "showToast", host_classes::kTakesString,
                                       std::string("Membuka peta")));
    const auto notices = host->notices();
    // Nine screens from the loop and one toast, in the order of the calls, which puts the toast at
    // index 9.
    ASSERT_EQ(notices.size(), 10u);
    EXPECT_EQ(notices[0].kind, DesktopHost::Notice::Kind::Host);
    EXPECT_EQ(notices[0].title, "showIntro");
    EXPECT_EQ(notices[9].title, "showToast");
    EXPECT_EQ(notices[9].text, "Membuka peta");

    // The profile lands a moment after the call, as a phone's account sheet answers later.
    auto* scheduler = engine::Director::getInstance()->getScheduler();
    store.setInt("LOGIN_PROCESS", 0);
    EXPECT_TRUE(engine::callStaticVoid(host_classes::kHostActivity, "signIn", host_classes::kNoArguments));
    // Half the delay has passed, so the account must be unchanged. The default of 9 below shows
    // that LOGIN_PROCESS really still holds 0.
    scheduler->update(DesktopHost::kSignInSeconds / 2);
    EXPECT_FALSE(store.getBool("firebase_login", false));
    EXPECT_EQ(store.getInt("LOGIN_PROCESS", 9), 0);
    // Together with the half step above, one and a half delays have passed, so the sign-in is due.
    scheduler->update(DesktopHost::kSignInSeconds);
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(store.getBool("firebase_login", false));
    EXPECT_EQ(store.getInt("LOGIN_PROCESS", 0), 1);
    const std::string key = store.getString("user_fid", "");
    EXPECT_FALSE(key.empty());
    EXPECT_FALSE(store.getString("user", "").empty());
    EXPECT_FALSE(store.getString("user_name", "").empty());
    // A second sign-in keeps the profile's key.
    EXPECT_TRUE(engine::callStaticVoid(host_classes::kHostActivity, "signIn", host_classes::kNoArguments));
    // A single update of twice the delay is enough to complete the sign-in.
    scheduler->update(DesktopHost::kSignInSeconds * 2);
    EXPECT_EQ(store.getString("user_fid", ""), key);
    // A refused sign-in reports -1 and leaves the account as it was.
    store.setBool("desktop_signin_fail", true);
    // Cleared first, since the earlier sign-ins left it true and a refusal that changes nothing
    // could not be seen otherwise.
    store.setBool("firebase_login", false);
    EXPECT_TRUE(engine::callStaticVoid(host_classes::kHostActivity, "signIn", host_classes::kNoArguments));
    scheduler->update(DesktopHost::kSignInSeconds * 2);
    EXPECT_EQ(store.getInt("LOGIN_PROCESS", 0), -1);
    EXPECT_FALSE(store.getBool("firebase_login", false));
    store.removeKey("desktop_signin_fail");

    // The push message's menu id is read once: the end of the run clears it from the stored file.
    store.setInt("FCM_MENU", 8);
    // Written to disk before finishRun and reloaded after it, so that hasKey reports on the stored
    // file rather than on values still in memory.
    store.flush();
    host->finishRun();
    store.reload();
    EXPECT_FALSE(store.hasKey("FCM_MENU"));
    engine::HostBridge::getInstance().unregisterExport("refreshSetting");
    // Puts the shared path back and reloads, so that later tests do not see this profile or write
    // to this folder.
    files.reset();
    store.reload();
}

TEST_F(DesktopHostTest, AdLayerCallsAreLoggedAndAnswerZero) {
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(dataFolder);
    auto& store = engine::PreferenceStore::getInstance();
    store.reload();
    store.setString("FreakoutAdsJson", "{}");
    engine::LogCapture log;
    for (const char* method : {"initFreakoutJNI", "loadFreakoutJNI", "sendImpressionJNI", "sendClickJNI"}) {
        SCOPED_TRACE(method);
        const std::string argument = std::string("{\"title\": \"") + method + "\"}";
        // The answer is 0 for each of the four calls, and the log line consists of the method name
        // followed by the argument unchanged.
        EXPECT_EQ(Functions::getIntegerWithParamJava(host_classes::kHostActivity, method, argument), 0);
        EXPECT_TRUE(log.contains(std::string("DesktopHost: ") + method + " " + argument));
    }
    // The calls leave the stored ad data as it was and produce no notice.
    EXPECT_EQ(store.getString("FreakoutAdsJson", ""), "{}");
    EXPECT_TRUE(host->notices().empty());
    files.reset();
    store.reload();
}

TEST_F(DesktopHostTest, TranslationDrawerShowsTheRangeAndFollowsTheScreen) {
    engine::FileUtils::getInstance().setWritablePath(dataFolder);
    engine::PreferenceStore::getInstance().reload();
    // A downloaded translation 40 of surah 2, three ayat.
    std::filesystem::create_directories(dataFolder + "external/Sarvoni/trans/40");
    // Line n of the file is ayah n of the surah. The range 2:2 to 2:3 therefore takes the second
    // and third lines and skips "first".
    std::ofstream(dataFolder + "external/Sarvoni/trans/40/002.dat") << "first\nsecond\nthird\n";
    std::vector<DesktopHost::Notice> shown;
    host->setNoticeListener([&](const DesktopHost::Notice& notice) { shown.push_back(notice); });
    const auto open = [](const std::string& range) {
        return engine::callStaticVoid("HostActivity", "unlockTranslation", "(Ljava/lang/String;)V", range);
    };
    ASSERT_TRUE(open(R"({"translation": 40,"ayatFrom": 2,"surahFrom": 2,"ayatTo": 3,"surahTo": 2})"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, DesktopHost::Notice::Kind::Drawer);
    EXPECT_EQ(shown[0].title, "2:2 - 2:3");
    EXPECT_EQ(shown[0].text, "2:2 second\n2:3 third\n");
    // The default is chosen opposite to the expected value here and again after closing, so a
    // missing key fails both checks.
    EXPECT_TRUE(engine::PreferenceStore::getInstance().getBool("drawer_open", false));

    ASSERT_TRUE(engine::callStaticVoid("HostActivity", "lockTranslation", "()V"));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].kind, DesktopHost::Notice::Kind::DrawerClosed);
    EXPECT_FALSE(engine::PreferenceStore::getInstance().getBool("drawer_open", true));

    // A text that is not an object opens nothing; a range past the Quran shows no lines.
    ASSERT_TRUE(open("[1, 2]"));
    // The bridge call succeeded, which says that the method was found and not that a drawer
    // opened.
    EXPECT_EQ(shown.size(), 2u);
    ASSERT_TRUE(open(R"({"translation": 40,"ayatFrom": 1,"surahFrom": 2,"ayatTo": 1,"surahTo": 200})"));
    // Unlike the malformed text, the range up to surah 200 still opens a drawer, with no lines in
    // it.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[2].text, "");
    engine::FileUtils::getInstance().reset();
    engine::PreferenceStore::getInstance().reload();
}

TEST_F(DesktopHostTest, OrientationRequestsReachTheProgram) {
    std::vector<bool> turns;
    host->setOrientationListener([&](bool landscape) { turns.push_back(landscape); });
    engine::LogCapture log;
    // Both directions are sent, so the listener must receive the value itself and not merely hear
    // that something changed.
    for (bool landscape : {true, false}) {
        ASSERT_TRUE(engine::callStaticVoid("HostActivity", "setOrientation", "(Z)V", landscape));
    }
    EXPECT_EQ(turns, (std::vector<bool>{true, false}));
    // These two calls are checked by their log lines alone.
    ASSERT_TRUE(engine::callStaticVoid("HostActivity", "setReadSceneShow", "(Z)V", true));
    ASSERT_TRUE(engine::callStaticVoid("HostActivity", "changeStatusBarBg", "(Z)V", false));
    EXPECT_TRUE(log.contains("DesktopHost: reading screen shown"));
    EXPECT_TRUE(log.contains("DesktopHost: status bar default"));
}

// Collects the answers in the order they arrive, so a test can check when they came as well as
// what they held.
class RecordingDelegate : public FirebaseUtilDelegate {
public:
    void getDataRequestSuccess(std::string key, std::string value) override { received.emplace_back(key, value); }
    std::vector<std::pair<std::string, std::string>> received;
};

TEST_F(DesktopHostTest, CloudStoreKeepsValuesInAFileAndAnswersOnALaterFrame) {
    FirebaseUtils* cloud = FirebaseUtils::getInstance();
    // Contains quotes, escaped quotes and backslashes, because the value is stored as a string
    // inside another JSON file and must come back unchanged.
    const std::string settings = "{\"language\": 1,\"note\": \"a \\\"quoted\\\" \\\\ text\"}";
    cloud->setData("fbs_setting", settings);
    cloud->setData("KHATAM_KEY", "{}");
    cloud->removeData("KHATAM_KEY");

    RecordingDelegate delegate;
    cloud->getData("fbs_setting", &delegate);
    cloud->getData("KHATAM_KEY", &delegate);
    // getData must not answer while it is being called. The answers wait in the main-thread queue
    // until it is drained, so callers can finish their own set-up first.
    EXPECT_TRUE(delegate.received.empty());
    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(delegate.received.size(), 2u);
    EXPECT_EQ(delegate.received[0].second, settings);
    // A removed key is still answered, with an empty value; otherwise the asker would wait for
    // ever.
    EXPECT_EQ(delegate.received[1], (std::pair<std::string, std::string>{"KHATAM_KEY", ""}));

    // A restarted host reads the same store.
    host.reset();
    // Built after the old host is gone, so what it returns for the setting has to come from the
    // file.
    host = std::make_unique<DesktopHost>(DesktopHost::Options{dataFolder, "id.example.desktop"});
    host->install();
    EXPECT_EQ(host->store().cloudValue("fbs_setting"), settings);
    // The delegate is a local object and FirebaseUtils is shared, so its pointer must be given up
    // before the test ends.
    cloud->forgetDelegate(&delegate);
}

TEST_F(DesktopHostTest, DamagedCloudFileReadsEmptyAndIsReplacedByTheNextWrite) {
    // The text breaks off inside a string value, so the file cannot be parsed and the key in it
    // reads as absent.
    std::ofstream(dataFolder + host::DesktopHostStore::kCloudFile) << "{\"fbs_setting\": \"trunc";
    EXPECT_EQ(host->store().cloudValue("fbs_setting"), std::nullopt);
    FirebaseUtils::getInstance()->setData("k", "v");
    EXPECT_EQ(host->store().cloudValue("k"), "v");
    // Compares the whole file: the new file holds just the new pair, with nothing salvaged from
    // the damaged text.
    EXPECT_EQ(readFile(dataFolder + host::DesktopHostStore::kCloudFile), "{\"k\":\"v\"}");
}

TEST_F(DesktopHostTest, AnalyticsAreAppendedOneLineEach) {
    FirebaseUtils::getInstance()->setAnalyticsProperties("openAppCount", "-1");
    // The line break in the last value has to become a space, or one event would take up two lines
    // of the file.
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "doa_menu", "Doa\nScene");
    EXPECT_EQ(readFile(dataFolder + host::DesktopHostStore::kAnalyticsFile),
              "property openAppCount=-1\nevent open_menu|doa_menu|Doa Scene\n");
}

TEST_F(DesktopHostTest, BookmarksReadBackExactly) {
    // The entries need not be valid JSON. The samples cover escaped quotes, a backslash, a line
    // break and an empty text, which must keep its place in the list.
    const std::vector<std::string> bookmarks = {"{\"surah\": 2,\"note\": \"say \\\"amin\\\"\"}", "back\\slash\nline",
                                                ""};
    EXPECT_TRUE(engine::callStaticVoid("HostActivity", "saveBookmark", "([Ljava/lang/String;)V", bookmarks));
    EXPECT_EQ(engine::callStaticStringArray("HostActivity", "getBookmark", "()[Ljava/lang/String;"), bookmarks);
}

TEST_F(DesktopHostTest, BookmarkSyncMergesWithTheCloudCopyOffTheMainThread) {
    // Entries with the same surah, ayat and group count as one bookmark. `cloudSame` differs from
    // `local1` in its note alone, so the local version wins, while `cloudOther` has group B and is
    // added. The text that is not JSON stands on both sides and is kept once.
    const std::string local1 = R"({"surah": 2,"ayat": 255,"note": "mine","time": "","group": "A"})";
    const std::string local2 = R"({"surah": 3,"ayat": 1,"note": "","time": "","group": ""})";
    const std::string cloudSame = R"({"surah": 2,"ayat": 255,"note": "cloud","time": "","group": "A"})";
    const std::string cloudOther = R"({"surah": 2,"ayat": 255,"note": "","time": "","group": "B"})";
    ASSERT_TRUE(engine::callStaticVoid("HostActivity", "saveBookmark", "([Ljava/lang/String;)V",
                                       std::vector<std::string>{local1, local2, "not json"}));
    // The cloud value is one string holding a JSON array of strings. The writer does the second
    // layer of escaping that the bookmark texts need.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartArray();
    for (const std::string& text : {cloudSame, cloudOther, std::string("not json")})
        writer.String(text.c_str());
    writer.EndArray();
    host->store().setCloudValue("bookmark", buffer.GetString());

    auto& preferences = engine::PreferenceStore::getInstance();
    // A value the sync does not use in this test, so the 0 read after the call shows that
    // syncBookmark reset it.
    preferences.setInt("bookmarkSyncStatus", 5);
    EXPECT_TRUE(engine::callStaticVoid("HostActivity", "syncBookmark", "()V"));
    EXPECT_EQ(preferences.getInt("bookmarkSyncStatus", 9), 0);
    host.reset();                                               // waits for the merge
    EXPECT_EQ(preferences.getInt("bookmarkSyncStatus", 9), 0);  // set on the main thread only
    // The finished status was posted by the merge and still takes effect, although the host that
    // started it no longer exists.
    engine::MainThreadQueue::instance().drain();
    EXPECT_EQ(preferences.getInt("bookmarkSyncStatus", 9), 1);

    host::DesktopHostStore store(folder.path().string());
    // The three local entries keep their order, and the one new cloud entry follows them. The file
    // and the cloud copy must both hold these four.
    const std::vector<std::string> merged = {local1, local2, "not json", cloudOther};
    EXPECT_EQ(store.bookmarks(), merged);
    rapidjson::Document cloud;
    // Parse copies the strings it reads, so the document stays valid after the temporary string
    // from value_or is gone.
    cloud.Parse(store.cloudValue("bookmark").value_or("").c_str());
    ASSERT_TRUE(cloud.IsArray());
    ASSERT_EQ(cloud.Size(), merged.size());
    for (rapidjson::SizeType i = 0; i < cloud.Size(); ++i)
        EXPECT_EQ(cloud[i].GetString(), merged[i]);
}

TEST_F(DesktopHostTest, ABookmarkSyncAskedToFailChangesNothing) {
    auto& preferences = engine::PreferenceStore::getInstance();
    // This preference makes the sync fail on purpose. It sits in the shared store, so it is
    // switched off again at the end.
    preferences.setBool("desktop_sync_fail", true);
    const std::vector<std::string> local = {R"({"surah": 1,"ayat": 1})"};
    engine::callStaticVoid("HostActivity", "saveBookmark", "([Ljava/lang/String;)V", local);
    EXPECT_TRUE(engine::callStaticVoid("HostActivity", "syncBookmark", "()V"));
    // The failure is visible right after the call, without draining the queue.
    EXPECT_EQ(preferences.getInt("bookmarkSyncStatus", 9), -1);
    EXPECT_EQ(host->store().bookmarks(), local);
    EXPECT_FALSE(host->store().cloudValue("bookmark"));
    preferences.setBool("desktop_sync_fail", false);
}

TEST_F(DesktopHostTest, ABookmarkSaveThatFailsBecomesAToast) {
    std::filesystem::remove_all(dataFolder);
    // The trailing slash is cut off so that the path names a file. With a file where the folder
    // was, the save cannot succeed.
    std::ofstream(dataFolder.substr(0, dataFolder.size() - 1)) << "a file where the data folder was";
    // The bridge call itself still returns true; the user learns of the failed save from the toast
    // checked below.
    EXPECT_TRUE(engine::callStaticVoid("HostActivity", "saveBookmark", "([Ljava/lang/String;)V",
                                       std::vector<std::string>{"{\"surah\": 1}"}));
    const auto notices = host->notices();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].kind, DesktopHost::Notice::Kind::Host);
    EXPECT_EQ(notices[0].title, "showToast");
    EXPECT_FALSE(notices[0].text.empty());
    std::filesystem::remove(dataFolder.substr(0, dataFolder.size() - 1));
}

TEST_F(DesktopHostTest, MemorisingTasksSurviveANewHostExactly) {
    // Quotes, a tab and an empty text are included to show that the entries are kept as plain
    // strings, whatever they contain.
    const std::vector<std::string> tasks = {"{\"taskType\": \"Memorizing\",\"fromSurah\": 2}", "quote \" tab\t", ""};
    EXPECT_TRUE(engine::callStaticVoid("HostActivity", "saveMemorizing", "([Ljava/lang/String;)V", tasks));
    host.reset();
    host = std::make_unique<DesktopHost>(DesktopHost::Options{dataFolder, "id.example.desktop"});
    host->install();
    EXPECT_EQ(engine::callStaticStringArray("HostActivity", "getMemorizing", "()[Ljava/lang/String;"), tasks);
}

// The plans go out as records built through the record class and come back, after a restart, as
// new records with the same fields in the same order.
TEST_F(DesktopHostTest, KhatamRecordsSurviveANewHostInOrder) {
    using engine::HostObject;
    // Creates a plan on the host side and returns a handle to it; its fields are then reached
    // through further static calls that take the handle.
    const auto make = [](int id, const char* type, const char* name) {
        return engine::callStaticObject("KhatamEntity", "create",
                                        "(ILjava/lang/String;Ljava/lang/String;)LKhatamEntity;", id, type, name);
    };
    ASSERT_NE(engine::callStaticObject("HostActivity", "getKhatamObject", "()LKhatamEntity;").handle, nullptr);
    // The ids run 4, 1, so a store that sorted by id would fail the checks after the restart.
    std::vector<HostObject> plans = {make(4, "Finishing", "Ramadan \"1\""), make(1, "Finishing", "back\\slash")};
    // The list is attached to the record behind the handle before saving, so saveKhatam picks it
    // up. The second plan gets none and must come back with an empty list.
    EXPECT_TRUE(engine::callStaticVoid("KhatamEntity", "setEntityList", "(LKhatamEntity;[Ljava/lang/String;)V",
                                       plans[0], std::vector<std::string>{"{\"dayNumber\": 1}", "{\"dayNumber\": 2}"}));
    EXPECT_TRUE(engine::callStaticVoid("HostActivity", "saveKhatam", "([LKhatamEntity;)V", plans));

    host.reset();
    host = std::make_unique<DesktopHost>(DesktopHost::Options{dataFolder, "id.example.desktop"});
    host->install();
    const auto back = engine::callStaticObjectArray("HostActivity", "getKhatam", "()[LKhatamEntity;");
    // An ASSERT, because the checks below index both records.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(engine::callStaticInt("KhatamEntity", "getGroupId", "(LKhatamEntity;)I", back[0]), 4);
    EXPECT_EQ(engine::callStaticString("KhatamEntity", "getGroupName", "(LKhatamEntity;)Ljava/lang/String;", back[0]),
              "Ramadan \"1\"");
    EXPECT_EQ(engine::callStaticString("KhatamEntity", "getGroupType", "(LKhatamEntity;)Ljava/lang/String;", back[1]),
              "Finishing");
    EXPECT_EQ(engine::callStaticString("KhatamEntity", "getGroupName", "(LKhatamEntity;)Ljava/lang/String;", back[1]),
              "back\\slash");
    EXPECT_EQ(
        engine::callStaticStringArray("KhatamEntity", "getEntity", "(LKhatamEntity;)[Ljava/lang/String;", back[0]),
        (std::vector<std::string>{"{\"dayNumber\": 1}", "{\"dayNumber\": 2}"}));
    EXPECT_TRUE(
        engine::callStaticStringArray("KhatamEntity", "getEntity", "(LKhatamEntity;)[Ljava/lang/String;", back[1])
            .empty());
}

// A damaged plan store reads as empty and is set aside, and the next save does not write over the copy.
TEST_F(DesktopHostTest, DamagedPlanStoresAreSetAsideNotOverwritten) {
    struct Case {
        const char* file;
        const char* text;
    };
    // The second text is valid JSON, but an object where an array is expected counts as damage
    // just like the texts that break off.
    const Case cases[] = {
        {host::DesktopHostStore::kMemorizingFile, "[\"{\\\"fromSurah\\\": 2"},
        {host::DesktopHostStore::kMemorizingFile, "{\"not\": \"an array\"}"},
        {host::DesktopHostStore::kKhatamFile, "[{\"groupId\": 1,"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string file = dataFolder + c.file;
        std::ofstream(file, std::ios::binary) << c.text;
        const bool memorizing = std::string(c.file) == host::DesktopHostStore::kMemorizingFile;
        // The read comes before the save, so the damaged file should already be out of the way
        // when the next line writes the new one.
        EXPECT_TRUE(memorizing ? host->store().memorizing().empty() : host->store().khatam().empty());
        EXPECT_TRUE(memorizing ? host->store().saveMemorizing({"x"}) : host->store().saveKhatam({{1, "F", "K", {}}}));
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
            const std::string name = entry.path().filename().string();
            // Matches the content as well as the name, so a copy that had lost part of the damaged
            // text would not be counted.
            if (name.rfind(std::string(c.file) + ".damaged-", 0) == 0 && readFile(entry.path().string()) == c.text) {
                copies.push_back(name);
            }
        }
        EXPECT_EQ(copies.size(), 1u);
        for (const auto& copy : copies) {
            // The first two cases use the same file, so the copy is removed and the next case
            // starts without it.
            std::filesystem::remove(dataFolder + copy);
        }
    }
}

// Checks that destroying the host takes its methods off the shared bridge. The helpers then fall
// back to empty texts instead of reaching an object that is gone.
TEST_F(DesktopHostTest, DestroyedHostLeavesNothingOnTheBridge) {
    host.reset();
    EXPECT_EQ(Functions::getPackageNameJava(), "");
    EXPECT_EQ(Functions::getUUID(), "");
    EXPECT_FALSE(engine::HostBridge::getInstance().hasStaticMethod("HostActivity", "setStringFbs",
                                                                   "(Ljava/lang/String;Ljava/lang/String;)V"));
}

}  // namespace

namespace {

// The desktop's position fix over each setting of its two preferences.
TEST(DesktopHostLocationTest, ReportsThePlaceOfItsPreferenceOrFailsAsTold) {
    // One setting of the two preferences and what must be stored after the fix. The last three
    // fields are compared only when `reported` is 1.
    struct Case {
        const char* what;
        std::string location;  // "" leaves the preference out
        int status;            // of "desktop_location_status"; 1 leaves it out
        int reported;          // "retrievelocationstatus" afterwards
        float latitude;
        std::string name;
        int timeZone;
    };
    // The place text is split at its first three commas and the rest is the name, so "Surabaya,
    // Jawa Timur" keeps its own comma. The zone offset comes in minutes and is stored in whole
    // hours: 420 gives 7, and 330 gives 5 rather than 5.5. "south" is not a number, so that row
    // fails with -1.
    const std::vector<Case> cases = {
        {"Jakarta when no place is set", "", 1, 1, -6.2088f, "Jakarta", 7},
        {"the place set", "-7.25,112.75,Asia/Jakarta,Surabaya, Jawa Timur", 1, 1, -7.25f, "Surabaya, Jawa Timur", 7},
        {"a half-hour zone in whole hours", "28.61,77.21,Asia/Kolkata,New Delhi", 1, 1, 28.61f, "New Delhi", 5},
        {"a failing fix", "", -1, -1, 0, "", 0},
        {"a silent fix", "", 0, 0, 0, "", 0},
        {"a place that does not read", "south,112.75,Asia/Jakarta,Nowhere", 1, -1, 0, "", 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TempFolder folder;
        engine::FileUtils::getInstance().setWritablePath(folder.path().string());
        auto& preferences = engine::PreferenceStore::getInstance();
        preferences.reload();
        // Declared before the host, whose callback refers to it, so it is destroyed after the
        // host.
        std::vector<std::string> asked;
        DesktopHost host(
            {folder.path().string(), "id.example.desktop", [&asked](double, double, const std::string& zone) {
                 asked.push_back(zone);
                 return DesktopHost::PlaceTimes{"04:30,05:45,11:55,15:15,17:55,17:58,19:05",
                                                zone == "Asia/Kolkata" ? 330 : 420};
             }});
        host.install();
        // Skipped for an empty text, so the key is really absent and the built-in place, Jakarta,
        // is used.
        if (!each.location.empty()) preferences.setString("desktop_location", each.location);
        if (each.status != 1) preferences.setInt("desktop_location_status", each.status);
        // Set before the call so that the silent case can be recognised: nothing is reported and
        // the 0 stays.
        preferences.setInt("retrievelocationstatus", 0);
        EXPECT_TRUE(engine::callStaticVoid("HostActivity", "updateLocationAja", "()V"));
        EXPECT_EQ(preferences.getInt("retrievelocationstatus", 99), each.reported);
        if (each.reported == 1) {
            EXPECT_FLOAT_EQ(preferences.getFloat("latitude", 0), each.latitude);
            EXPECT_EQ(preferences.getString("locationName", ""), each.name);
            EXPECT_EQ(preferences.getInt("timeZone", 99), each.timeZone);
            EXPECT_EQ(preferences.getString("JADWAL_SHOLAT_NOW", ""), "04:30,05:45,11:55,15:15,17:55,17:58,19:05");
            // The prayer times are worked out once for a fix, not separately for the times and the
            // zone.
            EXPECT_EQ(asked.size(), 1u);
        } else {
            // The default "unset" comes back only if no name was written, so a failing or silent
            // fix leaves the place alone.
            EXPECT_EQ(preferences.getString("locationName", "unset"), "unset");
        }
        // Part of the loop, so a place or status set by one case is not seen by the next.
        engine::FileUtils::getInstance().reset();
        preferences.reload();
    }
}

}  // namespace
