/*
 * Compares from the whole to the parts, first the box and lines, then the letters, then the runs
 * with their glyphs, and returns at the first mismatch. Numbers are compared exactly, with no
 * tolerance, so this suits layouts that should come from the same arithmetic. Each size check
 * comes before the loop that uses one index on both sides.
 */
#pragma once

// Whether two text layouts place the same glyphs at the same points, letter boxes and lines
// included; the first difference is the failure message.

#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include <string>

inline testing::AssertionResult sameTextLayout(const engine::TextLayoutResult& a, const engine::TextLayoutResult& b) {
    // The message shows only box size and line count; a difference in font size, line height or
    // line widths alone prints two equal descriptions.
    if (!(a.contentSize == b.contentSize) || a.fontSize != b.fontSize || a.lineHeight != b.lineHeight ||
        a.lineCount != b.lineCount || a.lineWidths != b.lineWidths) {
        return testing::AssertionFailure()
               << "the box or the lines differ (" << a.contentSize.width << "x" << a.contentSize.height << ", "
               << a.lineCount << " lines against " << b.contentSize.width << "x" << b.contentSize.height << ", "
               << b.lineCount << ")";
    }
    if (a.letters.size() != b.letters.size()) {
        return testing::AssertionFailure() << a.letters.size() << " letters against " << b.letters.size();
    }
    for (size_t i = 0; i < a.letters.size(); ++i) {
        const engine::LetterBox& x = a.letters[i];
        const engine::LetterBox& y = b.letters[i];
        if (x.x != y.x || x.top != y.top || x.width != y.width || x.height != y.height || x.line != y.line) {
            // Only the x positions are printed, so equal numbers here point to the top, width,
            // height or line.
            return testing::AssertionFailure() << "letter " << i << " at " << x.x << " against " << y.x;
        }
    }
    // The split into runs counts too: six glyphs in one run do not match the same six in two runs
    // of three.
    if (a.runs.size() != b.runs.size()) {
        return testing::AssertionFailure() << a.runs.size() << " runs against " << b.runs.size();
    }
    for (size_t r = 0; r < a.runs.size(); ++r) {
        const engine::GlyphRun& x = a.runs[r];
        const engine::GlyphRun& y = b.runs[r];
        if (x.face != y.face || x.size != y.size || x.glyphs.size() != y.glyphs.size()) {
            return testing::AssertionFailure() << "run " << r << " differs in face, size or glyph count";
        }
        for (size_t g = 0; g < x.glyphs.size(); ++g) {
            if (x.glyphs[g].glyph != y.glyphs[g].glyph || x.glyphs[g].x != y.glyphs[g].x ||
                x.glyphs[g].y != y.glyphs[g].y) {
                return testing::AssertionFailure()
                       << "run " << r << " glyph " << g << ": " << x.glyphs[g].glyph << " at " << x.glyphs[g].x
                       << " against " << y.glyphs[g].glyph << " at " << y.glyphs[g].x;
            }
        }
    }
    return testing::AssertionSuccess();
}
