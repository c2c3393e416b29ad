/*
 * Turns taps, starts and resets into changes of a small count state and returns each result as an
 * Outcome, touching no screen, sound or device itself. A session runs setMode, prepareStart, start
 * and then taps. Reaching the closing phrase sets a finished flag that blocks further counts until
 * start clears it.
 */
#include "devotional/TasbihCounter.h"

void TasbihCounter::setMode(int mode) { mode_ = mode >= 0 && mode < kModeCount ? mode : kFullSequence; }

TasbihCounter::Outcome TasbihCounter::add() {
    Outcome outcome;
    if (finished_) {
        return outcome;
    }
    const int old = countValue_;
    countValue_ = old + 1;
    // The phrase changes on the tap after 33, so 33 stays readable. From 0, taps 1 to 33 show 1 to
    // 33, tap 34 shows 1 of the second phrase, tap 67 opens the third and tap 100 reaches the
    // closing phrase.
    if (old >= kPhraseLength && mode_ == kFullSequence) {
        countValue_ = 1;
        ++phraseIndex_;
        outcome.phraseEntry = phraseIndex_;
        outcome.vibration = kPhraseVibration;
        if (phraseIndex_ == 1) {
            outcome.sound = "sfx/tasbih_1.mp3";
        } else if (phraseIndex_ == 2) {
            outcome.sound = "sfx/tasbih_2.mp3";
        }
        if (phraseIndex_ == kClosingPhrase) {
            finished_ = true;
            outcome.finishPanelShown = true;
            return outcome;
        }
        outcome.placement = Placement::HalfCentred;
        outcome.counterText = std::to_string(countValue_);
        return outcome;
    }
    outcome.counterText = std::to_string(old + 1);
    // old is the count before this tap, so the long vibration falls on 33 and 100.
    const bool milestone = mode_ != kFullSequence && (old == kPhraseLength - 1 || old == 99);
    outcome.vibration = milestone ? kMilestoneVibration : kTapVibration;
    return outcome;
}

TasbihCounter::Outcome TasbihCounter::tap() { return finished_ ? Outcome{} : add(); }

TasbihCounter::Outcome TasbihCounter::prepareStart() {
    phraseIndex_ = 0;
    countValue_ = 0;
    Outcome outcome;
    outcome.counterText = "0";
    return outcome;
}

TasbihCounter::Outcome TasbihCounter::startFull() {
    finished_ = false;
    phraseIndex_ = 0;
    countValue_ = 0;
    Outcome outcome;
    outcome.counterText = "0";
    outcome.phraseEntry = 0;
    outcome.placement = Placement::HalfCentred;
    outcome.finishPanelShown = false;
    outcome.sound = kModes[0].sound;
    return outcome;
}

TasbihCounter::Outcome TasbihCounter::start() {
    if (mode_ == kFullSequence) {
        return startFull();
    }
    finished_ = false;
    // setMode keeps mode_ within 0 to 5, so the index fits. The count is left alone here because
    // prepareStart has already zeroed it.
    const ModeRow& row = kModes[static_cast<size_t>(mode_)];
    Outcome outcome;
    outcome.sound = row.sound;
    outcome.phraseEntry = row.phraseEntry;
    outcome.placement = mode_ == 5 ? Placement::HalfCentred : Placement::LeftShifted;
    return outcome;
}

TasbihCounter::Outcome TasbihCounter::reset() {
    if (mode_ == kFullSequence) {
        return startFull();
    }
    countValue_ = 0;
    Outcome outcome;
    outcome.counterText = "0";
    return outcome;
}
