/*
 * Sets up a complete environment for the prayer wall's screen and takes it down again around each
 * test. SetUp writes the deployment settings that point at the loopback server, registers the
 * account with the wall, signs in and starts the director; a test then opens the screen, taps
 * widgets by path and pumps frames until replies have landed. Singletons are dropped on both
 * sides, so no state passes from one test to the next. Screen time is a manual clock moved by
 * frames, while replies arrive in real time.
 */
#pragma once

#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "core/SarvoniApiTools.h"
#include "core/i18n.h"
#include "online/OnlineScreenSteps.h"
#include "online/PeloraScene.h"
#include "support/MainThreadPump.h"
#include "support/ScreenResources.h"
#include "support/StandInPrayerWall.h"
#include "support/StandInServer.h"
#include "ui/dialogs/Toast.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/render/Label.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// A running 614 x 1024 director with the built layouts, sheet and dictionaries, a signed-in
// account and the prayer wall's stand-in web API on loopback.
class PeloraSceneFixture : public testing::Test {
protected:
    // Used both for the wall's registered user and for the stored account; the two have to agree
    // for the server to know the reader.
    static constexpr const char* kEmail = "reader@example.com";
    // More than the longest animation of the wall's timeline lasts.
    static constexpr int kAnimationFrames = 20;

    void SetUp() override {
        resources.emplace(SARVONI_RES_DIR, SARVONI_PROJECT_RES, misses);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything below can read it.
        std::ofstream(environment.data.path() / DeploymentSettings::kFileName)
            << "{\"signatureSecret\": \"" << kSecrets.signatureSecret << "\", \"requestKey\": \"" << kSecrets.requestKey
            << "\", \"bearerToken\": \"" << kSecrets.bearerToken << "\", \"responseKey\": \"" << kSecrets.responseKey
            << "\", \"apiBaseUrl\": \"" << server.url("/api") << "\"}";
        // An instance left by earlier code could still hold other settings. Clearing the pointer
        // as well keeps the deleted object from being used again.
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        environment.host.answer(host_classes::kHostActivity, "signIn", host_classes::kNoArguments, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "showBanner", host_classes::kTakesBool, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "setAnalyticsEvent", host_classes::kTakesThreeStrings,
                                std::monostate{});
        wall.addUser(kEmail, "Pembaca");
        signIn(true);
        director()->reset();
        view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        director()->runWithScene(engine::Scene::create());
        director()->tick(0);
        // A fixed starting time makes everything derived from the clock repeatable; each frame
        // then adds 16 ms.
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
    void TearDown() override {
        // The order matters: the director lets go of its scenes first, draining the pool frees
        // what they left behind, and only then do the HTTP client and the API tools that screens
        // use go away.
        director()->reset();
        engine::AutoreleasePool::instance().drain();
        engine::HttpClient::destroyInstance();
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        resources.reset();
        engine::Clock::reset();
        // Lookups that failed during the test are reported here. The streamed front() is evaluated
        // only when the check fails, so an empty list is never read.
        EXPECT_TRUE(misses.empty()) << misses.front();
    }

    // Signing out changes only the flag and leaves the account's details stored. The quotes in the
    // fid make each signed-in test cover the escaping of the request body as well.
    void signIn(bool signedIn) {
        auto& store = environment.store();
        store.setBool("firebase_login", signedIn);
        store.setString("user", kEmail);
        store.setString("user_fid", "fid-\"secret\"-1");
        store.setString("user_name", "Pembaca");
    }

    // Opens the wall over the running scene and lets its first frame run.
    PeloraScene* open() {
        engine::Scene* scene = PeloraScene::scene();
        director()->pushScene(scene);
        frames(1);
        // Relies on the screen being the first child of its scene; the cast itself checks nothing.
        return static_cast<PeloraScene*>(scene->getChildren().front());
    }
    void frames(int count) { online_steps::frames(count); }
    bool framesUntil(const std::function<bool()>& done) { return online_steps::framesUntil(done); }
    // Drains replies without running a frame, so what the handlers stored can be read.
    bool repliesUntil(const std::function<bool()>& done) {
        return testsupport::pumpUntil(done, std::chrono::seconds(30));
    }
    // Lets the entry animation end and both first replies land.
    PeloraScene* openAndSettle() {
        PeloraScene* screen = open();
        // Being idle is not enough, because it also holds before a request has been sent or after
        // one has failed. A random prayer being present shows that a reply was really taken in.
        EXPECT_TRUE(framesUntil([&] { return idle(screen) && screen->wall().random != nullptr; }));
        frames(kAnimationFrames);
        return screen;
    }
    // Names each call separately, so a new PeloraCall has to be added here or tests will go on
    // while it is still in flight.
    static bool idle(PeloraScene* screen) {
        const PeloraWall& wall = screen->wall();
        return !wall.inFlight(PeloraCall::Mine) && !wall.inFlight(PeloraCall::Random) &&
               !wall.inFlight(PeloraCall::Amen) && !wall.inFlight(PeloraCall::Report) &&
               !wall.inFlight(PeloraCall::Delete) && !wall.inFlight(PeloraCall::Submit);
    }
    template <typename T>
    static T* widget(PeloraScene* screen, const std::string& path) {
        return engine::seekWidgetByPath<T>(screen->rootNode(), path);
    }
    // Takes a path below the wall's main panel, whereas widget() starts at the root node.
    static void tap(PeloraScene* screen, const std::string& path) {
        screen->buttonCallback(widget<engine::ui::Button>(screen, "Panel_50/Panel_2/" + path),
                               engine::ui::Widget::TouchEventType::ENDED);
    }
    static std::vector<std::string> toasts(PeloraScene* screen) { return online_steps::toasts(screen); }
    static std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }
    static engine::Director* director() { return engine::Director::getInstance(); }

    // Made-up values; real ones are deployment settings.
    const testsupport::SealedApiSecrets kSecrets{
        "sigSecretForTests000000000000000", "reqKeyForTests0123456789abcdefghijklmnopqrstuvwxyz",
        "bearerTokenForTests0000000000000", "respKeyForTests9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA"};
    CoreTestEnvironment environment;
    testsupport::StandInServer server;
    // Built from the server and the secrets, so it must stay declared after both: members are
    // initialised in order of declaration.
    testsupport::StandInPrayerWall wall{server, "/api", kSecrets};
    engine::GLView* view = nullptr;
    std::vector<std::string> misses;
    // Optional so that SetUp can create it once misses exists and TearDown can end it before the
    // misses are checked.
    std::optional<testsupport::ScreenResources> resources;
};
