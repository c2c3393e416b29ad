#pragma once

#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "core/GlobalVariables.h"
#include "core/SarvoniApiTools.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "online/OnlineRegistration.h"
#include "online/OnlineScreenSteps.h"
#include "qurandata/QuranTables.h"
#include "settings/DownloadApi.h"
#include "standin/StandInRoutes.h"
#include "support/MainThreadPump.h"
#include "support/ScreenResources.h"
#include "support/StandInServer.h"
#include "ui/dialogs/Dialog.h"
#include "ui/dialogs/Toast.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/render/Label.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// A running 614 x 1024 director with the built layouts, sheet and dictionaries, a signed-in
// account, and the stand-in's feed routes on loopback as the web API and the content API.
class FeedScreenFixture : public testing::Test {
protected:
    static constexpr const char* kEmail = "reader@example.com";
    // More than the longest enter or leave animation lasts.
    static constexpr int kAnimationFrames = 20;

    void SetUp() override {
        resources.emplace(SARVONI_RES_DIR, SARVONI_PROJECT_RES, misses);
        writeDeployment(site.baseUrl());
        for (const char* method : {"signIn", "signOut", "openPengumuman"}) {
            environment.host.answer(host_classes::kHostActivity, method, host_classes::kNoArguments, std::monostate{});
        }
        environment.host.answer(host_classes::kHostActivity, "showBanner", host_classes::kTakesBool, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "setAnalyticsEvent", host_classes::kTakesThreeStrings,
                                std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "shareUrl", host_classes::kTakesTwoStrings,
                                std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "showReportDialog",
                                "(Ljava/lang/String;Ljava/lang/String;Z)V", std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "deleteStringFbs", host_classes::kTakesString,
                                std::monostate{});
        environment.host.answer(host_classes::kEngineHelper, "openUrl", host_classes::kTakesString, std::monostate{});
        standin::addFeedRoutes(site);
        signIn(true);
        QuranTables::registerWithGlobalVariables();
        start(614, 1024);
    }
    void TearDown() override {
        // Downloads still running would land in the next test's folder.
        EXPECT_TRUE(testsupport::pumpUntil([] { return DownloadApi::getInstance()->pendingDownloads() == 0; },
                                           std::chrono::seconds(30)));
        director()->reset();
        engine::AutoreleasePool::instance().drain();
        engine::HttpClient::destroyInstance();
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        GlobalVariables::screenRegistry().clear();
        GlobalVariables::setQuranTablesFactory(nullptr);
        resources.reset();
        engine::Clock::reset();
        EXPECT_TRUE(misses.empty()) << misses.front();
    }

    // The deployment of the data folder: the made-up secrets and both services at `base`.
    void writeDeployment(const std::string& base) {
        const testsupport::SealedApiSecrets& secrets = site.secrets();
        std::ofstream(environment.data.path() / DeploymentSettings::kFileName)
            << "{\"signatureSecret\": \"" << secrets.signatureSecret << "\", \"requestKey\": \"" << secrets.requestKey
            << "\", \"bearerToken\": \"" << secrets.bearerToken << "\", \"responseKey\": \"" << secrets.responseKey
            << "\", \"apiBaseUrl\": \"" << base << "\", \"contentBaseUrl\": \"" << base << "\", \"courseListKey\": \""
            << standin::kStandInCourseListKey << "\"}";
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
    }

    // A frame of the given pixels; tall frames keep the width at 614 points, as the app does.
    void start(int wide, int high) {
        director()->reset();
        GlobalVariables* state = GlobalVariables::getInstance();
        const float height = 614.0f * static_cast<float>(high) / static_cast<float>(wide);
        state->isTallScreen = height > 1024.5f;
        state->adjustedSize = engine::Size(614, state->isTallScreen ? height : 1024);
        view = engine::GLView::create("test", state->adjustedSize);
        view->setDesignResolutionSize(state->adjustedSize.width, state->adjustedSize.height,
                                      engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        director()->runWithScene(engine::Scene::create());
        director()->tick(0);
        engine::Clock::setNowMillis(1'700'000'000'000);
        ScreenRegistry& registry = GlobalVariables::screenRegistry();
        registry.clear();
        online::registerScreens(registry);
        registry.setFactory(ScreenId::Menu, [this] {
            ++menuOpened;
            return engine::Scene::create();
        });
    }

    // Switches how the stand-in answers the feed documents ("document", "garbage", "late").
    void switchFeeds(const std::string& kind) {
        httplib::Client client(site.baseUrl());
        const auto reply = client.Get(std::string(standin::feed_paths::kSwitch) + "?reply=" + kind);
        ASSERT_TRUE(reply);
        ASSERT_EQ(reply->body, kind + "\n");
    }
    // Requests the stand-in has had whose path starts with `prefix`.
    size_t requestsStartingWith(const std::string& prefix) const {
        size_t count = 0;
        for (const auto& request : server.requests()) {
            count += request.path.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }

    void signIn(bool signedIn) {
        auto& store = environment.store();
        store.setBool("firebase_login", signedIn);
        store.setString("user", kEmail);
        store.setString("user_fid", "fid-\"secret\"-1");
        store.setString("user_name", "Pembaca");
    }

    // Opens the screen of `id` over the running scene and lets its first frame run.
    template <typename Screen>
    Screen* open(ScreenId id) {
        engine::Scene* scene = GlobalVariables::screenRegistry().createScene(id);
        director()->pushScene(scene);
        frames(1);
        return scene->getChildren().empty() ? nullptr : dynamic_cast<Screen*>(scene->getChildren().front());
    }
    void frames(int count) { online_steps::frames(count); }
    // Frames of a tenth of a second each, so waits are counted exactly.
    void tenths(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::advanceMillis(100);
            director()->tick(0.1f);
        }
    }
    bool framesUntil(const std::function<bool()>& done) { return online_steps::framesUntil(done); }
    bool downloadsSettled() {
        return framesUntil([] { return DownloadApi::getInstance()->pendingDownloads() == 0; });
    }
    static std::vector<Dialog*> dialogs(engine::Node* screen) {
        std::vector<Dialog*> found;
        for (engine::Node* child : screen->getChildren()) {
            if (auto* dialog = dynamic_cast<Dialog*>(child); dialog != nullptr && !dialog->isClosing()) {
                found.push_back(dialog);
            }
        }
        return found;
    }
    static std::vector<std::string> toasts(engine::Node* screen) { return online_steps::toasts(screen); }
    std::vector<std::string> openedLinks() const {
        std::vector<std::string> links;
        for (const auto& call : environment.host.callsTo("openUrl")) {
            links.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return links;
    }
    static void tap(engine::Node* button,
                    const std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>& handler) {
        handler(button, engine::ui::Widget::TouchEventType::ENDED);
    }
    static std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }
    static engine::Director* director() { return engine::Director::getInstance(); }

    CoreTestEnvironment environment;
    testsupport::StandInServer server;
    standin::Site site{server, standin::madeUpSecrets()};
    engine::GLView* view = nullptr;
    int menuOpened = 0;
    std::vector<std::string> misses;
    std::optional<testsupport::ScreenResources> resources;
};
