// The translation check the reading screen runs for every translation of its chooser, on a real
// folder with none, some or all translations downloaded; and turning a theme list of 50 themes into
// the stored catalogue, with the colour themes reloaded.
#include "core/HostClasses.h"
#include "core/JsonText.h"
#include "host/FakeHost.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranTables.h"
#include "settings/DownloadApi.h"
#include "settings/ZRK_Downloader.h"
#include "support/TempFolder.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Downloads for every `every`-th translation of the catalogue (0: none), all 114 surah files each.
void BM_TranslationChecksOverTheCatalogue(benchmark::State& state) {
    engine::setLogEcho(false);
    const int every = static_cast<int>(state.range(0));
    TempFolder resources;
    TempFolder external;
    engine::FileUtils::getInstance().setResourceRoot(resources.path().string());
    host::FakeHost host;
    host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                external.path().string() + "/");
    const auto& translations = QuranTables::shared().translationList;
    int downloaded = 0;
    for (size_t i = 0; every > 0 && i < translations.size(); i += static_cast<size_t>(every)) {
        const std::string folder = "Sarvoni/trans/" + std::to_string(translations.at(i)->id) + "/";
        for (int surah = 1; surah <= ZRK_Downloader::kSurahCount; ++surah)
            external.write(folder + linefiles::surahFileNumber(surah) + ".dat", "line\n");
        ++downloaded;
    }
    ZRK_Downloader* downloader = ZRK_Downloader::getInstance();
    int available = 0;
    for (auto _ : state) {
        available = 0;
        for (const TranslationEntity* translation : translations)
            available += downloader->checkTranslationFileAvailable(translation->id) ? 1 : 0;
    }
    state.counters["translations"] = static_cast<double>(translations.size());
    state.counters["downloaded"] = downloaded;
    state.counters["available"] = available;
    engine::FileUtils::getInstance().reset();
}
BENCHMARK(BM_TranslationChecksOverTheCatalogue)
    ->ArgName("every")
    ->Arg(0)
    ->Arg(3)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// Previews already in the folder, so no download starts.
void BM_ProcessThemeOfFiftyThemes(benchmark::State& state) {
    engine::setLogEcho(false);
    TempFolder data;
    auto& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.path().string());
    files.addSearchPath(SARVONI_PROJECT_RES);
    engine::PreferenceStore::getInstance().reload();
    const std::string shipped = files.readString(SarvoniColors::kThemeFile).value_or("[]");
    std::string list = "[";
    for (int i = 0; i < 50; ++i) {
        const std::string preview = "preview_" + std::to_string(i) + ".jpg";
        data.write("Sarvoni/" + preview, "jpeg");
        // A shipped theme's colours under a new index and name.
        std::string theme = "{\"index\":" + std::to_string(5 + i) + ",\"name\":\"Theme " + std::to_string(i) +
                            "\",\"image_url_base\":\"https://cdn.example.org/t/\"";
        const size_t colors = shipped.find("\"ColorBackground\"");
        theme += "," + shipped.substr(colors, shipped.find('}', colors) - colors) + "}";
        if (i > 0) list += ",";
        list += "{\"image_preview\":";
        appendJsonString(list, preview);
        list += ",\"json\":";
        appendJsonString(list, theme);
        list += "}";
    }
    list += "]";
    DownloadApi* api = DownloadApi::getInstance();
    for (auto _ : state) {
        api->processTheme(list);
    }
    state.counters["themes"] = static_cast<double>(SarvoniColors::getInstance()->getThemes().size());
    state.counters["list_bytes"] = static_cast<double>(list.size());
    SarvoniColors::destroyInstance();
    engine::PreferenceStore::getInstance().reload();
    files.reset();
}
BENCHMARK(BM_ProcessThemeOfFiftyThemes)->Unit(benchmark::kMillisecond);

}  // namespace
