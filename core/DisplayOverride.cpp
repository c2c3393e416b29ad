#include "core/DisplayOverride.h"

#include "core/GlobalVariables.h"

#include <algorithm>
#include <cmath>

DisplayOverride::DisplayOverride(DisplaySetting setting, double value)
    : setting_(setting), value_(value), state_(GlobalVariables::getInstance()) {
    state_->beginDisplayOverride(this);
}

DisplayOverride::~DisplayOverride() {
    if (state_ != nullptr) {
        state_->endDisplayOverride(this);
    }
}

namespace {

size_t slot(DisplaySetting setting) { return static_cast<size_t>(setting); }

}  // namespace

double GlobalVariables::displayField(DisplaySetting setting) const {
    switch (setting) {
        case DisplaySetting::MushafType:
            return mushaf_type;
        case DisplaySetting::ArabicZoom:
            return arabiczoom;
        case DisplaySetting::LatinZoom:
            return latinzoom;
        case DisplaySetting::Count:
            break;
    }
    return 0;
}

void GlobalVariables::setDisplayField(DisplaySetting setting, double value) {
    switch (setting) {
        case DisplaySetting::MushafType:
            mushaf_type = static_cast<int>(std::lround(value));
            break;
        case DisplaySetting::ArabicZoom:
            arabiczoom = static_cast<float>(value);
            break;
        case DisplaySetting::LatinZoom:
            latinzoom = static_cast<float>(value);
            break;
        case DisplaySetting::Count:
            break;
    }
}

void GlobalVariables::beginDisplayOverride(DisplayOverride* override) {
    DisplayHold& hold = displayHolds_[slot(override->setting())];
    if (hold.overrides.empty()) {
        hold.userValue = displayField(override->setting());
    }
    hold.overrides.push_back(override);
    setDisplayField(override->setting(), override->value());
}

void GlobalVariables::endDisplayOverride(DisplayOverride* override) {
    DisplayHold& hold = displayHolds_[slot(override->setting())];
    std::erase(hold.overrides, override);
    setDisplayField(override->setting(), hold.overrides.empty() ? hold.userValue : hold.overrides.back()->value());
}

void GlobalVariables::showUserValuesForLoad() {
    for (size_t index = 0; index < displayHolds_.size(); ++index) {
        if (!displayHolds_[index].overrides.empty()) {
            setDisplayField(static_cast<DisplaySetting>(index), displayHolds_[index].userValue);
        }
    }
}

void GlobalVariables::keepLoadedUserValues() {
    for (size_t index = 0; index < displayHolds_.size(); ++index) {
        DisplayHold& hold = displayHolds_[index];
        if (!hold.overrides.empty()) {
            const auto setting = static_cast<DisplaySetting>(index);
            hold.userValue = displayField(setting);
            setDisplayField(setting, hold.overrides.back()->value());
        }
    }
}

bool GlobalVariables::isDisplayOverridden(DisplaySetting setting) const {
    return !displayHolds_[slot(setting)].overrides.empty();
}

int GlobalVariables::userValue(int GlobalVariables::*field) const {
    if (field == &GlobalVariables::mushaf_type && isDisplayOverridden(DisplaySetting::MushafType)) {
        return static_cast<int>(std::lround(displayHolds_[slot(DisplaySetting::MushafType)].userValue));
    }
    return this->*field;
}

float GlobalVariables::userValue(float GlobalVariables::*field) const {
    const auto held = [this](DisplaySetting setting) {
        return static_cast<float>(displayHolds_[slot(setting)].userValue);
    };
    if (field == &GlobalVariables::arabiczoom && isDisplayOverridden(DisplaySetting::ArabicZoom)) {
        return held(DisplaySetting::ArabicZoom);
    }
    if (field == &GlobalVariables::latinzoom && isDisplayOverridden(DisplaySetting::LatinZoom)) {
        return held(DisplaySetting::LatinZoom);
    }
    return this->*field;
}
