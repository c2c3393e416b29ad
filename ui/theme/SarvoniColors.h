#pragma once

#include "core/ThemeSelection.h"
#include "ui/theme/ColorTheme.h"

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <string>

namespace engine {
class Node;
}

// The process-wide colour themes: the ones shipped in "default_theme.json" and the downloaded ones
// kept in the preference "theme_json", the chosen one, and the night-mode switch. Every colour of
// the interface is read through getColor, which gives white when no theme is current, so a broken
// or missing theme file never stops a screen. Main thread only.
class SarvoniColors : public engine::Ref, public ThemeSelection {
public:
    static constexpr const char* kThemeFile = "default_theme.json";
    static constexpr const char* kDownloadedKey = "theme_json";
    static constexpr const char* kCurrentIndexKey = "currentColorIndex";
    static constexpr const char* kCurrentIndexKey2 = "currentColorIndex2";
    // Downloaded theme text larger than this is ignored rather than parsed.
    static constexpr size_t kMaxDownloadedText = 512 * 1024;

    static SarvoniColors* getInstance();
    // Builds the store again from both sources and makes it the instance; the previous instance
    // stays alive for whoever still holds its pointer.
    static void refreshColorValue();
    // Tests: drop every instance, so the next getInstance() reads the sources afresh.
    static void destroyInstance();

    ~SarvoniColors() override;

    // The stored index when a theme has it, else 0.
    void loadSetting();
    // Stores the index (both keys) and flushes; an index without a theme leaves no theme current.
    void setCurrentTheme(int index) override;
    // The same for this run only: nothing is stored.
    void useThemeForThisRun(int index);
    void setNightMode(bool night) { nightMode_ = night; }
    bool isNightMode() const { return nightMode_; }

    // The slot's colour in the current theme, with the night twin while night mode is on.
    engine::Color3B getColor(ColorThemeIndex slot) const { return getColor(slot, nightMode_); }
    // The same with the night choice made by the caller (false for the plain day colour).
    engine::Color3B getColor(ColorThemeIndex slot, bool night) const;

    // Colours and labels a layout tree from each node's custom-property text (see the source).
    void setStringAndColor(engine::Node* node) const;

    int currentThemeIndex() const override { return currentIndex_; }
    bool hasTheme(int index) const override { return themes_.contains(index); }
    ColorTheme* getCurrentTheme() const { return currentTheme_; }
    ColorTheme* getTheme(int index) const { return themes_.at(index); }
    // Themes by index, in index order.
    const engine::RefMap<int, ColorTheme>& getThemes() const { return themes_; }

private:
    SarvoniColors();
    void addShippedThemes(const std::string& text);
    void addDownloadedThemes(const std::string& text);
    void applyColorTokens(engine::Node* node) const;

    engine::RefMap<int, ColorTheme> themes_;
    ColorTheme* currentTheme_ = nullptr;
    int currentIndex_ = 0;
    bool nightMode_ = false;
};
