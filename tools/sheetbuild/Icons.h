#pragma once
// Icons from the installed npm icon packages, drawn with librsvg.

#include "tools/sheetbuild/Image.h"
#include "tools/sheetbuild/Manifest.h"

#include <string>

namespace sheetbuild {

struct IconFile {
    std::string path;     // the SVG file
    std::string package;  // npm package name
    std::string version;
    std::string licence;
    std::string file;       // path inside the package
    bool fillOnly = false;  // its paths carry no fill: the fill is coloured too
};

// Resolves "tabler:outline/NAME", "tabler:filled/NAME" or "mdi:NAME" below the node_modules
// folder `iconRoot`, reading version and licence from the package's package.json.
bool resolveIcon(const std::string& iconRoot, const std::string& source, IconFile& icon, std::string& error);

// Draws the SVG at width x height with `margin` pixels clear on each side, with the icon's
// currentColor (and, for fill-only sets, the fill) set to `color` through a stylesheet.
bool drawIcon(const IconFile& icon, int width, int height, double margin, const Color& color, Image& out,
              std::string& error);

}  // namespace sheetbuild
