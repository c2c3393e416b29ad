// Every mushaf page and every ayah row of the built content, drawn with the real nodes in both
// glyph sets and both mushaf types at every Arabic zoom the settings allow: no ink pixel of one
// line's text touches an ink pixel of the next line's text, and an ayah ornament's ink touches
// the text of neither the line above nor the line below. Tall letters may reach between the
// descenders of the line above; only ink on ink counts.
#include "WholeQuranFixture.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/ArabicWordNode.h"
#include "reading/AyatOrnaments.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/Sprite.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace wholequran;
struct Case {
    Style style;
    float zoom;
};

class WholeQuranInk : public WholeQuranFixture, public testing::WithParamInterface<Case> {};

// A pixel counts as ink from this coverage on; fainter edge pixels do not read as a stroke.
constexpr int kInkAlpha = 64;
// A line's ink is drawn from this many line steps above its top to this many below it.
constexpr float kBandAbove = 0.7f, kBandBelow = 1.7f;
constexpr int kMarginX = 40;  // marks may hang past the line's right edge

// Letters, marks and the line pitch scale together, so above zoom 1 the lines are drawn at the
// pictures' own resolution: the same ink at a quarter of the pixels.
float drawingScale(float zoom) { return zoom > 1 ? 1 / zoom : 1; }

struct LineNodes {
    float top = 0;  // world y of the line top
    // Text and ornaments, each node with its parent.
    std::vector<std::pair<engine::Node*, engine::Node*>> text, ornaments;
    std::string where;
};

// A word or ornament drawn smaller to fit its line is scaled about the middle of the line.
float lineTop(engine::Node* node, engine::Node* parent, float relativeScale, float zoom) {
    return parent->convertToWorldSpace(node->getPosition()).y + (1 - relativeScale) * 65 * zoom;
}

// The words and ornaments of every ayah node below `node`, by the line they sit on.
void collectLines(engine::Node* node, float zoom, std::map<int, LineNodes>& lines) {
    if (auto* ayah = dynamic_cast<ArabicAyatNode*>(node); ayah != nullptr && ayah->ayat != nullptr) {
        for (engine::Node* child : ayah->getChildren()) {
            if (!child->isVisible()) continue;
            const bool word = dynamic_cast<ArabicWordNode*>(child) != nullptr;
            const bool ornament = child == ayah->numberNode || child == ayah->sajdahNode;
            if (!word && !ornament) continue;
            const float top = lineTop(child, ayah, word ? child->getScale() : child->getScale() / zoom, zoom);
            LineNodes& line = lines[static_cast<int>(std::lround(top * 4))];
            if (line.text.empty() && line.ornaments.empty())
                line.where = std::to_string(ayah->ayat->surah) + ":" + std::to_string(ayah->ayat->ayah);
            line.top = top;
            (word ? line.text : line.ornaments).emplace_back(child, ayah);
        }
        return;
    }
    for (engine::Node* child : node->getChildren())
        collectLines(child, zoom, lines);
}

// One line's ink as a mask of whole pixels, rows counted down from scaled world y `originY`.
struct InkMask {
    int originY = 0, width = 0, height = 0;
    std::vector<uint8_t> ink;
    // Each row's first and one-past-last ink column (equal when the row has none), so that the
    // comparison skips empty stretches.
    std::vector<std::pair<int, int>> spans;
    bool at(int x, int worldRow) const {
        const int r = worldRow - (-originY);
        return x >= 0 && x < width && r >= 0 && r < height && ink[size_t(r) * width + x] != 0;
    }
    std::pair<int, int> span(int worldRow) const {
        const int r = worldRow - (-originY);
        return r >= 0 && r < height ? spans[size_t(r)] : std::pair<int, int>{0, 0};
    }
};

// Only coverage matters: one colour keeps the renderer from tinting its atlas for every class.
void paintWhite(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) sprite->setColor(engine::Color3B(255, 255, 255));
    for (engine::Node* child : node->getChildren())
        paintWhite(child);
}

void drawNodes(const std::vector<std::pair<engine::Node*, engine::Node*>>& nodes, float top, float step, float scale,
               engine::Canvas& canvas, InkMask& mask) {
    if (nodes.empty()) {
        mask.width = mask.height = 0;
        mask.ink.clear();
        mask.spans.clear();
        return;
    }
    canvas.clear(engine::Color4B(0, 0, 0, 0));
    mask.originY = static_cast<int>(std::floor((top + kBandAbove * step) * scale));
    canvas.setWorldToDevice(engine::AffineTransform{scale, 0, 0, -scale, float(kMarginX), float(mask.originY)});
    for (const auto& [node, parent] : nodes)
        paintWhite(node);
    for (const auto& [node, parent] : nodes)
        canvas.drawTree(node, parent->getNodeToWorldTransform());
    cairo_surface_t* surface = canvas.surface();
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    mask.width = canvas.width(), mask.height = canvas.height();
    mask.ink.assign(size_t(mask.width) * mask.height, 0);
    mask.spans.assign(size_t(mask.height), {0, 0});
    for (int y = 0; y < mask.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        uint8_t* out = &mask.ink[size_t(y) * mask.width];
        int first = mask.width, last = 0;
        for (int x = 0; x < mask.width; ++x) {
            if ((row[x] >> 24) < kInkAlpha) continue;
            out[x] = 1;
            first = std::min(first, x);
            last = x + 1;
        }
        if (last > 0) mask.spans[size_t(y)] = {first, last};
    }
}

// A line's text ink and its ornaments' ink, apart.
struct LineInk {
    InkMask text, ornaments;
};

void drawLine(const LineNodes& line, float step, float scale, engine::Canvas& canvas, LineInk& ink) {
    drawNodes(line.text, line.top, step, scale, canvas, ink.text);
    drawNodes(line.ornaments, line.top, step, scale, canvas, ink.ornaments);
}

// The first pixel of `lower`'s ink on `upper`'s ink, as (x, scaled world row down), or false.
bool firstTouch(const InkMask& upper, const InkMask& lower, int& atX, int& atRow) {
    // World rows down (-y): both masks cover their own band; only the shared rows can touch.
    const int from = std::max(-upper.originY, -lower.originY),
              to = std::min(-upper.originY + upper.height, -lower.originY + lower.height);
    for (int row = from; row < to; ++row) {
        const auto [lowerFirst, lowerLast] = lower.span(row);
        const auto [upperFirst, upperLast] = upper.span(row);
        for (int x = std::max(lowerFirst, upperFirst); x < std::min(lowerLast, upperLast); ++x) {
            if (lower.at(x, row) && upper.at(x, row)) {
                atX = x - kMarginX, atRow = row;
                return true;
            }
        }
    }
    return false;
}

struct Findings {
    size_t pairs = 0;
    std::vector<std::string> touches;
};

// Compares each line with the next one a line step below it (lines split by a surah header are
// farther apart and not compared).
void checkTree(engine::Node* root, float step, float scale, const std::string& where, engine::Canvas& canvas,
               Findings& out) {
    std::map<int, LineNodes> lines;
    collectLines(root, step / 130, lines);
    std::vector<const LineNodes*> ordered;
    for (const auto& [key, line] : lines)
        ordered.push_back(&line);
    std::sort(ordered.begin(), ordered.end(), [](const LineNodes* a, const LineNodes* b) { return a->top > b->top; });
    LineInk upper, lower;
    for (size_t i = 0; i + 1 < ordered.size(); ++i) {
        if (std::fabs(ordered[i]->top - ordered[i + 1]->top - step) > 0.5f) continue;
        if (i == 0 || upper.text.ink.empty() || std::fabs(ordered[i - 1]->top - ordered[i]->top - step) > 0.5f)
            drawLine(*ordered[i], step, scale, canvas, upper);
        drawLine(*ordered[i + 1], step, scale, canvas, lower);
        ++out.pairs;
        // Text on text, and an ornament on the text of the line above or below it.
        const struct {
            const InkMask &above, &below;
            const char* what;
        } pairs[] = {{upper.text, lower.text, "text"},
                     {upper.ornaments, lower.text, "an ornament"},
                     {upper.text, lower.ornaments, "text over an ornament"}};
        for (const auto& pair : pairs) {
            int x = 0, row = 0;
            if (!firstTouch(pair.above, pair.below, x, row)) continue;
            out.touches.push_back(where + ": " + pair.what + " of the line of " + ordered[i]->where +
                                  " touches the line of " + ordered[i + 1]->where + " at x " +
                                  std::to_string(int(std::lround(x / scale))) + ", " +
                                  std::to_string(int(std::lround(row / scale + ordered[i]->top))) + " below its top");
            break;
        }
        std::swap(upper, lower);
    }
}

TEST_P(WholeQuranInk, NoLineTouchesTheNextOnAnyPageOrRow) {
    engine::LogCapture quiet;
    const Style& style = GetParam().style;
    const float zoom = GetParam().zoom;
    GlobalVariables* g = GlobalVariables::getInstance();
    g->showtranslation = false;
    g->showtransliteration = false;
    g->isWordView = false;
    g->mushaf_type = style.mushafType;
    g->isNewGlyph = style.newGlyphs;
    g->arabiczoom = zoom;
    const float step = 130 * zoom;
    const float scale = drawingScale(zoom);
    engine::Canvas canvas(static_cast<int>(std::ceil(614 * scale)) + 2 * kMarginX,
                          static_cast<int>(std::ceil((kBandAbove + kBandBelow) * step * scale)));
    const std::string where = std::string(style.name) + " zoom " + std::to_string(zoom);
    Findings pages, rows;
    forEveryPageAndRow([&](engine::Node* root, const std::string& what) {
        checkTree(root, step, scale, where + " " + what, canvas, what == "row" ? rows : pages);
    });
    // Every page has lines one step apart, and so do the long ayat of the rows.
    EXPECT_GT(pages.pairs, 604u * 5 / kStride) << where;
    EXPECT_GT(rows.pairs, 1000u / kStride) << where;
    for (const Findings* found : {&pages, &rows}) {
        for (size_t i = 0; i < found->touches.size() && i < 5; ++i)
            ADD_FAILURE() << found->touches[i];
        EXPECT_TRUE(found->touches.empty())
            << where << ": " << found->touches.size() << " of " << found->pairs << " line pairs touch";
    }
    std::printf("%s: %zu page line pairs, %zu touch; %zu row line pairs, %zu touch\n", where.c_str(), pages.pairs,
                pages.touches.size(), rows.pairs, rows.touches.size());
    std::fflush(stdout);
}

std::vector<Case> allCases() {
    std::vector<Case> out;
    for (const Style& style : kStyles)
        for (float zoom : everyZoom())
            out.push_back({style, zoom});
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryStyleAndZoom, WholeQuranInk, testing::ValuesIn(allCases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             const Case& c = info.param;
                             return std::string(c.style.mushafType == 0 ? "Madinah"
                                                : c.style.newGlyphs     ? "NewSet"
                                                                        : "ClassicSet") +
                                    zoomName(c.zoom);
                         });

}  // namespace
