#include "online/OnlineWaits.h"

#include "engine/platform/PreferenceStore.h"

namespace online_waits {

// Asked every frame of a wait, with documents of 100 KB and more: the text is not copied.
bool storedTextPresent(const std::string& key) {
    return engine::PreferenceStore::getInstance().getStringLength(key) > 0;
}

Outcome FirstCopyWait::step(float dt, bool copyArrived) {
    elapsed_ += dt;
    if (copyArrived) {
        return Outcome::Done;
    }
    return elapsed_ > kLimitSeconds ? Outcome::GaveUp : Outcome::Waiting;
}

Outcome CampaignWait::step(float dt, bool bothArrived) {
    if (!bothArrived) {
        missing_ += dt;
        return missing_ > kLimitSeconds ? Outcome::GaveUp : Outcome::Waiting;
    }
    settled_ += dt;
    return settled_ > kSettleSeconds ? Outcome::Done : Outcome::Waiting;
}

Outcome SignInPoll::step(float dt, int loginProcess) {
    elapsed_ += dt;
    if (loginProcess == -1) {
        return Outcome::GaveUp;
    }
    // Any other answer ends the wait; the screen then shows what the account keys say.
    if (loginProcess != 0) {
        return Outcome::Done;
    }
    return elapsed_ > kLimitSeconds ? Outcome::GaveUp : Outcome::Waiting;
}

Outcome PictureWait::step(float dt, bool pictureMissing) {
    elapsed_ += dt;
    if (!pictureMissing) {
        return Outcome::Done;
    }
    return elapsed_ > kLimitSeconds ? Outcome::GaveUp : Outcome::Waiting;
}

}  // namespace online_waits
