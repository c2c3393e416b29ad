#pragma once
// A scene that reads the built content: every glyph picture, stream and ornament of the app, in
// both glyph sets and both mushaf types, at every Arabic zoom the settings allow.

#include "core/GlobalVariables.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "settings/SettingChoices.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace wholequran {

struct Style {
    const char* name;
    int mushafType;
    bool newGlyphs;
};
inline const Style kStyles[] = {{"Indonesian mushaf, classic set", 1, false},
                                {"Indonesian mushaf, new set", 1, true},
                                {"Madinah mushaf", 0, false}};
// Every position of the settings' Arabic zoom slider, 0.3 to 2.0.
inline std::vector<float> everyZoom() {
    std::vector<float> zooms;
    for (int position = 0; position <= setting_choices::kArabicSliderMax; ++position)
        zooms.push_back(setting_choices::arabicZoomForPosition(position));
    return zooms;
}
// A test name's part for a zoom: "Zoom3" for 0.3.
inline std::string zoomName(float zoom) { return "Zoom" + std::to_string(static_cast<int>(std::lround(zoom * 10))); }
#if defined(__SANITIZE_ADDRESS__)
// The sanitizers make a sweep many times slower: there it takes every fifth surah and page.
inline constexpr int kStride = 5;
#else
inline constexpr int kStride = 1;
#endif

class WholeQuranFixture : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "sarvoni-layout-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        data = pattern;
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.setWritablePath(data);
        engine::PreferenceStore::getInstance().reload();
        files.setResourceRoot(SARVONI_DEFAULT_RES);
        files.addSearchPath(SARVONI_PROJECT_RES);
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist"));
        engine::Director* director = engine::Director::getInstance();
        engine::GLView* view = engine::GLView::create("layout", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director->setOpenGLView(view);
        scene = engine::Scene::create();
        director->runWithScene(scene);
        director->tick(0);
        SarvoniColors::getInstance();
    }
    void TearDown() override {
        engine::Director::getInstance()->reset();
        std::filesystem::remove_all(data);
    }
    // Lays out every mushaf page, then every ayah as a row, with the current settings (every
    // kStride-th page and surah), and hands each laid-out node to `visit` with "page N" or "row".
    void forEveryPageAndRow(const std::function<void(engine::Node*, const std::string&)>& visit) {
        QuranGenerator* generator = QuranGenerator::getInstance();
        ArabicReadPageNode* pageRow = ArabicReadPageNode::create(false);
        scene->addChild(pageRow);
        for (int page = 0; page < 604; page += kStride) {
            AyatList ayat = generator->generateSurahByPage(page);
            pageRow->setAyats(std::vector<NewAyat*>(ayat.begin(), ayat.end()));
            pageRow->setPage(page);
            visit(pageRow, "page " + std::to_string(page + 1));
        }
        pageRow->removeFromListView();
        pageRow->removeFromParent();
        ArabicReadAyatNode* row = ArabicReadAyatNode::create(false, false);
        scene->addChild(row);
        for (int s = 1; s <= 114; s += kStride) {
            AyatList surah = generator->generateSurah(s);
            for (NewAyat* ayah : surah) {
                row->setAyatAndTranslation(ayah, "", "", false);
                visit(row, "row");
            }
        }
        row->removeFromListView();
        row->removeFromParent();
    }

    std::string data;
    engine::Scene* scene = nullptr;
};

}  // namespace wholequran
