#include "devotional/TasbihCounter.h"

#include <gtest/gtest.h>

namespace {

using Outcome = TasbihCounter::Outcome;
using Placement = TasbihCounter::Placement;

// A counter in `mode` right after its counting panel came in.
TasbihCounter started(int mode) {
    TasbihCounter counter;
    counter.setMode(mode);
    counter.prepareStart();
    counter.start();
    return counter;
}

// Taps `count` times and returns the last outcome.
Outcome taps(TasbihCounter& counter, int count) {
    Outcome last;
    for (int i = 0; i < count; ++i) {
        last = counter.tap();
    }
    return last;
}

TEST(TasbihCounter, FullSequenceCountsThreePhrasesOf33ThenShowsTheClosingPhrase) {
    TasbihCounter counter = started(TasbihCounter::kFullSequence);
    struct Step {
        int taps;  // taps before this check, counted from the start
        const char* text;
        std::optional<int> phrase;
        float vibration;
        const char* sound;
    };
    const Step steps[] = {
        {1, "1", std::nullopt, 0.03f, ""},      {33, "33", std::nullopt, 0.03f, ""},
        {34, "1", 1, 0.8f, "sfx/tasbih_1.mp3"}, {67, "1", 2, 0.8f, "sfx/tasbih_2.mp3"},
        {99, "33", std::nullopt, 0.03f, ""},
    };
    int done = 0;
    for (const Step& step : steps) {
        const Outcome outcome = taps(counter, step.taps - done);
        done = step.taps;
        EXPECT_EQ(outcome.counterText, step.text) << "tap " << step.taps;
        EXPECT_EQ(outcome.phraseEntry, step.phrase) << "tap " << step.taps;
        EXPECT_FLOAT_EQ(outcome.vibration, step.vibration) << "tap " << step.taps;
        EXPECT_EQ(outcome.sound, step.sound) << "tap " << step.taps;
        if (step.phrase) {
            EXPECT_EQ(outcome.placement, Placement::HalfCentred);
        }
    }
    const Outcome closing = counter.tap();  // tap 100
    EXPECT_EQ(closing.phraseEntry, TasbihCounter::kClosingPhrase);
    EXPECT_EQ(closing.finishPanelShown, true);
    EXPECT_FALSE(closing.counterText) << "the counter keeps showing 33";
    EXPECT_EQ(closing.placement, Placement::Kept);
    EXPECT_FLOAT_EQ(closing.vibration, 0.8f);
    EXPECT_TRUE(closing.sound.empty());
    EXPECT_TRUE(counter.isFinished());

    for (const Outcome& later : {counter.tap(), counter.add(), counter.tap()}) {
        EXPECT_FALSE(later.counterText);
        EXPECT_FALSE(later.phraseEntry);
        EXPECT_FLOAT_EQ(later.vibration, 0);
    }
    EXPECT_EQ(counter.phraseIndex(), TasbihCounter::kClosingPhrase);
}

TEST(TasbihCounter, SinglePhrasesHaveMilestonesAt33And100AndNoLimit) {
    for (int mode = 1; mode < TasbihCounter::kModeCount; ++mode) {
        TasbihCounter counter = started(mode);
        const struct {
            int taps;
            const char* text;
            float vibration;
        } steps[] = {{32, "32", 0.03f},  {33, "33", 0.5f},    {34, "34", 0.03f},
                     {100, "100", 0.5f}, {101, "101", 0.03f}, {250, "250", 0.03f}};
        int done = 0;
        for (const auto& step : steps) {
            const Outcome outcome = taps(counter, step.taps - done);
            done = step.taps;
            EXPECT_EQ(outcome.counterText, step.text) << "mode " << mode;
            EXPECT_FLOAT_EQ(outcome.vibration, step.vibration) << "mode " << mode << " tap " << step.taps;
            EXPECT_FALSE(outcome.phraseEntry);
        }
        EXPECT_FALSE(counter.isFinished());
    }
}

TEST(TasbihCounter, EachModeStartsWithItsPhraseSoundAndPlacement) {
    const struct {
        int mode;
        int entry;
        const char* sound;
        Placement placement;
    } cases[] = {
        {0, 0, "sfx/tasbih_0.mp3", Placement::HalfCentred}, {1, 0, "sfx/tasbih_0.mp3", Placement::LeftShifted},
        {2, 1, "sfx/tasbih_1.mp3", Placement::LeftShifted}, {3, 4, "sfx/laa_ilaa.mp3", Placement::LeftShifted},
        {4, 2, "sfx/tasbih_2.mp3", Placement::LeftShifted}, {5, 5, "sfx/Istighfar.mp3", Placement::HalfCentred},
    };
    for (const auto& c : cases) {
        TasbihCounter counter;
        counter.setMode(c.mode);
        EXPECT_EQ(counter.prepareStart().counterText, "0");
        const Outcome outcome = counter.start();
        EXPECT_EQ(outcome.phraseEntry, c.entry) << c.mode;
        EXPECT_EQ(outcome.sound, c.sound) << c.mode;
        EXPECT_EQ(outcome.placement, c.placement) << c.mode;
        EXPECT_EQ(counter.countValue(), 0);
    }
}

TEST(TasbihCounter, ResetKeepsASinglePhraseAndRestartsTheFullSequence) {
    TasbihCounter single = started(3);
    taps(single, 40);
    const Outcome kept = single.reset();
    EXPECT_EQ(kept.counterText, "0");
    EXPECT_FALSE(kept.phraseEntry) << "the phrase stays";
    EXPECT_EQ(single.tap().counterText, "1");

    TasbihCounter full = started(TasbihCounter::kFullSequence);
    taps(full, 100);
    ASSERT_TRUE(full.isFinished());
    const Outcome again = full.reset();
    EXPECT_EQ(again.counterText, "0");
    EXPECT_EQ(again.phraseEntry, 0);
    EXPECT_EQ(again.finishPanelShown, false);
    EXPECT_EQ(again.sound, "sfx/tasbih_0.mp3");
    EXPECT_FALSE(full.isFinished());
    EXPECT_EQ(full.tap().counterText, "1");
}

TEST(TasbihCounter, CountsBeforeAStartNeverTakeThePhrasePastTheClosingOne) {
    // The count made each time the front panel arrives: on a first visit it moves 1 to 2.
    TasbihCounter counter;
    EXPECT_EQ(counter.countValue(), 1);
    EXPECT_EQ(counter.add().counterText, "2");
    for (int visit = 0; visit < 400; ++visit) {
        const Outcome outcome = counter.add();
        if (outcome.phraseEntry) {
            EXPECT_LE(*outcome.phraseEntry, TasbihCounter::kClosingPhrase);
        }
        EXPECT_LE(counter.phraseIndex(), TasbihCounter::kClosingPhrase);
    }
    EXPECT_TRUE(counter.isFinished());
    counter.prepareStart();
    counter.start();
    EXPECT_FALSE(counter.isFinished());
    EXPECT_EQ(counter.tap().counterText, "1");
}

TEST(TasbihCounter, AModeOutsideTheMenuIsTheFullSequence) {
    for (int mode : {-1, 6, 99}) {
        TasbihCounter counter;
        counter.setMode(mode);
        EXPECT_EQ(counter.mode(), TasbihCounter::kFullSequence);
    }
}

}  // namespace
