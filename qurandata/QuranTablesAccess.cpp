#include "core/GlobalVariables.h"
#include "qurandata/QuranTables.h"

QuranTables& QuranTables::shared() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (state->quranTables == nullptr) {
        state->quranTables = std::make_unique<QuranTables>();
    }
    return static_cast<QuranTables&>(*state->quranTables);
}

void QuranTables::registerWithGlobalVariables() {
    GlobalVariables::setQuranTablesFactory([] { return std::make_unique<QuranTables>(); });
}

std::string QuranTables::surahName(int surah) const {
    const SurahEntity* entity = surahMap.at(surah);
    return entity != nullptr ? entity->name : std::string();
}

int QuranTables::ayahCount(int surah) const {
    const SurahEntity* entity = surahMap.at(surah);
    return entity != nullptr ? entity->ayahCount : 0;
}

bool QuranTables::hasTranslation(int translationId) const { return getTranslation(translationId) != nullptr; }
