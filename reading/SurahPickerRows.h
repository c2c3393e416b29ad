#pragma once

#include <vector>

class DialogListViewEntity;
class SurahEntity;

// Appends the surahs of the Quran tables in order (borrowed) and one list-picker row for each:
// "N. name", the surah number as id and the surah as payload, each row retained for the caller.
void appendSurahPickerRows(std::vector<SurahEntity*>& surahs, std::vector<DialogListViewEntity*>& rows);
