/*
 * Checks the licence allow-list, the attribution text made from source rows, and the step that
 * turns a font map into such rows. A row is written as a frame name followed by package, version,
 * file and licence. The functions that can fail return a bool and fill an error string, so the
 * tests look at both.
 */
#include "tools/sheetbuild/Attribution.h"

#include <gtest/gtest.h>

using namespace sheetbuild;

namespace {

TEST(Attribution, LicenceAllowList) {
    for (const char* ok : {"MIT", "ISC", "Apache-2.0", "OFL-1.1", "CC-BY-4.0", "CC-BY-SA-4.0"})
        EXPECT_TRUE(isAllowedLicence(ok)) << ok;
    // Matching is exact: "mit" fails on its case, and "MIT OR GPL-2.0" fails although its first
    // half would pass alone.
    for (const char* bad : {"GPL-3.0", "CC-BY-NC-4.0", "mit", "", "MIT OR GPL-2.0", "Proprietary", "-"})
        EXPECT_FALSE(isAllowedLicence(bad)) << bad;
}

TEST(Attribution, ListsEveryPackageOnceWithVersionAndLicence) {
    AttributionInput input;
    // The two Tabler rows differ only in frame and file, so they must fold into one entry that
    // counts both. The single Amiri row checks the singular wording.
    input.rows = {{"a.png", {"@tabler/icons", "3.57.0", "icons/outline/a.svg", "MIT"}},
                  {"b.png", {"@tabler/icons", "3.57.0", "icons/outline/b.svg", "MIT"}},
                  {"c.png", {"fonts-hosny-amiri", "0.113-1", "Amiri-Bold.ttf", "OFL-1.1"}},
                  {"d.png", {"-", "-", "-", "-"}}};
    input.notes = {"Sounds are program output."};
    std::string text, error;
    ASSERT_TRUE(attributionText(input, text, error)) << error;
    EXPECT_NE(text.find("## @tabler/icons 3.57.0\n\nLicence: MIT. Used for 2 assets from 2 files."), std::string::npos)
        << text;
    EXPECT_NE(text.find("## fonts-hosny-amiri 0.113-1\n\nLicence: OFL-1.1. Used for 1 asset from 1 file."),
              std::string::npos);
    EXPECT_EQ(text.find("## -"), std::string::npos);  // our own drawings need no entry
    EXPECT_NE(text.find("- Sounds are program output."), std::string::npos);
}

TEST(Attribution, ForbiddenLicenceFailsNamingTheFrame) {
    AttributionInput input;
    // The allowed row comes first, so a check that stopped after one row would miss the forbidden
    // one.
    input.rows = {{"ok.png", {"@tabler/icons", "3.57.0", "x.svg", "MIT"}},
                  {"bad.png", {"some-icons", "1.0", "y.svg", "CC-BY-NC-4.0"}}};
    std::string text, error;
    EXPECT_FALSE(attributionText(input, text, error));
    EXPECT_NE(error.find("CC-BY-NC-4.0"), std::string::npos);
    EXPECT_NE(error.find("bad.png"), std::string::npos);
}

TEST(Attribution, FontMapFacesBecomeSources) {
    std::vector<SourceRow> rows;
    std::string error;
    ASSERT_TRUE(fontMapSources(R"({"fonts": [{"name": "Arial", "face": {"package": "fonts-liberation2",
      "file": "LiberationSans-Regular.ttf", "licence": "OFL-1.1"}, "fallbacks": [{"package": "fonts-hosny-amiri",
      "file": "Amiri-Regular.ttf", "licence": "OFL-1.1"}]}]})",
                               rows, error))
        << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].frame, "Arial");
    EXPECT_EQ(rows[1].source.file, "Amiri-Regular.ttf");
    // In turn: the top level is not an object, a font has no face, and a face names only its file.
    for (const char* bad :
         {"[]", R"({"fonts": [{"name": "x"}]})", R"({"fonts": [{"name": "x", "face": {"file": "f"}}]})"}) {
        rows.clear();
        EXPECT_FALSE(fontMapSources(bad, rows, error)) << bad;
    }
}

}  // namespace
