#include "engine/bridge/HostBridge.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

namespace {

using engine::HostBridge;
using engine::HostValue;

constexpr const char* kHost = "com/sarvoni/HostActivity";

class HostBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        bridge.clear();
        engine::MainThreadQueue::instance().discard();
    }
    void TearDown() override {
        bridge.clear();
        engine::MainThreadQueue::instance().discard();
    }

    // Registers a method that counts its calls and answers `result`.
    void add(const std::string& method, const std::string& signature, HostValue result) {
        ASSERT_TRUE(bridge.registerStaticMethod(kHost, method, signature, [this, result](const auto&) {
            ++calls;
            return result;
        }));
    }

    HostBridge& bridge = HostBridge::getInstance();
    int calls = 0;
};

TEST_F(HostBridgeTest, TypedCallsPassArgumentsAndReturnResults) {
    std::vector<HostValue> seen;
    bridge.registerStaticMethod(kHost, "shareDialog", "(Ljava/lang/String;Ljava/lang/String;)V",
                                [&](const std::vector<HostValue>& arguments) {
                                    seen = arguments;
                                    return HostValue{};
                                });
    add("getPackageNameJava", "()Ljava/lang/String;", std::string("id.sarvoni.app"));
    add("isReady", "(J)Z", true);
    add("count", "(Ljava/lang/String;)I", int32_t{42});
    add("stamp", "()J", int64_t{1700000000123});
    add("scale", "(F)F", 1.5f);
    add("ratio", "(D)D", 0.25);
    add("getBookmark", "()[Ljava/lang/String;", std::vector<std::string>{"{\"s\":1}", "{\"s\":2}"});

    const std::string subject = "Subject";
    EXPECT_TRUE(engine::callStaticVoid(kHost, "shareDialog", "(Ljava/lang/String;Ljava/lang/String;)V", subject,
                                       "text \xD8\xA7"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(std::get<std::string>(seen[0]), "Subject");
    EXPECT_EQ(std::get<std::string>(seen[1]), "text \xD8\xA7");

    EXPECT_EQ(engine::callStaticString(kHost, "getPackageNameJava", "()Ljava/lang/String;"), "id.sarvoni.app");
    EXPECT_TRUE(engine::callStaticBool(kHost, "isReady", "(J)Z", int64_t{5}));
    EXPECT_EQ(engine::callStaticInt(kHost, "count", "(Ljava/lang/String;)I", "x"), 42);
    EXPECT_EQ(engine::callStaticLong(kHost, "stamp", "()J"), 1700000000123);
    EXPECT_EQ(engine::callStaticFloat(kHost, "scale", "(F)F", 2.0f), 1.5f);
    EXPECT_EQ(engine::callStaticDouble(kHost, "ratio", "(D)D", 2.0), 0.25);
    EXPECT_EQ(engine::callStaticStringArray(kHost, "getBookmark", "()[Ljava/lang/String;"),
              (std::vector<std::string>{"{\"s\":1}", "{\"s\":2}"}));
    EXPECT_EQ(calls, 7);
}

TEST_F(HostBridgeTest, OpaqueObjectsTravelUnchanged) {
    auto handle = std::make_shared<int>(7);
    bridge.registerStaticMethod(kHost, "echo", "(Lcom/sarvoni/HostContext;)Lcom/sarvoni/HostContext;",
                                [](const std::vector<HostValue>& arguments) { return arguments[0]; });
    const auto back = engine::callStaticObject(kHost, "echo", "(Lcom/sarvoni/HostContext;)Lcom/sarvoni/HostContext;",
                                               engine::HostObject{handle});
    EXPECT_EQ(back.handle, handle);
}

// A host record's operations are static methods taking the object first; arrays of records keep
// their order and each element its identity, both ways.
TEST_F(HostBridgeTest, ObjectArraysTravelInOrderBothWays) {
    struct Record {
        int id;
    };
    std::vector<engine::HostObject> stored;
    bridge.registerStaticMethod(kHost, "saveKhatam", "([LKhatamEntity;)V",
                                [&](const std::vector<HostValue>& arguments) {
                                    stored = std::get<std::vector<engine::HostObject>>(arguments[0]);
                                    return HostValue{};
                                });
    bridge.registerStaticMethod(kHost, "getKhatam", "()[LKhatamEntity;",
                                [&](const std::vector<HostValue>&) { return HostValue{stored}; });
    bridge.registerStaticMethod("KhatamEntity", "getGroupId", "(LKhatamEntity;)I",
                                [](const std::vector<HostValue>& arguments) {
                                    const auto& object = std::get<engine::HostObject>(arguments[0]);
                                    return HostValue{int32_t{static_cast<Record*>(object.handle.get())->id}};
                                });

    const std::vector<engine::HostObject> records = {{std::make_shared<Record>(Record{3}), "KhatamEntity"},
                                                     {std::make_shared<Record>(Record{1}), "KhatamEntity"},
                                                     {std::make_shared<Record>(Record{2}), "KhatamEntity"}};
    EXPECT_TRUE(engine::callStaticVoid(kHost, "saveKhatam", "([LKhatamEntity;)V", records));
    const auto back = engine::callStaticObjectArray(kHost, "getKhatam", "()[LKhatamEntity;");
    ASSERT_EQ(back.size(), 3u);
    std::vector<int> ids;
    for (size_t i = 0; i < back.size(); ++i) {
        EXPECT_EQ(back[i], records[i]);
        ids.push_back(engine::callStaticInt("KhatamEntity", "getGroupId", "(LKhatamEntity;)I", back[i]));
    }
    EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

    // A text array is not an object array, either way.
    engine::LogCapture capture;
    EXPECT_FALSE(engine::callStaticVoid(kHost, "saveKhatam", "([LKhatamEntity;)V", std::vector<std::string>{"x"}));
    EXPECT_TRUE(engine::callStaticStringArray(kHost, "getKhatam", "()[LKhatamEntity;").empty());
    EXPECT_EQ(stored.size(), 3u);
}

// Every failing lookup calls nothing, gives the default of the helper's type and logs one line.
TEST_F(HostBridgeTest, FailedLookupsCallNothingAndGiveDefaults) {
    add("getPackageNameJava", "()Ljava/lang/String;", std::string("pkg"));
    add("showBanner", "(Z)V", std::monostate{});
    add("getBookmark", "()[Ljava/lang/String;", std::vector<std::string>{"x"});
    add("getIntegerWithParamJava", "(Ljava/lang/String;)I", int32_t{9});

    struct Case {
        const char* what;
        const char* className;
        const char* method;
        const char* signature;
        const char* logged;
    };
    const Case cases[] = {
        {"absent class", "com/other/Nothing", "getPackageNameJava", "()Ljava/lang/String;", "not found"},
        {"absent method", kHost, "getWriteablePathExternal", "()Ljava/lang/String;", "not found"},
        {"wrong signature", kHost, "getPackageNameJava", "(Z)Ljava/lang/String;", "no signature"},
        {"method name case", kHost, "GetPackageNameJava", "()Ljava/lang/String;", "not found"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        engine::LogCapture capture;
        EXPECT_EQ(engine::callStaticString(c.className, c.method, c.signature), "");
        EXPECT_EQ(capture.lines().size(), 1u);
        EXPECT_TRUE(capture.contains(c.logged));
    }

    engine::LogCapture capture;
    EXPECT_FALSE(engine::callStaticVoid(kHost, "showBanner", "(I)V", 1));
    EXPECT_FALSE(engine::callStaticBool("com/other/Nothing", "signIn", "()Z"));
    EXPECT_EQ(engine::callStaticInt(kHost, "getIntegerWithParamJava", "(I)I", 3), 0);
    EXPECT_EQ(engine::callStaticLong(kHost, "missing", "()J"), 0);
    EXPECT_EQ(engine::callStaticDouble(kHost, "missing", "()D"), 0.0);
    EXPECT_TRUE(engine::callStaticStringArray(kHost, "getBookmark", "(Z)[Ljava/lang/String;", true).empty());
    EXPECT_EQ(engine::callStaticObject(kHost, "missing", "()Ljava/lang/Object;").handle, nullptr);
    EXPECT_EQ(capture.lines().size(), 7u);
    EXPECT_EQ(calls, 0);
}

TEST_F(HostBridgeTest, MismatchedArgumentsOrResultsAreRefused) {
    add("showBanner", "(Z)V", std::monostate{});
    add("getIntegerWithParamJava", "(Ljava/lang/String;)I", int32_t{9});
    add("liar", "()I", std::string("not an int"));

    engine::LogCapture capture;
    EXPECT_FALSE(engine::callStaticVoid(kHost, "showBanner", "(Z)V", 1));           // int for a bool
    EXPECT_FALSE(engine::callStaticVoid(kHost, "showBanner", "(Z)V"));              // too few
    EXPECT_FALSE(engine::callStaticVoid(kHost, "showBanner", "(Z)V", true, true));  // too many
    EXPECT_EQ(calls, 0);
    // The helper's result kind must be the signature's: nothing is called otherwise.
    EXPECT_EQ(engine::callStaticString(kHost, "getIntegerWithParamJava", "(Ljava/lang/String;)I", "x"), "");
    EXPECT_EQ(calls, 0);
    // A host answer of the wrong kind is called but gives the default.
    EXPECT_EQ(engine::callStaticInt(kHost, "liar", "()I"), 0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(capture.lines().size(), 5u);

    EXPECT_FALSE(bridge.registerStaticMethod(kHost, "bad", "(B)V", [](const auto&) { return HostValue{}; }));
    EXPECT_FALSE(bridge.hasStaticMethod(kHost, "bad", "(B)V"));
}

TEST_F(HostBridgeTest, OverloadsAreKeptApartAndCanBeRemoved) {
    add("open", "(Ljava/lang/String;)V", std::monostate{});
    add("open", "(I)V", std::monostate{});
    bridge.unregisterStaticMethod(kHost, "open", "(I)V");
    EXPECT_FALSE(engine::callStaticVoid(kHost, "open", "(I)V", 1));
    EXPECT_TRUE(engine::callStaticVoid(kHost, "open", "(Ljava/lang/String;)V", "u"));
    bridge.unregisterStaticMethod(kHost, "open", "(Ljava/lang/String;)V");
    EXPECT_FALSE(bridge.hasStaticMethod(kHost, "open", "(Ljava/lang/String;)V"));
    EXPECT_EQ(calls, 1);
}

TEST_F(HostBridgeTest, ExportsFromOtherThreadsRunOnTheMainThreadAtTheNextDrain) {
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> received;
    bool onMain = true;
    bridge.registerExport("setDictionaryLanguage", [&](const std::vector<HostValue>& arguments) {
        onMain = onMain && std::this_thread::get_id() == mainThread;
        received.push_back(std::get<std::string>(arguments[0]) + "=" + std::get<std::string>(arguments[1]) +
                           (std::get<bool>(arguments[2]) ? " ina" : " en"));
    });

    std::atomic<int> accepted{0};
    std::vector<std::thread> hostThreads;
    for (int i = 0; i < 4; ++i) {
        hostThreads.emplace_back([&, i] {
            std::string key = "key" + std::to_string(i);
            if (bridge.invokeExport("setDictionaryLanguage", {key, std::string("text"), i % 2 == 0})) {
                ++accepted;
            }
        });
    }
    for (auto& thread : hostThreads) {
        thread.join();
    }
    EXPECT_EQ(accepted.load(), 4);
    EXPECT_TRUE(received.empty());  // nothing ran on the host threads

    engine::LogCapture capture;
    EXPECT_FALSE(bridge.invokeExport("noSuchExport", {}));
    EXPECT_EQ(capture.count("noSuchExport"), 1);
    EXPECT_EQ(engine::MainThreadQueue::instance().pending(), 4u);

    engine::MainThreadQueue::instance().drain();
    ASSERT_EQ(received.size(), 4u);
    EXPECT_TRUE(onMain);
    std::sort(received.begin(), received.end());
    EXPECT_EQ(received[0], "key0=text ina");
    EXPECT_EQ(received[1], "key1=text en");
}

TEST_F(HostBridgeTest, HostMethodsMayCallBackIntoTheBridge) {
    bridge.registerExport("audioFinish", [](const auto&) {});
    bridge.registerStaticMethod(kHost, "playAudio", "(Ljava/lang/String;)V", [this](const auto&) {
        ++calls;
        bridge.invokeExport("audioFinish", {});
        return HostValue{};
    });
    EXPECT_TRUE(engine::callStaticVoid(kHost, "playAudio", "(Ljava/lang/String;)V", "{}"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(engine::MainThreadQueue::instance().pending(), 1u);
}

}  // namespace
