#pragma once

// The colour-theme choice as the settings need it; the interface toolkit's theme singleton
// implements it and registers itself with GlobalVariables.
class ThemeSelection {
public:
    virtual ~ThemeSelection() = default;
    virtual int currentThemeIndex() const = 0;
    virtual bool hasTheme(int index) const = 0;
    virtual void setCurrentTheme(int index) = 0;
};
