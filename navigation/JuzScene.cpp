#include "navigation/JuzScene.h"

#include "core/FirebaseUtils.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "qurandata/QuranTables.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <new>

std::string juzRangeText(int juz, int language, const QuranTables& tables) {
    const std::string ayahWord = language == 1 ? " ayat " : " ayyah ";
    const std::string linkWord = language == 1 ? " sampai " : " to ";
    const AyahPosition first = tables.getFirstAyatInJuzz(juz);
    std::string end;
    if (juz >= 30) {
        end = tables.surahName(114) + ayahWord + "6";
    } else {
        const AyahPosition next = tables.getFirstAyatInJuzz(juz + 1);
        end = next.ayah != 1
                  ? tables.surahName(next.surah) + ayahWord + std::to_string(next.ayah - 1)
                  : tables.surahName(next.surah - 1) + ayahWord + std::to_string(tables.ayahCount(next.surah - 1));
    }
    return tables.surahName(first.surah) + ayahWord + std::to_string(first.ayah) + linkWord + end;
}

JuzList* JuzList::create(const JuzEntity* entity) {
    auto* row = new (std::nothrow) JuzList();
    if (row == nullptr) {
        return nullptr;
    }
    if (!row->loadContent("list_item_Juz.csb", "Image_3/Panel_2", "Image_3")) {
        delete row;
        return nullptr;
    }
    row->button = engine::seekWidgetByPath<engine::ui::Button>(row->content, "Image_3/Panel_2/Button_2");
    row->title = engine::seekWidgetByPath<engine::ui::TextWidget>(row->content, "Image_3/Panel_2/Panel_1/Label");
    row->rangeLabel =
        engine::seekWidgetByPath<engine::ui::TextWidget>(row->content, "Image_3/Panel_2/Panel_1/Label_Note");
    if (row->button == nullptr || row->title == nullptr || row->rangeLabel == nullptr) {
        delete row;
        return nullptr;
    }
    row->setEntity(entity);
    return engine::autoreleased(row);
}

void JuzList::setEntity(const JuzEntity* shown) {
    entity = shown;
    title->stopAllActions();
    title->setPositionX(30);
    content->setOpacity(255);
    title->setString("Juz " + std::to_string(shown->juz) + " ");
    rangeLabel->setString(shown->rangeText);
    button->setEnabled(true);
    playTimeline("In");
}

engine::Scene* JuzScene::scene() { return sceneWithScreen<JuzScene>(); }

JuzScene* JuzScene::create() { return createScreen<JuzScene>(); }

bool JuzScene::init() {
    if (!initScreen(kLayout, "Panel_50/Panel_2/Panel_5/Button_4", "Panel_50/Panel_2/Panel_List", kClipHeight)) {
        return false;
    }
    if (auto* heading =
            engine::seekWidgetByPath<engine::ui::TextWidget>(root, "Panel_50/Panel_2/Panel_5/BitmapFontLabel_9")) {
        heading->setString(i18n::getInstance()->getString("juz"));
    }
    const QuranTables& tables = QuranTables::shared();
    const int language = GlobalVariables::getInstance()->language;
    entries.reserve(30);
    for (int juz = 1; juz <= 30; ++juz) {
        const AyahPosition first = tables.getFirstAyatInJuzz(juz);
        entries.push_back({juz, first.surah, first.ayah, juzRangeText(juz, language, tables)});
    }
    listView->updateContent();
    SarvoniColors::getInstance()->setStringAndColor(root);
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "sajdah_menu", "Ayyah Sajdah Scene");
    return true;
}

int JuzScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(entries.size()); }

ZRK_ListViewItem* JuzScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= entries.size()) {
        return nullptr;
    }
    if (auto* row = dynamic_cast<JuzList*>(list->getReuseNode())) {
        row->setEntity(&entries[index]);
        return row;
    }
    return JuzList::create(&entries[index]);
}

void JuzScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<JuzList*>(item);
    // One selection at a time: a second tap during the fade would open a second reading screen.
    if (row == nullptr || row->entity == nullptr ||
        !beginSelection(row->index, row->entity->startSurah, row->entity->startAyah)) {
        return;
    }
    tappedEntry = row->entity;
    row->content->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                                     engine::FadeIn::create(kFadeSeconds),
                                                     engine::CallFunc::create([this] { selectedAnimFinish(); })));
}

void JuzScene::selectedAnimFinish() { finishSelection(); }
