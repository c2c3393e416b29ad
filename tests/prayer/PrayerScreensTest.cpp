#include "prayer/PrayerScreens.h"

#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/SarvoniApiTools.h"
#include "core/i18n.h"
#include "prayer/FunctionDaily.h"
#include "prayer/JadwalShalatScene.h"
#include "prayer/KiblatScene.h"
#include "prayer/LocationChoice.h"
#include "prayer/PrayerState.h"
#include "support/MainThreadPump.h"
#include "support/SealedApi.h"
#include "support/StandInServer.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using TouchType = engine::ui::Widget::TouchEventType;
using namespace host_classes;

// Made-up values; real ones are deployment settings.
const testsupport::SealedApiSecrets kSecrets{
    "sigSecretForTests000000000000000", "reqKeyForTests0123456789abcdefghijklmnopqrstuvwxyz",
    "bearerTokenForTests0000000000000", "respKeyForTests9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA"};

// 14 July 2026, a Tuesday, 08:00 in Jakarta (UTC+7).
constexpr int64_t kMorning = 1'783'990'800'000;

// The two screens over a plain base scene with the app's layouts, sheet and English texts, a fake
// host, and the web API on a stand-in server.
class PrayerScreensTest : public testing::Test {
protected:
    // A fatal failure in here skips the test body, but TearDown still runs; it uses neither state
    // nor view, which may then still be null.
    void SetUp() override {
        // The settings carry the same kSecrets that the endpoint in the web test receives, so both
        // ends agree. The unnamed stream closes at the end of the statement, which puts the whole
        // file on disk before anything reads it.
        std::ofstream(core.data.path() / DeploymentSettings::kFileName)
            << "{\"signatureSecret\": \"" << kSecrets.signatureSecret << "\", \"requestKey\": \"" << kSecrets.requestKey
            << "\", \"bearerToken\": \"" << kSecrets.bearerToken << "\", \"responseKey\": \"" << kSecrets.responseKey
            << "\", \"apiBaseUrl\": \"" << server.url("/api") << "\"}";
        // An instance left from an earlier test could still hold another server's address. The
        // pointer is cleared as well, since it would otherwise point at the deleted object.
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        engine::FileUtils::getInstance().setSearchPaths(
            {SARVONI_RES_DIR, (std::filesystem::current_path() / "res").string()});
        engine::LayoutLoader::getInstance().purgeCache();
        // A layout miss fails the test here instead of passing unnoticed.
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"));
        SarvoniColors::destroyInstance();
        i18n::getInstance()->reset();
        // The language is set before the texts are loaded, so the load already knows which one is
        // wanted.
        i18n::getInstance()->setLanguage(i18n::kEnglish);
        i18n::getInstance()->loadProperty("string");
        // These host methods return nothing, which monostate stands for.
        for (const char* method : {"calculateJadwalSholatNow", "updateLocationAja", "getLocationLast"}) {
            core.host.answer(kHostActivity, method, kNoArguments, std::monostate{});
        }
        // With false here the prayer-times screen would open its notification dialog, which blocks
        // taps.
        core.host.answer(kHostActivity, "areNotificationEnabled", "()Z", true);
        core.host.answer(kEngineHelper, "enableCompass", kNoArguments, std::monostate{});
        core.host.answer(kEngineHelper, "disableCompass", kNoArguments, std::monostate{});
        // Fixing the offset together with the time keeps the results independent of the machine's
        // own zone.
        engine::Clock::setUtcOffsetMinutes(7 * 60);
        engine::Clock::setNowMillis(kMorning);
        state = GlobalVariables::getInstance();
        // When this is true, the prayer-times screen opens its location panel by itself.
        state->prayTimeFirst = false;
        director()->reset();
        // The view and the design resolution have the same size, so nothing is scaled.
        view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        // The screens are pushed on top of this empty scene, which gives popScene something to
        // return to.
        director()->runWithScene(engine::Scene::create());
        director()->tick(0);
        GlobalVariables::screenRegistry().clear();
        prayer::registerScreens(GlobalVariables::screenRegistry());
        // An empty scene stands in for the menu, so a screen that goes there needs none of the
        // real one.
        GlobalVariables::screenRegistry().setFactory(ScreenId::Menu, [] { return engine::Scene::create(); });
    }
    // Dialogs and scenes go first, while the client, texts and colours that they may use still
    // exist. The pool is drained near the end, to release what the earlier steps left in it.
    void TearDown() override {
        DialogListView::purgeInstances();
        director()->reset();
        engine::HttpClient::destroyInstance();
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        GlobalVariables::screenRegistry().clear();
        i18n::getInstance()->reset();
        SarvoniColors::destroyInstance();
        engine::AutoreleasePool::instance().drain();
        engine::Clock::reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // Steps whole frames, one more than s * 60. The clock moves 16 ms a frame and the tick 1/60 s,
    // so seconds(1.0f) is 61 frames: 976 ms on the clock and about 1.017 s of ticks.
    void seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 60) + 1; ++i) {
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }
    // Pushes a screen and returns it as the first child of the running scene, or null if it has
    // another type, so callers check the result. The first wait lets the pushed scene become the
    // running one; the second gives its opening time to finish. The caller does not own the
    // pointer and must not follow it after the scene is popped.
    template <typename Screen>
    Screen* open(ScreenId id) {
        EXPECT_TRUE(GlobalVariables::screenRegistry().pushScreen(id));
        seconds(0.1f);
        auto* screen = dynamic_cast<Screen*>(director()->getRunningScene()->getChildren().at(0));
        seconds(0.6f);
        return screen;
    }
    // Stores a manual choice of the city, as closing the panel would.
    void chooseManually(const std::string& countryCode, int province, int city) {
        // The steps must run in this order, because what can be picked at each level depends on
        // the level above it. A country without provinces is divided by letter instead.
        LocationChoice choice(searchPathAssetReaderForTest(), *state);
        choice.restore();
        const auto countries = FunctionDaily::getCountry(searchPathAssetReaderForTest());
        // A fatal failure returns from this helper but not from the test that called it; cityKey
        // then stays empty.
        ASSERT_TRUE(choice.choose(LocationChoice::ListKind::Country,
                                  FunctionDaily::getCountryIndexFromId(countryCode, countries)));
        ASSERT_TRUE(choice.choose(
            choice.hasProvinces() ? LocationChoice::ListKind::Province : LocationChoice::ListKind::Letter, province));
        ASSERT_TRUE(choice.choose(LocationChoice::ListKind::City, city));
        core.store().setBool("isAutoMode", false);
        core.store().setString("selectedKotaKey", choice.cityKey());
        // Kept in the fixture because choice ends with this function and tests compare with the
        // key later.
        cityKey = choice.cityKey();
    }
    static AssetReader searchPathAssetReaderForTest() { return searchPathAssetReader(); }
    // A missing label reads "(none)", so the comparison fails with that text instead of a null
    // access.
    std::string label(engine::ui::TextBMFont* text) { return text != nullptr ? text->getString() : "(none)"; }

    CoreTestEnvironment core;
    // Members are built before SetUp and destroyed after TearDown, so the address exists when the
    // settings are written, and the server outlives the HTTP client.
    testsupport::StandInServer server;
    GlobalVariables* state = nullptr;
    engine::GLView* view = nullptr;
    std::string cityKey;
};

TEST_F(PrayerScreensTest, TheQiblaTurnsInAndTheCompassIsOffOnLeaving) {
    // The place is set before opening, so that the screen finds it when it works out the
    // direction.
    state->latitude = -6.2f;
    state->longitude = 106.816666f;
    state->locationName = "Jakarta";
    auto* screen = open<KiblatScene>(ScreenId::Qibla);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(core.host.callsTo("enableCompass").size(), 1u);
    EXPECT_EQ(label(screen->degreeLabel), "295.16");
    EXPECT_EQ(label(screen->locationLabel), "Jakarta");
    EXPECT_NEAR(screen->compass->getRotation(), 295.16, 0.02);
    // The ring is drawn a quarter turn off from the compass: 295.16 - 270 = 25.16 degrees.
    EXPECT_NEAR(screen->outerRing->getRotation(), 295.16 - 270, 0.02);

    engine::Acceleration heading;
    // The heading travels in the z field, and the dial takes it as degrees.
    heading.z = 240;
    view->handleAcceleration(heading);
    EXPECT_FLOAT_EQ(screen->dial->getRotation(), 240);

    // No call so far, so the one counted below must come from leaving.
    EXPECT_TRUE(core.host.callsTo("disableCompass").empty());
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    seconds(0.6f);
    EXPECT_EQ(core.host.callsTo("disableCompass").size(), 1u);
    // The old pointer is compared but never followed, as the screen may be gone. A scene without
    // children gives null, which also counts as having left.
    EXPECT_NE(dynamic_cast<KiblatScene*>(director()->getRunningScene()->getChildren().empty()
                                             ? nullptr
                                             : director()->getRunningScene()->getChildren().at(0)),
              screen);
    // Heading events after leaving reach nobody.
    view->handleAcceleration(heading);
}

TEST_F(PrayerScreensTest, ShownTimesKeepOnlyClockTextsAndNameFriday) {
    core.store().setBool("isAutoMode", false);
    // The fixed day is a Tuesday, so the Friday name must come from this stored flag and not from
    // the clock.
    core.store().setBool("IS_JUMAT", true);
    auto* screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(label(screen->dhuhrNameLabel), i18n::getInstance()->getString("jumat"));

    // Set after opening: the screen's own first times (once the web source has failed) may
    // already have been stored, sooner or later depending on the machine.
    core.store().setString("isha_time", "19:00");
    // The fields are fajr, sunrise, dhuhr, asr, sunset, maghrib and isha. The trailing comma makes
    // the seventh, isha, empty.
    screen->refreshCounter("00:05,05:45,11:55,15:15,17:55,17:58,");
    EXPECT_EQ(label(screen->timeLabels[0]), "00:05");
    // This label shows a time ten minutes before fajr: 00:05 wraps back over midnight to 23:55.
    EXPECT_EQ(label(screen->timeLabels[5]), "23:55");
    // The empty isha is shown as dashes.
    EXPECT_EQ(label(screen->timeLabels[4]), "--:--");
    EXPECT_EQ(core.store().getString("fajr_time", ""), "00:05");
    EXPECT_EQ(core.store().getString("isha_time", ""), "19:00") << "an empty isha is not stored";
    // 08:00: dhuhr is next, named for Friday.
    EXPECT_EQ(label(screen->nextPrayerLabel), i18n::getInstance()->getString("jumat"));

    screen->refreshCounter(PrayerWebSource::kPlaceholder, false);
    EXPECT_EQ(core.store().getString("fajr_time", ""), "00:05") << "the placeholder is never stored";
}

TEST_F(PrayerScreensTest, TheCountdownIsRightAfterTenMinutesInTheBackground) {
    core.store().setBool("isAutoMode", false);
    state->countryId = "MY";
    auto* screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    screen->refreshCounter("04:30,05:45,11:55,15:15,17:55,17:58,19:05");
    const int64_t before = screen->countdown().remainingMillis(engine::Clock::nowMillis());
    // The clock jumps without any ticks, as it does while the app is suspended. Then 4 frames add
    // 64 ms, so the expected loss is 600,064 ms, within the 200 ms allowed. A countdown that added
    // up frame times would miss the ten minutes.
    engine::Clock::advanceMillis(10 * 60 * 1000);
    seconds(0.05f);
    const int64_t after = screen->countdown().remainingMillis(engine::Clock::nowMillis());
    EXPECT_NEAR(static_cast<double>(before - after), 600'000.0, 200.0);
    // The label rounds up to whole seconds: 1,000 ms gives 1 and 1,001 ms gives 2.
    EXPECT_EQ(label(screen->counterLabel), Functions::secondToString(static_cast<float>((after + 999) / 1000)));
}

TEST_F(PrayerScreensTest, BackWithThePanelOpenTakesTheChoiceBeforeLeaving) {
    chooseManually("ID", 8, 0);
    auto* screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    screen->buttonCallback(screen->settingButton, TouchType::ENDED);
    seconds(1.0f);
    // State 2 is the open panel, and state 3 follows as soon as closing begins.
    ASSERT_EQ(screen->animationState, 2);
    ASSERT_TRUE(screen->location().choose(LocationChoice::ListKind::City, 2));
    const std::string chosen = screen->location().cityKey();
    // If the new city had the old key, the check of the store below would prove nothing.
    ASSERT_NE(chosen, cityKey);

    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    EXPECT_EQ(screen->animationState, 3);
    EXPECT_EQ(screen->selectedCityKey, chosen);
    EXPECT_EQ(core.store().getString("selectedKotaKey", ""), chosen);
    EXPECT_EQ(director()->getRunningScene()->getChildren().at(0), screen) << "still on the screen";
}

TEST_F(PrayerScreensTest, WebTimesFailuresAndTheReplyAfterTheScreenHasGone) {
    chooseManually("ID", 8, 0);
    int day = 0;
    // The endpoint's handler holds this string by reference, so a new value changes the next
    // reply. It is declared before the endpoint and therefore outlives it.
    std::string answer;
    testsupport::SealedApiEndpoint endpoint(server, "/api/sarvoni/jadwalsholat", kSecrets,
                                            [&answer](const std::string&) { return answer; });
    answer = "[";
    // Fajr ends in the last digit of the day, which shows which row was used: the fixed date, the
    // 14th, gives 04:34. One row takes about 140 of the 256 characters.
    for (day = 1; day <= 31; ++day) {
        char one[256];
        std::snprintf(one, sizeof one,
                      "%s{\"tanggal\":\"%02d/07/2026\",\"subuh\":\"04:3%d\",\"terbit\":\"05:45\",\"dhuha\":\"06:10\","
                      "\"dzuhur\":\"11:55\",\"ashar\":\"15:15\",\"maghrib\":\"17:58\",\"isya\":\"19:05\"}",
                      day > 1 ? "," : "", day, day % 10);
        answer += one;
    }
    answer += "]";

    auto* screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    // 30 seconds is just the upper limit; the wait ends as soon as the label changes.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return label(screen->timeLabels[0]) == "04:34"; }, 30s));
    ASSERT_EQ(endpoint.opened().size(), 1u);
    EXPECT_EQ(endpoint.opened()[0].json, "{\"kabkode\":\"" + cityKey + "\"}");
    EXPECT_EQ(core.store().getString("fajr_time", ""), "04:34");
    // Saved because answer is overwritten below, while the last part needs a good reply again.
    const std::string cacheText = answer;
    director()->popScene();
    seconds(0.1f);

    // A garbage reply: the toast, a second request, then the computed times; the cache stays.
    std::filesystem::remove(core.data.path() / "Sarvoni" / cityKey);
    // The cache now holds 1 June alone, which does not cover 14 July, so the screen has to ask the
    // server again.
    core.data.write("Sarvoni/" + cityKey,
                    "[{\"tanggal\":\"01/06/2026\",\"subuh\":\"04:30\",\"dzuhur\":\"11:55\","
                    "\"ashar\":\"15:15\",\"maghrib\":\"17:58\",\"isya\":\"19:05\"}]");
    const std::string lastGood = core.data.read("Sarvoni/" + cityKey);
    answer = "garbage";
    screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return screen->webSource().attempts() >= 3; }, 30s));
    seconds(0.1f);
    // One request from the first visit and two from this one. The attempt counter reaches 3, but
    // its third step sends nothing and falls back to the computed times.
    EXPECT_EQ(endpoint.opened().size(), 3u);
    EXPECT_EQ(core.data.read("Sarvoni/" + cityKey), lastGood);
    const std::string computed = FunctionDaily::getPrayersTime({}, prayerPlaceOf(*state));
    EXPECT_EQ(label(screen->timeLabels[0]), FunctionDaily::splitTimes(computed)[0]);
    director()->popScene();
    seconds(0.1f);

    // A reply that arrives after the screen has gone touches nothing: no cache is written.
    std::filesystem::remove(core.data.path() / "Sarvoni" / cityKey);
    answer = cacheText;
    // Counted before the screen asks: its request may reach the stand-in during the two frames.
    const size_t sent = endpoint.opened().size();
    // open() would run 44 frames and give the reply time to arrive, so the screen is pushed
    // directly and dropped after two ticks.
    ASSERT_TRUE(GlobalVariables::screenRegistry().pushScreen(ScreenId::PrayerTimes));
    director()->tick(0);
    director()->tick(0);
    director()->popScene();
    director()->tick(0);
    // Objects still waiting in the pool are released here, before the reply can be handled.
    engine::AutoreleasePool::instance().drain();
    // A request must really have gone out, otherwise the missing cache file would prove nothing.
    // The 200 ms that follow leave time for its reply to be handled.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return endpoint.opened().size() > sent; }, 30s));
    testsupport::pumpFor(200ms);
    EXPECT_FALSE(std::filesystem::exists(core.data.path() / "Sarvoni" / cityKey));
}

TEST_F(PrayerScreensTest, AlertsTurnedOffAskToOpenTheNotificationSettings) {
    core.store().setBool("isAutoMode", false);
    state->countryId = "MY";
    // Replaces the answer given in SetUp, and must do so before the screen opens, since the dialog
    // is already there once open() returns.
    core.host.answer(kHostActivity, "areNotificationEnabled", "()Z", false);
    core.host.answer(kHostActivity, "goToNotification", kNoArguments, std::monostate{});
    auto* screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->dialogOpen);
    // Taps do nothing while the dialog is open.
    screen->buttonCallback(screen->settingButton, TouchType::ENDED);
    seconds(0.6f);
    EXPECT_NE(screen->animationState, 2);
    // The result is handed to the screen directly, without a tap on the dialog's button.
    screen->dialogClosed(JadwalShalatScene::kNotificationDialogId, DialogDelegate::kResultYes);
    EXPECT_FALSE(screen->dialogOpen);
    EXPECT_EQ(core.host.callsTo("goToNotification").size(), 1u);
}

TEST_F(PrayerScreensTest, TheAutomaticFixShowsTheHostsTimesAndClosesThePanel) {
    state->prayTimeFirst = true;
    // Runs when the screen calls the host. It stores the position and the times but leaves
    // retrievelocationstatus alone, so the screen must keep waiting although the values are there.
    core.host.answerWith(kHostActivity, "updateLocationAja", kNoArguments, [this](const auto&) {
        core.store().setFloat("latitude", -7.25f);
        core.store().setFloat("longitude", 112.75f);
        core.store().setInt("timeZone", 7);
        core.store().setString("locationName", "Surabaya");
        core.store().setString("JADWAL_SHOLAT_NOW", "04:01,05:20,11:35,14:58,17:48,17:50,19:02");
        core.store().setBool("isKemenag", false);
        return engine::HostValue{};
    });
    auto* screen = open<JadwalShalatScene>(ScreenId::PrayerTimes);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->animationState, 2) << "the first visit opens the panel";
    screen->buttonCallback(screen->autoButton, TouchType::ENDED);
    EXPECT_TRUE(screen->dialogOpen);
    EXPECT_EQ(screen->autoRequested, 1);
    seconds(1.0f);
    EXPECT_TRUE(screen->dialogOpen) << "the host has not answered yet";
    // This status ends the wait: the next frames close the dialog, copy the position into the
    // shared state and close the panel.
    core.store().setInt("retrievelocationstatus", 1);
    seconds(1.0f);
    EXPECT_FALSE(screen->dialogOpen);
    EXPECT_EQ(screen->autoRequested, 0);
    EXPECT_EQ(screen->animationState, 3);
    EXPECT_FLOAT_EQ(state->latitude, -7.25f);
    EXPECT_EQ(label(screen->locationLabel), "Surabaya");
    EXPECT_EQ(core.host.callsTo("getLocationLast").size(), 0u);
    // The default is true, so a key that was never written fails as well; false must really have
    // been stored.
    EXPECT_FALSE(core.store().getBool("isAutoMode", true));
}

}  // namespace
