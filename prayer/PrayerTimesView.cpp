#include "prayer/PrayerTimesView.h"

#include "core/Functions.h"
#include "prayer/FunctionDaily.h"

#include <vector>

PrayerTimesView PrayerTimesView::fromTimes(const std::string& times) {
    PrayerTimesView view;
    const std::vector<std::string> fields = FunctionDaily::splitTimes(times);
    if (fields.size() != 7) {
        return view;
    }
    view.usable = true;
    for (size_t i = 0; i < kShownFields.size(); ++i) {
        const std::string& field = fields[static_cast<size_t>(kShownFields[i])];
        view.prayers[i] = FunctionDaily::isClockText(field) ? field : std::string();
    }
    view.imsak = FunctionDaily::imsakTime(view.prayers[0]);
    return view;
}

bool PrayerCountdown::start(const std::string& countdownText, int64_t nowMillis) {
    running_ = false;
    const std::vector<std::string> parts = Functions::splitString(countdownText, ',');
    if (parts.size() != 2 || !Functions::isNumber(parts[1])) {
        return false;
    }
    const float seconds = Functions::stringToSecond(parts[0]);
    nextIndex_ = Functions::stringToInt(parts[1].c_str());
    targetMillis_ = nowMillis + static_cast<int64_t>(seconds) * 1000;
    shownSecond_ = -1;
    running_ = true;
    return true;
}

int64_t PrayerCountdown::remainingMillis(int64_t nowMillis) const {
    return targetMillis_ > nowMillis ? targetMillis_ - nowMillis : 0;
}

std::optional<std::string> PrayerCountdown::labelIfChanged(int64_t nowMillis) {
    // Whole seconds up: the label reaches 00:00:00 only when the prayer is due.
    const int64_t second = (remainingMillis(nowMillis) + 999) / 1000;
    if (second == shownSecond_) {
        return std::nullopt;
    }
    shownSecond_ = second;
    return Functions::secondToString(static_cast<float>(second));
}
