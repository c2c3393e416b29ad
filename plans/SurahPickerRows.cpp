/*
 * Builds the picker rows by counting surah numbers up to 114; a start below 1 is raised to 1, and
 * one above 114 gives an empty list.
 */
#include "plans/SurahPickerRows.h"

#include "core/QuranMetadata.h"
#include "ui/dialogs/DialogListViewEntity.h"

#include <algorithm>
#include <string>

engine::RefVector<DialogListViewEntity> surahPickerRows(const QuranMetadata& quran, int first) {
    engine::RefVector<DialogListViewEntity> rows;
    for (int surah = std::max(first, 1); surah <= 114; ++surah) {
        rows.pushBack(DialogListViewEntity::create(surah, std::to_string(surah) + ". " + quran.surahName(surah)));
    }
    return rows;
}
