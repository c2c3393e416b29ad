/*
 * Tests the layout checks twice over: on small layouts with planted faults, and on the project's
 * real resources. The fixture writes its layouts to a temporary folder and builds a LayoutSchema
 * with short name lists, so the expected problems can be counted exactly. The last test gathers
 * the real names first, then loads the layouts it finds on disk and checks them, and finally
 * checks the widget tables kept beside the layout sources.
 */
#include "tools/layoutc/LayoutSchema.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Searches for a part of a problem, so an expectation need not repeat the whole line. On failure
// the result lists the problems that were found, which a plain bool could not show.
testing::AssertionResult mentions(const std::vector<std::string>& problems, const std::string& text) {
    for (const std::string& problem : problems) {
        if (problem.find(text) != std::string::npos) {
            return testing::AssertionSuccess();
        }
    }
    testing::AssertionResult result = testing::AssertionFailure() << "no problem mentions \"" << text << "\"; got:";
    for (const std::string& problem : problems) {
        result << "\n  " << problem;
    }
    return result;
}

// Small layouts written in code, checked against small name lists.
class LayoutSchemaFixture : public testing::Test {
protected:
    // Runs before each test of the fixture, so every test gets a new schema with an empty cache.
    void SetUp() override {
        // Good.json uses only permitted names, yet holds some edge cases: an empty token between
        // two semicolons, a nested file, and two siblings called Twin. The twins are no fault of
        // the document; they matter only when a table path names them.
        folder.write("layouts/Good.json", R"({"root": {"kind": "Node", "name": "Good", "children": [
            {"kind": "Panel", "name": "Panel_1", "customProperty": "ColorBackground;;title", "children": [
              {"kind": "Button", "name": "Button_1", "normal": {"frame": "a.png"}, "title": {"text": "x", "font": "F"}},
              {"kind": "BitmapFontText", "name": "Label", "font": "F"},
              {"kind": "ImageView", "name": "Image", "image": {"file": "pics/p.png"}},
              {"kind": "File", "name": "FileNode_Row", "file": "Nodes/Row.csb"}]},
            {"kind": "Panel", "name": "Twin"}, {"kind": "Panel", "name": "Twin"}]},
          "timeline": {"animations": [{"name": "In", "start": 0, "end": 5}]}})");
        // The File node is called FileNode_Row and this root Row. Table paths use the first name
        // but expect the kind of the second, Panel.
        folder.write("layouts/Nodes/Row.json", R"({"root": {"kind": "Panel", "name": "Row", "children": [
            {"kind": "CheckBox", "name": "CheckBox_1"}]}})");
        // Panel_Top and Panel_Below carry the same background token but start from different
        // colours, which is one fault for the whole document. Panel_Header shares a colour with
        // one of them but has another token, so it stays out of that comparison.
        folder.write("layouts/Bad.json", R"({"root": {"kind": "Node", "name": "Bad", "children": [
            {"kind": "Button", "name": "Button_1", "normal": {"frame": "missing.png"}, "pressed": {"file": "nope.png"},
             "customProperty": "ColorBackgroundd;only_first;nowhere", "title": {"text": "t", "font": "G"}},
            {"kind": "File", "name": "FileNode_Gone", "file": "Nodes/Gone.csb"},
            {"kind": "Panel", "name": "Panel_Top", "backgroundColor": "#FFFFFF", "customProperty": "ColorBackground"},
            {"kind": "Panel", "name": "Panel_Below", "backgroundColor": "#F4F4F4", "customProperty": "ColorBackground"},
            {"kind": "Panel", "name": "Panel_Header", "backgroundColor": "#F4F4F4",
             "customProperty": "ColorBackgroundHeader"}]}})");
        // Only the existence of a picture file is checked, so any text will do.
        folder.write("pics/p.png", "not checked for content");
        SchemaNames names;
        names.resourceFolders = {folder.path()};
        names.frames = {"a.png"};
        names.fonts = {"F"};
        // "only_first" is left out of the second dictionary, so that a key missing from just one
        // of the two is covered.
        names.dictionaryKeys[0] = {"title", "only_first"};
        names.dictionaryKeys[1] = {"title"};
        schema = std::make_unique<LayoutSchema>(names);
    }

    // An unreadable layout fails the expectation and also returns a problem, so a caller that
    // expects an empty list cannot pass by accident.
    std::vector<std::string> checkFile(const std::string& name) {
        std::string error;
        auto document = schema->load(name, error);
        EXPECT_TRUE(document) << error;
        return document ? schema->checkDocument(name, *document) : std::vector<std::string>{"unreadable"};
    }

    // The table is named "T.widgets" here, which is the source that messages begin with. Text that
    // does not parse fails the test with the parser's error.
    std::vector<std::string> checkTable(const std::string& text) {
        WidgetTable table;
        std::string error;
        EXPECT_TRUE(parseWidgetTable(text, "T.widgets", table, error)) << error;
        return schema->checkTable(table);
    }

    // The schema reads layouts from this folder only when a check asks for them, so the folder has
    // to stay in place while checks run.
    TempFolder folder;
    std::unique_ptr<LayoutSchema> schema;
};

TEST_F(LayoutSchemaFixture, ACleanDocumentHasNoProblemsAndEachFaultIsNamed) {
    EXPECT_EQ(checkFile("Good.csb"), std::vector<std::string>{});
    const auto problems = checkFile("Bad.csb");
    EXPECT_TRUE(mentions(problems, "Bad/Button_1: frame \"missing.png\" is in no sheet"));
    EXPECT_TRUE(mentions(problems, "picture file \"nope.png\" does not exist"));
    EXPECT_TRUE(mentions(problems, "font \"G\" is not in the font map"));
    EXPECT_TRUE(mentions(problems, "colour token \"ColorBackgroundd\" names no colour slot"));
    EXPECT_TRUE(mentions(problems, "text key \"only_first\" is missing from dictionary 2 of 2"));
    EXPECT_TRUE(mentions(problems, "text key \"nowhere\" is missing from dictionary 1 of 2"));
    EXPECT_TRUE(mentions(problems, "text key \"nowhere\" is missing from dictionary 2 of 2"));
    EXPECT_TRUE(mentions(problems, "Bad/FileNode_Gone: nested file: no layout layouts/Nodes/Gone.json"));
    EXPECT_TRUE(mentions(problems,
                         "Bad.csb: panels tinted by ColorBackground start from different colours "
                         "(#F4F4F4 at Bad/Panel_Below, #FFFFFF at Bad/Panel_Top)"));
    // The count rules out extra problems, which the searches above would not notice. Button_1
    // gives seven: a frame, a file, a font, a colour token, one for "only_first" and two for
    // "nowhere". The nested file and the background colours add one each.
    EXPECT_EQ(problems.size(), 9u);
}

TEST_F(LayoutSchemaFixture, TablePathsKindsAndAnimationsAreChecked) {
    // Through the nested file, with the nested root's kind standing for the File node.
    EXPECT_EQ(checkTable("layout Good.csb\n"
                         "node Panel_1/Button_1 Button  # the button\n"
                         "node Panel_1/FileNode_Row Panel\n"
                         "node Panel_1/FileNode_Row/CheckBox_1 CheckBox\n"
                         "anim In\n"),
              std::vector<std::string>{});
    // The node and animation lines apply to both layouts, but Missing.csb does not load and so
    // adds a single problem.
    const auto problems = checkTable(
        "layout Good.csb\nlayout Missing.csb\n"
        "node Panel_1/Button_2 Button\n"
        "node Panel_1/Label Text\n"
        "node Twin Panel\n"
        "node Panel_1/FileNode_Row/CheckBox_2 CheckBox\n"
        "anim Out\n");
    EXPECT_TRUE(mentions(problems, "Good.csb: no node at \"Panel_1/Button_2\""));
    EXPECT_TRUE(mentions(problems, "\"Panel_1/Label\" is a BitmapFontText, the code expects a Text"));
    EXPECT_TRUE(mentions(problems, "\"Twin\" names 2 siblings"));
    EXPECT_TRUE(mentions(problems, "no node at \"Panel_1/FileNode_Row/CheckBox_2\""));
    EXPECT_TRUE(mentions(problems, "Good.csb: no animation \"Out\""));
    EXPECT_TRUE(mentions(problems, "Missing.csb: no layout layouts/Missing.json"));
    // Five problems come from Good.csb and one from Missing.csb.
    EXPECT_EQ(problems.size(), 6u);
}

TEST(WidgetTableFormat, BadLinesAreRefused) {
    // In order: a node without a kind, a kind that does not exist, a table without a layout, and a
    // layout line with a word too many. The third is found only at the end of the text, so its
    // message has no line number.
    const std::pair<const char*, const char*> cases[] = {
        {"node A/B\n", "T.widgets:1: expected"},
        {"layout A.csb\nnode A Widget\n", "T.widgets:2: unknown kind \"Widget\""},
        {"anim In\n", "names no layout"},
        {"layout A.csb B.csb\n", "T.widgets:1: expected"},
    };
    for (const auto& [text, message] : cases) {
        WidgetTable table;
        std::string error;
        EXPECT_FALSE(parseWidgetTable(text, "T.widgets", table, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

// Every layout the app can load (compiled and hand-written) and every screen's table.
TEST(LayoutSchema, EveryLayoutAndEveryWidgetTableHolds) {
    const fs::path built = SARVONI_RES_DIR;
    const fs::path project = SARVONI_SOURCE_DIR;
    SchemaNames names;
    // The order counts: load takes the first match, so a layout present in both folders is read
    // from the built one.
    names.resourceFolders = {built, project / "res"};
    for (const char* sheet : {"Sarvoni5Image.plist", "TextureAsma.plist"}) {
        const auto frames = readSheetFrames(built / sheet);
        // The readers give an empty set when a file cannot be read. Stopping here names the cause,
        // where going on would report each frame in use as missing.
        ASSERT_FALSE(frames.empty()) << "no frames in " << sheet;
        names.frames.insert(frames.begin(), frames.end());
    }
    names.fonts = readFontMapNames(project / "res/fonts/fontmap.json");
    ASSERT_FALSE(names.fonts.empty());
    names.dictionaryKeys[0] = readDictionaryKeys(project / "res/string_ina.plist");
    names.dictionaryKeys[1] = readDictionaryKeys(project / "res/string_en.plist");
    ASSERT_FALSE(names.dictionaryKeys[0].empty());
    ASSERT_FALSE(names.dictionaryKeys[1].empty());
    // The schema takes its own copy of the names, so they have to be complete by now.
    LayoutSchema schema(names);

    std::vector<std::string> layouts;
    for (const fs::path& folder : names.resourceFolders) {
        // Passing an error code turns a folder that cannot be opened into an empty walk instead of
        // an exception. The search for a known layout further down catches the case where nothing
        // was found.
        std::error_code code;
        for (const auto& entry : fs::recursive_directory_iterator(folder / "layouts", code)) {
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                layouts.push_back(fs::relative(entry.path(), folder / "layouts").generic_string());
            }
        }
    }
    // Directory order is not specified. Sorting gives the same order on each run, and
    // binary_search depends on it.
    std::sort(layouts.begin(), layouts.end());
    ASSERT_TRUE(std::binary_search(layouts.begin(), layouts.end(), "0SceneAwal_loading.json"));
    for (const std::string& relative : layouts) {
        SCOPED_TRACE(relative);
        // Cuts the five characters of ".json" and puts the name in the form that load expects:
        // "Nodes/Row.json" becomes "Nodes/Row.csb".
        const std::string name = relative.substr(0, relative.size() - 5) + ".csb";
        std::string error;
        auto document = schema.load(name, error);
        // A layout that does not load ends the whole test, while problems inside a layout are
        // added one by one and the loop goes on.
        ASSERT_TRUE(document) << error;
        for (const std::string& problem : schema.checkDocument(name, *document)) {
            ADD_FAILURE() << problem;
        }
    }

    // Counted so that a run which finds no tables fails instead of passing with nothing checked.
    int tables = 0;
    for (const auto& entry : fs::recursive_directory_iterator(project / "res-src/layouts")) {
        if (entry.path().extension() != ".widgets") {
            continue;
        }
        ++tables;
        // The path relative to the project becomes the table's source, so messages point to the
        // file to edit.
        const std::string source = fs::relative(entry.path(), project).generic_string();
        SCOPED_TRACE(source);
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        WidgetTable table;
        std::string error;
        ASSERT_TRUE(parseWidgetTable(text.str(), source, table, error)) << error;
        for (const std::string& problem : schema.checkTable(table)) {
            ADD_FAILURE() << problem;
        }
    }
    EXPECT_GT(tables, 0) << "no widget table found";
}

}  // namespace
