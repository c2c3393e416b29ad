// The ink of the built glyph pictures as the renderer places it: letters hang from the line top,
// marks sit at their stream offsets. Whether one line's ink touches the next line's is checked on
// the laid-out pages and rows themselves (tests/reading/WholeQuranInk.cpp).
#include "ContentFiles.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using namespace contenttest;

namespace {

// Ink rows of one picture in its content box, y down from the box top (letters: the cell top).
struct Ink {
    int top = 0, bottom = 0;  // bottom exclusive; top == bottom: no ink
    int height = 0;           // content box height
};

// Every picture of a set with its ink rows, read from frames.txt and the PNGs.
std::map<int, Ink> setInk(const std::string& set) {
    std::map<int, Ink> out;
    for (const auto& [code, row] : frameRows(set)) {
        char file[64];
        int w = 0, h = 0, x = 0, y = 0;
        if (std::sscanf(row.c_str(), "%*d %63s %dx%d %d,%d", file, &w, &h, &x, &y) != 5) continue;
        cairo_surface_t* image = cairo_image_surface_create_from_png(outPath(set + "/" + file).c_str());
        cairo_surface_flush(image);
        const int pw = cairo_image_surface_get_width(image), ph = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        int first = ph, last = -1;
        for (int r = 0; r < ph && data != nullptr; ++r) {
            const auto* pixels = reinterpret_cast<const uint32_t*>(data + r * stride);
            for (int c = 0; c < pw; ++c)
                if ((pixels[c] >> 24) != 0) {
                    first = std::min(first, r), last = std::max(last, r);
                    break;
                }
        }
        cairo_surface_destroy(image);
        Ink ink;
        ink.height = h;
        if (last >= 0) ink.top = y + first, ink.bottom = y + last + 1;
        out[code] = ink;
    }
    return out;
}

struct Folder {
    const char* name;
    const char* set;
    bool centreHung;  // marks hung from their centre (Madinah) or their bottom edge
};
const Folder kFolders[] = {
    {"chapsEnNew/", "glyph", true}, {"chapsInaNew/", "glyph", false}, {"chapsInaKemenag/", "Ngliyph", false}};

// A mark's ink rows relative to its letter's cell top, y down, as the renderer hangs it.
void markRows(const Ink& mark, int dy, bool centreHung, int& top, int& bottom) {
    // The mark's box bottom sits dy above the cell top (bottom-hung) or its centre does.
    const double boxBottom = centreHung ? dy - mark.height / 2.0 : dy;  // y up from the cell top
    const double boxTop = boxBottom + mark.height;
    top = static_cast<int>(std::floor(-boxTop + mark.top));
    bottom = static_cast<int>(std::ceil(-boxTop + mark.bottom));
}

std::set<int> pauseSignCodes() {
    std::set<int> out;
    for (const auto& [code, entry] : codeTable()) {
        if (entry.kind != "mark" || entry.unicode.size() < 6) continue;
        const int cp = std::stoi(entry.unicode.substr(2), nullptr, 16);
        if (cp >= 0x06D6 && cp <= 0x06DC) out.insert(code);
    }
    return out;
}

}  // namespace

// A pause sign sits just above the ink of its letter and that letter's other marks, inside its own
// line; that it stays clear of the line above is checked on the laid-out pages and rows
// (tests/reading/WholeQuranInk.cpp).
TEST(Ink, PauseSignsSitJustAboveTheirWordInTheirOwnLine) {
    const std::set<int> pauses = pauseSignCodes();
    ASSERT_FALSE(pauses.empty());
    for (const Folder& folder : kFolders) {
        const std::map<int, Ink> ink = setInk(folder.set);
        int signs = 0;
        struct Sign {
            int top, gap;
            std::string where;
        };
        std::vector<Sign> found;
        for (int s = 1; s <= 114; ++s) {
            const AyatList list = parseStream(std::string(folder.name) + std::to_string(s) + ".res");
            for (size_t ai = 0; ai < list.size(); ++ai)
                for (const NewWords* w : list[ai]->words)
                    for (const NewHuruf* l : w->letters) {
                        const Ink& letter = ink.at(l->code);
                        int stackTop = letter.bottom > letter.top ? letter.top : 0;
                        for (const NewTandaBaca* m : l->marks) {
                            int top = 0, bottom = 0;
                            markRows(ink.at(m->code), m->dy, folder.centreHung, top, bottom);
                            if (pauses.count(m->code) == 0) {
                                stackTop = std::min(stackTop, top);
                            }
                        }
                        for (const NewTandaBaca* m : l->marks) {
                            if (pauses.count(m->code) == 0) continue;
                            int top = 0, bottom = 0;
                            markRows(ink.at(m->code), m->dy, folder.centreHung, top, bottom);
                            found.push_back({top, stackTop - bottom,
                                             std::to_string(s) + ":" + std::to_string(ai + 1) + " sign " +
                                                 std::to_string(m->code)});
                            ++signs;
                        }
                    }
        }
        EXPECT_GT(signs, 4000) << folder.name << ": the text has about 4,280 pause signs";
        int failures = 0;
        for (const Sign& sign : found) {
            const bool close = sign.gap >= 0 && sign.gap <= 8;
            if (!close && ++failures <= 5)
                ADD_FAILURE() << folder.name << sign.where << ": top " << -sign.top << " above the line top, "
                              << sign.gap << " px above its letter";
        }
        EXPECT_EQ(failures, 0) << folder.name;
    }
}

// Both sets draw every hamza seat with its hamza: against the bare alef of the same form, the ink
// of an alef with hamza above reaches higher, and with hamza below deeper.
TEST(Ink, HamzaSeatsShowTheirHamza) {
    const auto table = codeTable();
    for (const char* set : {"glyph", "Ngliyph"}) {
        const std::map<int, Ink> ink = setInk(set);
        std::map<std::string, int> alefByForm;
        for (const auto& [code, entry] : table)
            if (entry.kind == "letter" && entry.unicode == "U+0627") alefByForm[entry.form] = code;
        int checked = 0;
        for (const auto& [code, entry] : table) {
            const bool above = entry.unicode == "U+0623", below = entry.unicode == "U+0625";
            if (entry.kind != "letter" || (!above && !below)) continue;
            const auto alef = alefByForm.find(entry.form);
            ASSERT_NE(alef, alefByForm.end()) << "no bare alef for the form " << entry.form;
            const Ink& seat = ink.at(code);
            const Ink& bare = ink.at(alef->second);
            if (above)
                EXPECT_GE(bare.top - seat.top, 8) << set << "/" << code << " (" << entry.form << ") lacks its hamza";
            else
                EXPECT_GE(seat.bottom - bare.bottom, 8)
                    << set << "/" << code << " (" << entry.form << ") lacks its hamza";
            ++checked;
        }
        EXPECT_GE(checked, 8) << set;
    }
}
