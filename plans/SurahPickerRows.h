#pragma once

#include "engine/base/RefContainers.h"

class DialogListViewEntity;
class QuranMetadata;

// The surah picker's rows of the plan screens: "N. name" for each surah from `first` to 114,
// each row's id its surah number.
engine::RefVector<DialogListViewEntity> surahPickerRows(const QuranMetadata& quran, int first = 1);
