#include "host/FakeHost.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

using engine::HostValue;
using host::FakeHost;

constexpr const char* kHost = "com/sarvoni/HostActivity";
constexpr const char* kHelper = "com/sarvoni/EngineHelper";

TEST(FakeHostTest, RecordsEveryCallInOrderWithItsArguments) {
    FakeHost fake;
    // A void method is answered with the empty alternative of the value variant.
    fake.answer(kHost, "showBanner", "(Z)V", std::monostate{});
    fake.answer(kHost, "shareDialog", "(Ljava/lang/String;Ljava/lang/String;)V", std::monostate{});
    fake.answer(kHelper, "getUUID", "()Ljava/lang/String;", std::string("1b4e28ba-2fa1-11d2-883f-0016d3cca427"));

    EXPECT_TRUE(engine::callStaticVoid(kHost, "showBanner", "(Z)V", true));
    EXPECT_EQ(engine::callStaticString(kHelper, "getUUID", "()Ljava/lang/String;"),
              "1b4e28ba-2fa1-11d2-883f-0016d3cca427");
    EXPECT_TRUE(
        engine::callStaticVoid(kHost, "shareDialog", "(Ljava/lang/String;Ljava/lang/String;)V", "Sarvoni", "QS 1:1"));
    EXPECT_TRUE(engine::callStaticVoid(kHost, "showBanner", "(Z)V", false));

    const auto calls = fake.calls();
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].className, kHost);
    EXPECT_EQ(calls[0].methodName, "showBanner");
    EXPECT_EQ(calls[0].signature, "(Z)V");
    EXPECT_EQ(calls[0].arguments, (std::vector<HostValue>{true}));
    EXPECT_EQ(calls[1].className, kHelper);
    EXPECT_TRUE(calls[1].arguments.empty());
    // String literals passed by the caller are recorded as std::string values.
    EXPECT_EQ(calls[2].arguments, (std::vector<HostValue>{std::string("Sarvoni"), std::string("QS 1:1")}));
    EXPECT_EQ(calls[3].arguments, (std::vector<HostValue>{false}));

    // Selects by method name and keeps call order, so the second entry is the later call, with
    // false.
    const auto banners = fake.callsTo("showBanner");
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(banners[1].arguments, (std::vector<HostValue>{false}));

    fake.clearCalls();
    EXPECT_TRUE(fake.calls().empty());
}

TEST(FakeHostTest, ScriptsAnswerFromTheArgumentsAndCanBeReplaced) {
    FakeHost fake;
    fake.answerWith(kHost, "getIntegerWithParamJava", "(Ljava/lang/String;)I",
                    [](const std::vector<HostValue>& arguments) -> HostValue {
                        return static_cast<int32_t>(std::get<std::string>(arguments[0]).size());
                    });
    EXPECT_EQ(engine::callStaticInt(kHost, "getIntegerWithParamJava", "(Ljava/lang/String;)I", "abcd"), 4);
    EXPECT_EQ(engine::callStaticInt(kHost, "getIntegerWithParamJava", "(Ljava/lang/String;)I", ""), 0);

    fake.answer(kHost, "getIntegerWithParamJava", "(Ljava/lang/String;)I", int32_t{-1});
    EXPECT_EQ(engine::callStaticInt(kHost, "getIntegerWithParamJava", "(Ljava/lang/String;)I", "abcd"), -1);
    // Replacing the answer keeps the log: two calls before it and one after.
    EXPECT_EQ(fake.calls().size(), 3u);
}

TEST(FakeHostTest, AbsentMethodsAreNeverCalledAndGiveDefaults) {
    FakeHost fake;
    fake.answer(kHost, "getWriteablePathExternal", "()Ljava/lang/String;", std::string("/sdcard/"));
    fake.answer(kHost, "getBookmark", "()[Ljava/lang/String;", std::vector<std::string>{"{}"});
    // Marking a method absent overrides the answer it was given above.
    fake.markAbsent(kHost, "getWriteablePathExternal", "()Ljava/lang/String;");
    fake.markAbsent(kHost, "getPackageNameJava", "()Ljava/lang/String;");  // never answered

    // Must exist before the calls, because it collects the lines they log.
    engine::LogCapture capture;
    EXPECT_EQ(engine::callStaticString(kHost, "getWriteablePathExternal", "()Ljava/lang/String;"), "");
    EXPECT_EQ(engine::callStaticString(kHost, "getPackageNameJava", "()Ljava/lang/String;"), "");
    // One log line for each absent call; neither of them enters the fake's own record, as the next
    // check shows.
    EXPECT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(fake.calls().empty());
    // The rest of the script still answers.
    EXPECT_EQ(engine::callStaticStringArray(kHost, "getBookmark", "()[Ljava/lang/String;"),
              std::vector<std::string>{"{}"});
}

TEST(FakeHostTest, DestructionTakesItsMethodsOffTheBridge) {
    auto& bridge = engine::HostBridge::getInstance();
    // Registered directly on the bridge, so the fake doesn't own it and must leave it in place.
    bridge.registerStaticMethod(kHost, "ownedByOthers", "()V", [](const auto&) { return HostValue{}; });
    {
        FakeHost fake;
        fake.answer(kHost, "closeActivity", "()V", std::monostate{});
        fake.answer(kHost, "closeActivity", "()V", std::monostate{});  // replaced, registered once
        EXPECT_TRUE(bridge.hasStaticMethod(kHost, "closeActivity", "()V"));
    }
    EXPECT_FALSE(bridge.hasStaticMethod(kHost, "closeActivity", "()V"));
    // With the method gone the call reports false instead of reaching a stale answer.
    EXPECT_FALSE(engine::callStaticVoid(kHost, "closeActivity", "()V"));
    EXPECT_TRUE(bridge.hasStaticMethod(kHost, "ownedByOthers", "()V"));
    // The bridge outlives this test, so the method registered by hand has to be removed by hand.
    bridge.clear();
}

}  // namespace
