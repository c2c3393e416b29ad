#pragma once

#include <span>
#include <string_view>

// The supplications taken from the Quran, sorted into 26 named groups; GlobalVariables::generateDoa
// turns them into catalogue rows.
struct DoaCatalogueEntry {
    int group;
    // The number as stored: a blank, then the number and its letter (" 3a"); "10" and "11" of
    // group 3 have no blank.
    const char* number;
    int surah;
    int fromAyah;
    int toAyah;
};

constexpr int kDoaGroupCount = 26;

// Every entry in catalogue order: group by group, each group's entries in their own order.
std::span<const DoaCatalogueEntry> doaCatalogueEntries();

// The integer a number text starts with: leading blanks skipped, then decimal digits up to the
// first other character (" 3a" gives 3, "10" gives 10); 0 when there is no digit.
int leadingInt(std::string_view text);
