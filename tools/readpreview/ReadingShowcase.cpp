#include "tools/readpreview/ReadingShowcase.h"

#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace readingshowcase {

engine::Scene* start(const std::string& builtRes, const std::string& projectRes, const std::string& dataFolderName) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / dataFolderName;
    std::filesystem::create_directories(data);
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setWritablePath(data.string());
    engine::PreferenceStore::getInstance().reload();
    files.setResourceRoot(builtRes);
    files.addSearchPath(projectRes);
    if (!engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("Sarvoni5Image.plist")) {
        std::fprintf(stderr, "no Sarvoni5Image.plist under %s: build the content first\n", builtRes.c_str());
        return nullptr;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = engine::GLView::create("reading", engine::Size(kWidth, kHeight));
    view->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::SHOW_ALL);
    director->setOpenGLView(view);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    director->tick(0);
    GlobalVariables* g = GlobalVariables::getInstance();
    g->arabiczoom = 0.7f;
    g->showtranslation = true;
    g->showtransliteration = true;
    SarvoniColors::getInstance();
    return scene;
}

engine::Node* addAyahRows(engine::Scene* scene, const AyatList& ayat, int count, float& height) {
    engine::Node* rows = engine::Node::create();
    scene->addChild(rows);
    height = 0;
    for (int i = 0; i < count && i < static_cast<int>(ayat.size()); ++i) {
        NewAyat* ayah = ayat[static_cast<size_t>(i)];
        ArabicReadAyatNode* row = ArabicReadAyatNode::create(false, false);
        row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, false);
        row->setPosition(0, -height);
        rows->addChild(row);
        height += row->height;
    }
    return rows;
}

ArabicReadPageNode* addPageRow(engine::Scene* scene, const AyatList& page, int pageIndex) {
    const std::vector<NewAyat*> ayat(page.begin(), page.end());
    ArabicReadPageNode* row = ArabicReadPageNode::create(false);
    scene->addChild(row);
    row->setAyats(ayat);
    row->setPage(pageIndex);
    return row;
}

void settle() {
    for (int i = 0; i < 60; ++i) {
        engine::Director::getInstance()->tick(1.0f / 60.0f);
    }
}

void removeAyahRows(engine::Node* rows) {
    for (engine::Node* child : rows->getChildren()) {
        static_cast<ArabicReadAyatNode*>(child)->removeFromListView();
    }
    rows->removeFromParent();
}

}  // namespace readingshowcase
