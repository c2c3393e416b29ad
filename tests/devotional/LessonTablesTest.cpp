/*
 * Checks the makhraj letter table and the panel rules of the lesson screen as plain data and
 * functions, without creating a scene. For the panels, codeFor turns an input into a code, or into
 * nothing while busy, and play turns that code into the next state and the animation to run. The
 * tests check each step alone and then both chained, with the returned state fed into the next
 * call.
 */
#include "devotional/LessonPanels.h"
#include "devotional/MakhrajTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(MakhrajTable, LettersShowTheFormsOfTheirGlyphRow) {
    struct Case {
        int letter;
        int row;
        LetterForms forms;
    };
    // The rows do not simply follow the letter numbers: letter 26 uses row 26, letter 27 goes back
    // to row 25, and letter 28 jumps to row 37.
    const Case cases[] = {
        {1, 0, {175, 175, 176, 175}},   {6, 5, {186, 151, 150, 187}},   {18, 17, {204, 206, 207, 205}},
        {26, 26, {228, 228, 91, 228}},  {27, 25, {225, 227, 120, 226}}, {28, 37, {172, 128, 163, 164}},
        {29, 27, {231, 129, 233, 232}},
    };
    for (const Case& c : cases) {
        // Letters count from 1 and the table from 0, so letter 6 is entry 5.
        EXPECT_EQ(kMakhrajLetters.at(static_cast<size_t>(c.letter - 1)).glyphRow, c.row) << c.letter;
        EXPECT_EQ(formsFor(c.letter), c.forms) << c.letter;
    }
    EXPECT_EQ(glyphFrame(formsFor(1).isolated), "glyph/175.png");
}

TEST(MakhrajTable, LettersAreNumberedInOrderAndSharePlacesOfArticulationInPairs) {
    std::set<std::string> descriptions;
    std::set<std::string> pictures;
    for (size_t i = 0; i < kMakhrajLetters.size(); ++i) {
        const MakhrajLetter& letter = kMakhrajLetters[i];
        EXPECT_EQ(letter.number, static_cast<int>(i) + 1);
        EXPECT_GE(letter.glyphRow, 0);
        EXPECT_LT(letter.glyphRow, kGlyphRowCount);
        // rfind limited to position 0 tests how the name starts. The space after the number keeps
        // letter 1 from accepting a name that starts with "10 ".
        EXPECT_EQ(std::string(letter.audioFile).rfind(std::to_string(letter.number) + " ", 0), 0u) << letter.number;
        descriptions.insert(letter.descriptionKey);
        pictures.insert(letter.picture);
    }
    // Letters with the same place of articulation share a key, so there are fewer distinct texts
    // and pictures than letters.
    EXPECT_EQ(descriptions.size(), 23u);
    EXPECT_EQ(pictures.size(), 23u);
    // Ha and Ain, Hah and Hamzah are articulated at one place.
    for (const auto& [a, b] : {std::pair{6, 18}, std::pair{27, 28}, std::pair{3, 8}, std::pair{11, 12}}) {
        // The contents are compared, not the pointers, so it does not matter whether equal strings
        // share storage.
        EXPECT_STREQ(kMakhrajLetters[a - 1].descriptionKey, kMakhrajLetters[b - 1].descriptionKey);
        EXPECT_STREQ(kMakhrajLetters[a - 1].picture, kMakhrajLetters[b - 1].picture);
    }
}

using lesson_panels::Input;
using lesson_panels::State;

TEST(LessonPanels, CodesSetThePanelAndPlayTheirAnimationUnlessBusy) {
    struct Case {
        int panel;
        int code;
        bool busy;
        int panelAfter;
        const char* animation;
        bool rowsOut;
    };
    // Codes 2, 4 and 6 open panels 1, 2 and 3, and 3, 5 and 7 return to panel 0. Codes 0 and 1
    // leave the panel as it is, and so do 9 and -1, which play nothing. Code 3 alone also sends
    // the rows out.
    const Case cases[] = {
        {0, 0, false, 0, "menu_in", false},
        {2, 1, false, 2, "menu_out", false},
        {0, 2, false, 1, "makhraj_in", false},
        {1, 3, false, 0, "makhraj_out", true},
        {0, 4, false, 2, "waqaf_in", false},
        {2, 5, false, 0, "waqaf_out", false},
        {0, 6, false, 3, "tajweed_in", false},
        {3, 7, false, 0, "tajweed_out", false},
        {0, 2, true, 0, "", false},
        {3, 7, true, 3, "", false},
        {1, 9, false, 1, "", false},
        {1, -1, false, 1, "", false},
    };
    for (const Case& c : cases) {
        const auto step = lesson_panels::play(State{c.panel, 0}, c.code, c.busy);
        EXPECT_EQ(step.state.code, c.code) << "the code is recorded even when nothing plays";
        EXPECT_EQ(step.state.panel, c.panelAfter) << c.code << " busy " << c.busy;
        EXPECT_EQ(step.animation, c.animation) << c.code;
        EXPECT_EQ(step.rowsOut, c.rowsOut) << c.code;
    }
}

TEST(LessonPanels, BackClosesTheOpenPanelAndInputsAreDroppedWhileBusy) {
    struct Case {
        int panel;
        Input input;
        bool busy;
        std::optional<int> code;
    };
    // Back gives twice the panel number plus one: 1 on the menu, then 3, 5 and 7. While busy there
    // is no code at all, which differs from code 0, the menu's entry animation.
    const Case cases[] = {
        {0, Input::Back, false, 1},           {1, Input::Back, false, 3},
        {2, Input::Back, false, 5},           {3, Input::Back, false, 7},
        {0, Input::Makhraj, false, 2},        {0, Input::Waqaf, false, 4},
        {0, Input::Tajweed, false, 6},        {0, Input::Back, true, std::nullopt},
        {1, Input::Back, true, std::nullopt}, {0, Input::Tajweed, true, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lesson_panels::codeFor(State{c.panel, 0}, c.input, c.busy), c.code)
            << "panel " << c.panel << " input " << static_cast<int>(c.input) << " busy " << c.busy;
    }
}

TEST(LessonPanels, AVisitThroughEveryPanelEndsOnTheMenu) {
    State state;
    for (Input topic : {Input::Makhraj, Input::Waqaf, Input::Tajweed}) {
        // The optional may be dereferenced because busy is false here, and codeFor has a code for
        // each topic on the menu.
        state = lesson_panels::play(state, *lesson_panels::codeFor(state, topic, false), false).state;
        EXPECT_NE(state.panel, lesson_panels::kMenu);
        state = lesson_panels::play(state, *lesson_panels::codeFor(state, Input::Back, false), false).state;
        EXPECT_EQ(state.panel, lesson_panels::kMenu);
    }
    // With all panels closed, back has to mean leaving the menu again and not closing the panel
    // visited last.
    EXPECT_EQ(lesson_panels::codeFor(state, Input::Back, false), lesson_panels::kMenuOut);
}

}  // namespace
