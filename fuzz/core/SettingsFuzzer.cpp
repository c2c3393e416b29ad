// Applies arbitrary bytes as a settings text from the cloud to fresh state. Whatever it holds, the
// language stays a known one and the zooms stay usable, a JSON object is stored, and the text the
// state writes back applies to the very same text.
#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/JsonText.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

GlobalVariables* freshState(const TempFolder& folder) {
    std::filesystem::remove(folder / engine::PreferenceStore::kFileName);
    engine::PreferenceStore::getInstance().reload();
    FirebaseUserProperties::getInstance()->loadFirebaseUserProperties();
    GlobalVariables::destroyInstance();
    return GlobalVariables::getInstance();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::setLogEcho(false), true);
    (void)quiet;
    static TempFolder folder;
    static const bool pointed = (engine::FileUtils::getInstance().setWritablePath(folder.path().string()), true);
    (void)pointed;

    GlobalVariables* state = freshState(folder);
    const std::string text(reinterpret_cast<const char*>(data), size);
    state->stringToSetting(text);
    check(state->language == 0 || state->language == 1);
    check(std::isfinite(state->arabiczoom) && state->arabiczoom > 0);
    check(std::isfinite(state->latinzoom) && state->latinzoom > 0);

    // A text that is not a JSON object changes nothing, so nothing is stored either.
    rapidjson::Document input;
    auto& store = engine::PreferenceStore::getInstance();
    store.reload();
    check(store.hasKey("language") == json_read::parseObject(text, input));
    if (!store.hasKey("language")) {
        return 0;
    }
    check(store.getInt("language", -1) == state->language);
    check(store.getFloat("arabiczoom", -1) == state->arabiczoom && store.getFloat("latinzoom", -1) == state->latinzoom);
    check(store.getBool("tajweed", !state->tajweed) == state->tajweed);
    check(store.getInt("mushaf_type", -1) == state->mushaf_type);

    const std::string written = state->settingToString();
    rapidjson::Document document;
    check(json_read::parseObject(written, document));
    state->stringToSetting(written);
    check(state->settingToString() == written);
    return 0;
}
