#pragma once

#include "core/CoreTestEnvironment.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ScreenRegistry.h"
#include "core/ZRK_DownloaderService.h"
#include "core/i18n.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/ArabicSpritePool.h"
#include "reading/ReadScene.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/LayoutNames.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// Translations count as downloaded when their id is in the set.
class FakeDownloads : public ZRK_DownloaderService {
public:
    bool checkTranslationFileAvailable(int id) override { return available.count(id) != 0; }
    bool checkReciterFileAvailable(int, const std::vector<NewAyat*>&) override { return false; }
    void cancelDownload() override { state = kIdle; }
    std::string getReciterFileName(int reciter, int surah, int ayah) const override {
        return "reciter" + std::to_string(reciter) + "/" + std::to_string(surah) + "-" + std::to_string(ayah);
    }
    std::set<int> available{27, 103};
};

// While alive, the host's recitation and download reports reach the live reading screen; the
// reports queued before or left after are dropped.
class HostReports {
public:
    HostReports() {
        ReadScene::registerHostExports();
        engine::MainThreadQueue::instance().discard();
    }
    ~HostReports() {
        for (const char* name : {"nextAudioPlay", "audioFinish", "audioError", "downloadFinish"}) {
            engine::HostBridge::getInstance().unregisterExport(name);
        }
        engine::MainThreadQueue::instance().discard();
    }
    HostReports(const HostReports&) = delete;
    HostReports& operator=(const HostReports&) = delete;
};

// A scene named after the screen it stands for, as the leave routes make it.
inline engine::Scene* namedScene(const std::string& name) {
    engine::Scene* scene = engine::Scene::create();
    scene->setName(name);
    return scene;
}

// The reading screen on the compiled layout and the built sheet and content, the fake host
// answering every host method it calls, the engine clock, and a "below" scene it was pushed over.
class ReadSceneFixture : public testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        engine::FileUtils::getInstance().setSearchPaths(
            {SARVONI_RES_DIR, (std::filesystem::current_path() / "res").string()});
        engine::LayoutLoader::getInstance().purgeCache();
        engine::setLayoutMissHandler([](const std::string& message) { ADD_FAILURE() << message; });
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"));
        for (const char* method : {"setOrientation", "setReadSceneShow", "changeStatusBarBg", "showBanner"}) {
            environment.host.answer(host_classes::kHostActivity, method, host_classes::kTakesBool, std::monostate{});
        }
        for (const char* method : {"lockTranslation", "closeActivity"}) {
            environment.host.answer(host_classes::kHostActivity, method, host_classes::kNoArguments, std::monostate{});
        }
        environment.host.answer(host_classes::kHostActivity, "unlockTranslation", host_classes::kTakesString,
                                std::monostate{});
        environment.host.answer(host_classes::kHostActivity, "getBookmark", "()[Ljava/lang/String;",
                                std::vector<std::string>{});
        ZRK_DownloaderService::setShared(&downloads);
        SarvoniColors::destroyInstance();
        g = GlobalVariables::getInstance();
        i18n::getInstance()->reset();
        i18n::getInstance()->setLanguage(i18n::kEnglish);
        i18n::getInstance()->loadProperty("string");
        g->adjustedSize = engine::Size(614, 1024);
        g->orientedSize = engine::Size(1024, 614);
        ScreenRegistry& screens = GlobalVariables::screenRegistry();
        screens.clear();
        screens.setFactory(ScreenId::Menu, [] { return namedScene("menu"); });
        screens.setFactory(ScreenId::Memorizing, [] { return namedScene("memorizing"); });
        screens.setFactory(ScreenId::Khatam, [] { return namedScene("khatam"); });
        openView(614, 1024);
        below = namedScene("below");
        director()->runWithScene(below);
        frames(1);
        engine::Clock::setNowMillis(1'700'000'000'000);
    }
    void TearDown() override {
        director()->reset();
        DialogListView::purgeInstances();
        GlobalVariables::screenRegistry().clear();
        ZRK_DownloaderService::setShared(nullptr);
        engine::setLayoutMissHandler(nullptr);
        engine::LayoutLoader::getInstance().purgeCache();
        i18n::getInstance()->reset();
        // The next test loads the sheet whole again, and its glyph sprites with it; its frames
        // left behind would stand in for the pictures later tests make.
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("Sarvoni5Image.plist");
        ArabicSpritePool::getInstance()->clearAllSets();
        engine::AutoreleasePool::instance().drain();
        engine::Clock::reset();
        SarvoniColors::destroyInstance();
    }

    void openView(int width, int height) {
        view = engine::GLView::create("test", engine::Size(static_cast<float>(width), static_cast<float>(height)));
        view->setDesignResolutionSize(static_cast<float>(width), static_cast<float>(height),
                                      engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
    }

    // Pushes the reading screen over "below" and runs until its content is there.
    ReadScene* open() {
        director()->pushScene(ReadScene::createScene());
        seconds(1.0f);
        return ReadScene::readInstance;
    }
    // Frames of the reading rate, moving the clock along.
    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::Clock::advanceMillis(33);
            director()->tick(1.0f / 30.0f);
        }
    }
    void seconds(float s) { frames(static_cast<int>(s * 30) + 1); }

    std::string runningName() const {
        engine::Scene* running = director()->getRunningScene();
        return running != nullptr ? running->getName() : std::string();
    }
    // The host methods called since the last clearCalls, in order.
    std::vector<std::string> hostCalls() const {
        std::vector<std::string> names;
        for (const auto& call : environment.host.calls()) {
            static const std::set<std::string> screenCalls{"setOrientation",  "setReadSceneShow",  "changeStatusBarBg",
                                                           "lockTranslation", "unlockTranslation", "closeActivity"};
            if (screenCalls.count(call.methodName) == 0) continue;
            std::string name = call.methodName;
            if (!call.arguments.empty()) {
                if (const bool* flag = std::get_if<bool>(&call.arguments[0])) name += *flag ? "(true)" : "(false)";
            }
            names.push_back(name);
        }
        return names;
    }

    static engine::Director* director() { return engine::Director::getInstance(); }

    CoreTestEnvironment environment;
    FakeDownloads downloads;
    GlobalVariables* g = nullptr;
    engine::GLView* view = nullptr;
    engine::Scene* below = nullptr;
};
