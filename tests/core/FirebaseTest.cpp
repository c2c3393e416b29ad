/*
 * Covers two paths to the host: usage counters that are sent as analytics properties and then
 * stored, and string requests that are answered later. For the counters, a fake host method
 * inspects the preference store at the moment it is called, which makes the order of sending,
 * storing and flushing visible. For the requests, an answer enters through an exported function on
 * another thread, waits in the main-thread queue and reaches the delegate when the queue is
 * drained. The delegate pointer lives in a shared object, so the tests also cover when it must be
 * dropped.
 */
#include "CoreTestSupport.h"
#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/HostClasses.h"
#include "core/HostExports.h"
#include "host/FakeHost.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace {

using engine::HostValue;
using namespace host_classes;

// What the preference store held, in memory and on disk, when analytics received a property.
struct SentProperty {
    std::string name;
    std::string value;
    // Both flags describe the moment of the call, not the end of the update; false means analytics
    // heard of the value first.
    bool storedYet;
    bool onDiskYet;
};

class FirebaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // This answer runs inside the update call, so it sees the store in the middle of the
        // update.
        host.answerWith(
            kHostActivity, "setAnalyticProperties", kTakesTwoStrings, [this](const std::vector<HostValue>& arguments) {
                const std::string name = std::get<std::string>(arguments[0]);
                const std::string value = std::get<std::string>(arguments[1]);
                const std::string key = "up_" + name;
                auto& store = engine::PreferenceStore::getInstance();
                // The login property is sent as "true" or "false", which never equals an integer's
                // text, so for it the presence of the key is checked instead. For the others, -99
                // stands for a missing key; no test sends that value.
                const bool stored =
                    name == "isLogin" ? store.hasKey(key) : std::to_string(store.getInt(key, -99)) == value;
                // This looks for the key in the file text, not for its value, so it tells
                // something only when the key has not been written before.
                const bool onDisk = data.folder.read(engine::PreferenceStore::kFileName).find(key) != std::string::npos;
                sent.push_back({name, value, stored, onDisk});
                return HostValue{};
            });
        // The properties object is a singleton that keeps its counts between tests. Reloading from
        // the scratch store brings the fields back to their starting values.
        properties()->loadFirebaseUserProperties();
    }

    static FirebaseUserProperties* properties() { return FirebaseUserProperties::getInstance(); }
    std::string onDisk() const { return data.folder.read(engine::PreferenceStore::kFileName); }

    coretest::ScratchData data;
    host::FakeHost host;
    std::vector<SentProperty> sent;
};

TEST_F(FirebaseTest, EveryCounterSendsItsPropertyBeforeStoringAndFlushing) {
    using Update = void (FirebaseUserProperties::*)();
    // Each row ties an update method to the property name it must send and the field it must
    // raise, so an update wired to a neighbour's name or field fails.
    struct Case {
        Update update;
        const char* property;
        int32_t FirebaseUserProperties::*field;
    };
    using P = FirebaseUserProperties;
    const Case cases[] = {
        {&P::updatePlayAudioCount, "playAudioCount", &P::playAudioCount},
        {&P::updateKhatamSceneCount, "khatamSceneCount", &P::khatamSceneCount},
        {&P::updateMemorizingSceneCount, "memorizingSceneCount", &P::memorizingSceneCount},
        {&P::updateDoaSceneCount, "doaSceneCount", &P::doaSceneCount},
        {&P::updatePraySceneCount, "praySceneCount", &P::praySceneCount},
        {&P::updateSajdahSceneCount, "sajdahSceneCount", &P::sajdahSceneCount},
        {&P::updateBookmarkCount, "bookmarkCount", &P::bookmarkCount},
        {&P::updateMakhrojSceneCount, "makhrojSceneCount", &P::makhrojSceneCount},
        {&P::updateChangeThemeCount, "changeThemeCount", &P::changeThemeCount},
        {&P::updateQuickSearchCount, "quickSearchCount", &P::quickSearchCount},
        {&P::updateLastReadCount, "lastReadCount", &P::lastReadCount},
        {&P::updateShareAyyahCount, "shareAyyahCount", &P::shareAyyahCount},
        {&P::updateKiblatSceneCount, "kiblatSceneCount", &P::kiblatSceneCount},
        {&P::updateDashboardSceneCount, "dashboardSceneCount", &P::dashboardSceneCount},
        {&P::updatePeloraSceneCount, "peloraSceneCount", &P::peloraSceneCount},
        {&P::updateKontenIslamiSceneCount, "kontenIslamiSceneCount", &P::kontenIslamiSceneCount},
        {&P::updateSarvoniEduSceneCount, "sarvoniEduSceneCount", &P::sarvoniEduSceneCount},
        {&P::updateKantivaSceneCount, "kantivaSceneCount", &P::kantivaSceneCount},
        {&P::updateSearchSceneCount, "searchSceneCount", &P::searchSceneCount},
        {&P::updateAsmaulHusnaSceneCount, "asmaulHusnaSceneCount", &P::asmaulHusnaSceneCount},
        {&P::updateKalenderSceneCount, "kalenderSceneCount", &P::kalenderSceneCount},
        {&P::updateDzikirSceneCount, "dzikirSceneCount", &P::dzikirSceneCount},
    };
    auto& store = engine::PreferenceStore::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // Earlier cases have left their records here; clearing them lets sent[0] be this case's
        // own call.
        sent.clear();
        const std::string key = std::string("up_") + c.property;
        // Precondition for the "1" expected below, and a check that no earlier update touched this
        // counter.
        EXPECT_EQ(properties()->*c.field, 0);
        (properties()->*c.update)();
        EXPECT_EQ(properties()->*c.field, 1);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].name, c.property);
        EXPECT_EQ(sent[0].value, "1");
        // The host must be told before the store changes. If the update stored first, storedYet
        // would be true here.
        EXPECT_FALSE(sent[0].storedYet);
        EXPECT_FALSE(sent[0].onDiskYet);
        EXPECT_EQ(store.getInt(key, -99), 1);
        // The quotes make this a match of the whole key, so a longer key that contains it does not
        // count.
        EXPECT_NE(onDisk().find("\"" + key + "\""), std::string::npos);
    }
}

TEST_F(FirebaseTest, OpenAppCountStartsAtMinusTwo) {
    EXPECT_EQ(properties()->openAppCount, -2);
    // Two updates go from -2 to -1 and then to 0, so the second opening is the one that reports
    // zero.
    properties()->updateOpenAppCount();
    properties()->updateOpenAppCount();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].value, "-1");
    EXPECT_EQ(sent[1].value, "0");
    // The fallback 99 differs from the expected 0, so a missing key cannot pass as a stored zero.
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("up_openAppCount", 99), 0);
}

TEST_F(FirebaseTest, LoginAndChosenIdsAreSetNotCounted) {
    auto& store = engine::PreferenceStore::getInstance();
    properties()->updateLoginStatus(true);
    properties()->updateLoginStatus(false);
    properties()->updateUsedQori(7);
    // The repeated id is sent again and stays 7: an update sets the value, it neither adds to it
    // nor skips an unchanged one.
    properties()->updateUsedQori(7);
    properties()->updateUsedTranslation(103);

    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0].value, "true");
    EXPECT_EQ(sent[1].name, "isLogin");
    EXPECT_EQ(sent[1].value, "false");
    EXPECT_EQ(sent[2].name, "qoriId");
    EXPECT_EQ(sent[3].value, "7");
    EXPECT_EQ(sent[4].name, "transId");
    EXPECT_EQ(sent[4].value, "103");
    // The fallback is true, so false must come from the store; the key check below confirms that
    // it was written.
    EXPECT_FALSE(store.getBool("up_isLogin", true));
    EXPECT_TRUE(store.hasKey("up_isLogin"));
    EXPECT_EQ(store.getInt("up_qoriId", 0), 7);
    EXPECT_EQ(store.getInt("up_transId", 0), 103);
    EXPECT_NE(onDisk().find("up_transId"), std::string::npos);
}

TEST_F(FirebaseTest, ReloadTakesWhatTheHostStoredAndCountsOnFromThere) {
    auto& store = engine::PreferenceStore::getInstance();
    properties()->updateDoaSceneCount();
    // These writes go past the properties object. Its field still holds 1 from the update above
    // until the reload replaces it with 41.
    store.setInt("up_doaSceneCount", 41);
    store.setBool("up_isLogin", true);
    store.setInt("up_playAudioQoriCount", 6);
    properties()->loadFirebaseUserProperties();
    EXPECT_EQ(properties()->doaSceneCount, 41);
    EXPECT_TRUE(properties()->isLogin);
    EXPECT_EQ(properties()->playAudioQoriCount, 6);
    // No key was written for this one, so the reload gives it 0.
    EXPECT_EQ(properties()->fullPageCount, 0);
    properties()->updateDoaSceneCount();
    // 41 from the store plus one. A count kept from before the reload would have sent "2".
    EXPECT_EQ(sent.back().value, "42");
}

TEST_F(FirebaseTest, CountersStillCountAndPersistWithoutAnalytics) {
    // Withdraws the method that SetUp registered, so the updates find no analytics to call.
    host.markAbsent(kHostActivity, "setAnalyticProperties", kTakesTwoStrings);
    engine::LogCapture log;
    properties()->updateSearchSceneCount();
    properties()->updateSearchSceneCount();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(engine::PreferenceStore::getInstance().getInt("up_searchSceneCount", 0), 2);
    EXPECT_NE(onDisk().find("up_searchSceneCount"), std::string::npos);
    // The start and end lines frame the attempt and appear for both updates, while the line with
    // the "C=====" mark belongs to a call that was really made.
    EXPECT_EQ(log.count("C====="), 0);
    EXPECT_EQ(log.count("setAnalyticsProperties start"), 2);
    EXPECT_EQ(log.count("setAnalyticsProperties end"), 2);
}

// Keeps what it is given and notes the thread of the latest delivery. It must be constructed on
// the test's main thread, because mainThread is read at construction.
class RecordingDelegate : public FirebaseUtilDelegate {
public:
    void getDataRequestSuccess(std::string key, std::string value) override {
        received.emplace_back(key, value);
        onMainThread = std::this_thread::get_id() == mainThread;
    }
    std::vector<std::pair<std::string, std::string>> received;
    std::thread::id mainThread = std::this_thread::get_id();
    // Starts as false, so a delegate that was never called cannot pass the thread check.
    bool onMainThread = false;
};

class FirebaseUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process. A task left by another test would otherwise
        // run at this test's first drain, possibly with a delegate that is gone.
        engine::MainThreadQueue::instance().discard();
        registerCoreHostExports();
    }
    void TearDown() override {
        // The bridge outlives the fixture, so the exports are taken out by name.
        engine::HostBridge::getInstance().unregisterExport("getStringFinished");
        engine::HostBridge::getInstance().unregisterExport("setDictionaryLanguage");
        engine::MainThreadQueue::instance().discard();
    }

    // As the host does it: from its own thread.
    static void deliverFromHost(const std::string& key, const HostValue& value) {
        // The lambda captures the parameters by reference; the join below keeps them valid for as
        // long as the thread runs.
        std::thread hostThread([&] {
            engine::HostBridge::getInstance().invokeExport("getStringFinished", {key, value});
        });
        // Once this returns, the export has run and its task is queued, so the caller's next drain
        // is sure to find it.
        hostThread.join();
    }

    host::FakeHost host;
};

TEST_F(FirebaseUtilsTest, ForwardsToTheHostAndLogsOnlyWhenTheMethodIsThere) {
    FirebaseUtils* utils = FirebaseUtils::getInstance();
    // Two of the four methods used below get an answer. The other two stay missing, so the same
    // test shows both outcomes.
    host.answer(kHostActivity, "setStringFbs", kTakesTwoStrings, std::monostate{});
    host.answer(kHostActivity, "setAnalyticsEvent", kTakesThreeStrings, std::monostate{});
    engine::LogCapture log;
    utils->setData("fbs_setting", "{\"language\": 1}");
    utils->setAnalyticsEvent("open_menu", "asmaulhusna_menu", "Asmaul Husna Scene");
    utils->removeData("KHATAM_KEY");  // absent on this host
    utils->setAnalyticsProperties("x", "1");

    const auto calls = host.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].arguments,
              (std::vector<HostValue>{std::string("fbs_setting"), std::string("{\"language\": 1}")}));
    EXPECT_EQ(calls[1].arguments, (std::vector<HostValue>{std::string("open_menu"), std::string("asmaulhusna_menu"),
                                                          std::string("Asmaul Husna Scene")}));
    EXPECT_TRUE(log.contains("C===== setData fbs_setting|{\"language\": 1}"));
    EXPECT_TRUE(log.contains("C===== setAnalyticsEvent open_menu asmaulhusna_menu Asmaul Husna Scene"));
    EXPECT_FALSE(log.contains("C===== Remove Data"));
    EXPECT_FALSE(log.contains("C===== setAnalyticsProperties"));
    EXPECT_TRUE(log.contains("setAnalyticsEvent start"));
    EXPECT_TRUE(log.contains("setAnalyticsEvent end"));
}

TEST_F(FirebaseUtilsTest, DeliveredValueReachesTheDelegateOnTheMainThread) {
    FirebaseUtils* utils = FirebaseUtils::getInstance();
    host.answer(kHostActivity, "getStringFBs", kTakesString, std::monostate{});
    RecordingDelegate delegate;
    // Registers the delegate and asks the host in one step. The fake host accepts the request but
    // sends nothing back, so the test delivers the answers itself.
    utils->getData("fbs_setting", &delegate);
    EXPECT_EQ(host.callsTo("getStringFBs").size(), 1u);

    deliverFromHost("fbs_setting", std::string("{\"a\": 1}"));
    EXPECT_TRUE(delegate.received.empty());  // not before the frame
    // Runs the queued task on this thread, which is what lets onMainThread become true.
    engine::MainThreadQueue::instance().drain();
    deliverFromHost("second", HostValue{});  // a null host string arrives as ""
    engine::MainThreadQueue::instance().drain();

    ASSERT_EQ(delegate.received.size(), 2u);
    EXPECT_EQ(delegate.received[0], (std::pair<std::string, std::string>{"fbs_setting", "{\"a\": 1}"}));
    EXPECT_EQ(delegate.received[1], (std::pair<std::string, std::string>{"second", ""}));
    EXPECT_TRUE(delegate.onMainThread);
}

TEST_F(FirebaseUtilsTest, DelegateIsRememberedWithoutTheHostAndForgottenWhenDestroyed) {
    FirebaseUtils* utils = FirebaseUtils::getInstance();
    {
        // The inner scope ends the delegate's life before the pointer is checked below.
        RecordingDelegate delegate;
        utils->getData("fbs_setting", &delegate);  // no host method
        EXPECT_EQ(utils->delegate(), &delegate);
        // Called directly and not through the export, so the delegate gets the value at once,
        // without a drain.
        utils->setDataRequestSuccess("k", "v");
        EXPECT_EQ(delegate.received.size(), 1u);
    }
    EXPECT_EQ(utils->delegate(), nullptr);
    engine::LogCapture log;
    // An answer can arrive after its receiver is gone. With the pointer cleared it ends as a log
    // line instead of a call into a destroyed object.
    deliverFromHost("late", std::string("value"));
    engine::MainThreadQueue::instance().drain();
    EXPECT_TRUE(log.contains("C===== setDataRequestSuccess delegate null late|value"));
}

TEST_F(FirebaseUtilsTest, DestroyingAnotherDelegateKeepsTheRegisteredOne) {
    FirebaseUtils* utils = FirebaseUtils::getInstance();
    RecordingDelegate registered;
    utils->getData("a", &registered);
    { RecordingDelegate other; }
    // The destructor of the other delegate may clear the pointer only if it is its own. Without
    // that comparison, a short-lived delegate would cut off the registered one.
    EXPECT_EQ(utils->delegate(), &registered);
    utils->forgetDelegate(&registered);
}

}  // namespace
