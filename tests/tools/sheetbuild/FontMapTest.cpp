/*
 * Checks the font map in res/fonts/fontmap.json against real font files. The face of a map entry
 * goes through openFace, which turns its JSON members into a FontDecl, has locateFont find the
 * file and opens it as a FontFace. That face then shapes sample text, and a missing glyph or an
 * advance of zero fails the test. Two further tests call locateFont with literal declarations, one
 * for a font that must be found and one for a package that does not exist.
 */
#include "tools/sheetbuild/Fonts.h"
#include "tools/sheetbuild/TestFiles.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <set>

namespace {

// The names the code gives fonts by.
const char* const kFontNames[] = {"res/fonts/hiragino_gothic.fnt",
                                  "fonts/arial.fnt",
                                  "fonts/arialTrans.fnt",
                                  "fonts/arial.ttf",
                                  "fonts/arialTrans.ttf",
                                  "fonts/GOTHAMROUNDEDBOOK.ttf",
                                  "Arial"};

// Returns null when either step fails, and both write to the same error, so callers print it with
// their assertion. The members package, file and licence must be strings, because rapidjson
// asserts on a missing or differently typed member.
std::unique_ptr<sheetbuild::FontFace> openFace(const rapidjson::Value& face, std::string& error) {
    sheetbuild::FontDecl decl{"", face["package"].GetString(), face["file"].GetString(), face["licence"].GetString()};
    sheetbuild::FontFile file;
    if (!sheetbuild::locateFont(decl, file, error)) return nullptr;
    return sheetbuild::FontFace::open(file.path, error);
}

TEST(FontMap, EveryNameMapsToFacesThatShapeLatinAndArabic) {
    rapidjson::Document map;
    const std::string json = testfiles::read("res/fonts/fontmap.json");
    map.Parse(json.c_str());
    ASSERT_FALSE(map.HasParseError());
    ASSERT_TRUE(map.IsObject() && map.HasMember("fonts") && map["fonts"].IsArray());
    std::set<std::string> names;
    for (const auto& font : map["fonts"].GetArray()) {
        const std::string name = font["name"].GetString();
        SCOPED_TRACE(name);
        // insert gives false in second when the set already holds the name.
        EXPECT_TRUE(names.insert(name).second) << "named twice";
        std::string error;
        auto face = openFace(font["face"], error);
        ASSERT_TRUE(face) << error;
        const sheetbuild::ShapedText latin = face->shape("Surah Al-Fatihah, ayat 1 to 7", 30);
        EXPECT_FALSE(latin.missingGlyph);
        EXPECT_GT(latin.advance, 0);
        // The size member is read only in this branch, so this test does not require it of other
        // kinds.
        if (std::string(font["kind"].GetString()) == "bitmap") {
            EXPECT_EQ(font["size"].GetInt(), 60);
        }
        // Arabic from users or servers is shaped by the first face that has every letter.
        bool arabicShaped = false;
        // The pointers refer into map, which stays unchanged for the whole test. The main face
        // comes first and the fallbacks follow in file order.
        std::vector<const rapidjson::Value*> faces{&font["face"]};
        for (const auto& fallback : font["fallbacks"].GetArray())
            faces.push_back(&fallback);
        for (const rapidjson::Value* candidate : faces) {
            auto opened = openFace(*candidate, error);
            ASSERT_TRUE(opened) << error;
            const sheetbuild::ShapedText arabic = opened->shape("بِسْمِ اللَّهِ الرَّحْمَٰنِ الرَّحِيمِ", 30);
            if (!arabic.missingGlyph && arabic.advance > 0) {
                arabicShaped = true;
                break;
            }
        }
        EXPECT_TRUE(arabicShaped);
    }
    // A set counts 0 or 1, so 0 here means the map lacks a name the code uses. Extra names in the
    // map are accepted.
    for (const char* name : kFontNames)
        EXPECT_EQ(names.count(name), 1u) << name;
}

TEST(FontMap, TransliterationFaceCoversItsMarks) {
    sheetbuild::FontFile file;
    std::string error;
    ASSERT_TRUE(sheetbuild::locateFont({"", "fonts-liberation2", "LiberationSans-Italic.ttf", "OFL-1.1"}, file, error))
        << error;
    auto face = sheetbuild::FontFace::open(file.path, error);
    ASSERT_TRUE(face) << error;
    // The text mixes plain Latin with macrons and dots below, such as ā, ḥ and ẓ.
    EXPECT_FALSE(face->shape("Bismillāhir-raḥmānir-raḥīm, ṣirāṭ, ẓālim, ḍād", 30).missingGlyph);
}

TEST(FontMap, MissingFontNamesThePackageToInstall) {
    sheetbuild::FontFile file;
    std::string error;
    EXPECT_FALSE(sheetbuild::locateFont({"x", "fonts-made-up", "MadeUp-Regular.ttf", "OFL-1.1"}, file, error));
    EXPECT_NE(error.find("install the Debian package fonts-made-up"), std::string::npos) << error;
}

}  // namespace
