/*
 * Tests packSmallest, which gives each frame a place on one page and picks the page size within a
 * given limit. It works on the caller's vector: the placed rectangle of each item is filled in and
 * the items may come back in another order. The helpers generate repeatable frame sizes and check
 * a packed result for bounds and overlap. The tests then fix the choice of page, independence from
 * input order and the failure at the size limit.
 */
#include "tools/sheetbuild/Packer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using sheetbuild::PackItem;
using sheetbuild::Rect;

namespace {

// Sizes from a fixed linear congruential sequence: varied, yet the same every run.
std::vector<PackItem> items(int count, int maxSide) {
    std::vector<PackItem> out;
    unsigned state = 12345;
    // Unsigned arithmetic wraps by definition, so the sequence is the same on platforms with
    // 32-bit unsigned. The upper bits are used because the low bits of such a generator repeat
    // quickly; the result lies in 0 to 32767.
    auto next = [&state] { return state = state * 1103515245u + 12345u, (state >> 16) & 0x7FFF; };
    for (int i = 0; i < count; ++i) {
        // Braces evaluate from left to right, so the width takes the first number and the height
        // the second. The remainder plus 1 gives sides from 1 to maxSide, which must be positive.
        out.push_back({"frame" + std::to_string(i),
                       1 + static_cast<int>(next() % maxSide),
                       1 + static_cast<int>(next() % maxSide),
                       {}});
    }
    return out;
}

// Strict comparisons let frames touch: one at x 0 with width 50 and one at x 50 do not overlap,
// since 50 < 50 is false.
bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Compares each pair once, because j starts after i; 300 frames make 44850 pairs. The size checks
// also catch a non-square frame that was turned on its side.
void expectValid(const std::vector<PackItem>& packed, int w, int h) {
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const Rect& r = packed[i].placed;
        EXPECT_EQ(r.width, packed[i].width);
        EXPECT_EQ(r.height, packed[i].height);
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= w && r.y + r.height <= h) << packed[i].name;
        for (std::size_t j = i + 1; j < packed.size(); ++j) {
            EXPECT_FALSE(overlap(r, packed[j].placed)) << packed[i].name << " and " << packed[j].name;
        }
    }
}

TEST(Packer, ManyFramesFitWithoutOverlapInsideThePage) {
    struct Case {
        int count, maxSide;
    } cases[] = {{1, 100}, {40, 120}, {300, 60}, {120, 300}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        auto packed = items(c.count, c.maxSide);
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(sheetbuild::packSmallest(packed, 4096, 4096, w, h, error)) << error;
        expectValid(packed, w, h);
    }
}

TEST(Packer, ResultDoesNotDependOnInputOrder) {
    auto forward = items(80, 90);
    auto backward = forward;
    std::reverse(backward.begin(), backward.end());
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    std::string error;
    ASSERT_TRUE(sheetbuild::packSmallest(forward, 4096, 4096, w1, h1, error));
    ASSERT_TRUE(sheetbuild::packSmallest(backward, 4096, 4096, w2, h2, error));
    EXPECT_EQ(w1, w2);
    EXPECT_EQ(h1, h2);
    // The two vectors may be ordered differently, so places are matched by frame name.
    std::map<std::string, Rect> a, b;
    for (const auto& item : forward)
        a[item.name] = item.placed;
    for (const auto& item : backward)
        b[item.name] = item.placed;
    EXPECT_EQ(a, b);
}

// Goes in as b, c, a and must come out as a, b, c, which shows that the caller's vector itself is
// sorted.
TEST(Packer, EqualSizesAreOrderedByName) {
    std::vector<PackItem> same = {{"b", 50, 50, {}}, {"c", 50, 50, {}}, {"a", 50, 50, {}}};
    int w = 0, h = 0;
    std::string error;
    ASSERT_TRUE(sheetbuild::packSmallest(same, 4096, 4096, w, h, error));
    ASSERT_EQ(same[0].name, "a");
    EXPECT_EQ(same[0].placed, (Rect{0, 0, 50, 50}));
    EXPECT_EQ(same[1].name, "b");
    EXPECT_EQ(same[2].name, "c");
}

// One 512 x 512 frame fills the smallest page expected here, and a further 1 x 1 frame moves it to
// 1024 x 512, not 512 x 1024. A frame of 600 x 100 needs the wider page although its height would
// fit in far less.
TEST(Packer, ChoosesTheSmallestPageThatHoldsTheFrames) {
    struct Case {
        std::vector<PackItem> frames;
        int width, height;
    } cases[] = {
        {{{"a", 512, 512, {}}}, 512, 512},     {{{"a", 512, 512, {}}, {"b", 1, 1, {}}}, 1024, 512},
        {{{"a", 600, 100, {}}}, 1024, 512},    {{{"a", 100, 600, {}}}, 512, 1024},
        {{{"a", 3000, 3000, {}}}, 4096, 4096},
    };
    for (auto& c : cases) {
        int w = 0, h = 0;
        std::string error;
        ASSERT_TRUE(sheetbuild::packSmallest(c.frames, 4096, 4096, w, h, error)) << error;
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

// The first list is one pixel too wide. In the second, 4096 / 1024 gives 4 tiles a side, so 16
// tiles fill the page exactly and the seventeenth has no room.
TEST(Packer, FailsClearlyBeyondTheLargestPage) {
    std::vector<PackItem> tooWide = {{"wide", 4097, 10, {}}};
    std::vector<PackItem> tooMany(17, PackItem{"", 1024, 1024, {}});
    for (std::size_t i = 0; i < tooMany.size(); ++i)
        tooMany[i].name = "tile" + std::to_string(i);
    for (auto* frames : {&tooWide, &tooMany}) {
        int w = 0, h = 0;
        std::string error;
        EXPECT_FALSE(sheetbuild::packSmallest(*frames, 4096, 4096, w, h, error));
        EXPECT_NE(error.find("do not fit in a page of 4096 x 4096"), std::string::npos) << error;
    }
    // The failed call may have reordered tooMany, but its tiles are all the same size, so it does
    // not matter which 16 are taken.
    std::vector<PackItem> sixteen(tooMany.begin(), tooMany.begin() + 16);
    int w = 0, h = 0;
    std::string error;
    EXPECT_TRUE(sheetbuild::packSmallest(sixteen, 4096, 4096, w, h, error)) << error;
}

}  // namespace
