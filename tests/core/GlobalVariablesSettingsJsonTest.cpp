#include "CoreTestEnvironment.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Themes 0, 1 and 5 exist; records what was applied.
class FakeThemes : public ThemeSelection {
public:
    int currentThemeIndex() const override { return current; }
    bool hasTheme(int index) const override { return themes.count(index) != 0; }
    void setCurrentTheme(int index) override {
        current = index;
        ++applied;
    }
    std::set<int> themes{0, 1, 5};
    int current = 1;
    int applied = 0;
};

class SettingsJsonTest : public ::testing::Test {
protected:
    void SetUp() override { GlobalVariables::setThemeSelection(&themes); }
    void TearDown() override { GlobalVariables::setThemeSelection(nullptr); }
    FakeThemes themes;
};

TEST_F(SettingsJsonTest, FreshSettingsTextInItsMemberOrder) {
    CoreTestEnvironment environment;
    const std::string expected =
        "{\"language\": 1,\"madd2\": false,\"madd246\": true,\"madd5\": true,\"madd6\": true,\"idgham\": true,"
        "\"ikhfa\": true,\"iqlab\": true,\"qalqalah\": true,\"ghunnah\": true,\"idghambilaghunnah\": true,"
        "\"showtransliteration\": true,\"showtranslation\": true,\"tajweed\": true,\"translation\": 103,"
        "\"isTransliterationIna\": true,\"currentColorIndex\": 1,\"mushaf_type\": 1,\"view_mode\": 0,"
        "\"lastIndex\": 1,\"lastsurah\": 1,\"lastayyah\": 1,\"LAST_DONT_SHOW\": false,\"repeatmode\": 2,"
        "\"notifStatus\": 0,\"notifDelay\": 20,\"screenMode\": 1,\"selectedReciter\": 0,"
        "\"up_openAppCount\": -2,\"up_isLogin\": false,\"up_playAudioCount\": 0,\"up_khatamSceneCount\": 0,"
        "\"up_memorizingSceneCount\": 0,\"up_doaSceneCount\": 0,\"up_praySceneCount\": 0,"
        "\"up_sajdahSceneCount\": 0,\"up_bookmarkSceneCount\": 0,\"up_bookmarkCount\": 0,"
        "\"up_makhrojSceneCount\": 0,\"up_changeThemeCount\": 0,\"up_quickSearchCount\": 0,"
        "\"up_lastReadCount\": 0,\"up_fullPageCount\": 0,\"up_shareAyyahCount\": 0,\"up_playAudioQoriCount\": 0,"
        "\"up_transId\": 0,\"up_kiblatSceneCount\": 0,\"up_qoriId\": 0}";
    EXPECT_EQ(GlobalVariables::getInstance()->settingToString(), expected);
}

TEST_F(SettingsJsonTest, ReceivedTextIsCheckedMemberByMember) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    state->stringToSetting(
        "{\"language\": 0,\"showtranslation\": 1,\"madd2\": true,\"arabiczoom\": 1.5,\"latinzoom\": 3,"
        "\"translation\": 27,\"mushaf_type\": \"2\",\"view_mode\": 1,\"currentColorIndex\": 5,"
        "\"lastsurah\": 36,\"LAST_DONT_SHOW\": true,\"up_khatamSceneCount\": 9,\"up_isLogin\": true}");
    EXPECT_EQ(state->language, 0);
    EXPECT_FALSE(state->showtranslation) << "a number is not the literal true";
    EXPECT_TRUE(state->madd2);
    EXPECT_TRUE(state->tajweed) << "absent members stay";
    EXPECT_FLOAT_EQ(state->arabiczoom, 1.5f);
    EXPECT_FLOAT_EQ(state->latinzoom, 3.0f) << "no migration here";
    EXPECT_EQ(state->translation, 27);
    EXPECT_EQ(state->mushaf_type, 1) << "a text is not an integer";
    EXPECT_EQ(state->view_mode, 1);
    EXPECT_EQ(themes.current, 5);
    EXPECT_EQ(environment.store().getInt("lastsurah", 0), 36);
    EXPECT_TRUE(environment.store().getBool("LAST_DONT_SHOW", false));
    EXPECT_EQ(FirebaseUserProperties::getInstance()->khatamSceneCount, 9);
    EXPECT_EQ(environment.store().getInt("up_khatamSceneCount", 0), 9) << "counters and their keys agree";
    EXPECT_TRUE(FirebaseUserProperties::getInstance()->isLogin);
    // Everything was saved: a restart sees it.
    EXPECT_EQ(environment.restart()->view_mode, 1);
}

TEST_F(SettingsJsonTest, ValuesThatWouldBreakTheAppAreIgnored) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    state->stringToSetting("{\"language\": 2,\"currentColorIndex\": 7,\"arabiczoom\": -1,\"translation\": 1.5}");
    EXPECT_EQ(state->language, 1);
    EXPECT_EQ(themes.current, 1);
    EXPECT_EQ(themes.applied, 0);
    EXPECT_FLOAT_EQ(state->arabiczoom, 0.7f);
    EXPECT_EQ(state->translation, 103);
}

TEST_F(SettingsJsonTest, UnreadableTextChangesAndSavesNothing) {
    for (const char* text : {"", "{", "[1,2]", "\"text\"", "{\"language\": 0"}) {
        CoreTestEnvironment environment;
        GlobalVariables* state = GlobalVariables::getInstance();
        state->stringToSetting(text);
        EXPECT_EQ(state->language, 1) << text;
        EXPECT_FALSE(environment.store().hasKey("language")) << "nothing saved for " << text;
    }
}

TEST_F(SettingsJsonTest, OwnTextAppliedChangesNothingButTheTheme) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    state->madd6 = false;
    state->repeatmode = 3;
    const std::string text = state->settingToString();
    state->stringToSetting(text);
    EXPECT_EQ(state->settingToString(), text);
    EXPECT_EQ(themes.applied, 1);
    EXPECT_TRUE(environment.store().hasKey("repeatmode"));
}

}  // namespace

namespace {

TEST(SettingsTextDepthTest, DeeplyNestedTextChangesNothing) {
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    state->stringToSetting("{\"language\": " + std::string(400000, '['));
    EXPECT_EQ(state->language, 1);
    EXPECT_FALSE(environment.store().hasKey("language"));
}

}  // namespace
