// Renders reading rows of a surah (ayah view, with translation and transliteration) and one mushaf
// page (page view) to PNG files, from the content the build made. Not part of the app.
//
//   sarvoni_readpreview [--res FOLDER] [--out FOLDER] [--data FOLDER] [--surah N] [--rows N] [--page N]
//                       [--edition indonesia|international] [--translation ID] [--glyph-set classic|new]
//                       [--mushaf indonesia|madinah] [--theme day|night|INDEX] [--zoom 0.3..2.0]
//                       [--frames N]
//
// With --frames, each picture is drawn that many times more and the mean time of a frame printed.
// Preferences live in --data, or in a fresh private folder that is removed at the end.

#include "core/GlobalVariables.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/PageNode.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string res = SARVONI_DEFAULT_RES;
    std::string out = ".";
    std::string data;  // empty: a private folder of our own
    int surah = 2;
    int rows = 6;
    int page = 3;
    bool international = false;
    int translation = 0;  // 0: the edition's own
    bool newGlyphs = false;
    bool madinah = false;
    bool night = false;
    int theme = -1;  // -1: the stored one
    float zoom = 0.7f;
    int frames = 0;
};

bool number(const std::string& text, int low, int high, int& out) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0' || value < low || value > high) return false;
    out = static_cast<int>(value);
    return true;
}

bool parse(int argc, char** argv, Options& options) {
    if (argc % 2 != 1) return false;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        bool ok = true;
        if (key == "--res") {
            options.res = value;
        } else if (key == "--out") {
            options.out = value;
        } else if (key == "--data") {
            options.data = value;
        } else if (key == "--surah") {
            ok = number(value, 1, 114, options.surah);
        } else if (key == "--rows") {
            ok = number(value, 1, 286, options.rows);
        } else if (key == "--page") {
            ok = number(value, 1, 604, options.page);
        } else if (key == "--edition") {
            ok = value == "indonesia" || value == "international";
            options.international = value == "international";
        } else if (key == "--translation") {
            ok = number(value, 1, 100000, options.translation);
        } else if (key == "--glyph-set") {
            ok = value == "classic" || value == "new";
            options.newGlyphs = value == "new";
        } else if (key == "--mushaf") {
            ok = value == "indonesia" || value == "madinah";
            options.madinah = value == "madinah";
        } else if (key == "--theme") {
            options.night = value == "night";
            ok = value == "day" || value == "night" || number(value, 0, 999, options.theme);
        } else if (key == "--frames") {
            ok = number(value, 0, 100000, options.frames);
        } else if (key == "--zoom") {
            char* end = nullptr;
            options.zoom = std::strtof(value.c_str(), &end);
            ok = !value.empty() && *end == '\0' && options.zoom >= 0.3f && options.zoom <= 2.0f;
        } else {
            ok = false;
        }
        if (!ok) return false;
    }
    // The new glyph set belongs to the Indonesian mushaf.
    return !(options.newGlyphs && options.madinah);
}

// A folder only this user can read, made fresh for one run.
std::string privateFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sarvoni-readpreview-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

// Headers fade in when filled; draw what a reader sees once that has run, not its first frame.
void settle(engine::Director* director) {
    for (int i = 0; i < 60; ++i)
        director->tick(1.0f / 60.0f);
}

bool render(engine::Node* content, float height, const std::string& path, int frames) {
    const int h = static_cast<int>(height) + 1;
    engine::Canvas canvas(614, h);
    // The reading screen's own background, with its night twin in night mode.
    const engine::Color4B background(SarvoniColors::getInstance()->getColor(ColorBackgroundRead), 255);
    // Rows hang below their origin: put the origin at the picture's top.
    const engine::AffineTransform topDown{1, 0, 0, 1, 0, static_cast<float>(h)};
    const auto draw = [&] {
        canvas.clear(background);
        canvas.drawTree(content, topDown);
    };
    draw();
    if (frames > 0) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) {
            draw();
        }
        const double millis =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        std::printf("%s: %.2f ms a frame over %d frames (%.0f frames a second)\n", path.c_str(), millis / frames,
                    frames, 1000.0 * frames / millis);
    }
    const bool saved = canvas.savePng(path, false);
    std::printf("%s %s (614 x %d)\n", saved ? "wrote" : "could not write", path.c_str(), h);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: sarvoni_readpreview [--res FOLDER] [--out FOLDER] [--data FOLDER] [--surah 1..114]"
                     " [--rows N] [--page 1..604] [--edition indonesia|international] [--translation ID]"
                     " [--glyph-set classic|new] [--mushaf indonesia|madinah] [--theme day|night|INDEX]"
                     " [--zoom 0.3..2.0] [--frames N]\n");
        return 64;
    }
    const bool ownFolder = options.data.empty();
    const std::string data = ownFolder ? privateFolder() : options.data;
    std::error_code made;
    if (data.empty() || (!ownFolder && !std::filesystem::create_directories(data, made) && made)) {
        std::fprintf(stderr, "cannot make the data folder\n");
        return 1;
    }
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(data);
    engine::PreferenceStore::getInstance().reload();
    files.setResourceRoot(options.res);
    files.addSearchPath(SARVONI_PROJECT_RES);
    if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist")) {
        std::fprintf(stderr, "no Sarvoni5Image.plist under %s\n", options.res.c_str());
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("preview", engine::Size(614, 1024));
    view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->tick(0);

    GlobalVariables* g = GlobalVariables::getInstance();
    // Without the host the edition cannot be told from the package: the options say it.
    g->editionType = options.international ? 0 : 1;
    g->language = options.international ? 0 : 1;
    g->translation = options.translation != 0 ? options.translation : (options.international ? 27 : 103);
    g->isNewGlyph = options.newGlyphs;
    g->mushaf_type = options.madinah ? 0 : 1;
    g->changeColorSet();
    g->arabiczoom = options.zoom;
    g->showtranslation = true;
    g->showtransliteration = true;
    SarvoniColors* colours = SarvoniColors::getInstance();
    if (options.theme >= 0) colours->setCurrentTheme(options.theme);
    colours->setNightMode(options.night);

    AyatList surah = QuranGenerator::getInstance()->generateSurah(options.surah);
    engine::Node* rows = engine::Node::create();
    scene->addChild(rows);
    float y = 0;
    for (int i = 0; i < options.rows && i < static_cast<int>(surah.size()); ++i) {
        NewAyat* ayah = surah[static_cast<size_t>(i)];
        ArabicReadAyatNode* row = ArabicReadAyatNode::create(false, false);
        row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, options.night);
        row->setPosition(0, -y);
        rows->addChild(row);
        y += row->height;
    }
    settle(director);
    const bool rowsSaved =
        render(rows, y, options.out + "/rows_surah" + std::to_string(options.surah) + ".png", options.frames);

    AyatList page = QuranGenerator::getInstance()->generateSurahByPage(options.page - 1);
    std::vector<NewAyat*> pageAyat(page.begin(), page.end());
    ArabicReadPageNode* pageRow = ArabicReadPageNode::create(false);
    scene->addChild(pageRow);
    pageRow->setAyats(pageAyat);
    pageRow->setPage(options.page - 1);
    settle(director);
    const bool pageSaved =
        render(pageRow, pageRow->height, options.out + "/page" + std::to_string(options.page) + ".png", options.frames);

    for (engine::Node* child : rows->getChildren())
        static_cast<ArabicReadAyatNode*>(child)->removeFromListView();
    pageRow->removeFromListView();
    director->reset();
    if (ownFolder) std::filesystem::remove_all(data, made);
    return rowsSaved && pageSaved ? 0 : 1;
}
