/*
 * Turns finished frames into one packed page and the texts that describe it. A frame passes
 * through trimFrame, if it is to be trimmed, and then packSheet, which gives it a rectangle;
 * composePage and plistText both read the resulting Sheet, so picture and property list agree. A
 * Sheet points into the caller's frame vector, so that vector must outlive it and stay unchanged
 * after packing. The sources table stands apart: sourcesText writes it and parseSources reads it
 * back.
 */
#include "tools/sheetbuild/Sheet.h"

#include "tools/sheetbuild/Packer.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

namespace sheetbuild {
namespace {

// Works in one pass over the bytes, so the ampersand of an escape is not escaped again, and UTF-8
// sequences pass through unchanged. Apostrophes stay as they are, which is enough for element text
// but not for a single-quoted attribute.
std::string xmlEscape(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Offsets are centre differences, so they can be halves; whole numbers print without a point.
std::string half(double value) {
    char text[32];
    // Negative zero also takes this branch and prints as 0. One decimal is exact for halves: -4.5
    // prints as -4.5 and 3.0 as 3.
    if (value == static_cast<long>(value))
        std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
    else
        std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string rectText(int x, int y, int w, int h) {
    return "{{" + std::to_string(x) + "," + std::to_string(y) + "},{" + std::to_string(w) + "," + std::to_string(h) +
           "}}";
}

}  // namespace

// The source size is left alone; the cut shows up in the offsets. frame.trim is not consulted
// here, so that choice belongs to the caller.
void trimFrame(Frame& frame) {
    const Rect box = opaqueBounds(frame.image);
    // No visible pixel: a 1 x 1 image still gives the packer a cell and composePage an edge pixel
    // to repeat. The offsets stay as they were.
    if (box.width == 0) {
        frame.image = Image(1, 1);
        return;
    }
    if (box == Rect{0, 0, frame.image.width, frame.image.height}) return;
    frame.image = crop(frame.image, box);
    // Added, not assigned, because the image may already sit away from the source box's corner:
    // offset 3 and a cut of 5 give 8.
    frame.offsetX += box.x;
    frame.offsetY += box.y;
}

// On failure `sheet` is untouched. Cells are matched back to frames by name, so the order of
// `items` after packing does not matter.
bool packSheet(const std::vector<Frame>& frames, int padding, int maxWidth, int maxHeight, Sheet& sheet,
               std::string& error) {
    std::vector<PackItem> items;
    std::map<std::string, const Frame*> byName;
    for (const Frame& frame : frames) {
        // Names must be unique: they are the lookup key below and the dictionary key in the
        // property list.
        if (!byName.emplace(frame.name, &frame).second) {
            error = "two frames are named " + frame.name;
            return false;
        }
        // The cell holds the frame, its extruded edge on each side and the gap to the next cell.
        items.push_back({frame.name, frame.image.width + padding, frame.image.height + padding, {}});
    }
    int width = 0, height = 0;
    if (!packSmallest(items, maxWidth, maxHeight, width, height, error)) return false;
    sheet = Sheet{width, height, {}};
    // Half the padding goes before the picture, the rest after it. With padding 4, a 30 x 20 frame
    // takes a 34 x 24 cell; placed at 0,0 its picture starts at 2,2. An odd padding of 5 splits
    // into 2 and 3.
    const int lead = padding / 2;
    for (const PackItem& item : items) {
        const Frame* frame = byName.at(item.name);
        sheet.frames.push_back(
            {frame, {item.placed.x + lead, item.placed.y + lead, frame->image.width, frame->image.height}});
    }
    std::sort(sheet.frames.begin(), sheet.frames.end(),
              [](const PlacedFrame& a, const PlacedFrame& b) { return a.frame->name < b.frame->name; });
    return true;
}

// `extrude` should be at most half the padding given to packSheet. With padding 4 and extrude 2
// the bands of two adjacent cells just meet; a wider band would run into the neighbour's cell,
// where the frame drawn later wins.
Image composePage(const Sheet& sheet, int extrude) {
    Image page(sheet.width, sheet.height);
    for (const PlacedFrame& placed : sheet.frames) {
        const Image& image = placed.frame->image;
        for (int y = -extrude; y < image.height + extrude; ++y) {
            for (int x = -extrude; x < image.width + extrude; ++x) {
                const int px = placed.rect.x + x, py = placed.rect.y + y;
                // Clips the part of a band that falls beyond the page border.
                if (px < 0 || py < 0 || px >= page.width || py >= page.height) continue;
                // Outside the picture the nearest edge pixel repeats, so scaled sampling never sees a neighbour.
                const int sx = std::clamp(x, 0, image.width - 1), sy = std::clamp(y, 0, image.height - 1);
                // For a picture 10 wide, x = -2 reads column 0 and x = 11 reads column 9.
                std::copy_n(image.pixel(sx, sy), 4, page.pixel(px, py));
            }
        }
    }
    return page;
}

// `rotated` is a constant because packSheet gives each rectangle the frame's own width and height,
// never swapped.
std::string plistText(const Sheet& sheet, const std::string& textureFileName) {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n  <key>frames</key>\n  "
           "<dict>\n";
    for (const PlacedFrame& placed : sheet.frames) {
        const Frame& f = *placed.frame;
        const Rect& r = placed.rect;
        // Offset: centre of the kept box minus centre of the source box, with y pointing up.
        const double ox = f.offsetX + r.width / 2.0 - f.sourceWidth / 2.0;
        // A 20 x 10 box kept at 5,8 of a 40 x 40 source gives 5 + 10 - 20 = -5 across and 20 - (8
        // + 5) = 7 up. Dividing by 2.0 keeps the half that an odd size brings.
        const double oy = f.sourceHeight / 2.0 - (f.offsetY + r.height / 2.0);
        out << "    <key>" << xmlEscape(f.name) << "</key>\n    <dict>\n"
            << "      <key>frame</key>\n      <string>" << rectText(r.x, r.y, r.width, r.height) << "</string>\n"
            << "      <key>offset</key>\n      <string>{" << half(ox) << "," << half(oy) << "}</string>\n"
            << "      <key>rotated</key>\n      <false/>\n"
            << "      <key>sourceColorRect</key>\n      <string>" << rectText(f.offsetX, f.offsetY, r.width, r.height)
            << "</string>\n"
            << "      <key>sourceSize</key>\n      <string>{" << f.sourceWidth << "," << f.sourceHeight
            << "}</string>\n    </dict>\n";
    }
    out << "  </dict>\n  <key>metadata</key>\n  <dict>\n"
        << "    <key>format</key>\n    <integer>2</integer>\n"
        << "    <key>size</key>\n    <string>{" << sheet.width << "," << sheet.height << "}</string>\n"
        << "    <key>textureFileName</key>\n    <string>" << xmlEscape(textureFileName) << "</string>\n"
        << "  </dict>\n</dict>\n</plist>\n";
    return out.str();
}

// Takes the rows by value, so sorting leaves the caller's order alone. Cells are written unescaped
// and must hold no tab or line break.
std::string sourcesText(std::vector<SourceRow> rows) {
    std::sort(rows.begin(), rows.end(), [](const SourceRow& a, const SourceRow& b) { return a.frame < b.frame; });
    std::string out = "frame\tpackage\tversion\tfile\tlicence\n";
    for (const SourceRow& row : rows) {
        out += row.frame + "\t" + row.source.package + "\t" + row.source.version + "\t" + row.source.file + "\t" +
               row.source.licence + "\n";
    }
    return out;
}

// Appends to `rows`, so several tables can be gathered in one vector. Rows read before a bad line
// stay there on failure.
bool parseSources(const std::string& text, std::vector<SourceRow>& rows, std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The first line is taken as the heading without a look at its text. Counting comes before
        // skipping, so errors give the true line number.
        if (number == 1 || line.empty()) continue;
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t'))
            cells.push_back(cell);
        // An empty last cell yields no cell at all, so a line ending in a tab after four values is
        // refused; an empty cell further left still counts.
        if (cells.size() != 5) {
            error = "sources line " + std::to_string(number) + " needs five columns";
            return false;
        }
        rows.push_back({cells[0], {cells[1], cells[2], cells[3], cells[4]}});
    }
    return true;
}

}  // namespace sheetbuild
