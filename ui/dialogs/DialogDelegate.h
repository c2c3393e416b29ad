#pragma once

// What a screen hears back from the message and one-button dialogs. Results: 0 closed from
// outside, 1 yes (or the only button), 2 no (or the close button), 3 cancel, 4 rate, 99 the ad
// picture was touched (the closing report with 0 follows).
class DialogDelegate {
public:
    static constexpr int kResultOutside = 0;
    static constexpr int kResultYes = 1;
    static constexpr int kResultNo = 2;
    static constexpr int kResultCancel = 3;
    static constexpr int kResultRate = 4;
    static constexpr int kResultAdImage = 99;

    virtual ~DialogDelegate() = default;
    virtual void dialogShowed(int /*dialogId*/) {}
    virtual void dialogClosed(int dialogId, int result) = 0;
};
