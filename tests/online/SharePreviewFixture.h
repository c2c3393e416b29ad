#pragma once

#include "core/CoreTestEnvironment.h"
#include "core/DeploymentSettings.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/SarvoniApiTools.h"
#include "core/i18n.h"
#include "online/SharePreviewScene.h"
#include "qurandata/QuranGenerator.h"
#include "support/ScreenResources.h"
#include "support/StandInServer.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

// The share panel over a plain layer of a running 614 x 1024 director, on the built layouts, sheet
// and content, with the fake host answering the share sheet and the cloud mirror. The web API
// answers a background request only after the tests are over, so a wait lasts until a test ends it.
class SharePreviewFixture : public testing::Test {
protected:
    // The JNI form of a void method that takes two strings and a boolean.
    static constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Z)V";
    // More than the panel's longest animation lasts.
    static constexpr int kAnimationFrames = 20;

    void SetUp() override {
        resources.emplace(SARVONI_RES_DIR, SARVONI_PROJECT_RES, misses);
        testsupport::CannedReply late = testsupport::CannedReply::with(500, "late");
        late.delay = std::chrono::milliseconds(3000);
        server.reply("POST", "/sarvoni/randombg", late);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the code below runs.
        std::ofstream(environment.data.path() / DeploymentSettings::kFileName)
            << "{\"signatureSecret\": \"s\", \"requestKey\": \"" << std::string(48, 'k')
            << "\", \"bearerToken\": \"b\", \"responseKey\": \"" << std::string(48, 'r') << "\", \"apiBaseUrl\": \""
            << server.url("") << "\", \"placeholderEmail\": \"share@example.org\"}";
        // Both steps are needed: deleting alone would leave a dangling pointer, and an instance
        // kept from an earlier test could still belong to that test's server.
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        environment.host.answer(host_classes::kHostActivity, "showReportDialog", kShareSignature, std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "setStringFbs", host_classes::kTakesTwoStrings,
                                std::monostate{});
        g = GlobalVariables::getInstance();
        runParent(614, 1024);
        // A fixed start makes clock readings the same in each run; frames moves the clock on from
        // here.
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
    void TearDown() override {
        // The order matters: the scene goes first and the drained pool releases what still waits
        // there, before the ayah pointer is cleared and the services are deleted.
        director()->reset();
        engine::AutoreleasePool::instance().drain();
        g->shareAyah = nullptr;
        engine::HttpClient::destroyInstance();
        delete SarvoniApiTools::instance;
        SarvoniApiTools::instance = nullptr;
        resources.reset();
        engine::Clock::reset();
        // The message is evaluated only when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(misses.empty()) << misses.front();
    }
    // A fresh director of that frame size running a plain layer for the panel to open over.
    void runParent(int width, int height) {
        // SetUp has already started a director when a test asks for another size, as the landscape
        // test does with 1024 x 614, so the old one is reset first.
        director()->reset();
        openView(width, height);
        engine::Scene* scene = engine::Scene::create();
        parent = engine::Layer::create();
        scene->addChild(parent);
        director()->runWithScene(scene);
        director()->tick(0);
    }
    void openView(int width, int height) {
        view = engine::GLView::create("test", engine::Size(static_cast<float>(width), static_cast<float>(height)));
        // Design size and frame size are equal, so the scale is 1 and a world position can serve
        // as a touch point unchanged. slide and the tests' drags rely on this.
        view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                      engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
    }
    // Opens the panel for an ayah of the built content and lets it come in and show its Arabic.
    SharePreviewScene* open(int surah, int ayah) {
        // Kept in a member because shareAyah is taken from this list and stays set after open
        // returns.
        ayat = QuranGenerator::getInstance()->generateSurah(surah);
        QuranGenerator::getInstance()->generateTranslation(ayat);
        // Must be set before the panel opens, since openShareScene is not given the ayah. Ayah
        // numbers count from 1, so ayah 282 is element 281; 0 is not allowed.
        g->shareAyah = ayat[static_cast<size_t>(ayah - 1)];
        SharePreviewScene* panel = SharePreviewScene::openShareScene(parent, [this] { ++closedCount; });
        frames(kAnimationFrames);
        return panel;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The clock and the tick are stepped separately: 20 rounds move the clock by 320 ms
            // and give the director a third of a second.
            engine::Clock::advanceMillis(16);
            director()->tick(1.0f / 60.0f);
        }
    }
    template <typename T>
    static T* widget(SharePreviewScene* panel, const std::string& path) {
        return engine::seekWidgetByPath<T>(panel->rootNode(), path);
    }
    static std::string textOf(engine::Node* root, const std::string& path) {
        auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(root, path);
        // A missing label gives a text that names its path, so the comparison fails with a useful
        // message instead of a crash.
        return label != nullptr ? label->getString() : std::string("<missing " + path + ">");
    }
    // Goes straight to the callback without a hit test, so a tool can be tapped even while
    // Panel_Disable is visible. The tool's path starts below Panel_1.
    static void touch(SharePreviewScene* panel, const std::string& tool, engine::ui::Widget::TouchEventType type) {
        panel->buttonCallback(widget<engine::ui::Widget>(panel, "Panel_1/" + tool), type);
    }
    // Both halves matter: while a wait's animation plays, BEGAN stops it, and the ENDED of the
    // same tap must not act as well.
    static void tap(SharePreviewScene* panel, const std::string& tool) {
        touch(panel, tool, engine::ui::Widget::TouchEventType::BEGAN);
        touch(panel, tool, engine::ui::Widget::TouchEventType::ENDED);
    }
    // Drags a slider's ball from its middle to `fraction` of its bar and lets it go.
    void slide(SharePreviewScene* panel, const std::string& slider, float fraction) {
        auto* bar = widget<engine::ui::Slider>(panel, "Panel_1/Panel_Tools/" + slider);
        const engine::Size size = bar->getContentSize();
        const engine::Vec2 middle = bar->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        const engine::Vec2 end = bar->convertToWorldSpace(engine::Vec2(size.width * fraction, size.height / 2));
        view->touchInput().began(0, middle);
        view->touchInput().moved(0, end);
        view->touchInput().ended(0, end);
    }
    std::filesystem::path pictureFile(const std::string& name) const {
        return environment.data.path() / "Sarvoni" / name;
    }
    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::PreferenceStore& store() { return environment.store(); }

    CoreTestEnvironment environment;
    testsupport::StandInServer server;
    // Declared before resources, which is given this list to fill, so that it is destroyed later.
    std::vector<std::string> misses;
    std::optional<testsupport::ScreenResources> resources;
    engine::GLView* view = nullptr;
    engine::Layer* parent = nullptr;
    GlobalVariables* g = nullptr;
    AyatList ayat;
    // Counts the close callbacks of all panels a test opens, so two panels closed in turn give 2.
    int closedCount = 0;
};
