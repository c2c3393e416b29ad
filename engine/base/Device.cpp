#include "engine/base/Device.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <optional>

namespace engine {

namespace {
std::optional<std::string>& fixedLanguage() {
    static std::optional<std::string> code;
    return code;
}

// "id_ID.UTF-8" -> "id"; "C" and "POSIX" carry no language.
std::string languageOfLocale(const char* locale) {
    std::string code;
    for (const char* c = locale; *c != '\0' && std::isalpha(static_cast<unsigned char>(*c)); ++c) {
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(*c))));
    }
    return (code == "c" || code == "posix") ? std::string() : code;
}

std::function<void(float)>& vibrator() {
    static std::function<void(float)> installed;
    return installed;
}

std::vector<float>& recordedVibrations() {
    static std::vector<float> recorded;
    return recorded;
}

// Atomic: the host thread reads the switch before it posts an event to the main thread.
std::atomic<bool> accelerometerEnabled{false};
std::atomic<float> accelerometerInterval{1.0f / 60.0f};
}  // namespace

std::string Device::languageCode() {
    if (fixedLanguage()) {
        return *fixedLanguage();
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            const std::string code = languageOfLocale(value);
            if (!code.empty()) {
                return code;
            }
        }
    }
    return "en";
}

void Device::setLanguageCode(const std::string& code) { fixedLanguage() = code; }

void Device::resetLanguageCode() { fixedLanguage().reset(); }

void Device::vibrate(float seconds) {
    std::vector<float>& recorded = recordedVibrations();
    if (recorded.size() >= kRecordedVibrations) {
        recorded.erase(recorded.begin());
    }
    recorded.push_back(seconds);
    if (vibrator()) {
        vibrator()(seconds);
    } else {
        log("== vibrate %.2f s", static_cast<double>(seconds));
    }
}

void Device::setVibrator(std::function<void(float seconds)> installed) { vibrator() = std::move(installed); }

const std::vector<float>& Device::vibrations() { return recordedVibrations(); }

void Device::clearVibrations() { recordedVibrations().clear(); }

void Device::setAccelerometerEnabled(bool enabled) { accelerometerEnabled = enabled; }
bool Device::isAccelerometerEnabled() { return accelerometerEnabled; }
void Device::setAccelerometerInterval(float seconds) { accelerometerInterval = seconds; }
float Device::getAccelerometerInterval() { return accelerometerInterval; }

}  // namespace engine
