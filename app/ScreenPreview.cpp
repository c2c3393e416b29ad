// Opens one screen of the app headless by its registry name, with the program's own options
// (--frames, --screenshot, --size, --tap, --data-dir), and writes the last frame. Not part of the
// app: it reaches screens no menu opens yet.
//
//   sarvoni_screenpreview SCREEN [--language 0|1] [sarvoni options]

#include "app/CompositionRoot.h"
#include "app/DesktopRunner.h"
#include "core/AppDelegate.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "host/DesktopHost.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"

#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Launches the app as usual, then replaces the launch scene by the chosen screen.
class PreviewDelegate : public AppDelegate {
public:
    explicit PreviewDelegate(ScreenId screen) : screen_(screen) {}

protected:
    bool onLaunch() override {
        if (!AppDelegate::onLaunch()) {
            return false;
        }
        // The launch screen loads the app's sheet and the chosen theme before any screen; this
        // program skips it.
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist");
        SarvoniColors::refreshColorValue();
        SarvoniColors::getInstance()->loadSetting();
        i18n::getInstance()->switchLanguage(GlobalVariables::getInstance()->language);
        engine::Scene* scene = GlobalVariables::screenRegistry().createScene(screen_);
        if (scene == nullptr) {
            return false;
        }
        engine::Director::getInstance()->replaceScene(scene);
        return true;
    }

private:
    ScreenId screen_;
};

std::optional<ScreenId> screenNamed(const std::string& name) {
    for (int id = 0; id < static_cast<int>(ScreenId::Count); ++id) {
        if (name == ScreenRegistry::screenName(static_cast<ScreenId>(id))) {
            return static_cast<ScreenId>(id);
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        std::cerr << "usage: sarvoni_screenpreview SCREEN [--language 0|1] [sarvoni options]\n";
        return 2;
    }
    const std::optional<ScreenId> screen = screenNamed(arguments.front());
    if (!screen) {
        std::cerr << "unknown screen " << arguments.front() << "\n";
        return 2;
    }
    arguments.erase(arguments.begin());
    std::optional<int> language;
    for (size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == "--language") {
            language = std::stoi(arguments[i + 1]);
            arguments.erase(arguments.begin() + static_cast<std::ptrdiff_t>(i),
                            arguments.begin() + static_cast<std::ptrdiff_t>(i) + 2);
            break;
        }
    }
    std::string error;
    const auto options = sarvoni::parseDesktopOptions(arguments, error);
    if (!options) {
        std::cerr << error << "\n";
        return 2;
    }
    auto& files = engine::FileUtils::getInstance();
    files.setResourceRoot(SARVONI_SOURCE_DIR);
    files.addSearchPath(SARVONI_GENERATED_RES_DIR, true);
    if (!options->dataDir.empty()) {
        files.setWritablePath(options->dataDir);
    }
    if (language) {
        engine::PreferenceStore::getInstance().reload();
        engine::PreferenceStore::getInstance().setInt("language", *language);
        engine::PreferenceStore::getInstance().flush();
    }
    host::DesktopHost desktopHost({files.writablePath(), "id.sarvoni.quran"});
    desktopHost.install();
    sarvoni::registerSubsystems();

    PreviewDelegate delegate(*screen);
    sarvoni::DesktopRunner runner(*options);
    return runner.run(delegate);
}
