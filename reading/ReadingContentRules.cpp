#include "reading/ReadingContentRules.h"

#include "core/TaskEntity.h"
#include "qurandata/QuranEntities.h"

#include <algorithm>
#include <cstdio>

namespace reading_content {

namespace {

constexpr int kSurahCount = 114;
constexpr int kLastPageIndex = 603;

}  // namespace

std::string titleText(const SurahEntity& surah, bool pageMode, int pageIndex) {
    char text[192];
    std::snprintf(text, sizeof text, "%d. %s", surah.number, surah.name.c_str());
    std::string title = text;
    if (pageMode) {
        std::snprintf(text, sizeof text, " ( Page. %d )", pageIndex + 1);
        title += text;
    }
    return title;
}

std::string detailText(const SurahEntity& surah) {
    char text[64];
    std::snprintf(text, sizeof text, ", %d ayat", surah.ayahCount);
    return std::string(surah.revelationPlace == 0 ? "Makkiyah" : "Madinah") + text;
}

bool isInsideTask(const TaskEntity& task, AyahPosition position) {
    return AyahPosition{task.fromSurah, task.fromAyah} <= position &&
           position <= AyahPosition{task.toSurah, task.toAyah};
}

void keepInsideTask(AyatList& ayat, const TaskEntity& task) {
    for (size_t i = ayat.size(); i-- > 0;) {
        if (!isInsideTask(task, {ayat[i]->surah, ayat[i]->ayah})) ayat.erase(i);
    }
}

AyahPosition taskOpeningPosition(const TaskEntity& task) {
    const AyahPosition last{task.lastSurah, task.lastAyah};
    return last.ayah > 0 && isInsideTask(task, last) ? last : AyahPosition{task.fromSurah, task.fromAyah};
}

int indexOf(const AyatList& ayat, AyahPosition position) {
    const auto found = std::find_if(ayat.begin(), ayat.end(), [position](const NewAyat* a) {
        return a->surah == position.surah && a->ayah == position.ayah;
    });
    return found == ayat.end() ? -1 : static_cast<int>(found - ayat.begin());
}

int nextSurah(int surah) { return surah >= kSurahCount ? 1 : surah + 1; }
int previousSurah(int surah) { return surah <= 1 ? kSurahCount : surah - 1; }
int nextPageIndex(int pageIndex) { return pageIndex >= kLastPageIndex ? 0 : pageIndex + 1; }
int previousPageIndex(int pageIndex) { return pageIndex <= 0 ? kLastPageIndex : pageIndex - 1; }

engine::RefVector<DoaEntity> doaGroup(const engine::RefVector<DoaEntity>& catalogue, int group) {
    engine::RefVector<DoaEntity> entries;
    bool inGroup = false;
    for (DoaEntity* row : catalogue) {
        if (row->group != group) {
            if (inGroup) break;
            continue;
        }
        inGroup = true;
        if (!row->isHeader) entries.pushBack(row);
    }
    return entries;
}

int doaIndexOf(const engine::RefVector<DoaEntity>& group, AyahPosition start) {
    for (size_t i = 0; i < group.size(); ++i) {
        if (group[i]->surah == start.surah && group[i]->fromAyah == start.ayah) return static_cast<int>(i);
    }
    return 0;
}

}  // namespace reading_content
