/*
 * Turns an icon reference such as "mdi:NAME" into a file within an installed npm package, and
 * renders that SVG in a chosen colour. Resolving comes first and fills an IconFile with the path,
 * version, licence and colouring mode; drawing then needs only that record. The table of icon sets
 * links the two steps, since its fillOnly flag decides which stylesheet the drawing uses.
 */
#include "tools/sheetbuild/Icons.h"

#include <librsvg/rsvg.h>
#include <rapidjson/document.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sheetbuild {
namespace {

// The prefix includes its colon and the folder its trailing slash, because names are joined to
// them by plain concatenation.
struct IconSet {
    const char* prefix;
    const char* package;
    const char* folder;
    bool fillOnly;  // paths without a fill attribute: colour the fill, not just currentColor
};

constexpr IconSet kSets[] = {
    {"tabler:", "@tabler/icons", "icons/", false},
    {"mdi:", "@mdi/svg", "svg/", true},
};

// A file that cannot be opened gives an empty string, so callers notice the failure when parsing.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

// Colour channels run from 0 to 1 and are scaled to 0-255, while alpha stays a fraction: (1, 0.5,
// 0, 0.25) gives "rgba(255,128,0,0.2500)".
std::string cssColor(const Color& c) {
    char text[64];
    std::snprintf(text, sizeof text, "rgba(%d,%d,%d,%.4f)", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)), static_cast<int>(std::lround(c.b * 255)), c.a);
    return text;
}

// The name becomes part of a file path, so it must not climb out of the icon folder or start at
// the root. A slash inside is allowed because tabler names carry a subfolder, as in
// "outline/NAME".
bool safeIconName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos || name.front() == '/') return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '/';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

bool resolveIcon(const std::string& iconRoot, const std::string& source, IconFile& icon, std::string& error) {
    for (const IconSet& set : kSets) {
        const std::string prefix = set.prefix;
        // rfind with position 0 looks only at the start, so this is a prefix test.
        if (source.rfind(prefix, 0) != 0) continue;
        const std::string name = source.substr(prefix.size());
        if (!safeIconName(name)) {
            error = "bad icon name " + source;
            return false;
        }
        const std::filesystem::path packageDir = std::filesystem::path(iconRoot) / set.package;
        rapidjson::Document meta;
        const std::string metaText = readAll((packageDir / "package.json").string());
        meta.Parse(metaText.c_str());
        // A missing package.json reads as empty text, which is a parse error, so an absent package
        // ends here too.
        if (meta.HasParseError() || !meta.IsObject() || !meta.HasMember("version") || !meta["version"].IsString() ||
            !meta.HasMember("license") || !meta["license"].IsString()) {
            error = std::string("icon package ") + set.package +
                    " is not installed: run npm ci --ignore-scripts in tools/icons";
            return false;
        }
        // The record is filled before the file is checked, so on failure it may hold data for an
        // icon that does not exist; use it only after a true result.
        icon.package = set.package;
        icon.version = meta["version"].GetString();
        icon.licence = meta["license"].GetString();
        icon.fillOnly = set.fillOnly;
        // "tabler:outline/home" gives "icons/outline/home.svg".
        icon.file = std::string(set.folder) + name + ".svg";
        icon.path = (packageDir / icon.file).string();
        if (!std::filesystem::is_regular_file(icon.path)) {
            error = "icon " + source + " not found in " + set.package;
            return false;
        }
        return true;
    }
    error = "unknown icon set in " + source;
    return false;
}

bool drawIcon(const IconFile& icon, int width, int height, double margin, const Color& color, Image& out,
              std::string& error) {
    const std::string svg = readAll(icon.path);
    GError* gerror = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &gerror);
    if (!handle) {
        error = "cannot read icon " + icon.file + (gerror ? std::string(": ") + gerror->message : "");
        if (gerror) g_error_free(gerror);
        return false;
    }
    // Sets how physical units such as inches or millimetres in the SVG convert to pixels.
    rsvg_handle_set_dpi(handle, 96);
    const std::string css = cssColor(color);
    // The rule sits on the root element and paths inherit it, so a path with its own fill keeps
    // that fill.
    const std::string style =
        icon.fillOnly ? "svg { color: " + css + "; fill: " + css + "; }" : "svg { color: " + css + "; }";
    if (!rsvg_handle_set_stylesheet(handle, reinterpret_cast<const guint8*>(style.data()), style.size(), &gerror)) {
        error = "icon stylesheet rejected" + (gerror ? std::string(": ") + gerror->message : "");
        if (gerror) g_error_free(gerror);
        g_object_unref(handle);
        return false;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    // librsvg scales the drawing to fit this rectangle, keeping its proportions: 64 pixels wide
    // with margin 4 leaves 56.
    const RsvgRectangle viewport{margin, margin, width - 2 * margin, height - 2 * margin};
    const bool ok = rsvg_handle_render_document(handle, cr, &viewport, &gerror);
    cairo_destroy(cr);
    g_object_unref(handle);
    if (!ok) {
        error = "cannot draw icon " + icon.file + (gerror ? std::string(": ") + gerror->message : "");
        if (gerror) g_error_free(gerror);
        cairo_surface_destroy(surface);
        return false;
    }
    // The pixels are copied out before the surface is destroyed.
    out = imageFromSurface(surface);
    cairo_surface_destroy(surface);
    return true;
}

}  // namespace sheetbuild
