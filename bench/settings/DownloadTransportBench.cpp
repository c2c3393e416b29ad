// The download manager's costs that grow with the Quran: the whole-Quran walk of a reciter whose
// 6236 files are all present (every start of a complete reciter walks this far), one flush of the
// preference store as the status text causes it, and the count of a full reciter folder through the
// desktop host's bridge method, as the settings screen asks it for every row and every poll.
#include "core/Functions.h"
#include "core/HostClasses.h"
#include "host/DesktopHost.h"
#include "host/FakeHost.h"
#include "qurandata/QuranTables.h"
#include "settings/ZRK_Downloader.h"
#include "support/TempFolder.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace {

// Nothing is ever sent: the walk finds every file present.
class NoWire : public DownloadWire {
public:
    void post(const std::string&, const std::vector<std::string>&, const std::string&, Done) override {}
    void fetchFile(const std::string&, const std::string&, Done) override {}
};

// Every recitation file of reciter 0 under a fresh external folder.
void writeWholeQuran(const TempFolder& external) {
    const std::string folder = "Sarvoni/reciter/" + QuranTables::shared().reciterList.at(0)->folder + "/";
    char name[32];
    for (int surah = 1; surah <= 114; ++surah) {
        for (int ayah = 1; ayah <= QuranTables::shared().ayahCount(surah); ++ayah) {
            std::snprintf(name, sizeof name, "%03d%03d.mp3", surah, ayah);
            external.write(folder + name, "");
        }
    }
}

void BM_WholeQuranWalkWithEveryFilePresent(benchmark::State& state) {
    engine::setLogEcho(false);
    TempFolder data;
    TempFolder external;
    engine::FileUtils::getInstance().setWritablePath(data.path().string());
    engine::PreferenceStore::getInstance().reload();
    host::FakeHost host;
    host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                external.path().string() + "/");
    writeWholeQuran(external);
    ZRK_Downloader* downloader = ZRK_Downloader::getInstance();
    downloader->setWire(std::make_unique<NoWire>());
    bool sent = false;
    for (auto _ : state) {
        sent = downloader->startDownloadReciter(0, -1);
    }
    state.counters["sent"] = sent ? 1 : 0;
    downloader->setWire(nullptr);
    engine::FileUtils::getInstance().reset();
    engine::PreferenceStore::getInstance().reload();
}
BENCHMARK(BM_WholeQuranWalkWithEveryFilePresent)->Unit(benchmark::kMillisecond);

// The status text written and the store flushed, over a store as full as a used phone's (200 keys).
void BM_OnePreferenceFlush(benchmark::State& state) {
    engine::setLogEcho(false);
    TempFolder data;
    engine::FileUtils::getInstance().setWritablePath(data.path().string());
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    store.reload();
    for (int i = 0; i < 200; ++i) {
        store.setString("key_" + std::to_string(i), std::string(40, 'x'));
    }
    int step = 0;
    for (auto _ : state) {
        store.setString("downloadmessage", "Mengunduh Al-Baqarah ayat " + std::to_string(++step));
        benchmark::DoNotOptimize(store.flush());
    }
    engine::FileUtils::getInstance().reset();
    store.reload();
}
BENCHMARK(BM_OnePreferenceFlush)->Unit(benchmark::kMicrosecond);

void BM_FolderCountOfAWholeReciterThroughTheBridge(benchmark::State& state) {
    engine::setLogEcho(false);
    TempFolder data;
    TempFolder external;
    writeWholeQuran(external);
    host::DesktopHost desktop({data.path().string(), "id.sarvoni.quran", nullptr});
    desktop.install();
    const std::string folder =
        external.path().string() + "/Sarvoni/reciter/" + QuranTables::shared().reciterList.at(0)->folder;
    int32_t count = 0;
    for (auto _ : state) {
        count = Functions::getFileCountInFolder(folder);
    }
    state.counters["files"] = count;
}
BENCHMARK(BM_FolderCountOfAWholeReciterThroughTheBridge)->Unit(benchmark::kMillisecond);

}  // namespace
