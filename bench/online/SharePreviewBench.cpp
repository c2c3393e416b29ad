// The ayah share panel on the built content: a release of the Arabic size slider until the new
// Arabic picture shows in both cards (the row laid out again, rendered, written as PNG and read
// back), and a share tap until the host's share sheet is called (the card rendered and written as
// a 614 x 614 or 720 x 1280 PNG). The counters give the bytes of the largest render target and the
// run's peak resident memory.

#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "online/SharePreviewScene.h"
#include "qurandata/QuranGenerator.h"
#include "tools/readpreview/ReadingShowcase.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <functional>

namespace {

constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Z)V";

double peakRssMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void frame() { engine::Director::getInstance()->tick(1.0f / 60.0f); }

// Runs frames until `done`, at most a second of them.
void framesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 60 && !done(); ++i)
        frame();
}

struct Panel {
    AyatList ayat;
    engine::Layer* parent = nullptr;
    SharePreviewScene* panel = nullptr;

    Panel(int surah, int ayah) {
        engine::Scene* scene = readingshowcase::start(SARVONI_DEFAULT_RES, SARVONI_PROJECT_RES, "sarvoni-share-bench");
        parent = engine::Layer::create();
        scene->addChild(parent);
        ayat = QuranGenerator::getInstance()->generateSurah(surah);
        QuranGenerator::getInstance()->generateTranslation(ayat);
        GlobalVariables::getInstance()->shareAyah = ayat[static_cast<size_t>(ayah - 1)];
        panel = SharePreviewScene::openShareScene(parent, nullptr);
        for (int i = 0; i < 30; ++i)
            frame();
    }
    ~Panel() {
        GlobalVariables::getInstance()->shareAyah = nullptr;
        engine::Director::getInstance()->reset();
    }
    engine::ui::Widget* tool(const char* name) const {
        return engine::seekWidgetByPath<engine::ui::Widget>(panel->rootNode(),
                                                            std::string("Panel_1/Panel_Tools/") + name);
    }
    void tap(const char* name) const {
        panel->buttonCallback(tool(name), engine::ui::Widget::TouchEventType::BEGAN);
        panel->buttonCallback(tool(name), engine::ui::Widget::TouchEventType::ENDED);
    }
};

double targetBytes(int width, int height) { return 4.0 * width * height; }

// Args: surah, ayah, Arabic zoom x 10. 2:282 is the longest ayah; at zoom 2.0 (the settings screen's
// largest) its picture reaches the 8192 cap.
void BM_ArabicSliderRelease(benchmark::State& state) {
    Panel p(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    GlobalVariables::getInstance()->arabiczoom = static_cast<float>(state.range(2)) / 10.0f;
    if (p.panel == nullptr) {
        state.SkipWithError("no panel: build the content and layouts first");
        return;
    }
    for (auto _ : state) {
        engine::Sprite* before = p.panel->arabicSprite(true);
        p.panel->updateArabicOutlined();
        framesUntil([&] { return p.panel->arabicSprite(true) != before; });
    }
    const float height = p.panel->arabicSprite(true)->getContentSize().height;
    state.counters["arabic_target_bytes"] = targetBytes(614, static_cast<int>(height));
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_ArabicSliderRelease)
    ->Args({1, 1, 7})
    ->Args({2, 282, 7})
    ->Args({2, 282, 20})
    ->Unit(benchmark::kMillisecond);

// Arg: 1 square, 0 portrait.
void BM_ShareTapToHostCall(benchmark::State& state) {
    const bool square = state.range(0) == 1;
    Panel p(1, 1);
    if (p.panel == nullptr) {
        state.SkipWithError("no panel: build the content and layouts first");
        return;
    }
    int calls = 0;
    engine::HostBridge& bridge = engine::HostBridge::getInstance();
    bridge.registerStaticMethod(host_classes::kHostActivity, "showReportDialog", kShareSignature,
                                [&calls](const std::vector<engine::HostValue>&) {
                                    ++calls;
                                    return engine::HostValue{};
                                });
    p.tap(square ? "Button_Kotak" : "Button_Portrait");
    for (auto _ : state) {
        const int before = calls;
        p.tap("Button_Share");
        framesUntil([&] { return calls > before; });
        state.PauseTiming();
        // The host's sheet is done: the wait ends before the next share.
        engine::PreferenceStore::getInstance().setInt("SHARE_STATUS", 2);
        frame();
        state.ResumeTiming();
    }
    bridge.unregisterStaticMethod(host_classes::kHostActivity, "showReportDialog", kShareSignature);
    state.counters["share_target_bytes"] = square ? targetBytes(614, 614) : targetBytes(720, 1280);
    state.counters["peak_rss_MiB"] = peakRssMiB();
}
BENCHMARK(BM_ShareTapToHostCall)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
