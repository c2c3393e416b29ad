#include "core/i18n.h"

#include "core/Functions.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

i18n* i18n::instance = nullptr;

i18n* i18n::getInstance() {
    if (instance == nullptr) {
        instance = new i18n();
    }
    return instance;
}

void i18n::setLanguage(const std::string& languageCode) { language_ = languageCode; }

void i18n::reset() {
    mergedFiles_.clear();
    master_.clear();
}

void i18n::loadProperty(const std::string& baseName) {
    engine::log("== i18n::loadProperty %s", baseName.c_str());
    const std::string fileName = baseName + "_" + language_ + ".plist";
    if (std::find(mergedFiles_.begin(), mergedFiles_.end(), fileName) != mergedFiles_.end()) {
        return;
    }
    const engine::PlistDictionary entries = engine::readPlistDictionary(fileName);
    for (const auto& [key, value] : entries) {
        master_[key] = value;
    }
    // A missing or empty file is looked for again next time instead of counting as merged.
    if (!entries.empty()) {
        mergedFiles_.push_back(fileName);
    }
    engine::log("== i18n::loadProperty call updateStringFromRemoteConfig");
    updateStringFromRemoteConfig();
}

void i18n::updateStringFromRemoteConfig() { engine::log("== i18n::updateStringFromRemoteConfig"); }

std::string i18n::getString(const std::string& key) const {
    const auto found = master_.find(key);
    if (found == master_.end() || !found->second.isString()) {
        return "";
    }
    return found->second.asString();
}

void i18n::setString(const std::string& key, const std::string& text) {
    engine::log("c=== i18n::setString key:%s value:%s", key.c_str(), text.c_str());
    if (!key.empty()) {
        master_[key] = engine::PlistValue::makeString(text);
    }
    engine::log("c=== i18n::getString key:%s value:%s", key.c_str(), getString(key).c_str());
}

void i18n::applyLanguageSetting(int languageSetting) {
    setLanguage(languageSetting == 1 ? kIndonesian : languageSetting == 0 ? kEnglish : "");
    loadProperty("string");
    loadProperty("surahmeaning");
}

void i18n::switchLanguage(int languageSetting) {
    reset();
    applyLanguageSetting(languageSetting);
}

void i18n::receiveRemoteText(const std::string& key, const std::string& text, bool isIndonesian) {
    const bool meantForCurrent =
        isIndonesian ? Functions::stringEquals(language_, kIndonesian) : Functions::stringEquals(language_, kEnglish);
    if (!meantForCurrent) {
        return;
    }
    // Callers format some texts; a remote text with other conversions would take arguments that
    // are not there.
    if (placeholders(text) != placeholders(getString(key))) {
        engine::log("c=== i18n remote text for %s dropped: its placeholders differ", key.c_str());
        return;
    }
    setString(key, text);
}

namespace {

// Length of the conversion that starts at text[start] == '%', or 0 when it is none ("%%" or a
// lone '%').
size_t conversionLength(const std::string& text, size_t start) {
    size_t i = start + 1;
    if (i >= text.size() || text[i] == '%') {
        return 0;
    }
    // argument index, flags, width, precision, length modifiers
    while (i < text.size() && std::strchr("0123456789$-+ #.*'hlLqjzt", text[i]) != nullptr) {
        ++i;
    }
    if (i < text.size() && std::strchr("diouxXeEfFgGaAcspn@", text[i]) != nullptr) {
        return i - start + 1;
    }
    return 0;
}

}  // namespace

std::vector<std::string> i18n::placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            ++i;
            continue;
        }
        const size_t length = conversionLength(text, i);
        if (length > 0) {
            found.push_back(text.substr(i, length));
            i += length - 1;
        }
    }
    return found;
}

std::string i18n::formatText(const std::string& text, const std::vector<std::string>& arguments) {
    std::string result;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            result.push_back(text[i]);
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%') {
            result.push_back('%');
            ++i;
            continue;
        }
        const size_t length = conversionLength(text, i);
        if (length == 0 || next >= arguments.size()) {
            result.append(text, i, std::max<size_t>(length, 1));
            i += std::max<size_t>(length, 1) - 1;
            continue;
        }
        // "%2$s" names its argument; the others take the next one.
        const std::string conversion = text.substr(i + 1, length - 1);
        const size_t dollar = conversion.find('$');
        size_t index = next;
        if (dollar != std::string::npos) {
            index = static_cast<size_t>(std::atoi(conversion.c_str())) - 1;
        } else {
            ++next;
        }
        if (index < arguments.size()) {
            result += arguments[index];
        } else {
            result.append(text, i, length);
        }
        i += length - 1;
    }
    return result;
}
