// Feeds arbitrary bytes to the colour-theme readers: as one theme object or an array of them, as
// a colour text, and as the downloaded themes kept in the "theme_json" preference next to two
// shipped themes. Downloaded themes must never carry a path or a non-web address, shipped ones
// must keep their places, and every slot must give a colour.
#include "support/TempFolder.h"
#include "ui/theme/ColorTheme.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <rapidjson/document.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Calls abort rather than assert, so a broken promise still stops the run when NDEBUG is defined.
void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

// With the slash outside the allowed set and "." and ".." refused, the image name stays a single
// path component. An empty name passes, and so does one like "a..b".
void checkDownloadedSafe(const ColorTheme& theme) {
    check(theme.image != "." && theme.image != "..");
    for (const char c : theme.image) {
        check(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-');
    }
    if (!theme.url.empty()) {
        check(startsWithNoCase(theme.url, "https://") || startsWithNoCase(theme.url, "http://"));
        for (const char c : theme.url) {
            // The cast keeps bytes from 0x80 up positive, so they pass; only control characters,
            // the space and 0x7f are refused.
            check(static_cast<unsigned char>(c) > 0x20 && c != 0x7f);
        }
    }
}

void checkTheme(const ColorTheme& theme) {
    // Must come before the loop, which indexes `colors` by slot without a bounds check.
    check(theme.colors.size() == static_cast<size_t>(kColorSlotCount));
    for (int slot = 0; slot < kColorSlotCount; ++slot) {
        const auto index = static_cast<ColorThemeIndex>(slot);
        check(theme.getColor(index, false) == theme.colors[static_cast<size_t>(slot)]);
        // A night colour is no separate list: nightTwin gives another slot of the same `colors`,
        // so its result must be a valid index too.
        check(theme.getColor(index, true) == theme.colors[static_cast<size_t>(nightTwin(index))]);
    }
    if (theme.downloaded) {
        checkDownloadedSafe(theme);
    }
}

// An object must give a theme even if it has none of the expected members, and any other JSON
// value must give null, whichever way the downloaded flag is set.
void checkCreate(const rapidjson::Value& value) {
    for (const bool downloaded : {false, true}) {
        ColorTheme* theme = ColorTheme::create(value, downloaded);
        check((theme != nullptr) == value.IsObject());
        if (theme != nullptr) {
            check(theme->downloaded == downloaded);
            checkTheme(*theme);
        }
    }
}

void checkColorText(const std::string& text) {
    const engine::Color3B color = ColorTheme::getColorFromString(text);
    if (text.size() < 4 || text.size() > 6) {
        check(color == engine::Color3B::BLACK);
    }
    // Six hex digits of any colour read back as that colour.
    char digits[8];
    // Green is written in upper case and the others in lower, so one text tests both: 27, 94, 32
    // becomes "1b5E20". Six digits and the terminator fit the buffer.
    std::snprintf(digits, sizeof digits, "%02x%02X%02x", color.r, color.g, color.b);
    check(ColorTheme::getColorFromString(digits) == color);
}

// The asset and data folders of the theme store, set up once.
const TempFolder& folders() {
    static TempFolder folder;
    static const bool ready = [] {
        folder.write("assets/" + std::string(SarvoniColors::kThemeFile),
                     "[{\"index\": 0, \"name\": \"Hijau\", \"ColorBackground\": \"1B5E20\"},"
                     " {\"index\": 1, \"name\": \"Malam\", \"ColorBackground\": \"000000\"}]");
        folder.write("data/keep", "");
        engine::FileUtils::getInstance().setResourceRoot(folder / "assets");
        engine::FileUtils::getInstance().setWritablePath(folder / "data");
        engine::PreferenceStore::getInstance().reload();
        return true;
    }();
    (void)ready;
    return folder;
}

// The preference is set before the instance is rebuilt, because an instance left from the previous
// input would still hold that input's themes.
void checkStore(const std::string& text) {
    folders();
    engine::PreferenceStore::getInstance().setString(SarvoniColors::kDownloadedKey, text);
    SarvoniColors::destroyInstance();
    SarvoniColors* colors = SarvoniColors::getInstance();
    const auto& themes = colors->getThemes();
    check(themes.size() >= 2);
    check(colors->getTheme(0)->name == "Hijau" && !colors->getTheme(0)->downloaded);
    check(colors->getTheme(1)->name == "Malam" && !colors->getTheme(1)->downloaded);
    check(colors->getCurrentTheme() == colors->getTheme(0));
    // Downloaded themes follow the shipped ones without gaps.
    int expected = 0;
    // Relies on the themes being walked by ascending index: with two downloaded themes the walk
    // must give 0, 1, 2, 3, the last two flagged as downloaded.
    for (const auto& [index, theme] : themes) {
        check(index == expected++ && theme->index == index);
        check(theme->downloaded == (index >= 2));
        checkTheme(*theme);
    }
    SarvoniColors::destroyInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static's initialiser turns the echo off on the first input only; the comma expression
    // just supplies a value to store.
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    checkColorText(text);

    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (!document.HasParseError()) {
        // Takes the document whatever its type, then an array's items one by one: [{}, 3] must
        // give null, a theme and null.
        checkCreate(document);
        if (document.IsArray()) {
            for (const auto& item : document.GetArray()) {
                checkCreate(item);
            }
        }
    }
    // Runs even when the text is not JSON, since the stored preference can hold anything and the
    // shipped themes must survive it.
    checkStore(text);
    // No main loop runs here to empty the pool, so autoreleased objects would pile up from input
    // to input.
    engine::AutoreleasePool::instance().drain();
    return 0;
}
