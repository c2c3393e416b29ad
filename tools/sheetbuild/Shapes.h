#pragma once
// Shapes drawn by Cairo from the parameters of a manifest line, in the line's colour.

#include "tools/sheetbuild/Image.h"
#include "tools/sheetbuild/Manifest.h"

#include <string>
#include <vector>

namespace sheetbuild {

// Draws the shape named by entry.source (box, pill, circle, ring, wheel, spoke, bar, gradient,
// check, checkbox, radio, toggle, slider-track, slider-ball, badge, compass-dial, needle,
// ornament, dot, shadow, fold, makhraj) at the entry's size onto `cr`, which is entry-sized and clear.
bool drawShape(cairo_t* cr, const Entry& entry, std::string& error);

std::vector<std::string> shapeNames();

// A medallion behind a Name: a softly tinted rounded field inside a double rim, in `color`.
void drawMedallion(cairo_t* cr, double w, double h, const Color& color);

}  // namespace sheetbuild
