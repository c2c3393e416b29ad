/*
 * Exercises the text parsers behind a sheet build. parseManifest turns the sheet description into
 * a Manifest with header settings, declared fonts and one Entry per frame line, replacing ${...}
 * variables from the map it is given. The table tests cover the helpers that build a frame name
 * from a pattern and a key, split a text table into rows and judge relative file names. The
 * parsers and frameName report failure by returning false, and the rejection tests look for a
 * fragment of the error text, so the rest of the wording may change.
 */
#include "tools/sheetbuild/Manifest.h"

#include "tools/sheetbuild/Tables.h"

#include <gtest/gtest.h>

using namespace sheetbuild;

namespace {

// The sample mixes full-line and trailing comments, quoted names with spaces, and settings in
// differing order, so the parser has to tell tokens apart by form rather than position.
TEST(Manifest, ReadsHeaderFontsAndFrames) {
    const std::string text =
        "# comment line\n"
        "sheet Main  max 2048x1024  padding 4  extrude 2  trim off\n"
        "font amiri fonts-hosny-amiri Amiri-Bold.ttf OFL-1.1\n"
        "\"image dialog box.png\"  shape box radius=24  120x120  #FFFFFF80  slice=40,41,42,43  # why\n"
        "\"icon sodaqoh.png\" icon tabler:outline/heart-handshake 96x96 #FFFFFF trim\n"
        "\"x.png\" text \"a b\" font=amiri 10x10 label=\"c d\"\n";
    Manifest m;
    std::string error;
    ASSERT_TRUE(parseManifest(text, {}, m, error)) << error;
    EXPECT_EQ(m.sheet, "Main");
    EXPECT_EQ(m.maxWidth, 2048);
    EXPECT_EQ(m.maxHeight, 1024);
    EXPECT_EQ(m.padding, 4);
    EXPECT_EQ(m.extrude, 2);
    // The header's trim off is the default for frames. The second entry carries its own trim word
    // and ends up true, so a frame setting overrides the header.
    EXPECT_FALSE(m.trim);
    ASSERT_EQ(m.fonts.count("amiri"), 1u);
    EXPECT_EQ(m.fonts["amiri"].package, "fonts-hosny-amiri");
    EXPECT_EQ(m.fonts["amiri"].licence, "OFL-1.1");
    ASSERT_EQ(m.entries.size(), 3u);
    const Entry& box = m.entries[0];
    EXPECT_EQ(box.name, "image dialog box.png");
    EXPECT_EQ(box.kind, FrameKind::Shape);
    EXPECT_EQ(box.source, "box");
    // Parameters are kept as text, so radius=24 reads back as the string 24.
    EXPECT_EQ(box.param("radius"), "24");
    EXPECT_EQ(box.width, 120);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(box.color.a, 128 / 255.0, 1e-9);
    ASSERT_TRUE(box.slice.has_value());
    // Four different numbers in slice=40,41,42,43 expose a swapped order: the second is the top
    // and the fourth the bottom.
    EXPECT_EQ(box.slice->top, 41);
    EXPECT_EQ(box.slice->bottom, 43);
    EXPECT_EQ(box.trim, false);  // nine-slice frames are never trimmed
    EXPECT_EQ(m.entries[1].name, "icon sodaqoh.png");
    EXPECT_EQ(m.entries[1].trim, true);
    EXPECT_EQ(m.entries[2].source, "a b");
    EXPECT_EQ(m.entries[2].param("label"), "c d");
}

TEST(Manifest, RejectsBadLinesNamingTheLine) {
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"\"a.png\" shape box 8x8\n", "no sheet line"},
        {"sheet S\n\"a.png\" shape\n", "line 2: a frame needs a name, a kind and a source"},
        {"sheet S\n\"a.png\" bitmap x 8x8\n", "line 2: unknown kind bitmap"},
        {"sheet S\n\"a.png\" shape box 8x8 #GG0000\n", "line 2: bad colour #GG0000"},
        {"sheet S\n\"a.png\" shape box 8x8 slice=1,2,3\n", "line 2: bad slice"},
        {"sheet S\n\"a.png\" shape box 8y8\n", "line 2: unexpected 8y8"},
        {"sheet S max 4096\n", "line 1: bad sheet setting max 4096"},
        {"sheet S padding 1 extrude 1\n", "padding must leave room"},
        {"sheet S\nfont a b c\n", "line 2: font needs"},
        {"sheet S\n\"a.png shape box 8x8\n", "line 2: unclosed quote"},
    };
    for (const Case& c : cases) {
        Manifest m;
        std::string error;
        EXPECT_FALSE(parseManifest(c.text, {}, m, error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(Manifest, ReplacesVariablesInTokens) {
    Manifest m;
    std::string error;
    ASSERT_TRUE(parseManifest("sheet S\n\"g/%d.png\" pictures ${dir}/set\n", {{"dir", "build/glyphs"}}, m, error));
    EXPECT_EQ(m.entries[0].source, "build/glyphs/set");
}

// A %d pattern takes a number such as 114 but refuses the leading zero in 032 and the letter x,
// while %s takes a word. A pattern without a placeholder goes with an empty key.
TEST(Tables, FrameNamesFromKeys) {
    struct Case {
        const char* pattern;
        const char* key;
        bool ok;
        const char* name;
    } cases[] = {{"suraharabic/sa_%d.png", "114", true, "suraharabic/sa_114.png"},
                 {"glyph/%d.png", "032", false, ""},
                 {"glyph/%d.png", "x", false, ""},
                 {"themes/%s.png", "night", true, "themes/night.png"},
                 {"bismilah.png", "", true, "bismilah.png"}};
    for (const Case& c : cases) {
        std::string name, error;
        EXPECT_EQ(frameName(c.pattern, c.key, name, error), c.ok) << c.pattern << " " << c.key;
        // A refused key has no name to compare, so the empty names in the table are placeholders.
        if (c.ok) {
            EXPECT_EQ(name, c.name);
        }
    }
}

// Comment lines and blank lines give no row, and the carriage return of a Windows line ending must
// not stay in the text.
TEST(Tables, TextTableNeedsKeyTabText) {
    std::vector<TextRow> rows;
    std::string error;
    ASSERT_TRUE(parseTextTable("# head\n1\tسورة الفاتحة\n\n2\tسورة البقرة\r\n", rows, error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].key, "2");
    EXPECT_EQ(rows[1].text, "سورة البقرة");
    rows.clear();
    EXPECT_FALSE(parseTextTable("1 no tab here\n", rows, error));
    EXPECT_NE(error.find("table line 1"), std::string::npos);
}

TEST(Tables, SafeRelativeNames) {
    for (const char* good : {"a.png", "themes/theme_0.png", "icon sodaqoh.png"})
        EXPECT_TRUE(safeRelativeName(good)) << good;
    // The refused forms are an empty name, an absolute path, a . or .. part, a doubled or trailing
    // slash and a backslash. Spaces are allowed, as the list above shows.
    for (const char* bad : {"", "/abs.png", "../up.png", "a/../b.png", "a//b.png", "dir/", "a\\b.png", "./a.png"})
        EXPECT_FALSE(safeRelativeName(bad)) << bad;
}

}  // namespace
