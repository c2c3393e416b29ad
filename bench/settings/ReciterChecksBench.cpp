// The reciter chooser's marks: every reciter of the catalogue checked against the ayat of surah 2
// (286 ayat), on a real folder where no reciter, every third one or every one has them all.
#include "core/HostClasses.h"
#include "host/FakeHost.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "settings/ZRK_Downloader.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

std::string fileName(int surah, int ayah) {
    char name[32];
    std::snprintf(name, sizeof name, "%03d%03d.mp3", surah, ayah);
    return name;
}

void BM_ReciterChecksOverSurah2(benchmark::State& state) {
    engine::setLogEcho(false);
    const int every = static_cast<int>(state.range(0));
    TempFolder resources;
    TempFolder external;
    engine::FileUtils::getInstance().setResourceRoot(resources.path().string());
    host::FakeHost host;
    host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                external.path().string() + "/");
    const QuranTables& tables = QuranTables::shared();
    const int ayahCount = tables.ayahCount(2);
    engine::RefVector<NewAyat> ayat;
    for (int ayah = 1; ayah <= ayahCount; ++ayah) {
        auto* made = new NewAyat();
        made->surah = 2;
        made->ayah = ayah;
        ayat.pushBack(made);
        made->release();
    }
    const std::vector<NewAyat*> list(ayat.begin(), ayat.end());
    const auto& reciters = tables.reciterList;
    for (size_t i = 0; every > 0 && i < reciters.size(); i += static_cast<size_t>(every)) {
        const std::string folder = "Sarvoni/reciter/" + reciters.at(i)->folder + "/";
        external.write(folder + fileName(1, 1), "ID3");
        for (int ayah = 1; ayah <= ayahCount; ++ayah)
            external.write(folder + fileName(2, ayah), "ID3");
    }
    ZRK_Downloader* downloader = ZRK_Downloader::getInstance();
    int available = 0;
    for (auto _ : state) {
        available = 0;
        for (size_t i = 0; i < reciters.size(); ++i)
            available += downloader->checkReciterFileAvailable(static_cast<int>(i), list) ? 1 : 0;
    }
    state.counters["reciters"] = static_cast<double>(reciters.size());
    state.counters["available"] = available;
    engine::FileUtils::getInstance().reset();
}
BENCHMARK(BM_ReciterChecksOverSurah2)->ArgName("every")->Arg(0)->Arg(3)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
