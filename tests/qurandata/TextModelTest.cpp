/*
 * Checks a letter's two mark lookups, one for a single code and one for any code out of a list.
 * Each case builds its letter in memory, so no glyph files are needed.
 */
#include "qurandata/TextModel.h"

#include "qurandata/OwnedRef.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The additional mark codes the state singleton holds.
const std::vector<int32_t> kGlyphMarkCodes{58,  71,  72,  74,  75,  76,  77,  78,  79,  80, 102,
                                           103, 106, 107, 121, 123, 124, 125, 215, 126, 127};

OwnedRef<NewHuruf> letterWithMarks(const std::vector<int32_t>& markCodes) {
    auto letter = adoptRef(new NewHuruf());
    letter->code = 42;
    for (int32_t code : markCodes) {
        auto mark = adoptRef(new NewTandaBaca());
        mark->code = code;
        // The list must hold its own reference, because the local one ends with each pass of the
        // loop.
        letter->marks.pushBack(mark.get());
    }
    return letter;
}

TEST(TextModelTest, ContainsMark) {
    struct Case {
        std::vector<int32_t> marks;
        int32_t asked;
        bool contains;
    };
    // Code 73 is reported even for a letter without marks; the other codes need a matching mark.
    const Case cases[] = {
        {{}, 73, true},         {{64}, 73, true},   {{}, 244, false}, {{244}, 244, true},
        {{64, 244}, 244, true}, {{64}, 244, false}, {{64}, 64, true}, {{}, 0, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterWithMarks(c.marks)->containsTandaBaca(c.asked), c.contains) << c.asked;
    }
}

TEST(TextModelTest, ContainsAdditionalMark) {
    struct Case {
        std::vector<int32_t> marks;
        bool contains;
    };
    // 73 gets no such treatment here, and 128 lies just past the listed 127.
    const Case cases[] = {
        {{}, false}, {{215}, true}, {{73}, false}, {{64, 127}, true}, {{58}, true}, {{64, 73, 128}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(letterWithMarks(c.marks)->containsTandaBacaTambahan(kGlyphMarkCodes), c.contains);
    }
    for (int32_t code : kGlyphMarkCodes) {
        EXPECT_TRUE(letterWithMarks({code})->containsTandaBacaTambahan(kGlyphMarkCodes)) << code;
    }
    // An empty list of codes matches nothing, whatever marks the letter has.
    EXPECT_FALSE(letterWithMarks({215})->containsTandaBacaTambahan({}));
}

}  // namespace
