/*
 * Checks that a temporary display value replaces what the settings object shows, while the user's
 * own value is still what gets saved, mirrored and loaded. The fixture writes known user values
 * straight into the shared state; the tests then create override objects whose lifetime is the
 * lifetime of the override. Expectations compare the public field with userValue, the preference
 * store and the settings text. Destroying an override restores the field, so closing scopes and
 * reset calls mark where the expected value changes.
 */
#include "core/DisplayOverride.h"

#include "CoreTestEnvironment.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

namespace {

using host_classes::kHostActivity;
constexpr const char* kSetStringFbs = "setStringFbs";

// The settings text's value of one integer key, or none.
std::optional<int> intInText(const std::string& text, const std::string& key) {
    // The needle holds the quotes and exactly one space after the colon, so it fits the spacing of
    // the settings text; compact JSON such as "key":3 would give none.
    const std::string needle = "\"" + key + "\": ";
    const size_t at = text.find(needle);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    // stoi stops at the first character that is not a digit, so the text after the number does no
    // harm. A value that does not start with a number throws and fails the test.
    return std::stoi(text.substr(at + needle.size()));
}

class DisplayOverrideTest : public testing::Test {
protected:
    void SetUp() override {
        state = GlobalVariables::getInstance();
        // The user's 3, 1.1 and 30 differ from the override values used below, so a mix-up of the
        // two cannot pass unnoticed.
        state->mushaf_type = 3;
        state->arabiczoom = 1.1f;
        state->latinzoom = 30.0f;
    }

    CoreTestEnvironment environment;
    GlobalVariables* state = nullptr;
};

TEST_F(DisplayOverrideTest, DrawingSeesTheDisplayValueAndEverySavePathTheUsersOwn) {
    // The fake host treats a method without an answer as missing and records no call, so the
    // mirrors counted below depend on this line.
    environment.host.answer(kHostActivity, kSetStringFbs, host_classes::kTakesTwoStrings, std::monostate{});
    environment.store().setBool("firebase_login", true);
    {
        DisplayOverride mushaf(DisplaySetting::MushafType, 1);
        DisplayOverride arabic(DisplaySetting::ArabicZoom, 0.6);
        DisplayOverride latin(DisplaySetting::LatinZoom, 18);
        EXPECT_EQ(state->mushaf_type, 1);
        EXPECT_FLOAT_EQ(state->arabiczoom, 0.6f);
        EXPECT_FLOAT_EQ(state->latinzoom, 18.0f);

        state->saveSetting(true);
        EXPECT_EQ(environment.store().getInt("mushaf_type", 0), 3);
        EXPECT_FLOAT_EQ(environment.store().getFloat("arabiczoom", 0), 1.1f);
        EXPECT_FLOAT_EQ(environment.store().getFloat("latinzoom", 0), 30.0f);
        EXPECT_EQ(intInText(state->settingToString(), "mushaf_type"), 3);

        state->saveLastRead(1, AyahPosition{2, 3});
        const auto mirrors = environment.host.callsTo(kSetStringFbs);
        ASSERT_EQ(mirrors.size(), 2u) << "saveSetting and saveLastRead each mirror once";
        for (const auto& call : mirrors) {
            // Argument 0 is the key and argument 1 the settings text, which must carry the user's
            // 3 and not the shown 1.
            EXPECT_EQ(intInText(std::get<std::string>(call.arguments[1]), "mushaf_type"), 3);
        }
        // The display value is still what drawing reads after the saves.
        EXPECT_EQ(state->mushaf_type, 1);
    }
    EXPECT_EQ(state->mushaf_type, 3);
    EXPECT_FLOAT_EQ(state->arabiczoom, 1.1f);
    EXPECT_FLOAT_EQ(state->latinzoom, 30.0f);
    EXPECT_FALSE(state->isDisplayOverridden(DisplaySetting::MushafType));
}

TEST_F(DisplayOverrideTest, NestedOverridesShowTheLatestAndEndInAnyOrder) {
    auto outer = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, 1);
    auto inner = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, 2);
    EXPECT_EQ(state->mushaf_type, 2);
    EXPECT_EQ(state->userValue(&GlobalVariables::mushaf_type), 3);

    // The outer one ends first (its screen was replaced while the inner one is still up).
    outer.reset();
    // Ending the outer override must neither bring back the user's 3 nor disturb the inner 2.
    EXPECT_EQ(state->mushaf_type, 2);
    EXPECT_EQ(state->userValue(&GlobalVariables::mushaf_type), 3);
    inner.reset();
    EXPECT_EQ(state->mushaf_type, 3);

    outer = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, 1);
    inner = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, 2);
    inner.reset();
    EXPECT_EQ(state->mushaf_type, 1) << "back to the outer display value";
    outer.reset();
    EXPECT_EQ(state->mushaf_type, 3);
}

TEST_F(DisplayOverrideTest, ALoadDuringAnOverrideChangesTheUsersValueNotTheShownOne) {
    // The store now holds 4 while the state still holds 3, so the load below has a change to bring
    // in.
    environment.store().setInt("mushaf_type", 4);
    {
        DisplayOverride mushaf(DisplaySetting::MushafType, 1);
        state->loadSetting();
        EXPECT_EQ(state->mushaf_type, 1);
        EXPECT_EQ(state->userValue(&GlobalVariables::mushaf_type), 4);

        // A cloud text with the key changes the user's value; one without it keeps it.
        state->stringToSetting(R"({"mushaf_type": 5})");
        EXPECT_EQ(state->mushaf_type, 1);
        EXPECT_EQ(environment.store().getInt("mushaf_type", 0), 5);
        // If the shown 1 were taken as the fallback for the absent key, the user's 5 would be lost
        // here.
        state->stringToSetting(R"({"language": 1})");
        EXPECT_EQ(state->userValue(&GlobalVariables::mushaf_type), 5);
        EXPECT_EQ(environment.store().getInt("mushaf_type", 0), 5);
    }
    EXPECT_EQ(state->mushaf_type, 5);
}

TEST_F(DisplayOverrideTest, AnOverrideOutlivingTheStateEndsQuietly) {
    auto mushaf = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, 1);
    // The fixture's state pointer is not updated by the restart, so from here on the test uses the
    // returned object.
    GlobalVariables* fresh = environment.restart();
    mushaf.reset();
    EXPECT_FALSE(fresh->isDisplayOverridden(DisplaySetting::MushafType));
}

}  // namespace
