#pragma once

#include "core/AyahPosition.h"
#include "core/SharedEntities.h"
#include "qurandata/TextModel.h"

#include "engine/base/RefContainers.h"

#include <string>

class SurahEntity;
class TaskEntity;

// The plain rules of what the reading screen shows and where its next and previous steps lead.
namespace reading_content {

// "%d. %s" with the surah's number and name; " ( Page. %d )" follows in page mode.
std::string titleText(const SurahEntity& surah, bool pageMode, int pageIndex);
// "Makkiyah" or "Madinah" and ", %d ayat".
std::string detailText(const SurahEntity& surah);

// Whether the position lies inside the task's range, both ends included.
bool isInsideTask(const TaskEntity& task, AyahPosition position);
// Keeps, in order, only the ayat inside the task's range.
void keepInsideTask(AyatList& ayat, const TaskEntity& task);
// The position a task opens at: its last-read position when that lies inside the range, else its
// first ayah (an unset or stale position would open on a page outside the task).
AyahPosition taskOpeningPosition(const TaskEntity& task);

// Index of the ayah at the position, or -1.
int indexOf(const AyatList& ayat, AyahPosition position);

// The surah after or before one, 114 and 1 wrapping round.
int nextSurah(int surah);
int previousSurah(int surah);
// The page index (0..603) after or before one, wrapping round.
int nextPageIndex(int pageIndex);
int previousPageIndex(int pageIndex);

// The entries (no headings) of the catalogue's run of the group, in catalogue order.
engine::RefVector<DoaEntity> doaGroup(const engine::RefVector<DoaEntity>& catalogue, int group);
// The entry of the group that starts at the position; 0 when none does.
int doaIndexOf(const engine::RefVector<DoaEntity>& group, AyahPosition start);

}  // namespace reading_content
