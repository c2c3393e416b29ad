// Renders reading rows of a surah (ayah view, with translation and transliteration) and one mushaf
// page (page view) to PNG files, from the content the build made. Not part of the app.
//
//   sarvoni_readpreview [--res FOLDER] [--out FOLDER] [--surah N] [--rows N] [--page N]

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

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct Options {
    std::string res = SARVONI_DEFAULT_RES;
    std::string out = ".";
    int surah = 2;
    int rows = 6;
    int page = 3;
};

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--res")
            options.res = value;
        else if (key == "--out")
            options.out = value;
        else if (key == "--surah")
            options.surah = std::atoi(value.c_str());
        else if (key == "--rows")
            options.rows = std::atoi(value.c_str());
        else if (key == "--page")
            options.page = std::atoi(value.c_str());
        else
            return false;
    }
    return argc % 2 == 1 && options.surah >= 1 && options.surah <= 114 && options.page >= 1 && options.page <= 604;
}

// Headers fade in when filled; draw what a reader sees once that has run, not its first frame.
void settle(engine::Director* director) {
    for (int i = 0; i < 60; ++i)
        director->tick(1.0f / 60.0f);
}

bool render(engine::Node* content, float height, const std::string& path) {
    const int h = static_cast<int>(height) + 1;
    engine::Canvas canvas(614, h);
    const engine::Color3B background = SarvoniColors::getInstance()->getColor(ColorBackground);
    canvas.clear(engine::Color4B(background, 255));
    // Rows hang below their origin: put the origin at the picture's top.
    canvas.drawTree(content, engine::AffineTransform{1, 0, 0, 1, 0, static_cast<float>(h)});
    const bool saved = canvas.savePng(path, false);
    std::printf("%s %s (614 x %d)\n", saved ? "wrote" : "could not write", path.c_str(), h);
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(
            stderr,
            "usage: sarvoni_readpreview [--res FOLDER] [--out FOLDER] [--surah 1..114] [--rows N] [--page 1..604]\n");
        return 64;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "sarvoni-readpreview";
    std::filesystem::create_directories(data);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.string());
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
    g->arabiczoom = 0.7f;
    g->showtranslation = true;
    g->showtransliteration = true;
    SarvoniColors::getInstance();

    AyatList surah = QuranGenerator::getInstance()->generateSurah(options.surah);
    engine::Node* rows = engine::Node::create();
    scene->addChild(rows);
    float y = 0;
    for (int i = 0; i < options.rows && i < static_cast<int>(surah.size()); ++i) {
        NewAyat* ayah = surah[static_cast<size_t>(i)];
        ArabicReadAyatNode* row = ArabicReadAyatNode::create(false, false);
        row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, false);
        row->setPosition(0, -y);
        rows->addChild(row);
        y += row->height;
    }
    settle(director);
    const bool rowsSaved = render(rows, y, options.out + "/rows_surah" + std::to_string(options.surah) + ".png");

    AyatList page = QuranGenerator::getInstance()->generateSurahByPage(options.page - 1);
    std::vector<NewAyat*> pageAyat(page.begin(), page.end());
    ArabicReadPageNode* pageRow = ArabicReadPageNode::create(false);
    scene->addChild(pageRow);
    pageRow->setAyats(pageAyat);
    pageRow->setPage(options.page - 1);
    settle(director);
    const bool pageSaved =
        render(pageRow, pageRow->height, options.out + "/page" + std::to_string(options.page) + ".png");

    for (engine::Node* child : rows->getChildren())
        static_cast<ArabicReadAyatNode*>(child)->removeFromListView();
    pageRow->removeFromListView();
    director->reset();
    return rowsSaved && pageSaved ? 0 : 1;
}
