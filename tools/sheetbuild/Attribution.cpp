/*
 * Turns the sources of the shipped assets into one Markdown attribution text. A font map in JSON
 * can first be flattened into the same kind of source rows as the other assets have. The rows are
 * then checked against a fixed list of licences, grouped by package, version and licence, and
 * written one section per group, with the package's own licence text where one is found. Nothing
 * is kept between calls: results and messages go through the reference parameters, and false means
 * the message is set.
 */
#include "tools/sheetbuild/Attribution.h"

#include "tools/sheetbuild/Fonts.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace sheetbuild {
namespace {

// Licence is part of the key, so one package used in two versions or under two licences gets two
// sections.
struct PackageKey {
    std::string package, version, licence;
    bool operator<(const PackageKey& o) const {
        return std::tie(package, version, licence) < std::tie(o.package, o.version, o.licence);
    }
};

std::string readLicenceFile(const std::string& iconRoot, const std::string& package) {
    // Only scoped npm names, those starting with '@', have a folder under the icon root. For any
    // other package, such as a Debian font package, the section gets no licence text.
    if (iconRoot.empty() || package.empty() || package[0] != '@') return "";
    // The first name that opens wins, so NOTICE is used only when none of the LICENSE names
    // exists.
    for (const char* name : {"LICENSE", "LICENSE.md", "LICENSE.txt", "NOTICE"}) {
        std::ifstream in(std::filesystem::path(iconRoot) / package / name);
        if (!in) continue;
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    return "";
}

}  // namespace

bool isAllowedLicence(const std::string& licence) {
    static const std::set<std::string> allowed = {"MIT", "ISC", "Apache-2.0", "OFL-1.1", "CC-BY-4.0", "CC-BY-SA-4.0"};
    return allowed.count(licence) == 1;
}

bool attributionText(const AttributionInput& input, std::string& text, std::string& error) {
    // Both maps share their keys. The set drops repeated file names while the counter takes every
    // row, so three frames cut from two files read "Used for 3 assets from 2 files".
    std::map<PackageKey, std::set<std::string>> packages;  // -> files used
    std::map<PackageKey, std::size_t> frameCounts;
    for (const SourceRow& row : input.rows) {
        if (row.source.package == "-") continue;
        if (!isAllowedLicence(row.source.licence)) {
            error = "licence \"" + row.source.licence + "\" of " + row.source.package + " (used by " + row.frame +
                    ") is not allowed";
            return false;
        }
        const PackageKey key{row.source.package, row.source.version, row.source.licence};
        packages[key].insert(row.source.file);
        ++frameCounts[key];
    }
    std::ostringstream out;
    out << "# Attribution\n\nThe pictures, fonts and sounds of this app are made at build time from the packages "
           "below. Fonts are read from the Debian packages named and are not copied.\n";
    for (const auto& [key, files] : packages) {
        out << "\n## " << key.package << " " << key.version << "\n\nLicence: " << key.licence << ". Used for "
            << frameCounts[key] << (frameCounts[key] == 1 ? " asset" : " assets") << " from " << files.size()
            << (files.size() == 1 ? " file" : " files") << ".\n";
        const std::string licence = readLicenceFile(input.iconRoot, key.package);
        // The closing fence must start its own line, so a newline is added when the licence text
        // does not end in one.
        if (!licence.empty()) out << "\n```\n" << licence << (licence.back() == '\n' ? "" : "\n") << "```\n";
    }
    if (!input.notes.empty()) {
        out << "\n## Made by programs\n\n";
        for (const std::string& note : input.notes)
            out << "- " << note << "\n";
    }
    // Assigned only here, so a refused licence leaves the caller's text as it was.
    text = out.str();
    return true;
}

bool fontMapSources(const std::string& json, std::vector<SourceRow>& rows, std::string& error) {
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("fonts") || !doc["fonts"].IsArray()) {
        error = "the font map is not an object with a fonts array";
        return false;
    }
    // Presence and type are tested before each read, because RapidJSON asserts on a missing member
    // or a wrong type. The version is not in the map; it is looked up from the package name.
    auto faceRow = [&rows](const std::string& name, const rapidjson::Value& face) {
        if (!face.IsObject() || !face.HasMember("package") || !face["package"].IsString() || !face.HasMember("file") ||
            !face["file"].IsString() || !face.HasMember("licence") || !face["licence"].IsString())
            return false;
        const std::string package = face["package"].GetString();
        rows.push_back(
            {name, {package, debianVersion(package), face["file"].GetString(), face["licence"].GetString()}});
        return true;
    };
    for (const auto& font : doc["fonts"].GetArray()) {
        if (!font.IsObject() || !font.HasMember("name") || !font["name"].IsString() || !font.HasMember("face") ||
            !faceRow(font["name"].GetString(), font["face"])) {
            error = "a font map entry lacks name or face (package, file, licence)";
            return false;
        }
        if (font.HasMember("fallbacks") && font["fallbacks"].IsArray()) {
            for (const auto& fallback : font["fallbacks"].GetArray()) {
                // A fall-back is listed under the name of the font it serves, so one name can have
                // several rows.
                if (!faceRow(font["name"].GetString(), fallback)) {
                    error = "a fall-back face lacks package, file or licence";
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace sheetbuild
