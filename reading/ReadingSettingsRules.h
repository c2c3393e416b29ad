#pragma once

class GlobalVariables;

// The rules of the reading settings panel, on the settings of the state singleton. The screen turns
// a tap into a switch, applies it here, then shows every check again and performs the effect.
namespace reading_settings {

enum class Switch {
    PerWord,
    TajweedMaster,
    Madd2,
    Madd246,
    Madd5,
    Madd6,
    Ikhfa,
    Iqlab,
    Idgham,
    IdghamBilaGhunnah,
    Qalqalah,
    Transliteration,
    TransliterationIna,
    TransliterationEn,
    Translation,
    MushafMadinah,
    MushafIndo,
    ViewAyat,
    ViewPage,
    FontOri,
    FontIndo,
};

// What the screen must do after a switch changed the settings.
struct Effect {
    bool changed = false;      // something was set (and saved)
    bool regenerate = false;   // the text model changed: mushafChanged()
    bool resetLists = false;   // the visible lists redraw their rows
    bool openDrawer = false;   // the host translation drawer shows the page's range
    bool closeDrawer = false;  // the host translation drawer closes
};

// Applies one tap on the switch. Settings are not saved here.
Effect apply(GlobalVariables& settings, Switch tapped);

// "tajweed" is on exactly when the eight counted rules are on ("madd2" and "ghunnah" do not count).
bool allTajweedRulesOn(const GlobalVariables& settings);

// Text-size sliders. The Arabic slider runs 0..17 for zoom 0.3..2.0 (shown as 10..27), the Latin
// slider 0..40 for sizes 15..55. Rounded, so a release without movement keeps the value.
int arabicPercent(float arabicZoom);
float arabicZoomForPercent(int percent);
int arabicLabelValue(int percent);
int latinPercent(float latinZoom);
float latinZoomForPercent(int percent);
int latinLabelValue(int percent);

}  // namespace reading_settings
