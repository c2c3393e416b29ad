#pragma once

// Settings that a screen may show with a value of its own while it draws.
enum class DisplaySetting : int { MushafType = 0, ArabicZoom, LatinZoom, Count };

// Shows another value of a display setting of GlobalVariables for as long as it lives: the field
// holds the display value, so generation and drawing use it, while saveSetting, the settings text
// and saveLastRead's mirror keep writing the user's own value. The destructor puts the user's value
// back, so a screen that owns one ends it however it goes (left, replaced or torn down). Overrides
// of the same setting nest; the latest one alive is shown. Main thread only.
class DisplayOverride {
public:
    DisplayOverride(DisplaySetting setting, double value);
    ~DisplayOverride();
    DisplayOverride(const DisplayOverride&) = delete;
    DisplayOverride& operator=(const DisplayOverride&) = delete;

    DisplaySetting setting() const { return setting_; }
    double value() const { return value_; }

private:
    friend class GlobalVariables;

    DisplaySetting setting_;
    double value_;
    // Cleared by the state singleton when it goes first (tests rebuild it).
    class GlobalVariables* state_;
};
