#include "core/i18n.h"

#include "CoreTestSupport.h"
#include "core/HostExports.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

std::string plist(const std::vector<std::pair<std::string, std::string>>& entries) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
    for (const auto& [key, value] : entries) {
        xml += "<key>" + key + "</key><string>" + value + "</string>\n";
    }
    return xml + "</dict></plist>\n";
}

// A fresh instance over dictionaries written in a scratch asset folder.
class I18nTest : public ::testing::Test {
protected:
    void SetUp() override {
        delete i18n::instance;
        i18n::instance = nullptr;
        data.folder.write(
            "string_ina.plist",
            plist({{"connect_fail", "Gagal terhubung"}, {"shared", "dari string"}, {"ayat_of", "Surah %s ayat %d"}}));
        data.folder.write("surahmeaning_ina.plist", plist({{"1", "Pembukaan"}, {"shared", "dari surahmeaning"}}));
        data.folder.write("string_en.plist", plist({{"connect_fail", "Connection failed"}, {"shared", "from string"}}));
        data.folder.write("surahmeaning_en.plist", plist({{"1", "The Opening"}}));
    }
    void TearDown() override {
        delete i18n::instance;
        i18n::instance = nullptr;
        engine::HostBridge::getInstance().unregisterExport("setDictionaryLanguage");
        engine::HostBridge::getInstance().unregisterExport("getStringFinished");
    }

    // Delivers a remote text as the host does, from a thread of its own, then runs one frame.
    void deliverRemoteText(const std::string& key, const std::string& text, bool isIndonesian) {
        registerCoreHostExports();
        const std::string before = i18n::getInstance()->getString(key);
        std::thread hostThread([&] {
            engine::HostBridge::getInstance().invokeExport("setDictionaryLanguage", {key, text, isIndonesian});
        });
        hostThread.join();
        EXPECT_EQ(i18n::getInstance()->getString(key), before) << "changed before the main thread ran";
        engine::MainThreadQueue::instance().drain();
    }

    coretest::ScratchData data;
};

TEST_F(I18nTest, FreshInstanceIsIndonesianAndEmpty) {
    i18n* texts = i18n::getInstance();
    EXPECT_EQ(i18n::instance, texts);
    EXPECT_EQ(texts->getLanguage(), "ina");
    EXPECT_TRUE(texts->mergedFiles().empty());
    EXPECT_EQ(texts->getString("connect_fail"), "");
}

TEST_F(I18nTest, EachFileIsMergedOncePerResetAndTheLaterDictionaryWins) {
    i18n* texts = i18n::getInstance();
    engine::LogCapture log;
    texts->applyLanguageSetting(1);
    EXPECT_EQ(texts->getString("connect_fail"), "Gagal terhubung");
    EXPECT_EQ(texts->getString("1"), "Pembukaan");
    EXPECT_EQ(texts->getString("shared"), "dari surahmeaning");
    EXPECT_EQ(texts->mergedFiles(), (std::vector<std::string>{"string_ina.plist", "surahmeaning_ina.plist"}));
    EXPECT_TRUE(log.contains("== i18n::loadProperty string"));
    EXPECT_EQ(log.count("== i18n::updateStringFromRemoteConfig"), 2);

    // A changed file is not read again until the next reset.
    data.folder.write("string_ina.plist", plist({{"connect_fail", "Koneksi gagal"}}));
    texts->loadProperty("string");
    EXPECT_EQ(texts->getString("connect_fail"), "Gagal terhubung");
    texts->reset();
    EXPECT_EQ(texts->getString("1"), "");
    texts->loadProperty("string");
    EXPECT_EQ(texts->getString("connect_fail"), "Koneksi gagal");
}

TEST_F(I18nTest, MissingKeysNonTextValuesAndEmptyTextsReadAsEmpty) {
    data.folder.write("string_ina.plist",
                      "<plist version=\"1.0\"><dict><key>n</key><integer>5</integer><key>e</key><string></string>"
                      "<key>t</key><string>teks</string></dict></plist>");
    i18n* texts = i18n::getInstance();
    texts->loadProperty("string");
    EXPECT_EQ(texts->getString("t"), "teks");
    EXPECT_EQ(texts->getString("n"), "");
    EXPECT_EQ(texts->getString("e"), "");
    EXPECT_EQ(texts->getString("absent"), "");
}

TEST_F(I18nTest, MissingDictionaryLeavesTheOtherInPlaceAndIsLookedForAgain) {
    std::filesystem::remove(data.folder.path() + "surahmeaning_en.plist");
    i18n* texts = i18n::getInstance();
    texts->applyLanguageSetting(0);
    EXPECT_EQ(texts->getString("connect_fail"), "Connection failed");
    EXPECT_EQ(texts->getString("1"), "");
    EXPECT_EQ(texts->mergedFiles(), std::vector<std::string>{"string_en.plist"});
    data.folder.write("surahmeaning_en.plist", plist({{"1", "The Opening"}}));
    texts->loadProperty("surahmeaning");
    EXPECT_EQ(texts->getString("1"), "The Opening");
}

TEST_F(I18nTest, UnknownLanguageSettingLeavesTheTableEmpty) {
    i18n* texts = i18n::getInstance();
    texts->applyLanguageSetting(7);
    EXPECT_EQ(texts->getLanguage(), "");
    EXPECT_EQ(texts->getString("connect_fail"), "");
}

TEST_F(I18nTest, SetStringIgnoresAnEmptyKeyAndLogsBothLines) {
    i18n* texts = i18n::getInstance();
    engine::LogCapture log;
    texts->setString("", "x");
    EXPECT_EQ(texts->getString(""), "");
    texts->setString("k", "v");
    EXPECT_EQ(texts->getString("k"), "v");
    EXPECT_TRUE(log.contains("c=== i18n::setString key: value:x"));
    EXPECT_TRUE(log.contains("c=== i18n::getString key: value:"));
    EXPECT_TRUE(log.contains("c=== i18n::getString key:k value:v"));
}

TEST_F(I18nTest, RemoteTextIsStoredOnTheMainThreadOnlyForTheCurrentLanguage) {
    struct Case {
        std::string language;
        bool isIndonesian;
        bool stored;
    };
    const Case cases[] = {
        {"ina", true, true}, {"INA", true, true},   {"en", true, false},
        {"En", false, true}, {"ina", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + (c.isIndonesian ? " ina-text" : " en-text"));
        i18n::getInstance()->reset();
        i18n::getInstance()->setLanguage(c.language);
        deliverRemoteText("remote_key", "remote text", c.isIndonesian);
        EXPECT_EQ(i18n::getInstance()->getString("remote_key"), c.stored ? "remote text" : "");
    }
}

TEST_F(I18nTest, RemoteTextMustKeepThePlaceholdersOfTheTextItReplaces) {
    i18n* texts = i18n::getInstance();
    texts->applyLanguageSetting(1);
    struct Case {
        const char* key;
        const char* remote;
        const char* after;
    };
    const Case cases[] = {
        {"ayat_of", "Surat %s, ayat ke-%d", "Surat %s, ayat ke-%d"},
        {"ayat_of", "Surat %s %s %n", "Surat %s, ayat ke-%d"},
        {"ayat_of", "Surat %d ayat %s", "Surat %s, ayat ke-%d"},
        {"ayat_of", "Surat tanpa angka", "Surat %s, ayat ke-%d"},
        {"connect_fail", "Tidak ada koneksi (100%% gagal)", "Tidak ada koneksi (100%% gagal)"},
        {"connect_fail", "Gagal %s", "Tidak ada koneksi (100%% gagal)"},
        {"brand_new", "Teks baru", "Teks baru"},
        {"brand_new_format", "Halo %s", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        deliverRemoteText(c.key, c.remote, true);
        EXPECT_EQ(texts->getString(c.key), c.after);
    }
}

TEST_F(I18nTest, LanguageSwitchReloadsTheFilesAndDropsRemoteTexts) {
    i18n* texts = i18n::getInstance();
    texts->applyLanguageSetting(1);
    deliverRemoteText("connect_fail", "Jaringan gagal", true);
    deliverRemoteText("promo", "Promo Ramadan", true);
    EXPECT_EQ(texts->getString("connect_fail"), "Jaringan gagal");

    texts->switchLanguage(0);
    EXPECT_EQ(texts->getLanguage(), "en");
    EXPECT_EQ(texts->getString("connect_fail"), "Connection failed");
    EXPECT_EQ(texts->getString("1"), "The Opening");
    EXPECT_EQ(texts->getString("promo"), "");

    texts->switchLanguage(1);
    EXPECT_EQ(texts->getString("connect_fail"), "Gagal terhubung");
    EXPECT_EQ(texts->getString("promo"), "");
    EXPECT_EQ(texts->mergedFiles(), (std::vector<std::string>{"string_ina.plist", "surahmeaning_ina.plist"}));
}

TEST(I18nFormatTest, PlaceholdersAreFilledAsPlainText) {
    struct Case {
        std::string text;
        std::vector<std::string> arguments;
        std::string expected;
    };
    const Case cases[] = {
        {"Surah %s ayat %d", {"Al-Fatihah", "7"}, "Surah Al-Fatihah ayat 7"},
        {"%2$s / %1$s", {"a", "b"}, "b / a"},
        {"100%% selesai", {}, "100% selesai"},
        {"%s dan %s", {"satu"}, "satu dan %s"},
        {"nilai %n", {"%n%n%s"}, "nilai %n%n%s"},
        {"trailing %", {"x"}, "trailing %"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(i18n::formatText(c.text, c.arguments), c.expected);
    }
    EXPECT_EQ(i18n::placeholders("a %s b %5.2f c %% d %1$d"), (std::vector<std::string>{"%s", "%5.2f", "%1$d"}));
}

// The dictionaries that ship: both languages hold the same keys with the same placeholders, the
// surah meanings are complete, and the keys every screen relies on are there.
TEST(ShippedDictionariesTest, BothLanguagesAgree) {
    const auto read = [](const std::string& name) {
        return engine::parsePlistDictionary(coretest::ScratchFolder::readFile("res/" + name));
    };
    for (const std::string base : {"string", "surahmeaning"}) {
        SCOPED_TRACE(base);
        const auto indonesian = read(base + "_ina.plist");
        const auto english = read(base + "_en.plist");
        ASSERT_FALSE(indonesian.empty());
        ASSERT_EQ(indonesian.size(), english.size());
        for (const auto& [key, value] : indonesian) {
            SCOPED_TRACE(key);
            ASSERT_EQ(english.count(key), 1u);
            EXPECT_TRUE(value.isString() && !value.asString().empty());
            EXPECT_TRUE(english.at(key).isString() && !english.at(key).asString().empty());
            EXPECT_EQ(i18n::placeholders(value.asString()), i18n::placeholders(english.at(key).asString()));
        }
    }
    const auto meanings = read("surahmeaning_en.plist");
    for (int surah = 1; surah <= 114; ++surah) {
        EXPECT_EQ(meanings.count(std::to_string(surah)), 1u) << surah;
    }
    EXPECT_EQ(meanings.size(), 114u);
    const auto strings = read("string_ina.plist");
    for (const char* key : {"connect_fail", "dashboard", "asmaul_title", "ayyahs"}) {
        EXPECT_EQ(strings.count(key), 1u) << key;
    }
}

}  // namespace
