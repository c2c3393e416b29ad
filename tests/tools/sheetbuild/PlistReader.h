/*
 * Loads a written property list into plain structs that tests can compare. readPlist walks the
 * frames dictionary, looks up each field with valueOf and parses the brace notation with sscanf,
 * then reads the metadata in the same way. A missing field raises no error but leaves a default or
 * empty value, so tests must check the values they rely on.
 */
#pragma once
// Reads a written sheet property list back with pugixml, independently of the writer.

#include <pugixml.hpp>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace testfiles {

struct PlistFrame {
    int x = 0, y = 0, w = 0, h = 0;  // texture rectangle
    double offsetX = 0, offsetY = 0;
    bool rotated = true;
    int colorX = 0, colorY = 0, colorW = 0, colorH = 0;
    int sourceW = 0, sourceH = 0;
};

// A repeated frame name appears twice in order but once in frames, where the last one wins.
struct PlistSheet {
    bool ok = false;
    std::vector<std::string> order;  // frame names as they appear
    std::map<std::string, PlistFrame> frames;
    int format = 0;
    int width = 0, height = 0;
    std::string texture;
};

// A property list dictionary alternates key and value elements, so the value is the sibling after
// the matching key. Without a match the result is a null node, whose name and text pugixml gives
// as empty, so lookups can be chained.
inline pugi::xml_node valueOf(pugi::xml_node dict, const std::string& key) {
    for (pugi::xml_node node = dict.first_child(); node; node = node.next_sibling()) {
        if (std::string(node.name()) == "key" && key == node.text().get()) return node.next_sibling();
    }
    return {};
}

inline PlistSheet readPlist(const std::string& path) {
    PlistSheet sheet;
    pugi::xml_document doc;
    if (!doc.load_file(path.c_str())) return sheet;
    const pugi::xml_node root = doc.child("plist").child("dict");
    const pugi::xml_node frames = valueOf(root, "frames");
    for (pugi::xml_node key = frames.child("key"); key; key = key.next_sibling("key")) {
        const pugi::xml_node dict = key.next_sibling();
        PlistFrame f;
        // For example {{3,4},{50,60}} gives x 3, y 4, w 50 and h 60. sscanf stops at the first
        // mismatch and leaves the remaining fields at 0.
        std::sscanf(valueOf(dict, "frame").text().get(), "{{%d,%d},{%d,%d}}", &f.x, &f.y, &f.w, &f.h);
        std::sscanf(valueOf(dict, "offset").text().get(), "{%lf,%lf}", &f.offsetX, &f.offsetY);
        // Booleans are written as an element named true or false, so the name is tested rather
        // than the text. An absent entry counts as false.
        f.rotated = std::string(valueOf(dict, "rotated").name()) == "true";
        std::sscanf(valueOf(dict, "sourceColorRect").text().get(), "{{%d,%d},{%d,%d}}", &f.colorX, &f.colorY, &f.colorW,
                    &f.colorH);
        std::sscanf(valueOf(dict, "sourceSize").text().get(), "{%d,%d}", &f.sourceW, &f.sourceH);
        sheet.order.push_back(key.text().get());
        sheet.frames[key.text().get()] = f;
    }
    const pugi::xml_node meta = valueOf(root, "metadata");
    sheet.format = valueOf(meta, "format").text().as_int();
    std::sscanf(valueOf(meta, "size").text().get(), "{%d,%d}", &sheet.width, &sheet.height);
    sheet.texture = valueOf(meta, "textureFileName").text().get();
    // An empty frames dictionary still counts as read; a missing one does not.
    sheet.ok = !sheet.order.empty() || frames;
    return sheet;
}

}  // namespace testfiles
