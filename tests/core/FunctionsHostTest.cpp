/*
 * Checks how the static helpers reach the platform, with a fake host that answers registered
 * methods and records the calls made to them. A method is found by class, name and signature
 * together; if it is missing, a query gives an empty text or 0 and a command does nothing. Some
 * helpers decide before asking the host: links are filtered by their form, and integer queries by
 * a list of allowed methods. The last tests cover converting host strings and creating directories
 * below the writable path.
 */
#include "CoreTestSupport.h"
#include "core/Functions.h"
#include "core/HostClasses.h"
#include "core/MultiPlatformFunction.h"
#include "host/FakeHost.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using engine::HostValue;
using namespace host_classes;

TEST(FunctionsHostTest, TextQueriesGiveTheHostAnswerOrEmptyWhenTheMethodIsMissing) {
    struct Case {
        const char* className;
        const char* methodName;
        std::string (*call)();
        std::string answer;
    };
    const Case cases[] = {
        {kHostActivity, "getWriteablePathExternal", &Functions::getWriteablePathExternal, "/storage/x/Sarvoni/"},
        {kHostActivity, "getPackageNameJava", &Functions::getPackageNameJava, "id.example.app"},
        {kEngineHelper, "getUUID", &Functions::getUUID, "0b3e5c1a-7f0e-4a3b-9d2c-1e2f3a4b5c6d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.methodName);
        // A new host for each case, so the first call really finds nothing registered.
        host::FakeHost host;
        EXPECT_EQ(c.call(), "");  // nothing registered yet
        host.answer(c.className, c.methodName, kReturnsString, c.answer);
        EXPECT_EQ(c.call(), c.answer);
        // Two calls were made but one is recorded, since the first found no method to call.
        EXPECT_EQ(host.callsTo(c.methodName).size(), 1u);
        // The same name under another class is not the method.
        host.markAbsent(c.className, c.methodName, kReturnsString);
        // Only the class differs from the earlier registration, so "wrong" would appear if the
        // lookup went by name and signature alone.
        host.answer("OtherClass", c.methodName, kReturnsString, std::string("wrong"));
        EXPECT_EQ(c.call(), "");
    }
}

TEST(FunctionsHostTest, CommandsPassTheirArgumentsToTheRightClass) {
    host::FakeHost host;
    for (const auto& [cls, method, signature] :
         {std::tuple{kHostActivity, "closeActivity", kNoArguments}, std::tuple{kHostActivity, "showBanner", kTakesBool},
          std::tuple{kEngineActivity, "requestPermission", kTakesInt},
          std::tuple{kHostActivity, "shareDialog", kTakesTwoStrings}}) {
        // monostate stands for a method that returns nothing.
        host.answer(cls, method, signature, std::monostate{});
    }
    engine::LogCapture log;
    Functions::closeActivity();
    Functions::showBanner(true);
    Functions::showBanner(false);
    Functions::requestPermission(3);
    MultiPlatformFunction::getInstance()->showShareDialog("QS Al-Fatihah 1", "Bismillah \"text\"");

    const auto calls = host.calls();
    // Four methods but five calls, as the banner is switched on and off. The indexes below rely on
    // the order of the calls.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].methodName, "closeActivity");
    EXPECT_TRUE(calls[0].arguments.empty());
    EXPECT_EQ(calls[1].arguments, std::vector<HostValue>{true});
    EXPECT_EQ(calls[2].arguments, std::vector<HostValue>{false});
    EXPECT_EQ(calls[3].className, kEngineActivity);
    EXPECT_EQ(calls[3].arguments, std::vector<HostValue>{int32_t{3}});
    // The quotes inside the text must arrive as they are, without added escapes.
    EXPECT_EQ(calls[4].arguments,
              (std::vector<HostValue>{std::string("QS Al-Fatihah 1"), std::string("Bismillah \"text\"")}));
    EXPECT_TRUE(log.contains("C===== CLOSED ACTIVITY"));
}

TEST(FunctionsHostTest, CommandsWithoutTheHostMethodCallNothingAndDoNotFail) {
    host::FakeHost host;
    // The right name under another class gives the host something to find by mistake.
    host.answer("SomethingElse", "closeActivity", kNoArguments, std::monostate{});
    engine::LogCapture log;
    Functions::closeActivity();
    Functions::showBanner(true);
    Functions::requestPermission(1);
    Functions::openURL("https://example.org/");
    MultiPlatformFunction::getInstance()->showShareDialog("s", "t");
    EXPECT_TRUE(host.calls().empty());
    // The closing line comes first, before the host is even asked.
    EXPECT_TRUE(log.contains("C===== CLOSED ACTIVITY"));
    EXPECT_TRUE(log.contains("===== START OPEN URL"));
    EXPECT_FALSE(log.contains("===== OPEN URL OK"));
}

TEST(FunctionsHostTest, OpenUrlOpensOnlyWebLinks) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.org/page?x=1", true},
        {"http://example.org", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"market://details?id=x", false},
        {"https:example.org", false},
        {"http://", false},
        {" https://example.org", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        host::FakeHost host;
        host.answer(kEngineHelper, "openUrl", kTakesString, std::monostate{});
        engine::LogCapture log;
        Functions::openURL(c.url);
        const auto calls = host.callsTo("openUrl");
        ASSERT_EQ(calls.size(), c.opened ? 1u : 0u);
        EXPECT_TRUE(log.contains("===== START OPEN URL"));
        // The start line is logged for refused links as well; the OK line appears only together
        // with a call.
        EXPECT_EQ(log.contains("===== OPEN URL OK"), c.opened);
        if (c.opened) {
            // The link is handed over unchanged, so one in capitals stays in capitals.
            EXPECT_EQ(calls[0].arguments, std::vector<HostValue>{c.url});
        }
    }
}

TEST(FunctionsHostTest, IntegerQueryCallsOnlyAllowedMethods) {
    host::FakeHost host;
    host.answerWith(kHostActivity, "loadFreakoutJNI", kStringToInt, [](const std::vector<HostValue>& arguments) {
        // Answers with the length of the argument: "abcd" gives 4, which shows that the argument
        // arrived and that the result is not the fallback 0.
        return HostValue{static_cast<int32_t>(std::get<std::string>(arguments[0]).size())};
    });
    // Registered on the host, but not on the allow-list: must not be reachable by name.
    host.answer(kHostActivity, "deleteAllData", kStringToInt, int32_t{99});
    // An allowed name under the wrong class. It has an answer of 98, so the 0 expected below shows
    // that class and name must fit together.
    host.answer("OtherClass", "sendClickJNI", kStringToInt, int32_t{98});

    engine::LogCapture log;
    EXPECT_EQ(Functions::getIntegerWithParamJava(kHostActivity, "loadFreakoutJNI", "abcd"), 4);
    EXPECT_TRUE(log.contains("===== getIntegerWithParamJava loadFreakoutJNI"));
    EXPECT_EQ(Functions::getIntegerWithParamJava(kHostActivity, "deleteAllData", "x"), 0);
    EXPECT_EQ(Functions::getIntegerWithParamJava("OtherClass", "sendClickJNI", "x"), 0);
    // Allowed but absent.
    EXPECT_EQ(Functions::getIntegerWithParamJava(kHostActivity, "sendClickJNI", "{}"), 0);

    const auto calls = host.calls();
    // The refused queries never got as far as the host, where they would have been recorded.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].methodName, "loadFreakoutJNI");
}

TEST(FunctionsHostTest, HostStringContentCopiesTextsAndEmptiesForNull) {
    // Old content makes it visible that the output is overwritten, and below that it is emptied
    // and not left alone.
    std::string out = "previous";
    Functions::GetJStringContent(HostValue{std::string("ayat \xD8\xA7")}, out);
    EXPECT_EQ(out, "ayat \xD8\xA7");
    Functions::GetJStringContent(HostValue{}, out);
    EXPECT_EQ(out, "");
    out = "previous";
    // A value that is not a string is handled like null: the output ends up empty.
    Functions::GetJStringContent(HostValue{int32_t{5}}, out);
    EXPECT_EQ(out, "");
}

TEST(FunctionsHostTest, CreateDirectoryInPathStaysInsideTheWritablePath) {
    coretest::ScratchData data;
    const std::string root = data.folder.path();
    Functions::createDirectoryInPath("Sarvoni");
    Functions::createDirectoryInPath("Sarvoni/trans");
    Functions::createDirectoryInPath("Sarvoni");  // already there: left as it is
    EXPECT_TRUE(std::filesystem::is_directory(root + "Sarvoni/trans"));

    // The root ends with a slash, so the first parent_path merely removes that and the second goes
    // up one directory: /tmp/x/ becomes /tmp/x and then /tmp.
    const std::string outside = std::filesystem::path(root).parent_path().parent_path().string() + "/sarvoni-escape";
    // The first two climb out, one directly and one through an existing directory, and the third
    // is absolute. All three name the same outside directory, so the single check after the loop
    // covers them; the empty path must simply do nothing harmful.
    for (const std::string path : {"../sarvoni-escape", "Sarvoni/../../sarvoni-escape", outside.c_str(), ""}) {
        SCOPED_TRACE(path);
        Functions::createDirectoryInPath(path);
    }
    EXPECT_FALSE(std::filesystem::exists(outside));
}

}  // namespace
