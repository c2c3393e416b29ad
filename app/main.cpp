#include "app/CompositionRoot.h"
#include "app/DesktopDownloadRelay.h"
#include "app/DesktopRunner.h"
#include "app/NoticeOverlay.h"
#include "core/AppDelegate.h"
#include "core/DeploymentSettings.h"
#include "core/GlobalVariables.h"
#include "host/DesktopHost.h"
#include "navigation/MenuScene.h"
#include "prayer/FunctionDaily.h"
#include "prayer/PrayerState.h"
#include "qurandata/QuranTables.h"

#include "engine/base/Clock.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The desktop build runs the Indonesian edition unless the deployment names another package.
constexpr const char* kDefaultPackageName = "id.sarvoni.quran";
// Names the default data folder.
constexpr const char* kAppName = "sarvoni";

// The live main menu once its entry animation has run, else null.
MenuScene* enteredMenu() {
    auto* menu = dynamic_cast<MenuScene*>(GlobalVariables::getInstance()->menuReloadHook);
    return menu != nullptr && menu->firstEntryDone ? menu : nullptr;
}

// What happens once the menu is up: the push id of the deployment reaches the app the way a phone's
// messaging service hands it over, and --open opens its screen through the menu.
class MenuEnteredSteps {
public:
    MenuEnteredSteps(std::string pushId, std::optional<int> openCode)
        : pushId_(std::move(pushId)), openCode_(openCode) {}

    void onFrame() {
        if (done_) {
            return;
        }
        MenuScene* menu = enteredMenu();
        if (menu == nullptr) {
            return;
        }
        done_ = true;
        if (!pushId_.empty()) {
            engine::PreferenceStore::getInstance().setString("NOTIF_ID", pushId_);
            engine::HostBridge::getInstance().invokeExport("cppRegisterNotifId", {});
        }
        if (openCode_) {
            menu->openByCode(*openCode_);
        }
    }

private:
    std::string pushId_;
    std::optional<int> openCode_;
    bool done_ = false;
};

// Today's times at the desktop's place, for the host's position fix.
host::DesktopHost::PlaceTimes placeTimes(double latitude, double longitude, const std::string& zoneName) {
    PrayerPlace place{latitude, longitude, 0, zoneName};
    place.timeZoneMinutes = FunctionDaily::placeOffsetMinutes(place, engine::Clock::nowMillis());
    return {FunctionDaily::getPrayersTime(prayerSettingsOf(), place), place.timeZoneMinutes};
}

// The dial's rotation for a heading: the dial turns against the device, so north stays north.
double dialRotation(double heading) { return std::fmod(360.0 - std::fmod(heading, 360.0), 360.0); }

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = sarvoni::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options || options->help) {
        std::cerr << (options ? "" : error + "\n") << sarvoni::desktopUsage(argv[0]);
        return options ? 0 : 2;
    }

    auto& files = engine::FileUtils::getInstance();
    files.setAppName(kAppName);
    files.setResourceRoot(SARVONI_SOURCE_DIR);
    // What the build generates (sheets, content, compiled layouts) is found before the shipped res/.
    files.addSearchPath(SARVONI_GENERATED_RES_DIR, true);
    // The shipped assets, which the colour themes read when they are registered below (the launch
    // adds the same folder again, which changes no lookup).
    files.addSearchPath("res");
    if (!options->dataDir.empty()) {
        files.setWritablePath(options->dataDir);
    }

    const DeploymentSettings deployment = DeploymentSettings::loadFromWritablePath();
    host::DesktopHost::Options hostOptions{
        files.writablePath(), deployment.packageName.empty() ? kDefaultPackageName : deployment.packageName,
        placeTimes};
    hostOptions.contentBaseUrl = deployment.contentBaseUrl;
    hostOptions.reciterFolder = [](int index) {
        const auto& reciters = QuranTables::shared().reciterList;
        return index >= 0 && static_cast<size_t>(index) < reciters.size()
                   ? reciters.at(static_cast<size_t>(index))->folder
                   : std::string();
    };
    hostOptions.ayahCount = [](int surah) {
        return surah >= 1 && surah <= 114 ? QuranTables::shared().ayahCount(surah) : 0;
    };
    host::DesktopHost desktopHost(std::move(hostOptions));
    desktopHost.install();
    desktopHost.setDownloadEvents(sarvoni::downloadRelay());
    sarvoni::registerSubsystems();

    AppDelegate delegate;
    sarvoni::DesktopRunner runner(*options);
    MenuEnteredSteps menuSteps(deployment.pushId, options->openCode);
    desktopHost.setOrientationListener([&runner](bool landscape) { runner.setOrientation(landscape); });
    // While the compass is on, every frame reports the heading, which the arrow keys turn by 5 degrees.
    bool compassOn = false;
    double heading = options->heading;
    desktopHost.setCompassListener([&compassOn](bool on) { compassOn = on; });
    runner.setArrowHandler(
        [&heading](int direction) { heading = std::fmod(heading + 5.0 * direction + 360.0, 360.0); });
    // Every host notice (share sheet, link, host screen, translation drawer) is drawn over the frame.
    NoticeOverlay* overlay = NoticeOverlay::create();
    runner.renderer().setOverlay(overlay);
    desktopHost.setNoticeListener([overlay, &runner](const host::DesktopHost::Notice& notice) {
        using Kind = host::DesktopHost::Notice::Kind;
        switch (notice.kind) {
            case Kind::Share:
                overlay->show("Share: " + notice.title, notice.text, false);
                if (!notice.picture.empty()) overlay->showPicture(notice.picture);
                break;
            case Kind::Link:
                overlay->show("Open link", notice.title, false);
                break;
            case Kind::Host:
                if (notice.text.empty()) {
                    overlay->showBrief(notice.title);
                } else {
                    overlay->show(notice.title, notice.text, false);
                }
                break;
            case Kind::Drawer:
                overlay->show("Translation " + notice.title, notice.text, true);
                break;
            case Kind::DrawerClosed:
                overlay->closeDrawer();
                break;
            case Kind::Clipboard:
                runner.setClipboardText(notice.text);
                overlay->show(notice.title, notice.text, false);
                break;
        }
    });
    runner.setFrameHook([&menuSteps, overlay, &compassOn, &heading](uint64_t) {
        menuSteps.onFrame();
        const engine::Director* director = engine::Director::getInstance();
        if (compassOn) {
            if (engine::GLView* view = director->getOpenGLView()) {
                engine::Acceleration reading;
                reading.z = dialRotation(heading);
                view->handleAcceleration(reading);
            }
        }
        overlay->advance(static_cast<float>(director->getAnimationInterval()));
        if (const engine::GLView* view = director->getOpenGLView()) {
            const engine::Size design = view->getDesignResolutionSize();
            overlay->fit(design.width, design.height);
        }
    });
    const int status = runner.run(delegate);
    desktopHost.finishRun();
    desktopHost.setNoticeListener(nullptr);
    desktopHost.setCompassListener(nullptr);
    runner.renderer().setOverlay(nullptr);
    return status;
}
