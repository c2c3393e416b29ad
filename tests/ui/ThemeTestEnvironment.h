#pragma once

#include "core/CoreTestEnvironment.h"
#include "ui/theme/SarvoniColors.h"

#include <string>
#include <vector>

// Drops what the test handed to the autorelease pool, as the end of a frame would.
struct PoolDrain {
    ~PoolDrain() { engine::AutoreleasePool::instance().drain(); }
};

// A fresh data folder and preference store, an asset folder that holds only the theme file the
// test writes, and no theme store until the test asks for one.
class ThemeTestEnvironment {
public:
    ThemeTestEnvironment() {
        engine::FileUtils::getInstance().setResourceRoot(assets.path().string());
        SarvoniColors::destroyInstance();
    }
    ~ThemeTestEnvironment() {
        SarvoniColors::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }

    void shipThemes(const std::string& json) { assets.write(SarvoniColors::kThemeFile, json); }
    void storeDownloadedThemes(const std::string& json) { core.store().setString(SarvoniColors::kDownloadedKey, json); }

    // A theme object with a name and, when given, one colour slot set.
    static std::string themeJson(int index, const std::string& name, const std::string& slot = "",
                                 const std::string& color = "") {
        std::string text = "{\"index\": " + std::to_string(index) + ", \"name\": \"" + name + "\"";
        if (!slot.empty()) text += ", \"" + slot + "\": \"" + color + "\"";
        return text + "}";
    }
    // An array of themes named "t<position>" with the given indexes.
    static std::string themesWithIndexes(const std::vector<int>& indexes, const std::string& prefix = "t") {
        std::string text = "[";
        for (size_t i = 0; i < indexes.size(); ++i) {
            if (i > 0) text += ",";
            text += themeJson(indexes[i], prefix + std::to_string(i));
        }
        return text + "]";
    }

    CoreTestEnvironment core;
    TempFolder assets;
};
