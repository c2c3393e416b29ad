/*
 * Copies the table into records row by row, so record i belongs to table row i; the key index, not
 * the number, selects picture and meaning.
 */
#include "devotional/AsmaulHusnaTable.h"

#include "core/i18n.h"

#include <string>

std::vector<AchievementEntity> makeAsmaRecords(int languageSetting, const i18n& texts) {
    std::vector<AchievementEntity> records;
    records.reserve(kAsmaNames.size());
    for (const AsmaName& name : kAsmaNames) {
        const std::string key = std::to_string(name.keyIndex);
        records.emplace_back("asma-" + key + ".png", languageSetting == 1 ? name.nameIna : name.nameOther,
                             texts.getString("asmaul_" + key), name.number);
    }
    return records;
}
