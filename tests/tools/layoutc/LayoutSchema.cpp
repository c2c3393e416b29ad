/*
 * Checks layouts and widget tables against the names they may use, and collects the faults as
 * lines of text so that one run shows many of them. The permitted names are handed over when
 * LayoutSchema is built, so they have to be gathered first. Documents come in through load, whose
 * cache_ serves direct requests, nested-file checks and path walks alike. checkDocument recurses
 * through the nodes of one document, while checkTable follows the paths that parseWidgetTable read
 * from text. The readers at the end return an empty set on failure, so a caller has to test for
 * that.
 */
#include "tools/layoutc/LayoutSchema.h"

#include "ui/theme/ColorSlotNames.h"

#include "engine/layout/LayoutNames.h"

#include <pugixml.hpp>
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// The theme's colour slots: a custom-property token that holds "Color" must be one of these.
const std::set<std::string>& colorSlots() {
    // Built on the first call and kept for later ones. Lookup is by whole name, so
    // "ColorBackgroundd" does not pass for "ColorBackground".
    static const std::set<std::string> slots(kColorSlotNames.begin(), kColorSlotNames.end());
    return slots;
}

// False means the file could not be opened, which load takes as the cue to try the next folder. An
// empty file still gives true, with empty text.
bool readText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Keeps empty pieces: "ColorBackground;;title" gives "ColorBackground", "" and "title", and an
// empty text gives one empty token. Callers have to skip or tolerate these.
std::vector<std::string> splitTokens(const std::string& text) {
    std::vector<std::string> tokens;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(';', start);
        tokens.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) {
            return tokens;
        }
        start = end + 1;
    }
}

// Keys and values are siblings in a property list, so stepping by the name "key" jumps over the
// values. Keys inside a nested dict are left out, and a null node gives an empty set.
std::set<std::string> keysOf(const pugi::xml_node& dict) {
    std::set<std::string> keys;
    for (pugi::xml_node key = dict.child("key"); key; key = key.next_sibling("key")) {
        keys.insert(key.text().get());
    }
    return keys;
}

// The panels the theme's background colour tints, each with the colour it starts from: the tint
// multiplies, so panels that meet must start alike or the seam between them shows.
void collectBackgroundPanels(const std::string& path, const engine::LayoutNodeDesc& node,
                             std::map<std::string, std::string>& firstPathByColor) {
    // Tokens are compared in full, so a panel marked ColorBackgroundHeader is not collected and
    // may start from another colour.
    const std::vector<std::string> tokens = splitTokens(node.customProperty);
    if (node.props.backgroundColorEnabled &&
        std::find(tokens.begin(), tokens.end(), "ColorBackground") != tokens.end()) {
        const engine::Color3B& c = node.props.backgroundColor;
        // The '#', six hex digits and the closing zero fill the eight bytes exactly: 244, 244, 244
        // becomes "#F4F4F4".
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%02X%02X%02X", c.r, c.g, c.b);
        // emplace leaves an existing entry alone, so a colour keeps the first path met, with
        // parents coming before their children.
        firstPathByColor.emplace(hex, path);
    }
    for (const engine::LayoutNodeDesc& child : node.children) {
        collectBackgroundPanels(path + "/" + child.name, child, firstPathByColor);
    }
}

}  // namespace

// Stops at the first bad line and puts its number in `error`; the table then holds whatever came
// before that line. Only kinds are resolved here, so a wrong path or layout name shows up later,
// in checkTable.
bool parseWidgetTable(const std::string& text, const std::string& source, WidgetTable& table, std::string& error) {
    table = WidgetTable{};
    table.source = source;
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before comments and blank lines are dropped, so the number in a message matches
        // the text as written.
        ++number;
        const size_t hash = line.find('#');
        if (hash != std::string::npos) {
            line.resize(hash);
        }
        std::istringstream words(line);
        std::string head, first, second, extra;
        if (!(words >> head)) {
            continue;
        }
        // Words that are not there leave their strings empty, and the branches count words by
        // that: "layout A.csb B.csb" fills `second` and is refused, while "node A/B" is refused
        // because `second` stays empty.
        words >> first >> second >> extra;
        const std::string where = source + ":" + std::to_string(number) + ": ";
        if (head == "layout" && !first.empty() && second.empty()) {
            table.layouts.push_back(first);
        } else if (head == "anim" && !first.empty() && second.empty()) {
            table.animations.push_back(first);
        } else if (head == "node" && !second.empty() && extra.empty()) {
            const auto kind = engine::layoutNodeKindFromName(second);
            if (!kind) {
                error = where + "unknown kind \"" + second + "\"";
                return false;
            }
            table.nodes.emplace_back(first, *kind);
        } else {
            error = where + "expected \"layout NAME\", \"node PATH KIND\" or \"anim NAME\"";
            return false;
        }
    }
    // With no layout, checkTable would loop over nothing and report no problem, so such a table is
    // refused here.
    if (table.layouts.empty()) {
        error = source + ": names no layout";
        return false;
    }
    return true;
}

// The first folder that has the file decides: if the file does not parse, the search ends there
// and later folders are not tried. Only successes enter cache_, so a missing layout is looked for
// again on the next request. `error` has a meaning only after a null result.
std::shared_ptr<const engine::LayoutDocument> LayoutSchema::load(const std::string& layoutName, std::string& error) {
    auto cached = cache_.find(layoutName);
    if (cached != cache_.end()) {
        return cached->second;
    }
    const std::string relative = engine::layoutDocumentPath(layoutName);
    for (const fs::path& folder : names_.resourceFolders) {
        std::string text;
        if (!readText(folder / relative, text)) {
            continue;
        }
        auto document = engine::parseLayoutDocument(text, error);
        if (!document) {
            error = relative + ": " + error;
            return nullptr;
        }
        auto shared = std::make_shared<const engine::LayoutDocument>(std::move(*document));
        cache_[layoutName] = shared;
        return shared;
    }
    error = "no layout " + relative;
    return nullptr;
}

// The error_code overload makes a path that cannot be examined count as absent instead of
// throwing. A folder of that name does not count as a file either.
bool LayoutSchema::fileExists(const std::string& relative) const {
    for (const fs::path& folder : names_.resourceFolders) {
        std::error_code code;
        if (fs::is_regular_file(folder / relative, code)) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> LayoutSchema::checkDocument(const std::string& layoutName,
                                                     const engine::LayoutDocument& document) {
    std::vector<std::string> problems;
    // This pass judges nodes one at a time. The background check after it needs the whole tree,
    // because it compares panels with each other.
    checkNode(layoutName, document.root.name, document.root, problems);
    std::map<std::string, std::string> backgrounds;
    collectBackgroundPanels(document.root.name, document.root, backgrounds);
    if (backgrounds.size() > 1) {
        std::string list;
        // The map is ordered by the colour text, so #F4F4F4 is listed before #FFFFFF whichever
        // panel comes first in the layout.
        for (const auto& [color, path] : backgrounds) {
            list += (list.empty() ? "" : ", ") + color + " at " + path;
        }
        problems.push_back(layoutName + ": panels tinted by ColorBackground start from different colours (" + list +
                           ")");
    }
    return problems;
}

// Appends to `problems` and carries on, so one node can give several lines. `path` begins with the
// root's name, as in "Bad/Button_1", unlike the paths of a widget table, which begin below the
// root.
void LayoutSchema::checkNode(const std::string& layoutName, const std::string& path, const engine::LayoutNodeDesc& node,
                             std::vector<std::string>& problems) {
    const std::string where = layoutName + " " + path + ": ";
    const auto& p = node.props;
    for (const engine::LayoutPicture* picture :
         {&p.image, &p.normal, &p.pressed, &p.disabled, &p.background, &p.backgroundSelected, &p.backgroundDisabled,
          &p.cross, &p.crossDisabled, &p.bar, &p.progressBar, &p.ball, &p.ballPressed, &p.ballDisabled}) {
        if (picture->empty()) {
            continue;
        }
        if (picture->source == engine::LayoutPicture::Source::Frame && names_.frames.count(picture->name) == 0) {
            problems.push_back(where + "frame \"" + picture->name + "\" is in no sheet");
        }
        if (picture->source == engine::LayoutPicture::Source::File && !fileExists(picture->name)) {
            problems.push_back(where + "picture file \"" + picture->name + "\" does not exist");
        }
    }
    if (!p.charMap.empty() && !fileExists(p.charMap)) {
        problems.push_back(where + "character map \"" + p.charMap + "\" does not exist");
    }
    for (const std::string* font : {&p.font, &p.titleFont}) {
        if (!font->empty() && names_.fonts.count(*font) == 0) {
            problems.push_back(where + "font \"" + *font + "\" is not in the font map");
        }
    }
    if (!node.customProperty.empty()) {
        // Doubled or trailing semicolons leave empty tokens, which stand for nothing and are
        // passed over.
        for (const std::string& token : splitTokens(node.customProperty)) {
            if (token.empty()) {
                continue;
            }
            // The same rule the theme applies: such a token colours, every other one is a text key.
            if (token.size() >= 5 && token.find("Color") != std::string::npos) {
                if (colorSlots().count(token) == 0) {
                    problems.push_back(where + "colour token \"" + token + "\" names no colour slot");
                }
                continue;
            }
            // The dictionaries are searched separately, so a key missing from both gives two
            // problems. The index starts at 0, but the message counts from 1.
            for (int language = 0; language < 2; ++language) {
                if (names_.dictionaryKeys[language].count(token) == 0) {
                    problems.push_back(where + "text key \"" + token + "\" is missing from dictionary " +
                                       std::to_string(language + 1) + " of 2");
                }
            }
        }
    }
    // Checks only that the nested document loads. Its nodes are not visited from here and need a
    // checkDocument call of their own.
    if (node.kind == engine::LayoutNodeKind::File) {
        std::string error;
        if (!load(node.file, error)) {
            problems.push_back(where + "nested file: " + error);
        }
    }
    for (const engine::LayoutNodeDesc& child : node.children) {
        checkNode(layoutName, path + "/" + child.name, child, problems);
    }
}

// Applies the whole list of nodes and animations to each layout in turn, so twin layouts have to
// offer the same paths and kinds. A layout that does not load gives one problem, and the checks go
// on with the next one.
std::vector<std::string> LayoutSchema::checkTable(const WidgetTable& table) {
    std::vector<std::string> problems;
    for (const std::string& layoutName : table.layouts) {
        const std::string where = table.source + " " + layoutName + ": ";
        std::string error;
        auto document = load(layoutName, error);
        if (!document) {
            problems.push_back(where + error);
            continue;
        }
        for (const auto& [path, kind] : table.nodes) {
            // Walk the names as the loader builds them: a nested file's root stands in its File node.
            std::shared_ptr<const engine::LayoutDocument> holder = document;
            const engine::LayoutNodeDesc* node = &document->root;
            std::string walked;
            // The root's own name is no part of a path. For "Panel_1/FileNode_Row/CheckBox_1"
            // `start` becomes 0, 8 and 21, and `walked` grows by one name each time, so a message
            // can show how far the walk got.
            size_t start = 0;
            bool ok = true;
            // With `<=`, a path ending in a slash gets one more round with an empty name, which is
            // looked up like any other.
            while (ok && start <= path.size()) {
                const size_t slash = path.find('/', start);
                const std::string name =
                    path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
                walked += (walked.empty() ? "" : "/") + name;
                const engine::LayoutNodeDesc* found = nullptr;
                int count = 0;
                // Runs through all the children instead of stopping at the first match, because a
                // name shared by siblings is a problem of its own.
                for (const engine::LayoutNodeDesc& child : node->children) {
                    if (child.name == name) {
                        found = found == nullptr ? &child : found;
                        ++count;
                    }
                }
                if (count == 0) {
                    problems.push_back(where + "no node at \"" + walked + "\"");
                    ok = false;
                } else if (count > 1) {
                    problems.push_back(where + "\"" + walked + "\" names " + std::to_string(count) + " siblings");
                    ok = false;
                } else {
                    node = found;
                    // A loop and not a single step, since the root of a nested file can itself be
                    // a File node.
                    while (ok && node->kind == engine::LayoutNodeKind::File) {
                        auto nested = load(node->file, error);
                        if (!nested) {
                            problems.push_back(where + "\"" + walked + "\": " + error);
                            ok = false;
                        } else {
                            // `holder` shares ownership of the document that `node` points into,
                            // so the two have to move on together.
                            holder = nested;
                            node = &nested->root;
                        }
                    }
                }
                if (slash == std::string::npos) {
                    break;
                }
                start = slash + 1;
            }
            // After a failed walk `node` does not stand at the end of the path, so its kind is not
            // compared. One path thus gives at most one problem per layout.
            if (ok && node->kind != kind) {
                problems.push_back(where + "\"" + path + "\" is a " + engine::layoutNodeKindName(node->kind) +
                                   ", the code expects a " + engine::layoutNodeKindName(kind));
            }
        }
        for (const std::string& animation : table.animations) {
            bool found = false;
            // Only the timeline of the layout itself is searched, not those of its nested files.
            for (const auto& candidate : document->timeline.animations) {
                found = found || candidate.name == animation;
            }
            if (!found) {
                problems.push_back(where + "no animation \"" + animation + "\"");
            }
        }
    }
    return problems;
}

// Looks for the "frames" key at the top level and takes the dict that follows it. The direct keys
// of that dict are the frame names; keys inside a frame's own dict are not collected.
std::set<std::string> readSheetFrames(const fs::path& plist) {
    pugi::xml_document document;
    if (!document.load_file(plist.c_str())) {
        return {};
    }
    pugi::xml_node top = document.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        if (std::string(key.text().get()) == "frames") {
            return keysOf(key.next_sibling("dict"));
        }
    }
    return {};
}

std::set<std::string> readDictionaryKeys(const fs::path& plist) {
    pugi::xml_document document;
    if (!document.load_file(plist.c_str())) {
        return {};
    }
    return keysOf(document.child("plist").child("dict"));
}

std::set<std::string> readFontMapNames(const fs::path& fontmap) {
    std::string text;
    std::set<std::string> names;
    rapidjson::Document document;
    // The order matters: the text is parsed only once it has been read, and rapidjson allows
    // member lookups only on an object, so IsObject comes before HasMember and HasMember before
    // the index.
    if (!readText(fontmap, text) || document.Parse(text.c_str()).HasParseError() || !document.IsObject() ||
        !document.HasMember("fonts") || !document["fonts"].IsArray()) {
        return names;
    }
    for (const auto& font : document["fonts"].GetArray()) {
        // An entry without a string name is passed over and the rest of the map still counts.
        if (font.IsObject() && font.HasMember("name") && font["name"].IsString()) {
            names.insert(font["name"].GetString());
        }
    }
    return names;
}
