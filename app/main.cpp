#include "app/CompositionRoot.h"
#include "app/DesktopRunner.h"
#include "core/AppDelegate.h"
#include "core/DeploymentSettings.h"
#include "host/DesktopHost.h"

#include "engine/platform/FileUtils.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The desktop build runs the Indonesian edition unless the deployment names another package.
constexpr const char* kDefaultPackageName = "id.sarvoni.quran";

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    const auto options = sarvoni::parseDesktopOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options || options->help) {
        std::cerr << (options ? "" : error + "\n") << sarvoni::desktopUsage(argv[0]);
        return options ? 0 : 2;
    }

    auto& files = engine::FileUtils::getInstance();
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
    host::DesktopHost desktopHost(
        {files.writablePath(), deployment.packageName.empty() ? kDefaultPackageName : deployment.packageName});
    desktopHost.install();
    sarvoni::registerSubsystems();

    AppDelegate delegate;
    sarvoni::DesktopRunner runner(*options);
    return runner.run(delegate);
}
