/*
 * Holds the fixed table behind the Names screen and declares the function that turns it into list
 * records. The rows stand in number order, so a row's number is also its position in the array.
 * Picture and meaning hang on the separate key index, which lets the table be shown in one order
 * while the assets are numbered in another.
 */
#pragma once

#include "core/SharedEntities.h"

#include <array>
#include <vector>

// One row of the Names screen: the head row "Allah" (number 0), then the 99 Names. The key index
// numbers the name's picture ("asma-k.png") and its meaning ("asmaul_k"), in an order of its own.
struct AsmaName {
    // Shown in the row's badge, where AsmaList leaves 0 blank. It runs from 0 to 99 without gaps.
    int number;
    // Each value from 1 to 100 occurs once in the table. A repeated value would show the same
    // picture and meaning under two names.
    int keyIndex;
    // The Latin name for language setting 1, and for every other setting.
    const char* nameIna;
    // Not unique: numbers 48 and 65 are both "Al-Majid" here, so a name can't serve to look up a
    // row.
    const char* nameOther;
};

// The head row and the 99 Names. It must match the rows below: one row too many does not compile,
// while one too few compiles and leaves a last row whose name pointers are null.
constexpr int kAsmaCount = 100;

// For example, {1, 77, ...} is the row with badge 1, the picture "asma-77.png" and the text key
// "asmaul_77". When a row is moved, its key index has to move with it, or the name gets another
// name's picture and meaning.
inline constexpr std::array<AsmaName, kAsmaCount> kAsmaNames = {{
    {0, 1, "Allah", "Allah"},
    {1, 77, "Ar-Rahman", "Ar-Rahman"},
    {2, 76, "Ar-Rahiim", "Ar-Raheem"},
    {3, 43, "Al-Malik", "Al-Malik"},
    {4, 73, "Al-Quddus", "Al-Quddus"},
    {5, 83, "As-Salaam", "As-Salaam"},
    {6, 46, "Al-Mu'min", "Al-Momin"},
    {7, 52, "Al-Muhaimin", "Al-Muhaymin"},
    {8, 8, "Al-Aziiz", "Al-Aziz"},
    {9, 32, "Al-Jabbar", "Al-Jabbar"},
    {10, 66, "Al-Mutakabbir", "Al-Mutakabbir"},
    {11, 40, "Al-Khaliq", "Al-Khaliq"},
    {12, 12, "Al-Baari'", "Al-Bari"},
    {13, 64, "Al-Mushawwir", "Al-Musawwir"},
    {14, 18, "Al-Ghaffaar", "Al-Ghaffar"},
    {15, 70, "Al-Qahhaar", "Al-Qahhar"},
    {16, 92, "Al-Wahhaab", "Al-Wahhab"},
    {17, 81, "Ar-Razzaaq", "Ar-Razzaq"},
    {18, 17, "Al-Fattaah", "Al-Fattah"},
    {19, 4, "Al-'Aliim", "Al-Alim"},
    {20, 35, "Al-Qaabidh", "Al-Qabidh"},
    {21, 15, "Al-Baasith", "Al-Basit"},
    {22, 39, "Al-Khaafidh", "Al-Khafid"},
    {23, 75, "Ar-Raafi'", "Ar-Rafi'"},
    {24, 55, "Al-Mu'izz", "Al-Mu'izz"},
    {25, 74, "Al-Mudzil", "Al-Mudhill"},
    {26, 85, "As-Samii'", "As-Sami"},
    {27, 14, "Al-Bashiir", "Al-Basir"},
    {28, 25, "Al-Hakam", "Al-Hakam"},
    {29, 2, "Al-'Adl", "Al-Adl"},
    {30, 41, "Al-Lathiif", "Al-Latif"},
    {31, 38, "Al-Khabiir", "Al-Khabir"},
    {32, 27, "Al-Haliim", "Al-Halim"},
    {33, 9, "Al-'Azhiim", "Al-Azeem"},
    {34, 19, "Al-Ghafuur", "Al-Ghafur"},
    {35, 88, "As-Syakuur", "Ash-Shakur"},
    {36, 26, "Al-'Aliy", "Al-'Ali"},
    {37, 36, "Al-Kabiir", "Al-Kabir"},
    {38, 22, "Al-Hafizh", "Al-Hafiz"},
    {39, 58, "Al-Muqiit", "Al-Muqit"},
    {40, 30, "Al-Hasiib", "Al-Hasib"},
    {41, 33, "Al-Jaliil", "Al-Jaleel"},
    {42, 37, "Al-Kariim", "Al-Karim"},
    {43, 78, "Ar-Raqiib", "Ar-Raqib"},
    {44, 56, "Al-Mujiib", "Al-Mujib"},
    {45, 97, "Al-Waasi'", "Al-Wasi'"},
    {46, 24, "Al-Hakim", "Al-Hakim"},
    {47, 95, "Al-Waduud", "Al-Wadud"},
    {48, 42, "Al-Majiid", "Al-Majid"},
    {49, 10, "Al-Baa'its", "Al-Ba'ith"},
    {50, 86, "As-Syahiid", "Ash-Shahid"},
    {51, 29, "Al-Haqq", "Al-Haqq"},
    {52, 89, "Al-Wakiil", "Al-Wakil"},
    {53, 71, "Al-Qawiyyu", "Al-Qawi"},
    {54, 47, "Al-Matiin", "Al-Mateen"},
    {55, 91, "Al-Waliyy", "Al-Waliyy"},
    {56, 28, "Al-Hamiid", "Al-Hamid"},
    {57, 87, "Al-Muhshii", "Al-Muhsi"},
    {58, 50, "Al-Mubdi'", "Al-Mubdi"},
    {59, 53, "Al-Mu'iid", "Al-Mu'id"},
    {60, 48, "Al-Muhyii", "Al-Muhyi"},
    {61, 62, "Al-Mumiitu", "Al-Mumit"},
    {62, 23, "Al-Hayyu", "Al-Haiy"},
    {63, 72, "Al-Qayyuum", "Al-Qayyum"},
    {64, 94, "Al-Waajid", "Al-Wajid"},
    {65, 54, "Al-Maajid", "Al-Majid"},
    {66, 93, "Al-Wahid", "Al-Wahid"},
    {67, 5, "Al-Ahad", "Al-Ahad"},
    {68, 84, "As-Shamad", "As-Samad"},
    {69, 69, "Al-Qaadir", "Al-Qadir"},
    {70, 61, "Al-Muqtadir", "Al-Muqtadir"},
    {71, 59, "Al-Muqaddim", "Al-Muqaddim"},
    {72, 49, "Al-Mu'akkhir", "Al-Mu'akhkhir"},
    {73, 6, "Al-Awwal", "Al-Awwal"},
    {74, 3, "Al-Aakhir", "Al-Aakhir"},
    {75, 99, "Az-Zhaahir", "Az-Zahir"},
    {76, 16, "Al-Baathin", "Al-Batin"},
    {77, 96, "Al-Waali", "Al-Waali"},
    {78, 65, "Al-Muta'aalii", "Al-Muta'ali"},
    {79, 13, "Al-Barru", "Al-Barr"},
    {80, 90, "At-Tawwaab", "At-Tawwab"},
    {81, 63, "Al-Muntaqim", "Al-Muntaqim"},
    {82, 7, "Al-Afuww", "Al-Afu"},
    {83, 80, "Ar-Ra'uuf", "Ar-Ra'uf"},
    {84, 44, "Malikul Mulk", "Malik-ul-Mulk"},
    {85, 100, "Dzul Jalaali Wal Ikraam", "Zal-Jalali-Wal-Ikram"},
    {86, 60, "Al-Muqsith", "Al-Muqsit"},
    {87, 34, "Al-Jamii'", "Al-Jaame"},
    {88, 20, "Al-Ghaniyy", "Al-Ghani"},
    {89, 51, "Al-Mughnii", "Al-Mughni"},
    {90, 45, "Al-Maani'", "Al-Mani'"},
    {91, 57, "Al-Dhaar", "Al-Dhar"},
    {92, 67, "An-Nafii'", "An-Nafi"},
    {93, 68, "An-Nuur", "An-Nur"},
    {94, 21, "Al-Haadii", "Al-Hadi"},
    {95, 31, "Al-Badii'", "Al-Badi"},
    {96, 11, "Al-Baaqii", "Al-Baqi"},
    {97, 98, "Al-Waarits", "Al-Warith"},
    {98, 79, "Ar-Rasyiid", "Ar-Rashid"},
    {99, 82, "As-Shabuur", "As-Sabur"},
}};

// Declared only, since makeAsmaRecords takes it by reference; a caller that has to obtain the
// object includes core/i18n.h itself.
class i18n;

// The records of the Names screen in number order, closed, with the names of the language setting
// and the meanings of `texts` as they are now (a missing key gives an empty meaning).
std::vector<AchievementEntity> makeAsmaRecords(int languageSetting, const i18n& texts);
