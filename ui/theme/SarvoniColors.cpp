/*
 * Keeps one shared set of colour themes, built in the constructor from the shipped file, then the
 * downloaded text, then the stored choice. That order matters: downloaded themes are numbered
 * after the shipped ones, and the choice can be checked only once all are in. A refresh builds a
 * whole new instance and moves the old one to a retired list, so pointers held elsewhere stay
 * valid.
 */
#include "ui/theme/SarvoniColors.h"

#include "core/GlobalVariables.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

SarvoniColors* currentInstance = nullptr;

// Instances replaced by a refresh: screens may still hold their pointers, so they live on.
engine::RefVector<SarvoniColors>& retiredInstances() {
    static engine::RefVector<SarvoniColors> retired;
    return retired;
}

// The array of a theme text, or null when the text does not parse or is not an array.
bool parseArray(const std::string& text, rapidjson::Document& document) {
    // The iterative parser does not recurse, so deeply nested text cannot exhaust the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document.HasParseError() && document.IsArray();
}

int largestIndex(const engine::RefMap<int, ColorTheme>& themes) {
    // With no themes this gives -1, so the first downloaded theme gets index 0.
    int largest = -1;
    for (const auto& entry : themes)
        largest = std::max(largest, entry.first);
    return largest;
}

}  // namespace

SarvoniColors* SarvoniColors::getInstance() {
    if (currentInstance == nullptr) {
        currentInstance = new SarvoniColors();
    }
    return currentInstance;
}

void SarvoniColors::refreshColorValue() {
    if (currentInstance != nullptr) {
        retiredInstances().pushBack(currentInstance);
        // The retired list now holds its own reference; this gives back the one from creation.
        currentInstance->release();
    }
    currentInstance = nullptr;
    getInstance();
}

void SarvoniColors::destroyInstance() {
    engine::safeRelease(currentInstance);
    retiredInstances().clear();
}

SarvoniColors::SarvoniColors() {
    const auto shipped = engine::FileUtils::getInstance().readString(kThemeFile);
    if (shipped) {
        addShippedThemes(*shipped);
    } else {
        engine::log("SarvoniColors: %s is missing", kThemeFile);
    }
    addDownloadedThemes(engine::PreferenceStore::getInstance().getString(kDownloadedKey, "[]"));
    loadSetting();
    GlobalVariables::setThemeSelection(this);
}

SarvoniColors::~SarvoniColors() {
    // A retired instance may be destroyed after a newer one has registered itself, and must not
    // clear that registration.
    if (GlobalVariables::themeSelection() == this) {
        GlobalVariables::setThemeSelection(nullptr);
    }
}

void SarvoniColors::addShippedThemes(const std::string& text) {
    rapidjson::Document document;
    if (!parseArray(text, document)) {
        engine::log("SarvoniColors: %s is not a JSON array", kThemeFile);
        return;
    }
    for (const auto& item : document.GetArray()) {
        ColorTheme* theme = ColorTheme::create(item);
        // An index below the number of themes already held is skipped: with 0, 1 and 2 in place,
        // another 1 is dropped while 7 is taken.
        if (theme == nullptr || theme->index < static_cast<int>(themes_.size())) continue;
        themes_.insert(theme->index, theme);
    }
}

void SarvoniColors::addDownloadedThemes(const std::string& text) {
    if (text.size() > kMaxDownloadedText) {
        engine::log("SarvoniColors: downloaded themes ignored (%zu bytes)", text.size());
        return;
    }
    rapidjson::Document document;
    if (!parseArray(text, document)) return;
    for (const auto& item : document.GetArray()) {
        ColorTheme* theme = ColorTheme::create(item, true);
        // The index in the text serves just for this test and is then replaced. With shipped
        // themes 0, 1 and 7, a downloaded index 3 passes and is stored as 8; the next needs at
        // least 4 and becomes 9.
        if (theme == nullptr || theme->index < static_cast<int>(themes_.size())) continue;
        // After the largest index, so a sparse shipped index is never taken over.
        theme->index = largestIndex(themes_) + 1;
        themes_.insert(theme->index, theme);
    }
}

void SarvoniColors::loadSetting() {
    currentIndex_ = engine::PreferenceStore::getInstance().getInt(kCurrentIndexKey, 0);
    // When theme 0 is absent too, no theme is current and getColor answers white.
    if (!themes_.contains(currentIndex_)) currentIndex_ = 0;
    currentTheme_ = themes_.at(currentIndex_);
}

void SarvoniColors::useThemeForThisRun(int index) {
    currentIndex_ = index;
    currentTheme_ = themes_.at(index);
}

void SarvoniColors::setCurrentTheme(int index) {
    useThemeForThisRun(index);
    auto& store = engine::PreferenceStore::getInstance();
    store.setInt(kCurrentIndexKey, index);
    store.setInt(kCurrentIndexKey2, index);
    store.flush();
}

engine::Color3B SarvoniColors::getColor(ColorThemeIndex slot, bool night) const {
    if (currentTheme_ == nullptr) return engine::Color3B::WHITE;
    return currentTheme_->getColor(slot, night);
}
