#pragma once

#include <string>

// Rules of the recitation panel: checks of surah and ayah numbers from outside (the host's reports
// and jobs) and the range repeat count.
namespace recitation_rules {

// Surah 1..114 and ayah 1..its ayah count.
bool isQuranAyah(int surah, int ayah);
// Both ends are ayat of the Quran and the range does not end before it starts.
bool isQuranRange(int fromSurah, int fromAyah, int toSurah, int toAyah);

// The range repeat count after a tap: 1 to 5, then -1 (endless), then 1 again; any other stored
// value (0 turns repetition off) starts over at 1.
int nextRepeatAllCount(int count);
// "∞" for endless (-1), "X" for off (0), else the count.
std::string repeatAllText(int count);

}  // namespace recitation_rules
