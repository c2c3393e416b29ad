#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

class i18n;

// One letter of the makhraj lesson. The name and the description are dictionary texts, looked up
// once when the records are made.
class MakhrajEntity {
public:
    MakhrajEntity(int number, int glyphOffset, std::string name, int glyphRow, std::string audioFile,
                  std::string description, std::string picture);

    int number;
    std::string name;
    // The row's large glyph sits at y = glyphOffset + 29.
    int glyphOffset;
    // Row of the glyph tables holding the letter's forms.
    int glyphRow;
    // Below "makhrojSound/".
    std::string audioFile;
    std::string description;
    // Sprite frame of the articulation picture.
    std::string picture;
    bool isOpen = false;
};

// A letter as the lesson table gives it: the name and the description are dictionary keys; two
// letters articulated at one place share a description and a picture.
struct MakhrajLetter {
    int number;
    const char* nameKey;
    int glyphOffset;
    int glyphRow;
    const char* audioFile;
    const char* descriptionKey;
    const char* picture;
};

constexpr int kMakhrajLetterCount = 29;
constexpr int kGlyphRowCount = 38;

// Letters 26 and 27 take glyph rows 26 and 25, and letter 28 row 37.
inline constexpr std::array<MakhrajLetter, kMakhrajLetterCount> kMakhrajLetters = {{
    {1, "Alif", -2, 0, "1 alif.mp3", "makhraj_ALIF", "Makhraj/01-alif.png"},
    {2, "Ba", 2, 1, "2 ba.mp3", "makhraj_BA", "Makhraj/02-Ba.png"},
    {3, "Ta", 0, 2, "3 ta.mp3", "makhraj_TA_DAL", "Makhraj/03-Dal-Ta.png"},
    {4, "Tsa", -2, 3, "4 tsa.mp3", "makhraj_TSA_DZAL", "Makhraj/04-Djal-Tsa.png"},
    {5, "Jim", 18, 4, "5 jim.mp3", "makhraj_JIM", "Makhraj/05-Jim.png"},
    {6, "Ha", 18, 5, "6 Ha.mp3", "makhraj_AIN_HA", "Makhraj/14-Ain-Ha.png"},
    {7, "Kho", 18, 6, "7 kho.mp3", "makhraj_KHO_GHIN", "Makhraj/06-Kho-Ghin.png"},
    {8, "Dal", 0, 7, "8 dal.mp3", "makhraj_TA_DAL", "Makhraj/03-Dal-Ta.png"},
    {9, "Dzal", -2, 8, "9 dzal.mp3", "makhraj_TSA_DZAL", "Makhraj/04-Djal-Tsa.png"},
    {10, "Ro", 8, 9, "10 ro.mp3", "makhraj_RO", "Makhraj/07-Ro.png"},
    {11, "Jay", 8, 10, "11 jay.mp3", "makhraj_Jay_SIN", "Makhraj/08-Sin-Jay.png"},
    {12, "Sin", 8, 11, "12 sin.mp3", "makhraj_Jay_SIN", "Makhraj/08-Sin-Jay.png"},
    {13, "Syin", 8, 12, "13 syin.mp3", "makhraj_SYIN", "Makhraj/09-Syin.png"},
    {14, "Shod", 8, 13, "14 shod.mp3", "makhraj_SOD", "Makhraj/10-Shod.png"},
    {15, "Dhod", 8, 14, "15 dhod.mp3", "makhraj_DHO", "Makhraj/11-Dho.png"},
    {16, "Tho", -8, 15, "16 tho.mp3", "makhraj_THO", "Makhraj/12-Tho.png"},
    {17, "Zho", -8, 16, "17 zho.mp3", "makhraj_ZHO", "Makhraj/13-Zho.png"},
    {18, "Ain", 10, 17, "18 ain.mp3", "makhraj_AIN_HA", "Makhraj/14-Ain-Ha.png"},
    {19, "Ghin", 10, 18, "19 ghin.mp3", "makhraj_KHO_GHIN", "Makhraj/06-Kho-Ghin.png"},
    {20, "Fa", -8, 19, "20 fa.mp3", "makhraj_FA", "Makhraj/15-Fa.png"},
    {21, "Qof", -4, 20, "21 qof.mp3", "makhraj_QAF", "Makhraj/16-Qof.png"},
    {22, "Kaf", -8, 21, "22 kaf.mp3", "makhraj_KAF", "Makhraj/17-Kaf.png"},
    {23, "Lam", -4, 22, "23 lam.mp3", "makhraj_LAM", "Makhraj/18-Lam.png"},
    {24, "Mim", 8, 23, "24 mim.mp3", "makhraj_MIM", "Makhraj/19-Mim.png"},
    {25, "Nun", -8, 24, "25 nun.mp3", "makhraj_NUN", "Makhraj/20-Nun.png"},
    {26, "Wau", 18, 26, "26 waw.mp3", "makhraj_WAW", "Makhraj/21-Wau.png"},
    {27, "Hah", 0, 25, "27 haa.mp3", "makhraj_HAMZAH_HHAA", "Makhraj/23-HamzahHHAA.png"},
    {28, "Hamzah", 10, 37, "28 hamzah.mp3", "makhraj_HAMZAH_HHAA", "Makhraj/23-HamzahHHAA.png"},
    {29, "Ya", 6, 27, "29 ya.mp3", "makhraj_YA", "Makhraj/22-Ya.png"},
}};

// Glyph codes ("glyph/%d.png") of each row: the isolated form, and the initial, medial and final
// forms of the connected letter.
inline constexpr std::array<int, kGlyphRowCount> kIsolatedGlyphs = {
    175, 178, 181, 183, 185, 187, 189, 190, 191, 192, 193, 195, 197, 199, 201, 202, 203, 205, 209,
    214, 216, 218, 220, 222, 224, 226, 228, 232, 165, 167, 170, 115, 229, 179, 173, 112, 225, 164};
inline constexpr std::array<std::array<int, 3>, kGlyphRowCount> kConnectedGlyphs = {{
    {175, 175, 176}, {177, 159, 158}, {180, 157, 156}, {182, 155, 154}, {184, 153, 152}, {186, 151, 150},
    {188, 149, 148}, {190, 190, 136}, {191, 191, 135}, {192, 192, 87},  {193, 193, 86},  {194, 90, 119},
    {196, 89, 118},  {198, 147, 146}, {200, 145, 144}, {117, 143, 83},  {116, 142, 82},  {204, 206, 207},
    {208, 210, 211}, {213, 141, 140}, {215, 139, 85},  {217, 138, 137}, {219, 130, 134}, {221, 133, 132},
    {223, 131, 88},  {225, 227, 120}, {228, 228, 91},  {231, 129, 233}, {165, 165, 166}, {167, 167, 168},
    {170, 170, 171}, {115, 115, 111}, {105, 104, 230}, {179, 179, 110}, {172, 128, 174}, {105, 104, 112},
    {225, 227, 120}, {172, 128, 163},
}};

// The four glyph codes a letter's row shows.
struct LetterForms {
    int initial;
    int medial;
    int final;
    int isolated;
    bool operator==(const LetterForms&) const = default;
};

// The forms of glyph row `row` (0 .. kGlyphRowCount - 1).
LetterForms formsOfRow(int row);
// The forms of letter `number` (1 .. kMakhrajLetterCount) through its glyph row.
LetterForms formsFor(int number);
// "glyph/175.png" for 175.
std::string glyphFrame(int code);

// The 29 letters in lesson order, their texts taken from `dictionary`.
std::vector<std::unique_ptr<MakhrajEntity>> makeMakhrajRecords(const i18n& dictionary);
