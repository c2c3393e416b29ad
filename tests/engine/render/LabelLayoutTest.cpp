/*
 * Checks how Label measures, wraps, aligns, shrinks and draws text. Expected widths and heights
 * come from Advances, which reads the font with FreeType directly and so does not rely on the
 * layout code under test. The Labels fixture sets the font map and stops a test early when the
 * reference face is not there. Most tests create a label, change one property and compare its
 * content size or its layout result with sums of advances. Two tests compare whole layouts with
 * each other instead, and the last one draws a label on a canvas and looks at the pixels.
 */
#include "RenderFixtures.h"
#include "support/SameTextLayout.h"

#include "engine/base/Log.h"
#include "engine/render/Canvas.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include <gtest/gtest.h>

using namespace engine;
using namespace renderfixtures;

namespace {

constexpr const char* kFont = "fonts/arial.ttf";  // Liberation Sans through the font map
constexpr float kSize = 20;

// An independent measure: FreeType's unhinted advances, summed (the texts here have no kerned pairs).
class Advances {
public:
    // A face that is not found or cannot be opened leaves face_ null, which ready() reports.
    // width() and lineHeight() use the face unchecked, so ready() has to be true before either is
    // called.
    Advances() {
        FT_Init_FreeType(&library_);
        const std::string path = FontLibrary::getInstance().locateFaceFile("LiberationSans-Regular.ttf");
        if (path.empty() || FT_New_Face(library_, path.c_str(), 0, &face_) != 0) {
            face_ = nullptr;
        }
    }
    // The face goes first: closing the library also frees the faces it still holds, and the
    // pointer would then be stale.
    ~Advances() {
        if (face_ != nullptr) FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    bool ready() const { return face_ != nullptr; }
    // Sums in font units and scales once at the end. In a face with 2048 units per em, advances
    // adding up to 4096 units at size 20 make 4096 * 20 / 2048 = 40. Each byte is taken as one
    // character, so the text must be ASCII.
    float width(const std::string& ascii, float size) const {
        float units = 0;
        for (char c : ascii) {
            FT_Fixed advance = 0;
            // FT_LOAD_NO_SCALE gives the advance in font units, free of hinting and of any size
            // set on the face. The cast keeps a char from turning into a negative character code.
            FT_Get_Advance(face_, FT_Get_Char_Index(face_, static_cast<unsigned char>(c)), FT_LOAD_NO_SCALE, &advance);
            units += static_cast<float>(advance);
        }
        return units * size / face_->units_per_EM;
    }
    float lineHeight(float size) const { return static_cast<float>(face_->height) * size / face_->units_per_EM; }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

class Labels : public RenderTest {
protected:
    // The base set-up runs first, then the font map is named, since the labels find their faces
    // through it. A failed ASSERT here keeps the test body from running with a null face.
    void SetUp() override {
        RenderTest::SetUp();
        FontLibrary::getInstance().setFontMapFile("res/fonts/fontmap.json");
        ASSERT_TRUE(advances_.ready()) << "Liberation Sans is not installed";
    }
    // Built together with the fixture, so its face file is located before SetUp names the font
    // map.
    Advances advances_;
};

TEST_F(Labels, OneLineTakesTheWidthOfItsAdvancesAndOneLineHeight) {
    Label* label = Label::createWithTTF("Hello world", kFont, kSize);
    EXPECT_NEAR(label->getContentSize().width, advances_.width("Hello world", kSize), 0.05f);
    EXPECT_NEAR(label->getContentSize().height, advances_.lineHeight(kSize), 0.05f);
    EXPECT_EQ(label->getStringNumLines(), 1);
    EXPECT_EQ(label->getStringLength(), 11);
    // Each letter starts where the advances before it end.
    for (int index : {0, 4, 6, 10}) {
        // The letter at index 4 must start where "Hell" ends, and the one at index 0 at zero.
        const float expectedLeft =
            advances_.width(std::string("Hello world").substr(0, static_cast<size_t>(index)), kSize);
        Sprite* letter = label->getLetter(index);
        ASSERT_NE(letter, nullptr);
        // A letter's position is its centre, so half its width is taken off to get the left edge.
        EXPECT_NEAR(letter->getPositionX() - letter->getContentSize().width / 2, expectedLeft, 0.05f) << index;
    }
    // Eleven characters have the indices 0 to 10; the first index past either end gives null
    // instead of a letter.
    EXPECT_EQ(label->getLetter(11), nullptr);
    EXPECT_EQ(label->getLetter(-1), nullptr);
}

struct WrapCase {
    const char* name;
    const char* text;
    bool breakAnywhere;
    // The expected lines, without the blank at which a line was wrapped.
    std::vector<const char*> lines;
};

TEST_F(Labels, WrapsAtBlanksWithinTheWidthAndBreaksWordsOnlyWhenAsked) {
    // Room for two words and the blank between them, with one unit of slack so that rounding
    // cannot push the last letter out. For the unbroken word this holds "aaaabbbb" but not the c
    // after it, which gives the two halves of eight letters.
    const float width = advances_.width("aaaa bbbb", kSize) + 1;
    const WrapCase cases[] = {
        {"fits", "aaaa bbbb", false, {"aaaa bbbb"}},
        {"wraps after the blank", "aaaa bbbb cccc", false, {"aaaa bbbb", "cccc"}},
        {"line breaks always break", "aa\nbb", false, {"aa", "bb"}},
        {"a long word stays whole", "aaaabbbbccccdddd", false, {"aaaabbbbccccdddd"}},
        {"a long word breaks when asked", "aaaabbbbccccdddd", true, {"aaaabbbb", "ccccdddd"}},
    };
    for (const WrapCase& test : cases) {
        SCOPED_TRACE(test.name);
        Label* label = Label::createWithTTF(test.text, kFont, kSize, Size(width, 0));
        label->setLineBreakWithoutSpace(test.breakAnywhere);
        // Fatal on a mismatch, because the loop below indexes lineWidths by the expected number of
        // lines.
        ASSERT_EQ(label->getStringNumLines(), static_cast<int>(test.lines.size()));
        const TextLayoutResult& layout = label->getLayout();
        for (size_t line = 0; line < test.lines.size(); ++line) {
            // For "aaaa bbbb cccc" the first width is that of "aaaa bbbb" alone: the blank at the
            // wrap does not count.
            EXPECT_NEAR(layout.lineWidths[line], advances_.width(test.lines[line], kSize), 0.05f) << line;
        }
        // A set width becomes the content width however short the lines are, while a height of 0
        // follows the number of lines.
        EXPECT_FLOAT_EQ(label->getContentSize().width, width);
        EXPECT_NEAR(label->getContentSize().height, advances_.lineHeight(kSize) * test.lines.size(), 0.05f);
    }
}

TEST_F(Labels, TheSecondLineStartsAtTheLeftOneLinePlusSpacingDown) {
    const float width = advances_.width("aaaa bbbb", kSize) + 1;
    Label* label = Label::createWithTTF("aaaa bbbb cccc", kFont, kSize, Size(width, 0));
    label->setLineSpacing(7);
    const float lineHeight = advances_.lineHeight(kSize);
    // Spacing goes between lines and not below the last, so two lines take it once.
    EXPECT_NEAR(label->getContentSize().height, 2 * lineHeight + 7, 0.05f);
    // Blanks have entries in the letter list too: "aaaa bbbb " fills indices 0 to 9, so 10 is the
    // first c.
    const LetterBox& c = label->getLayout().letters[10];
    EXPECT_EQ(c.line, 1);
    EXPECT_NEAR(c.x, 0, 1e-3f);
    EXPECT_NEAR(c.top, lineHeight + 7, 0.05f);
    // In node space (y up) the letter's centre is half a line above the bottom.
    EXPECT_NEAR(label->getLetter(10)->getPositionY(), lineHeight / 2, 0.05f);
}

struct AlignCase {
    TextHAlignment horizontal;
    TextVAlignment vertical;
    float left;  // fraction of the free width
    float top;   // fraction of the free height
};

TEST_F(Labels, AlignmentPlacesTheLineInTheBox) {
    const Size box(300, 100);
    const float lineWidth = advances_.width("abc", kSize);
    const float lineHeight = advances_.lineHeight(kSize);
    const AlignCase cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 0.5f, 0.5f},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 1, 1},
    };
    for (const AlignCase& test : cases) {
        Label* label = Label::createWithTTF("abc", kFont, kSize, box, test.horizontal, test.vertical);
        EXPECT_EQ(label->getContentSize(), box);
        const LetterBox& first = label->getLayout().letters[0];
        // The free width is what the line leaves of the box. If a line were 30 wide in the box of
        // 300, the free width would be 270, and the left edge would be 0, 135 or 270 for the three
        // cases. The free height works the same way.
        EXPECT_NEAR(first.x, (box.width - lineWidth) * test.left, 0.05f);
        EXPECT_NEAR(first.top, (box.height - lineHeight) * test.top, 0.05f);
    }
}

TEST_F(Labels, ShrinkSetsTheLargestSizeThatFitsAndLeavesFittingTextAlone) {
    const char* text = "Bismillah ar-Rahman ar-Rahim, the opening of the book";
    Label* label = Label::createWithTTF(text, kFont, 40, Size(200, 60));
    label->setOverflow(Overflow::SHRINK);
    const float shrunk = label->getRenderedFontSize();
    ASSERT_LT(shrunk, 40);
    const TextLayoutResult& layout = label->getLayout();
    // The extra 0.01 here and in the width check allows for float rounding only.
    EXPECT_LE(layout.lineCount * layout.lineHeight, 60.01f);
    for (float width : layout.lineWidths) {
        EXPECT_LE(width, 200.01f);
    }
    EXPECT_EQ(label->getContentSize(), Size(200, 60));
    // A size a little larger no longer fits.
    Label* larger = Label::createWithTTF(text, kFont, shrunk + 0.5f, Size(200, 0));
    EXPECT_GT(larger->getContentSize().height, 60);

    Label* fits = Label::createWithTTF("short", kFont, 20, Size(200, 60));
    fits->setOverflow(Overflow::SHRINK);
    // Text that fits keeps the size it was created with; shrinking never enlarges it to fill the
    // box.
    EXPECT_FLOAT_EQ(fits->getRenderedFontSize(), 20);
    // A single word wider than the box shrinks to the width instead of breaking.
    Label* word = Label::createWithTTF("Alhamdulillahirabbilalamin", kFont, 30, Size(120, 40));
    word->setOverflow(Overflow::SHRINK);
    EXPECT_EQ(word->getStringNumLines(), 1);
    EXPECT_LE(word->getLayout().lineWidths[0], 120.01f);
}

TEST_F(Labels, ResizeHeightFollowsTheTextWhileFixedDimensionsStay) {
    const float width = advances_.width("aaaa bbbb", kSize) + 1;
    Label* label = Label::createWithTTF("aaaa bbbb cccc dddd", kFont, kSize, Size(width, 10));
    // The fixed height stays at 10 although the text needs two lines.
    EXPECT_FLOAT_EQ(label->getContentSize().height, 10);
    label->setOverflow(Overflow::RESIZE_HEIGHT);
    // Two words fit on a line, so the four words take two lines, and the height of 10 given at
    // creation no longer counts.
    EXPECT_NEAR(label->getContentSize().height, 2 * advances_.lineHeight(kSize), 0.05f);
}

TEST_F(Labels, BitmapFontLabelsUseTheMappedFaceSizeAndLineHeight) {
    Label* label = Label::createWithBMFont("res/fonts/hiragino_gothic.fnt", "Ab\nAb");
    EXPECT_TRUE(label->isBitmapFont());
    // No size is passed for a bitmap font; the 60 comes with the mapping of its name, as does the
    // line height of 72 used below.
    EXPECT_FLOAT_EQ(label->getRenderedFontSize(), 60);
    EXPECT_NEAR(label->getContentSize().width, advances_.width("Ab", 60), 0.05f);
    // Two lines of 72 make 144, which is not the line height the face itself would give.
    EXPECT_NEAR(label->getContentSize().height, 2 * 72, 0.05f);
    // The same layout rules apply: a width makes it wrap.
    Label* wrapped =
        Label::createWithBMFont("fonts/arial.fnt", "one two", TextHAlignment::CENTER, advances_.width("one", 60) + 1);
    // The width holds "one" but not the blank and "two" after it.
    EXPECT_EQ(wrapped->getStringNumLines(), 2);
}

TEST_F(Labels, UnknownFontsFallBackOnceAndBadTextStaysDrawable) {
    LogCapture capture;
    Label* first = Label::createWithTTF("abc", "fonts/missing.ttf", kSize);
    Label* second = Label::createWithTTF("abc", "fonts/missing.ttf", kSize);
    EXPECT_NEAR(first->getContentSize().width, advances_.width("abc", kSize), 0.05f);
    EXPECT_EQ(second->getContentSize(), first->getContentSize());
    // Two labels asked for the same missing font, yet its name is logged once.
    EXPECT_EQ(capture.count("fonts/missing.ttf"), 1);

    // The literal is split because a hex escape takes in every hex digit that follows, and b is
    // one.
    Label* broken = Label::createWithTTF(std::string("a\xff"
                                                     "b"),
                                         kFont, kSize);
    // The invalid byte counts as one character between a and b, and the check below shows that it
    // also takes up width.
    EXPECT_EQ(broken->getStringLength(), 3);
    EXPECT_GT(broken->getContentSize().width, advances_.width("ab", kSize));
    Label* empty = Label::createWithTTF("", kFont, kSize);
    // Empty text has no lines at all, rather than one empty line, and so no height.
    EXPECT_EQ(empty->getStringNumLines(), 0);
    EXPECT_EQ(empty->getContentSize(), Size::ZERO);
}

// Words are shaped one at a time and kept; a line must come out as when each run is shaped whole:
// kerned pairs, blanks of every kind, marks, extended Latin, a run in another face and wrapping.
TEST_F(Labels, KeptWordShapesLayOutAsShapingEachRunWhole) {
    const char* const texts[] = {
        "AVAYA To Tell Ta. Yo, \"LT\" Wa Av",
        "Dia berkata: \"Wahai Tuhanku, (Aku) tidak tahu...\"\tya\u00a0T\u3000A",
        "Al-\u1e24amdu lill\u0101hi rabbil-\u2018\u0101lam\u012bn a\u0301 e\u0323",
        "Surah \u0627\u0644\u0641\u0627\u062a\u062d\u0629 Ya T\nA  V\n\nAVA",
        "\u0394\u03b1 \u0416\u0436 \u00c5V \u0141 T\u00e9 fi fl ffi",
    };
    for (const char* name : {kFont, "fonts/arial.fnt"}) {
        for (const char* text : texts) {
            // Width 0 lays the text out without wrapping; 90 is narrow enough to make the longer
            // texts wrap, so words also meet line ends.
            for (float width : {0.0f, 90.0f}) {
                Label* label = Label::createWithTTF(text, name, kSize, Size(width, 0));
                const ResolvedFont* font = label->getResolvedFont();
                ASSERT_NE(font, nullptr);
                // Twice: the second layout takes every word from the kept shapes.
                for (int round = 0; round < 2; ++round) {
                    // The request is taken from the label, so both layouts get the same settings
                    // and differ in reuseWordShapes alone. The ASSERT makes sure that labels do
                    // ask for reuse; otherwise both sides would be shaped the same way and the
                    // comparison would say nothing.
                    TextLayoutRequest request = label->layoutRequest();
                    ASSERT_TRUE(request.reuseWordShapes);
                    const TextLayoutResult kept = layoutText(*font, request);
                    request.reuseWordShapes = false;
                    EXPECT_TRUE(sameTextLayout(kept, layoutText(*font, request)))
                        << name << " \"" << text << "\" width " << width;
                }
            }
        }
    }
}

TEST_F(Labels, ABatchLaysOutOnceWithTheLastValues) {
    // The reference label gets the same values one call at a time, outside any batch.
    Label* plain = Label::createWithTTF("Bismillah ar-Rahman ar-Rahim", kFont, 30);
    plain->setHorizontalAlignment(TextHAlignment::CENTER);
    plain->setOverflow(Overflow::SHRINK);
    plain->setDimensions(120, 40);

    Label* batched = Label::createWithTTF("Bismillah ar-Rahman ar-Rahim", kFont, 30);
    const Size before = batched->getContentSize();
    {
        // A batch lasts until its closing brace. While one is open, the setters only store their
        // values, and the size and layout stay as they were.
        const Label::Batch outer(batched);
        batched->setHorizontalAlignment(TextHAlignment::CENTER);
        {
            const Label::Batch inner(batched);
            batched->setOverflow(Overflow::SHRINK);
            batched->setDimensions(120, 40);
        }
        // The inner batch ending does not lay out while the outer one holds.
        EXPECT_EQ(batched->getContentSize(), before);
        EXPECT_FLOAT_EQ(batched->getRenderedFontSize(), 30);
    }
    // The end of the outer batch brings the layout up to date with all three changes at once.
    EXPECT_EQ(batched->getContentSize(), Size(120, 40));
    EXPECT_LT(batched->getRenderedFontSize(), 30);
    EXPECT_TRUE(sameTextLayout(batched->getLayout(), plain->getLayout()));
}

TEST_F(Labels, ArabicTheFaceLacksComesFromTheFallbackFace) {
    Label* label = Label::createWithTTF("Surah \u0627\u0644\u0641\u0627\u062a\u062d\u0629", kFont, kSize);
    const TextLayoutResult& layout = label->getLayout();
    // Fatal, because both runs are indexed below. The Latin part comes first in the face that was
    // asked for, and the Arabic follows in the fallback face.
    ASSERT_EQ(layout.runs.size(), 2u);
    EXPECT_NE(layout.runs[0].face->path().find("LiberationSans"), std::string::npos);
    EXPECT_NE(layout.runs[1].face->path().find("Amiri"), std::string::npos);
    // Wider than the Latin part alone, so the Arabic run did add its advances.
    EXPECT_GT(label->getContentSize().width, advances_.width("Surah ", kSize));
}

TEST_F(Labels, GlyphsDrawInTheTextColorInsideTheLabelBox) {
    Label* label = Label::createWithTTF("Ij", kFont, 40);
    // The text colour is white so that the node colour set next comes out unchanged in the glyphs.
    label->setTextColor(Color4B(255, 255, 255, 255));
    label->setColor(Color3B(0, 128, 255));
    label->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    label->setPosition(10, 10);
    Canvas canvas(120, 80);
    canvas.drawTree(label);
    const Size size = label->getContentSize();
    int inked = 0;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 120; ++x) {
            const Color4B pixel = canvas.pixel(x, y);
            if (pixel.a == 0) {
                continue;
            }
            ++inked;
            // The label's lower-left corner is at (10, 10). One extra pixel is allowed at the
            // right and the top, where the box may end inside a pixel.
            EXPECT_TRUE(x >= 10 && x < 10 + size.width + 1 && y >= 10 && y < 10 + size.height + 1) << x << "," << y;
            // Only nearly solid pixels are compared by colour; at a low alpha the stored channels
            // are too coarse to give the colour back within 3.
            if (pixel.a > 200) {
                EXPECT_TRUE(near(pixel, Color4B(0, 128, 255, pixel.a), 3)) << x << "," << y;
            }
        }
    }
    // The checks in the loop run only for inked pixels, so a label that drew nothing would pass
    // them all.
    EXPECT_GT(inked, 50);
}

}  // namespace
