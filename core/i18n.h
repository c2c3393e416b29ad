#pragma once

#include "engine/platform/Plist.h"

#include <map>
#include <string>
#include <vector>

// The texts of the user interface for the current language, merged from the dictionary files
// "<base>_<language>.plist" and from remote texts the host delivers. Main thread only.
class i18n {
public:
    static constexpr const char* kIndonesian = "ina";
    static constexpr const char* kEnglish = "en";

    static i18n* instance;
    static i18n* getInstance();

    void setLanguage(const std::string& languageCode);
    const std::string& getLanguage() const { return language_; }
    void reset();
    void loadProperty(const std::string& baseName);
    void updateStringFromRemoteConfig();

    // "" when the key is absent, holds no text, or holds an empty text.
    std::string getString(const std::string& key) const;
    void setString(const std::string& key, const std::string& text);

    // The language of a language setting (1 Indonesian, 0 English, "" otherwise) and the two
    // dictionaries in their order. Start-up calls it once; a language switch calls reset() first.
    void applyLanguageSetting(int languageSetting);
    // Settings screen: forget everything and load the dictionaries of the new setting.
    void switchLanguage(int languageSetting);

    // The main-thread half of the host's remote text: stored when meant for the current language
    // and when it has the same placeholders as the text it would replace (none for a new key).
    void receiveRemoteText(const std::string& key, const std::string& text, bool isIndonesian);

    const std::vector<std::string>& mergedFiles() const { return mergedFiles_; }

    // The printf-style conversions of a text in order ("%s", "%d", "%1$s", ...; "%%" is none).
    static std::vector<std::string> placeholders(const std::string& text);
    // Fills a text's placeholders with the arguments in order, as plain text, never through
    // printf: a conversion without an argument is left as it stands.
    static std::string formatText(const std::string& text, const std::vector<std::string>& arguments);

private:
    i18n() = default;

    std::map<std::string, engine::PlistValue> master_;
    std::vector<std::string> mergedFiles_;
    std::string language_ = kIndonesian;
};
