#pragma once

#include "engine/layout/LayoutDocument.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

// What a screen's code looks up in its layouts, kept next to the layout source as
// "<name>.widgets" so that the schema test and the screen agree on one list:
//
//   layout 4SceneRead.csb                        one line per layout the table covers (twins too)
//   node   Panel_18/Panel_1/Button_Closed Button  a path from the root and the engine kind it has
//   anim   read_in                                an animation of the layout's timeline
//
// "#" starts a comment. A node reached through a nested file has the nested root's kind.
struct WidgetTable {
    std::string source;
    std::vector<std::string> layouts;
    std::vector<std::pair<std::string, engine::LayoutNodeKind>> nodes;
    std::vector<std::string> animations;
};

bool parseWidgetTable(const std::string& text, const std::string& source, WidgetTable& table, std::string& error);

// The names every layout may use: frames of the built sheets, fonts of the font map, keys of both
// dictionaries; layouts and picture files are looked for in the folders in order.
struct SchemaNames {
    std::vector<std::filesystem::path> resourceFolders;  // each holds layouts/ and picture files
    std::set<std::string> frames;
    std::set<std::string> fonts;
    std::set<std::string> dictionaryKeys[2];
};

class LayoutSchema {
public:
    explicit LayoutSchema(SchemaNames names) : names_(std::move(names)) {}

    // Problems of one document: frames, fonts, custom-property tokens, picture files, nested files.
    std::vector<std::string> checkDocument(const std::string& layoutName, const engine::LayoutDocument& document);
    // Problems of one table: missing layouts, paths, kinds, ambiguous names and animations.
    std::vector<std::string> checkTable(const WidgetTable& table);

    // A layout by the name code gives it ("Nodes/Row.csb"), parsed; null when missing or invalid
    // (the reason goes to `error`).
    std::shared_ptr<const engine::LayoutDocument> load(const std::string& layoutName, std::string& error);

private:
    void checkNode(const std::string& layoutName, const std::string& path, const engine::LayoutNodeDesc& node,
                   std::vector<std::string>& problems);
    bool fileExists(const std::string& relative) const;

    SchemaNames names_;
    std::map<std::string, std::shared_ptr<const engine::LayoutDocument>> cache_;
};

// Frame names of an XML property-list sheet; empty when it cannot be read.
std::set<std::string> readSheetFrames(const std::filesystem::path& plist);
// Keys of an XML property-list dictionary.
std::set<std::string> readDictionaryKeys(const std::filesystem::path& plist);
// Names of the font map.
std::set<std::string> readFontMapNames(const std::filesystem::path& fontmap);
