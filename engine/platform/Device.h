#pragma once

#include <string>

namespace engine {

// Facts about the device the app runs on.
class Device {
public:
    // ISO 639-1 code of the user's language ("id", "en"), from the locale environment
    // (LC_ALL, LC_MESSAGES, LANG); "en" when none is set. Tests may fix it.
    static std::string languageCode();
    static void setLanguageCode(const std::string& code);
    // Back to the environment.
    static void resetLanguageCode();
};

}  // namespace engine
