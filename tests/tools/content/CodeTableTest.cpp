// The code table against the app's fixed tables, and every code the streams use against it.
#include "tools/content/CodeTable.h"

#include "ContentFiles.h"
#include "qurandata/QuranGenerator.h"
#include "tools/content/Glyphs.h"
#include "tools/content/Letters.h"
#include "tools/content/Streams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

using namespace contenttest;

namespace {

// The makhraj lesson's glyph table (isolated, initial, medial, final) and the letter each shown
// row stands for.
struct MakhrajRow {
    int row;
    const char* letter;
    std::array<int, 4> codes;
    bool dual;  // a right-joining letter repeats its isolated code in the initial and medial slots
};
const MakhrajRow kShownRows[] = {
    {0, "U+0627", {175, 175, 175, 176}, false}, {1, "U+0628", {178, 177, 159, 158}, true},
    {2, "U+062A", {181, 180, 157, 156}, true},  {3, "U+062B", {183, 182, 155, 154}, true},
    {4, "U+062C", {185, 184, 153, 152}, true},  {5, "U+062D", {187, 186, 151, 150}, true},
    {6, "U+062E", {189, 188, 149, 148}, true},  {7, "U+062F", {190, 190, 190, 136}, false},
    {8, "U+0630", {191, 191, 191, 135}, false}, {9, "U+0631", {192, 192, 192, 87}, false},
    {10, "U+0632", {193, 193, 193, 86}, false}, {11, "U+0633", {195, 194, 90, 119}, true},
    {12, "U+0634", {197, 196, 89, 118}, true},  {13, "U+0635", {199, 198, 147, 146}, true},
    {14, "U+0636", {201, 200, 145, 144}, true}, {15, "U+0637", {202, 117, 143, 83}, true},
    {16, "U+0638", {203, 116, 142, 82}, true},  {17, "U+0639", {205, 204, 206, 207}, true},
    {18, "U+063A", {209, 208, 210, 211}, true}, {19, "U+0641", {214, 213, 141, 140}, true},
    {20, "U+0642", {216, 215, 139, 85}, true},  {21, "U+0643", {218, 217, 138, 137}, true},
    {22, "U+0644", {220, 219, 130, 134}, true}, {23, "U+0645", {222, 221, 133, 132}, true},
    {24, "U+0646", {224, 223, 131, 88}, true},  {25, "U+0647", {226, 225, 227, 120}, true},
    {26, "U+0648", {228, 228, 228, 91}, false}, {27, "U+064A", {232, 231, 129, 233}, true},
};
// Rows 28..36 are never shown but their codes are part of the lesson table.
const std::array<int, 4> kHiddenRows[] = {{165, 165, 165, 166}, {167, 167, 167, 168}, {170, 170, 170, 171},
                                          {115, 115, 115, 111}, {229, 105, 104, 230}, {179, 179, 179, 110},
                                          {173, 172, 128, 174}, {112, 105, 104, 112}, {225, 225, 227, 120}};
const int kGlyphMarkCodes[] = {58,  71,  72,  74,  75,  76,  77,  78,  79,  80, 102,
                               103, 106, 107, 121, 123, 124, 125, 215, 126, 127};

}  // namespace

TEST(CodeTable, ShownMakhrajRowsAreTheirLettersInTheirForms) {
    const auto table = codeTable();
    const char* forms[] = {"isol", "init", "medi", "fina"};
    for (const MakhrajRow& r : kShownRows) {
        for (int slot = 0; slot < 4; ++slot) {
            const int code = r.codes[slot];
            ASSERT_TRUE(table.count(code)) << "row " << r.row << " code " << code;
            const CodeEntry& e = table.at(code);
            EXPECT_EQ(e.kind, "letter") << code;
            EXPECT_EQ(e.unicode, r.letter) << "row " << r.row << " slot " << slot;
            const char* form = r.dual || slot == 0 || slot == 3 ? forms[slot] : "isol";
            EXPECT_EQ(e.form, form) << "row " << r.row << " slot " << slot;
        }
    }
    // Row 37, hamzah: isolated 164, final slot 163, the seat forms shared with yeh-hamza.
    EXPECT_EQ(table.at(164).unicode, "U+0621");
    EXPECT_EQ(table.at(163).unicode, "U+0621");
    EXPECT_EQ(table.at(172).unicode, "U+0626");
    EXPECT_EQ(table.at(128).unicode, "U+0626");
    for (const auto& row : kHiddenRows)
        for (int code : row)
            EXPECT_TRUE(table.count(code) && table.at(code).kind == "letter") << code;
}

TEST(CodeTable, KashidaLineSetIsExactlyTheLeftJoiningFormsOfTheLessonTable) {
    const auto table = codeTable();
    std::set<int> lesson;
    for (const MakhrajRow& r : kShownRows)
        if (r.dual) lesson.insert({r.codes[1], r.codes[2]});
    for (int code : {105, 104, 172, 128})
        lesson.insert(code);  // alef maksura and yeh-hamza
    lesson.erase(116);
    lesson.erase(117);
    ASSERT_EQ(lesson.size(), 46u);
    for (int code = -5; code <= 300; ++code) {
        const bool flagged = table.count(code) && table.at(code).flags.find("line") != std::string::npos;
        EXPECT_EQ(QuranGenerator::isLetterCanAddLine(code), lesson.count(code) == 1) << code;
        EXPECT_EQ(flagged, lesson.count(code) == 1) << code;
    }
}

TEST(CodeTable, SpecialCodesAndAdditionalMarks) {
    const auto table = codeTable();
    EXPECT_EQ(table.at(212).kind, "kashida");
    EXPECT_EQ(table.at(212).unicode, "U+0640");
    EXPECT_EQ(table.at(244).unicode, "U+0653");  // the maddah that gives alef 175 its extra space
    EXPECT_EQ(table.at(175).unicode, "U+0627");
    EXPECT_NE(table.at(73).flags.find("nopic"), std::string::npos);
    std::set<int> extra;
    for (const auto& [code, e] : table) {
        EXPECT_GE(code, 32);
        EXPECT_LE(code, 255);
        if (e.flags.find("extra") != std::string::npos) extra.insert(code);
    }
    std::set<int> expected(std::begin(kGlyphMarkCodes), std::end(kGlyphMarkCodes));
    expected.erase(215);  // qaf initial keeps its code; no mark uses it
    EXPECT_EQ(extra, expected);
    for (int code : extra)
        EXPECT_EQ(table.at(code).kind, "mark") << code;
    EXPECT_EQ(table.at(215).unicode, "U+0642");
    EXPECT_EQ(table.at(215).form, "init");
}

TEST(CodeTable, EveryStreamCodeHasARowAndAPictureInItsSet) {
    const auto table = codeTable();
    const auto classic = frameRows("glyph"), fresh = frameRows("Ngliyph");
    for (const auto& [code, e] : table) {
        const bool picture = e.flags.find("nopic") == std::string::npos;
        EXPECT_EQ(classic.count(code) == 1, picture) << code;
        EXPECT_EQ(fresh.count(code) == 1, picture) << code;
    }
    std::vector<std::string> streams;
    for (const char* f : {"chapsEnNew/", "chapsInaNew/", "chapsInaKemenag/"}) {
        for (int s = 1; s <= 114; ++s)
            streams.push_back(std::string(f) + std::to_string(s) + ".res");
        for (const char* n : {"tajwid.res", "tasbih_all.res", "tasbih_hadist.res", "doa_sujud.res", "doa_khatam.res"})
            streams.push_back(std::string(f) + n);
    }
    streams.push_back("al-matsurat/taawudz.res2");
    std::set<int> used;
    for (const std::string& name : streams) {
        const auto& pictures = name.rfind("chapsInaKemenag/", 0) == 0 ? fresh : classic;
        AyatList list = parseStream(name);
        ASSERT_FALSE(list.empty()) << name;
        for (const NewAyat* a : list)
            for (const NewWords* w : a->words)
                for (const NewHuruf* l : w->letters) {
                    ASSERT_TRUE(table.count(l->code) && table.at(l->code).kind != "mark")
                        << name << " letter " << l->code;
                    ASSERT_TRUE(pictures.count(l->code)) << name << " letter " << l->code;
                    used.insert(l->code);
                    for (const NewTandaBaca* m : l->marks) {
                        ASSERT_TRUE(table.count(m->code) && table.at(m->code).kind == "mark")
                            << name << " mark " << m->code;
                        ASSERT_TRUE(pictures.count(m->code)) << name << " mark " << m->code;
                        used.insert(m->code);
                    }
                }
    }
    EXPECT_EQ(used.count(73), 0u);
    EXPECT_EQ(used.count(163), 0u);  // hamzah never joins
    EXPECT_TRUE(used.count(212) && used.count(244));
}

TEST(CodeTable, StreamBytesInCodePositionAreNeverBelow32) {
    // Walked by hand (not through the parser) so an operand the parser would accept still counts.
    for (const char* f : {"chapsEnNew/", "chapsInaKemenag/"}) {
        for (int s : {1, 2, 72, 114}) {
            std::string bytes;
            ASSERT_TRUE(readFile(resPath(std::string(f) + std::to_string(s) + ".res"), bytes));
            for (size_t i = 0; i < bytes.size();) {
                const auto op = static_cast<uint8_t>(bytes[i]);
                ASSERT_TRUE(op == 0x01 || op == 0x02 || op == 0x20 || op == 0x0A) << f << s << " byte " << i;
                if (op == 0x01 || op == 0x02) {
                    ASSERT_LT(i + 2, bytes.size());
                    EXPECT_GE(static_cast<uint8_t>(bytes[i + 1]), 32) << f << s << " byte " << i;
                }
                i += op == 0x01 ? 3 : op == 0x02 ? 5 : 1;
            }
            EXPECT_EQ(bytes.back(), '\n');
        }
    }
}

TEST(CodeTable, UnmappedCharacterFailsNamingIt) {
    std::string text;
    ASSERT_TRUE(readFile(std::string(SARVONI_CONTENT_TOOL_DIR) + "/codes.tsv", text));
    content::CodeTable codes;
    std::string error;
    ASSERT_TRUE(codes.parse(text, error)) << error;
    content::Ayah ayah;
    const std::pair<std::u32string, const char*> cases[] = {
        {U"\u0628\u064E x", "U+0078"},  // a Latin letter inside the text
        {U"\u064E\u0628", "U+064E"},    // a mark before any letter
        {U"\u0628\u060C", "U+060C"},    // the Arabic comma has no code
    };
    for (const auto& [input, name] : cases) {
        error.clear();
        EXPECT_FALSE(content::analyseText(input, codes, ayah, error));
        EXPECT_NE(error.find(name), std::string::npos) << error;
    }
    EXPECT_FALSE(codes.parse("code\tkind\tunicode\tform\tflags\tnote\n300\tletter\tU+0628\tisol\t-\tx\n", error));
    EXPECT_FALSE(codes.parse(
        "code\tkind\tunicode\tform\tflags\tnote\n40\tmark\tU+064E\tmark\t-\ta\n41\tmark\tU+064E\tmark\t-\tb\n", error));
}

TEST(CodeTable, OffsetOutsideTheByteRangeFailsInsteadOfClamping) {
    std::string text, error;
    ASSERT_TRUE(readFile(std::string(SARVONI_CONTENT_TOOL_DIR) + "/codes.tsv", text));
    content::CodeTable codes;
    ASSERT_TRUE(codes.parse(text, error));
    content::GlyphSet set;
    ASSERT_TRUE(set.open(SARVONI_CONTENT_CLASSIC_FONT, codes, 110, error)) << error;
    int dx = 0, dy = 0;
    // A fatha placed where its anchor would put it on beh, then pushed far off in each direction.
    EXPECT_TRUE(content::markOffset(set, 178, 48, {20, 60}, content::MarkAnchor::Center, dx, dy, error)) << error;
    for (content::PointPx far : {content::PointPx{400, 60}, content::PointPx{-400, 60}, content::PointPx{20, 400},
                                 content::PointPx{20, -400}}) {
        error.clear();
        EXPECT_FALSE(content::markOffset(set, 178, 48, far, content::MarkAnchor::Center, dx, dy, error));
        EXPECT_NE(error.find("outside -150..105"), std::string::npos);
    }
}
