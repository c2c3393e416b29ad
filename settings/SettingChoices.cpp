/*
 * Converts between stored settings and what the settings screen displays, and builds the web
 * addresses and share text it hands out. The functions keep no state: the caller passes in the
 * current value, shows the result and stores it. Out-of-range input is clamped for the sliders,
 * ticks nothing for the notification sounds and is refused for the reminder delay. An address that
 * cannot be joined gives an empty string.
 */
#include "settings/SettingChoices.h"

#include "core/Functions.h"
#include "core/WebServices.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace setting_choices {

namespace {

// NaN and infinity are answered before lround(), which has no defined result for them, and put the
// ball at 0.
int clampedPosition(float position, int maximum) {
    if (!std::isfinite(position)) {
        return 0;
    }
    return std::clamp(static_cast<int>(std::lround(position)), 0, maximum);
}

}  // namespace

// Undoes arabicZoomForPosition(): 1.2 gives 9 and 9 gives 1.2 again. A stored 2.5 would be step 22
// and is clamped to 17.
int arabicSliderPosition(float arabicZoom) { return clampedPosition((arabicZoom - 0.3f) * 10.0f, kArabicSliderMax); }

float arabicZoomForPosition(int position) { return static_cast<float>(position) / 10.0f + 0.3f; }

int latinSliderPosition(float latinSize) { return clampedPosition(latinSize - 15.0f, kLatinSliderMax); }

float latinSizeForPosition(int position) { return static_cast<float>(position + 15); }

ScreenMode tapScreenMode(ScreenMode mode, ScreenModeButton button) {
    switch (button) {
        case ScreenModeButton::Stretch:
            // Stretch means that both bars are off, so a tap clears both flags and a second tap
            // changes nothing.
            return ScreenMode{};
        case ScreenModeButton::Border:
            mode.showStatusBar = !mode.showStatusBar;
            break;
        case ScreenModeButton::Navigation:
            mode.showNavigationBar = !mode.showNavigationBar;
            break;
    }
    return mode;
}

MushafMarks mushafMarks(int mushafType) {
    return mushafType == 1 ? MushafMarks{true, false} : MushafMarks{false, true};
}

std::array<bool, 3> notificationSoundMarks(int notifStatus) {
    std::array<bool, 3> marks{};
    // The range test keeps the index inside the array; -1 or 3 leaves all three marks false.
    if (notifStatus >= 0 && notifStatus < static_cast<int>(marks.size())) {
        marks[static_cast<size_t>(notifStatus)] = true;
    }
    return marks;
}

std::string notificationDialogLabel(int language, bool dialogOn) {
    const char* state = dialogOn ? "ON" : "OFF";
    return std::string(language == 1 ? "Dialog Notifikasi : " : "Notification Dialog : ") + state;
}

std::string languageName(int language) { return language == 0 ? "English" : "Indonesia"; }

std::optional<int> acceptedReminderDelay(int minutes) {
    if (minutes < kReminderMinimum || minutes > kReminderMaximum) {
        return std::nullopt;
    }
    return minutes;
}

std::string storeDetailsUrl(const std::string& storeAddress, const std::string& packageName) {
    // The address may be the store's root or its "/store" folder; the page path is added once.
    std::string_view root(storeAddress);
    // Trailing slashes go first so that an address ending in "/store/" is also recognised as the
    // folder.
    while (!root.empty() && root.back() == '/') {
        root.remove_suffix(1);
    }
    // In the condition below the size test has to come first: its last part reads the character
    // before "/store", which exists only in a longer string.
    constexpr std::string_view kStoreFolder = "/store";
    // "https://store" is a host of that name, not the folder.
    const bool endsInStoreFolder = root.size() > kStoreFolder.size() && root.ends_with(kStoreFolder) &&
                                   root[root.size() - kStoreFolder.size() - 1] != '/';
    const std::string page = web_services::joinUrl(root, endsInStoreFolder ? "/apps/details" : "/store/apps/details");
    if (page.empty()) {
        return "";
    }
    return page + "?id=" + Functions::urlEncode(packageName);
}

std::string makerPageUrl(const std::string& siteAddress) {
    const std::string page = web_services::joinUrl(siteAddress, "");
    if (page.empty()) {
        return "";
    }
    return page + "?page_id=" + std::to_string(kWebPageId);
}

ShareTexts shareTexts(const std::string& storeAddress) {
    ShareTexts texts;
    texts.subject = "Sarvoni, Aplikasi teman membaca Al Quran terbaik";
    texts.text =
        std::string("Download Sarvoni. Aplikasi yang akan menemani anda dalam membaca Al Quran setiap hari. ") +
        "Dengan berbagai fitur canggih seperti, Warna Tajwid, Khatam, Hafalan, Audio Qori, merubah warna tema " +
        "dan lainnya. \n\n" + "Unduh di : " + storeDetailsUrl(storeAddress, kSharedPackage);
    return texts;
}

}  // namespace setting_choices
