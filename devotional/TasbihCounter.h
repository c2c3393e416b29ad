#pragma once

#include <array>
#include <optional>
#include <string>

// The tasbih count as plain state. Mode 0 is the full sequence: three phrases of 33 counts each,
// then the closing phrase; modes 1 to 5 count one phrase without a limit. Each operation returns
// what the screen shows, feels and hears.
class TasbihCounter {
public:
    static constexpr int kFullSequence = 0;
    static constexpr int kModeCount = 6;
    static constexpr int kPhraseLength = 33;
    // Entry of "tasbih_all.res" shown when the full sequence is complete.
    static constexpr int kClosingPhrase = 3;

    static constexpr float kTapVibration = 0.03f;
    static constexpr float kMilestoneVibration = 0.5f;
    static constexpr float kPhraseVibration = 0.8f;

    // Where the phrase node goes once laid out, with e the x at which its last line ended.
    enum class Placement {
        Kept,         // the x it was created with
        HalfCentred,  // -(600 - e) / 2
        LeftShifted,  // e - 600
    };

    struct Outcome {
        std::optional<std::string> counterText;
        // The entry of "tasbih_all.res" the phrase node shows from now on.
        std::optional<int> phraseEntry;
        Placement placement = Placement::Kept;
        // Seconds; 0 for none.
        float vibration = 0;
        // An effect under "sfx/"; empty for none.
        std::string sound;
        std::optional<bool> finishPanelShown;
    };

    // The phrase entry and its sound for each mode.
    struct ModeRow {
        int phraseEntry;
        const char* sound;
    };
    static constexpr std::array<ModeRow, kModeCount> kModes = {{
        {0, "sfx/tasbih_0.mp3"},
        {0, "sfx/tasbih_0.mp3"},
        {1, "sfx/tasbih_1.mp3"},
        {4, "sfx/laa_ilaa.mp3"},
        {2, "sfx/tasbih_2.mp3"},
        {5, "sfx/Istighfar.mp3"},
    }};

    // Chooses the kind of count; out-of-range modes are taken as the full sequence.
    void setMode(int mode);
    int mode() const { return mode_; }
    int phraseIndex() const { return phraseIndex_; }
    int countValue() const { return countValue_; }
    bool isFinished() const { return finished_; }

    // One count. Once the full sequence is complete it changes nothing (the phrase index never
    // passes the closing phrase).
    Outcome add();
    // The counting button: one count unless the full sequence is complete.
    Outcome tap();
    // Before the counting panel slides in: the count and the phrase start from 0.
    Outcome prepareStart();
    // The counting panel is in: the full sequence from its first phrase, or the mode's phrase.
    Outcome start();
    // The reset button: a single phrase keeps its phrase at 0; the full sequence starts over.
    Outcome reset();

private:
    Outcome startFull();

    int mode_ = kFullSequence;
    int phraseIndex_ = 0;
    int countValue_ = 1;
    bool finished_ = false;
};
