#include "core/GlobalVariables.h"
#include "core/TaskEntity.h"
#include "core/ZRK_DownloaderService.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/ReadScene.h"
#include "ui/lists/ZRK_ListView.h"

#include "engine/base/Log.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr float kContentDelay = 0.1f;

}  // namespace

void ReadScene::releaseContent() {
    GlobalVariables* g = GlobalVariables::getInstance();
    // Borrowed pointers into the content go with it.
    for (NewAyat* ayah : contentAyat) {
        if (g->visitLastReadAyah == ayah) g->visitLastReadAyah = nullptr;
        if (g->shareAyah == ayah) g->shareAyah = nullptr;
    }
    contentAyat.clear();
}

void ReadScene::threadGenerateContent(float dt) {
    contentClock += dt;
    if (isContentReady || contentClock < kContentDelay) return;
    unschedule("threadGenerateContent");
    isContentReady = true;
    GlobalVariables* g = GlobalVariables::getInstance();
    QuranGenerator* generator = QuranGenerator::getInstance();
    const QuranTables& tables = QuranTables::shared();
    releaseContent();
    if (ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared()) downloads->delegate = this;

    const bool pageView = g->view_mode == 1;
    if (g->readingMode == 1 || (g->readingMode == 0 && pageView)) {
        if (g->readingMode == 0) g->pageIndex = generator->getSurahPageIndex(g->currentSurah, g->currentAyah);
        contentAyat = generator->generateSurahByPage(g->pageIndex);
    } else if ((g->readingMode == 2 || g->readingMode == 3) && g->currentTask != nullptr) {
        contentAyat = generator->generateSurahByTaskEntity(g->currentTask);
    } else {
        contentAyat = generator->generateSurah(g->currentSurah);
    }

    const int surah = contentAyat.empty() ? g->currentSurah : contentAyat.front()->surah;
    const SurahEntity* entity = tables.surahMap.contains(surah) ? tables.surahMap.at(surah) : nullptr;
    char name[160] = "";
    char detail[160] = "";
    if (entity != nullptr) {
        std::snprintf(name, sizeof name, "%d. %s", entity->number, entity->name.c_str());
        std::snprintf(detail, sizeof detail, "%s, %d ayat", entity->revelationPlace == 0 ? "Makkiyah" : "Madinah",
                      entity->ayahCount);
    }
    for (engine::ui::TextWidget* label : {surahNameLabel, audioSurahNameLabel}) {
        if (label != nullptr) label->setString(name);
    }
    for (engine::ui::TextWidget* label : {surahDetailLabel, audioSurahDetailLabel}) {
        if (label != nullptr) label->setString(detail);
    }

    ZRK_ListView* shown = pageView ? pageList : ayahList;
    ZRK_ListView* hidden = pageView ? ayahList : pageList;
    hidden->setVisible(false);
    shown->setVisible(true);
    dataSource->selectedIndex = -1;
    shown->recreateListViewData();
    if (!pageView && !contentAyat.empty()) {
        const auto found = std::find_if(contentAyat.begin(), contentAyat.end(), [g](const NewAyat* ayah) {
            return ayah->surah == g->currentSurah && ayah->ayah == g->currentAyah;
        });
        shown->jumpToIndex(found == contentAyat.end() ? 0 : static_cast<int>(found - contentAyat.begin()));
    }
    if (contentAyat.empty()) engine::log("ReadScene: no content for surah %d", g->currentSurah);
    showSpinner(false);
}

void ReadScene::mushafChanged() {
    GlobalVariables* g = GlobalVariables::getInstance();
    g->changeColorSet();
    contentClock = 0;
    isContentReady = false;
    showSpinner(true);
    schedule([this](float dt) { threadGenerateContent(dt); }, "threadGenerateContent");
}
