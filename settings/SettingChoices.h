#pragma once

#include <array>
#include <optional>
#include <string>

// The settings screen's choices as plain values: what its sliders, check marks and labels show for
// a setting, and what a tap or a slider position makes of it.
namespace setting_choices {

inline constexpr int kArabicSliderMax = 17;
inline constexpr int kLatinSliderMax = 40;
inline constexpr int kReminderMinimum = 5;
inline constexpr int kReminderMaximum = 30;
inline constexpr int kWebPageId = 510;
// The package the share text links to, whatever the running build's package is.
inline constexpr const char* kSharedPackage = "com.vux.sarvoniina";

// The Arabic zoom runs 0.3 to 2.0 in steps of 0.1, the Latin font size 15 to 55 in steps of 1. The
// start positions round to the nearest step so that a stored 0.7 (held as 0.699...) shows as 4 and
// releasing the ball untouched keeps the setting.
int arabicSliderPosition(float arabicZoom);
float arabicZoomForPosition(int position);
int latinSliderPosition(float latinSize);
float latinSizeForPosition(int position);

// The check marks of the three screen-mode buttons, from the status-bar and navigation-bar flags.
struct ScreenMode {
    bool showStatusBar = false;
    bool showNavigationBar = false;

    bool stretchOn() const { return !showStatusBar && !showNavigationBar; }
    bool borderOn() const { return showStatusBar; }
    bool navigationOn() const { return showNavigationBar; }
};
enum class ScreenModeButton { Stretch, Border, Navigation };
ScreenMode tapScreenMode(ScreenMode mode, ScreenModeButton button);

// Mushaf type 1 is the Indonesian mushaf; every other value the Madinah one.
struct MushafMarks {
    bool indonesia = false;
    bool madinah = false;
};
MushafMarks mushafMarks(int mushafType);

// Adzan with bismillah (0), the device's sound (1), no sound (2); any other value ticks none.
std::array<bool, 3> notificationSoundMarks(int notifStatus);

// "Dialog Notifikasi : ON" in Indonesian (language 1), "Notification Dialog : ON" otherwise.
std::string notificationDialogLabel(int language, bool dialogOn);

// "English" for language 0, "Indonesia" otherwise.
std::string languageName(int language);

// The reminder delay the keypad handed back, when it is one to keep: a cancel (-1) and anything
// outside 5..30 keep the stored delay.
std::optional<int> acceptedReminderDelay(int minutes);

// The store's details page of a package: store address + "/store/apps/details?id=" + package. An
// address that already ends in the "/store" folder gets only "/apps/details".
std::string storeDetailsUrl(const std::string& storeAddress, const std::string& packageName);
// The maker's fixed page: the site address with "?page_id=510".
std::string makerPageUrl(const std::string& siteAddress);

struct ShareTexts {
    std::string subject;
    std::string text;
};
ShareTexts shareTexts(const std::string& storeAddress);

}  // namespace setting_choices
