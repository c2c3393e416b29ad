// Checks on the sheets the build made in its resource folder.

#include "tools/sheetbuild/Attribution.h"
#include "tools/sheetbuild/PlistReader.h"
#include "tools/sheetbuild/Png.h"
#include "tools/sheetbuild/Sheet.h"
#include "tools/sheetbuild/TestFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The tests in this program only read finished output from here and make none of it, so the
// resources have to be built before they run. The path comes from a macro that the build must
// define.
const std::filesystem::path kRes = SARVONI_RES_DIR;

// Every frame the screens ask for by name, spelled as they spell it.
const char* const kNamedFrames[] = {"button_circle.png",
                                    "buttton_roller.png",
                                    "image dialog box.png",
                                    "button_buy.png",
                                    "image_kotak_scene.png",
                                    "toast_edge.png",
                                    "download.png",
                                    "downloadfinish.png",
                                    "whitebox.png",
                                    "icon_bookmark_putih.png",
                                    "icon_bookmark_putih_minus.png",
                                    "button_share.png",
                                    "icon_warning.png",
                                    "loading.png",
                                    "button_audio_play.png",
                                    "button_audio_pause.png",
                                    "image_read_3.png",
                                    "image_read_5.png",
                                    "tafsir_box.png",
                                    "tafsir_separator.png",
                                    "kotakSurah2.png",
                                    "kotakSurah1.png",
                                    "kotak.png",
                                    "button_search.png",
                                    "button_close.png",
                                    "icon_profile.png",
                                    "icon_khatam.png",
                                    "icon_pel_ora.png",
                                    "icon_conten_islami.png",
                                    "icon_sarVoni_edu.png",
                                    "icon sodaqoh.png",
                                    "icon_tv.png",
                                    "store_icon.png",
                                    "icon_hafalan.png",
                                    "icon_makhraj.png",
                                    "icon_jadwal.png",
                                    "kiblat.png",
                                    "icon_doa.png",
                                    "icon_search_gede.png",
                                    "icon_AsmaulHusna.png",
                                    "icon_kalender.png",
                                    "almatsurat.png",
                                    "icon_dzikir.png",
                                    "icon_live.png",
                                    "asbabIcon.png",
                                    "icon_masjid_finder.png",
                                    "icon_report.png",
                                    "calcIcon.png",
                                    "delete_icon.png",
                                    "button_pilih_surat.png",
                                    "image_bulat_stroke_besar.png",
                                    "icon_sort.png",
                                    "icon_save.png",
                                    "image_header_scene_2.png",
                                    "image_header_scene_3.png",
                                    "quran_icon_list.png",
                                    "terjemah_icon_list.png",
                                    "image_header_scene.png",
                                    "button_panah.png",
                                    "bismilah.png",
                                    "foldpage.png",
                                    "Makhraj/01-alif.png",
                                    "Makhraj/02-Ba.png",
                                    "Makhraj/03-Dal-Ta.png",
                                    "Makhraj/04-Djal-Tsa.png",
                                    "Makhraj/05-Jim.png",
                                    "Makhraj/06-Kho-Ghin.png",
                                    "Makhraj/07-Ro.png",
                                    "Makhraj/08-Sin-Jay.png",
                                    "Makhraj/09-Syin.png",
                                    "Makhraj/10-Shod.png",
                                    "Makhraj/11-Dho.png",
                                    "Makhraj/12-Tho.png",
                                    "Makhraj/13-Zho.png",
                                    "Makhraj/14-Ain-Ha.png",
                                    "Makhraj/15-Fa.png",
                                    "Makhraj/16-Qof.png",
                                    "Makhraj/17-Kaf.png",
                                    "Makhraj/18-Lam.png",
                                    "Makhraj/19-Mim.png",
                                    "Makhraj/20-Nun.png",
                                    "Makhraj/21-Wau.png",
                                    "Makhraj/22-Ya.png",
                                    "Makhraj/23-HamzahHHAA.png"};

// A run of numbered frames. The names are the prefix, the number without leading zeros and ".png",
// so the surah family runs from suraharabic/sa_1.png to suraharabic/sa_114.png. Both first and
// last belong to the run.
struct Family {
    const char* prefix;
    int first, last;
    // File name of the property list, relative to kRes.
    const char* sheet;
};

const Family kSurahNames{"suraharabic/sa_", 1, 114, "Sarvoni5Image.plist"};
const Family kNames{"asma-", 1, 100, "TextureAsma.plist"};
// Each pictured code needs a frame under both prefixes. The spelling is part of the frame names
// and must stay as it is.
const char* const kGlyphPrefixes[] = {"glyph/", "Ngliyph/"};

// The glyph codes that have a picture, from the content tool's code table.
struct GlyphCodes {
    // Holds the blank codes too: they have a frame like the others, only without ink.
    std::set<int> pictured;
    std::set<int> blank;  // drawn on purpose with no ink (the blank carrier of marks)
};

// Reads a table with tab-separated cells, of which three matter: the code in the first, the
// character in the third and the flags in the fifth. Callers that depend on the table must check
// the result for themselves, because no rows simply gives empty sets.
GlyphCodes readGlyphCodes() {
    GlyphCodes codes;
    std::istringstream rows(testfiles::read(std::filesystem::path(SARVONI_SOURCE_DIR) / "tools/content/codes.tsv"));
    std::string row;
    while (std::getline(rows, row)) {
        // Only rows that begin with a digit are data, which also drops a heading row. The cast is
        // needed because std::isdigit is undefined for negative char values.
        if (row.empty() || row[0] == '#' || !std::isdigit(static_cast<unsigned char>(row[0]))) continue;
        std::vector<std::string> fields;
        std::istringstream cells(row);
        for (std::string cell; std::getline(cells, cell, '\t');)
            fields.push_back(cell);
        // The size test has to come first, since it guards the read of the fifth field. Rows
        // flagged nopic have no frame in the sheet and must not be asked for.
        if (fields.size() < 5 || fields[4].find("nopic") != std::string::npos) continue;
        // The row is known to start with a digit, so stoi finds a number to read.
        const int code = std::stoi(fields[0]);
        codes.pictured.insert(code);
        // U+2009 is the thin space, which has width but no ink.
        if (fields[2] == "U+2009") codes.blank.insert(code);
    }
    return codes;
}

// The assertion leaves only this helper, not the test that called it. It still spares the reader a
// failure for every number when the sheet itself cannot be read.
void expectFamily(const Family& family) {
    const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / family.sheet).string());
    ASSERT_TRUE(sheet.ok) << family.sheet;
    for (int i = family.first; i <= family.last; ++i) {
        const std::string name = std::string(family.prefix) + std::to_string(i) + ".png";
        EXPECT_EQ(sheet.frames.count(name), 1u) << name << " missing from " << family.sheet;
    }
}

// Names are compared exactly, with case, blanks and odd spellings, so renaming a frame means
// changing the manifest, the screens and the list above together.
TEST(BuiltSheets, EveryNamedFrameIsInTheSharedSheet) {
    const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / "Sarvoni5Image.plist").string());
    ASSERT_TRUE(sheet.ok);
    for (const char* name : kNamedFrames)
        EXPECT_EQ(sheet.frames.count(name), 1u) << name;
    expectFamily(kSurahNames);
    // The Names sheet is loaded on its own; none of its frames belongs in the shared one.
    for (const auto& [name, frame] : sheet.frames)
        EXPECT_NE(name.rfind("asma-", 0), 0u) << name;
}

TEST(BuiltSheets, EveryNameHasItsPictureInTheNamesSheet) { expectFamily(kNames); }

TEST(BuiltSheets, GlyphSetsAreInTheSharedSheet) {
    // The macro is set by the build. Without the content tool's pictures the frames cannot be
    // there, so the test is skipped instead of failing.
    if (!SARVONI_HAVE_GLYPH_PICTURES) GTEST_SKIP() << "this build has no glyph pictures from the content tool";
    const GlyphCodes codes = readGlyphCodes();
    // With an empty table the loops below would check nothing and pass.
    ASSERT_GT(codes.pictured.size(), 100u) << "the code table could not be read";
    const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / "Sarvoni5Image.plist").string());
    ASSERT_TRUE(sheet.ok);
    for (const char* prefix : kGlyphPrefixes) {
        for (int code : codes.pictured) {
            const std::string name = std::string(prefix) + std::to_string(code) + ".png";
            EXPECT_EQ(sheet.frames.count(name), 1u) << name << " missing from Sarvoni5Image.plist";
        }
    }
}

TEST(BuiltSheets, PagesMatchTheirPropertyLists) {
    for (const char* sheetName : {"Sarvoni5Image", "TextureAsma"}) {
        SCOPED_TRACE(sheetName);
        const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / (std::string(sheetName) + ".plist")).string());
        sheetbuild::Image page;
        std::string error;
        // The page is opened through the name written in the property list, so a wrong texture
        // entry already fails here.
        ASSERT_TRUE(sheetbuild::readPng((kRes / sheet.texture).string(), page, error)) << error;
        EXPECT_EQ(sheet.texture, std::string(sheetName) + ".png");
        EXPECT_EQ(page.width, sheet.width);
        EXPECT_EQ(page.height, sheet.height);
        EXPECT_LE(page.width, 4096);
        EXPECT_LE(page.height, 4096);
        const std::set<int> blank = readGlyphCodes().blank;
        // True for a blank code under either prefix. Names are built from the code and compared
        // whole, so code 4 cannot match the frame of code 40.
        const auto isBlankGlyph = [&](const std::string& name) {
            for (const char* prefix : kGlyphPrefixes) {
                for (int code : blank) {
                    if (name == std::string(prefix) + std::to_string(code) + ".png") return true;
                }
            }
            return false;
        };
        for (const auto& [name, f] : sheet.frames) {
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= page.width && f.y + f.h <= page.height) << name;
            // A frame with no visible pixel would be a drawing that failed quietly.
            bool visible = false;
            // Both loop conditions test the flag, so the scan ends at the first pixel with any
            // alpha.
            for (int y = f.y; y < f.y + f.h && !visible; ++y)
                for (int x = f.x; x < f.x + f.w && !visible; ++x)
                    visible = page.pixel(x, y)[3] > 0;
            // The check works both ways: a normal frame without ink fails, and so does a blank
            // glyph that has some.
            EXPECT_EQ(visible, !isBlankGlyph(name)) << name;
        }
    }
}

TEST(BuiltSheets, EverySourceHasAnAllowedLicenceAndIsAttributed) {
    const std::string attribution = testfiles::read(kRes / "ATTRIBUTION.md");
    ASSERT_FALSE(attribution.empty());
    // A set, because many rows share one package and version, and each heading needs to be looked
    // up just once.
    std::set<std::string> packages;
    for (const char* table : {"Sarvoni5Image.sources.tsv", "TextureAsma.sources.tsv", "Pictures.sources.tsv"}) {
        std::vector<sheetbuild::SourceRow> rows;
        std::string error;
        ASSERT_TRUE(sheetbuild::parseSources(testfiles::read(kRes / table), rows, error)) << table << ": " << error;
        EXPECT_FALSE(rows.empty()) << table;
        for (const auto& row : rows) {
            // A dash marks the project's own drawings, which have no package, licence or version
            // to check.
            if (row.source.package == "-") continue;
            EXPECT_TRUE(sheetbuild::isAllowedLicence(row.source.licence)) << row.frame << " " << row.source.licence;
            EXPECT_NE(row.source.version, "unknown") << row.frame;
            // Built in the form that attributionText writes its headings, so a change to that form
            // must be made here as well.
            packages.insert("## " + row.source.package + " " + row.source.version);
        }
    }
    // The version is fixed here, so moving to another release of the icon package means changing
    // this line too. It also shows that the tables really supplied packages to the loop below.
    EXPECT_TRUE(packages.count("## @tabler/icons 3.57.0")) << "the shared sheet draws Tabler icons";
    for (const std::string& heading : packages)
        EXPECT_NE(attribution.find(heading), std::string::npos) << heading;
    EXPECT_NE(attribution.find("fonts-liberation2"), std::string::npos);  // faces of the font map
    EXPECT_NE(attribution.find("MIT License"), std::string::npos);        // the icon set's notice is copied
}

TEST(BuiltSheets, AtlasStripsAndThemePreviewsExist) {
    struct Strip {
        const char* file;
        int width, height;
    } strips[] = {{"atlas/digits_keypad.png", 400, 56}, {"atlas/digits_tasbih.png", 800, 112}};
    // The sizes are exact. The second strip is twice the first in both directions.
    for (const Strip& s : strips) {
        sheetbuild::Image image;
        std::string error;
        ASSERT_TRUE(sheetbuild::readPng((kRes / s.file).string(), image, error)) << error;
        EXPECT_EQ(image.width, s.width);
        EXPECT_EQ(image.height, s.height);
    }
    std::vector<sheetbuild::SourceRow> rows;
    std::string error;
    ASSERT_TRUE(sheetbuild::parseSources(testfiles::read(kRes / "Pictures.sources.tsv"), rows, error));
    int previews = 0;
    for (const auto& row : rows) {
        // The table lists the atlas strips together with the previews. The strips were checked by
        // size above, so every other row is taken for a preview.
        if (row.frame.rfind("atlas/", 0) == 0) continue;
        ++previews;
        EXPECT_TRUE(std::filesystem::exists(kRes / row.frame)) << row.frame;
    }
    // Without a lower bound, a table that lists only strips would pass with no preview checked.
    EXPECT_GE(previews, 1);
}

}  // namespace

// Surah plates shown one beside the other share one type size and baseline. Every plate starts
// with the same word (on the right), so unless a name had to be made smaller to fit across, the
// ink of that word's right end spans the same rows in every plate.
TEST(BuiltSheets, SurahPlatesShareOneTypeSize) {
    const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / "Sarvoni5Image.plist").string());
    ASSERT_TRUE(sheet.ok);
    sheetbuild::Image pixels;
    std::string error;
    ASSERT_TRUE(sheetbuild::readPng((kRes / "Sarvoni5Image.png").string(), pixels, error)) << error;
    // The widest ink among all 114 plates is needed before any plate can be judged, hence a first
    // pass of its own.
    int widest = 0;
    for (int n = 1; n <= 114; ++n)
        widest = std::max(widest, sheet.frames.at("suraharabic/sa_" + std::to_string(n) + ".png").colorW);
    constexpr int kColumns = 24;
    // Index 0 keeps the smallest value and index 1 the largest. They start at 1048576 and -1, so
    // the first plate measured replaces both.
    int tops[2] = {1 << 20, -1}, bottoms[2] = {1 << 20, -1}, plates = 0;
    for (int n = 1; n <= 114; ++n) {
        const testfiles::PlistFrame& f = sheet.frames.at("suraharabic/sa_" + std::to_string(n) + ".png");
        ASSERT_FALSE(f.rotated);
        // A plate whose ink comes within two pixels of the widest is taken as shrunk to fit. If
        // the widest were 300, plates of 298 and more would be left out, as their smaller type
        // would spoil the comparison.
        if (f.colorW >= widest - 2) continue;  // made smaller to fit across
        int top = -1, bottom = -1;
        // Looks only at the last 24 columns, where the shared first word ends, because the rest of
        // each name differs in height. Alpha of 128 or more counts as ink, so faint smoothed edges
        // do not move the result.
        for (int row = 0; row < f.h; ++row)
            for (int col = f.w - kColumns; col < f.w; ++col)
                if (pixels.rgba[(static_cast<size_t>(f.y + row) * pixels.width + f.x + col) * 4 + 3] >= 128) {
                    // Rows are visited from top to bottom, so the first hit fixes the top and the
                    // last one leaves the bottom.
                    if (top < 0) top = row;
                    bottom = row;
                }
        // A top still at -1 means there was no ink in those columns, and it would otherwise enter
        // the minimum as a real row.
        ASSERT_GE(top, 0) << n;
        // Rows so far count from the trimmed box, which begins at a different height in each
        // plate. Adding colorY turns them into rows of the source box: ink in row 3 of a box that
        // starts at 10 lies in row 13.
        top += f.colorY, bottom += f.colorY;
        tops[0] = std::min(tops[0], top), tops[1] = std::max(tops[1], top);
        bottoms[0] = std::min(bottoms[0], bottom), bottoms[1] = std::max(bottoms[1], bottom);
        ++plates;
    }
    // At least 101 of the 114 plates must have been measured, so that the skip above cannot empty
    // the comparison.
    EXPECT_GT(plates, 100);
    // One row of difference is accepted between the highest and the lowest plate.
    EXPECT_LE(tops[1] - tops[0], 1) << "the first word's top lies between rows " << tops[0] << " and " << tops[1];
    EXPECT_LE(bottoms[1] - bottoms[0], 1) << "its bottom between rows " << bottoms[0] << " and " << bottoms[1];
}

// Text pictures keep their ink clear of the box edges (no tail of the bismillah cut off).
TEST(BuiltSheets, TextInkStaysInsideItsBox) {
    const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / "Sarvoni5Image.plist").string());
    ASSERT_TRUE(sheet.ok);
    std::vector<std::string> names = {"bismilah.png"};
    for (int n = 1; n <= 114; ++n)
        names.push_back("suraharabic/sa_" + std::to_string(n) + ".png");
    for (const std::string& name : names) {
        const testfiles::PlistFrame& f = sheet.frames.at(name);
        // Positions count inside the source box, so this asks for two clear pixels on the left,
        // and the next line for two at the top.
        EXPECT_GE(f.colorX, 2) << name;
        EXPECT_GE(f.colorY, 2) << name;
        // In a box 100 wide the ink may end no later than column 97: colorX + colorW is then 98,
        // and columns 98 and 99 stay clear.
        EXPECT_LE(f.colorX + f.colorW, f.sourceW - 2) << name;
        EXPECT_LE(f.colorY + f.colorH, f.sourceH - 2) << name;
    }
}

// The articulation pictures have no card behind them: on the night theme a white card would show.
TEST(BuiltSheets, MakhrajPicturesHaveATransparentBackground) {
    const testfiles::PlistSheet sheet = testfiles::readPlist((kRes / "Sarvoni5Image.plist").string());
    sheetbuild::Image pixels;
    std::string error;
    ASSERT_TRUE(sheetbuild::readPng((kRes / "Sarvoni5Image.png").string(), pixels, error)) << error;
    int pictures = 0;
    for (const auto& [name, f] : sheet.frames) {
        // Searching backwards from position 0 can only match at the start of the name, which makes
        // this a prefix test.
        if (name.rfind("Makhraj/", 0) != 0) continue;
        ++pictures;
        size_t white = 0;
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) {
                // Four bytes for each pixel, row after row. The cast makes the index arithmetic
                // run in size_t instead of int.
                const uint8_t* p = &pixels.rgba[(static_cast<size_t>(y) * pixels.width + x) * 4];
                // The comparison adds 1 or 0. Only pure white at full opacity counts, so pale
                // colours and half-clear edges do not.
                white += p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
            }
        // White must stay under a twentieth of the frame, tested by multiplying to avoid rounding.
        // A frame of 200 by 100 has 20000 pixels: 999 white ones give 19980 and pass, 1000 give
        // 20000 and fail.
        EXPECT_LT(white * 20, static_cast<size_t>(f.w) * f.h) << name << ": " << white << " opaque white pixels";
    }
    // The same number as the Makhraj names in the list of named frames, so adding a picture means
    // changing both. It also fails if the sheet gave no frames and the loop never ran.
    EXPECT_EQ(pictures, 23);
}

// The tile and kit icons are one family: outline icons of one set, never a filled one among them.
TEST(BuiltSheets, TileAndKitIconsAreOutlines) {
    // Reads the manifest and not the built sheet, because the wanted fact is which drawing each
    // icon is made from.
    std::istringstream lines(
        testfiles::read(std::filesystem::path(SARVONI_SOURCE_DIR) / "res-src/sheets/Sarvoni5Image.sheet"));
    int icons = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string name, kind, source;
        // Words are split at blanks and the name keeps its opening quote, which is why the
        // prefixes below begin with one.
        words >> name >> kind >> source;
        // Frames of other kinds, and icons with other names, may come from elsewhere and are
        // passed over.
        if (kind != "icon" || (name.rfind("\"icon", 0) != 0 && name.rfind("\"kit/", 0) != 0)) continue;
        ++icons;
        EXPECT_EQ(source.rfind("tabler:outline/", 0), 0u) << name << " is drawn from " << source;
    }
    // If the manifest could not be read or its line format changed, no line would match, and this
    // count would show it.
    EXPECT_GT(icons, 20);
}
