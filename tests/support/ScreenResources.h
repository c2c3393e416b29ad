#pragma once

#include "core/i18n.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"

#include <string>
#include <vector>

namespace testsupport {

// What a screen test reads of the build: the generated and the project's resource folders, the
// shared sheet, fresh colour themes and the Indonesian dictionaries. Layout lookups that miss are
// collected in `misses`. The destructor takes it all away again.
class ScreenResources {
public:
    ScreenResources(const std::string& generatedRes, const std::string& projectRes, std::vector<std::string>& misses) {
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.addSearchPath(generatedRes);
        files.addSearchPath(projectRes);
        engine::setLayoutMissHandler([&misses](const std::string& message) { misses.push_back(message); });
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist");
        SarvoniColors::destroyInstance();
        resetDictionaries();
        i18n::getInstance()->applyLanguageSetting(1);
    }
    ~ScreenResources() {
        engine::setLayoutMissHandler(nullptr);
        engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile("Sarvoni5Image.plist");
        SarvoniColors::destroyInstance();
        resetDictionaries();
    }
    ScreenResources(const ScreenResources&) = delete;
    ScreenResources& operator=(const ScreenResources&) = delete;

private:
    static void resetDictionaries() {
        delete i18n::instance;
        i18n::instance = nullptr;
    }
};

}  // namespace testsupport
