// Loads arbitrary bytes as the preference file from a scratch data folder. A file that reads as a
// JSON object stays where it is and every value of a kept kind reads back by its type, bit for bit,
// also after a flush and reload; any other file is moved aside whole and the store starts empty,
// and the next flush writes a good file.
#include "support/JsonDepth.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JsonZeroNumbers.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/StoreFile.h"

#include <rapidjson/document.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace {

using Expected = std::variant<bool, int64_t, double, std::string>;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool sameDouble(double a, double b) { return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0; }

// What the file holds by key: the last member of a name wins; when it is of a kind no getter reads
// (an array, an object, null), the name reads as absent.
std::map<std::string, Expected> expectedValues(const rapidjson::Document& document) {
    std::map<std::string, Expected> values;
    for (const auto& member : document.GetObject()) {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        const auto& value = member.value;
        if (value.IsBool()) {
            values[key] = value.GetBool();
        } else if (value.IsInt64()) {
            values[key] = value.GetInt64();
        } else if (value.IsNumber()) {
            values[key] = value.GetDouble();
        } else if (value.IsString()) {
            values[key] = std::string(value.GetString(), value.GetStringLength());
        } else {
            values.erase(key);
        }
    }
    return values;
}

void checkStore(engine::PreferenceStore& store, const std::map<std::string, Expected>& values) {
    for (const auto& [key, expected] : values) {
        check(store.hasKey(key));
        if (const bool* flag = std::get_if<bool>(&expected)) {
            check(store.getBool(key, !*flag) == *flag);
            check(store.getString(key, "unset") == "unset");
        } else if (const int64_t* number = std::get_if<int64_t>(&expected)) {
            check(store.getDouble(key, 0.5) == static_cast<double>(*number));
            if (*number >= INT32_MIN && *number <= INT32_MAX) {
                check(store.getInt(key, 0) == static_cast<int>(*number));
            } else {
                check(store.getInt(key, 7) == 7);
            }
        } else if (const double* real = std::get_if<double>(&expected)) {
            check(sameDouble(store.getDouble(key, 0.5), *real));
            check(store.getInt(key, 7) == 7);
        } else {
            check(store.getString(key, "") == std::get<std::string>(expected));
            check(store.getInt(key, 7) == 7);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    static TempFolder folder;
    static const bool pointed = (engine::FileUtils::getInstance().setWritablePath(folder.path().string()), true);
    (void)pointed;

    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string file = folder / engine::PreferenceStore::kFileName;
    const std::string asidePrefix = std::string(engine::PreferenceStore::kFileName) + ".damaged-";
    for (const auto& name : folder.entriesStartingWith(asidePrefix)) {
        std::filesystem::remove(folder / name);
    }
    folder.write(engine::PreferenceStore::kFileName, content);

    auto& store = engine::PreferenceStore::getInstance();
    store.reload();
    check(store.filePath() == file);

    // The same reading as the store's, zero numbers with an exponent included.
    std::string expected = content;
    engine::rewriteZeroNumbersWithExponent(expected);
    rapidjson::Document document;
    document.Parse<rapidjson::kParseNanAndInfFlag | rapidjson::kParseFullPrecisionFlag>(expected.data(),
                                                                                        expected.size());
    bool readable = !document.HasParseError() && document.IsObject();
    if (readable) {
        // A value of a kind no getter reads is kept, unless it nests too deep to write back.
        for (const auto& member : document.GetObject()) {
            const auto& value = member.value;
            const bool read = value.IsBool() || value.IsNumber() || value.IsString();
            readable = readable && (read || testsupport::jsonDepth(value) <= engine::kMaxKeptNesting);
        }
    }
    if (readable) {
        check(folder.entriesStartingWith(asidePrefix).empty());
        check(folder.read(engine::PreferenceStore::kFileName) == content);
        const auto values = expectedValues(document);
        checkStore(store, values);
        check(store.flush());
        store.reload();
        checkStore(store, values);
        return 0;
    }

    // Nothing is lost: the unreadable file is kept aside byte for byte.
    check(!std::filesystem::exists(file));
    const auto aside = folder.entriesStartingWith(asidePrefix);
    check(aside.size() == 1 && folder.read(aside[0]) == content);
    check(!store.hasKey("") && store.getInt("language", 3) == 3);
    store.setString("language", "id");
    check(store.flush());
    store.reload();
    check(store.getString("language", "") == "id");
    check(folder.read(aside[0]) == content);
    return 0;
}
