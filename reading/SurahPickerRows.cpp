#include "reading/SurahPickerRows.h"

#include "qurandata/QuranEntities.h"
#include "qurandata/QuranTables.h"
#include "ui/dialogs/DialogListViewEntity.h"

#include <cstdio>

void appendSurahPickerRows(std::vector<SurahEntity*>& surahs, std::vector<DialogListViewEntity*>& rows) {
    const QuranTables& tables = QuranTables::shared();
    const int count = static_cast<int>(tables.surahMap.size());
    for (int surah = 1; surah <= count; ++surah) {
        SurahEntity* entity = tables.surahMap.at(surah);
        if (entity == nullptr) continue;
        surahs.push_back(entity);
        char text[160];
        std::snprintf(text, sizeof text, "%d. %s", surah, entity->name.c_str());
        DialogListViewEntity* row = DialogListViewEntity::create(surah, text, true, true);
        row->payload = entity;
        row->retain();
        rows.push_back(row);
    }
}
