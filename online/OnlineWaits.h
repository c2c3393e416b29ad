#pragma once

#include <string>

// The waits of the feeds and the dashboard, stepped by their screens' per-frame steps with the
// frame's seconds and what the preference store holds at that frame.
namespace online_waits {

// Whether the preference store holds a non-empty text under `key` (what every wait asks each frame).
bool storedTextPresent(const std::string& key);

enum class Outcome { Waiting, Done, GaveUp };

// A feed's first visit: done once the kept copy is there, given up after 6 s without it.
class FirstCopyWait {
public:
    static constexpr float kLimitSeconds = 6.0f;
    Outcome step(float dt, bool copyArrived);
    float elapsed() const { return elapsed_; }

private:
    float elapsed_ = 0;
};

// The dashboard's first visit: the cards are built 3 s after both documents are there; with one of
// them still missing after 6 s it gives up.
class CampaignWait {
public:
    static constexpr float kSettleSeconds = 3.0f;
    static constexpr float kLimitSeconds = 6.0f;
    Outcome step(float dt, bool bothArrived);
    // Seconds since both documents were there.
    float settled() const { return settled_; }

private:
    float missing_ = 0;
    float settled_ = 0;
};

// A host sign-in: "LOGIN_PROCESS" -1 is a refusal (given up), any other non-zero value ends it, and
// no answer within 60 s is given up too.
class SignInPoll {
public:
    static constexpr float kLimitSeconds = 60.0f;
    Outcome step(float dt, int loginProcess);

private:
    float elapsed_ = 0;
};

// The picture step of the cards: done when no picture is missing, given up after 30 s, so a picture
// the server never delivers does not keep the step running for the whole visit.
class PictureWait {
public:
    static constexpr float kLimitSeconds = 30.0f;
    Outcome step(float dt, bool pictureMissing);

private:
    float elapsed_ = 0;
};

}  // namespace online_waits
