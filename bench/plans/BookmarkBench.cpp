#include "core/BookmarkEntity.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "plans/BookmarkFiling.h"
#include "plans/BookmarkGroups.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

using host_classes::kHostActivity;

// `count` bookmark texts spread over `groups` groups, in the order a reader adds them: ayahs all
// over the Quran, times of the last year, a short note on every third.
std::vector<std::string> storedTexts(int count, int groups) {
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int surah = 1 + (i * 37) % 114;
        const int ayat = 1 + (i * 13) % 7;
        char time[32];
        std::snprintf(time, sizeof time, "%02d-%02d-2026 %02d:%02d:00", 1 + i % 28, 1 + i % 12, i % 24, i % 60);
        const std::string note = i % 3 == 0 ? "note " + std::to_string(i) + "::second line" : "";
        texts.push_back(
            BookmarkEntity(surah, ayat, note, "Group " + std::to_string((i * 7) % groups), time).toString());
    }
    return texts;
}

// The host's store in memory, reached through the bridge as the screens reach it.
class BridgeStore {
public:
    explicit BridgeStore(std::vector<std::string> texts) : texts_(std::move(texts)) {
        auto& bridge = engine::HostBridge::getInstance();
        bridge.registerStaticMethod(
            kHostActivity, "getBookmark", host_classes::kReturnsTextArray,
            [this](const std::vector<engine::HostValue>&) { return engine::HostValue{texts_}; });
        bridge.registerStaticMethod(kHostActivity, "saveBookmark", host_classes::kTakesTextArray,
                                    [this](const std::vector<engine::HostValue>& arguments) {
                                        texts_ = std::get<std::vector<std::string>>(arguments[0]);
                                        return engine::HostValue{};
                                    });
    }
    ~BridgeStore() {
        auto& bridge = engine::HostBridge::getInstance();
        bridge.unregisterStaticMethod(kHostActivity, "getBookmark", host_classes::kReturnsTextArray);
        bridge.unregisterStaticMethod(kHostActivity, "saveBookmark", host_classes::kTakesTextArray);
    }

private:
    std::vector<std::string> texts_;
};

// What the bookmark screen does on entry (load, sort, group) and the save dialog on saving (file
// one ayah into two groups, store the whole list).
void BM_BookmarkLoadSortGroupSave(benchmark::State& state) {
    engine::setLogEcho(false);
    const int count = static_cast<int>(state.range(0));
    const int groupCount = static_cast<int>(state.range(1));
    BridgeStore store(storedTexts(count, groupCount));
    GlobalVariables* globals = GlobalVariables::getInstance();
    size_t groups = 0;
    for (auto _ : state) {
        bookmarks::Bookmarks all = bookmarks::adopt(globals->loadBookmark());
        bookmarks::sortByPosition(all);
        groups = bookmarks::buildGroups(all).size();
        std::vector<bookmark_filing::GroupRow> rows = bookmark_filing::groupRows(all, {2, 255});
        rows[1].ticked = !rows[1].ticked;
        bookmark_filing::addGroup(rows, "Group 0");
        bookmark_filing::reconcile(all, {2, 255}, rows, "01-01-2026 08:00:00");
        globals->saveBookmark(all.items());
        benchmark::DoNotOptimize(groups);
    }
    state.counters["groups"] = static_cast<double>(groups);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BookmarkLoadSortGroupSave)
    ->Args({1000, 50})
    ->Args({1000, 500})
    ->Args({10000, 50})
    ->Args({10000, 500})
    ->Unit(benchmark::kMillisecond);

// The sort and the grouping alone, on records already loaded.
void BM_BookmarkSortGroup(benchmark::State& state) {
    engine::setLogEcho(false);
    BridgeStore store(storedTexts(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    const bookmarks::Bookmarks loaded = bookmarks::adopt(GlobalVariables::getInstance()->loadBookmark());
    for (auto _ : state) {
        bookmarks::Bookmarks all = loaded;
        bookmarks::sortByPosition(all);
        benchmark::DoNotOptimize(bookmarks::buildGroups(all).size());
    }
}
BENCHMARK(BM_BookmarkSortGroup)
    ->Args({1000, 50})
    ->Args({1000, 500})
    ->Args({10000, 50})
    ->Args({10000, 500})
    ->Unit(benchmark::kMillisecond);

}  // namespace
