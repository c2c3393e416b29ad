#include "engine/actions/Easing.h"

#include "ActionFixture.h"

#include "engine/actions/IntervalActions.h"

#include <cmath>
#include <functional>
#include <numbers>

using namespace engine;

namespace {

class EasingTest : public ActionFixture {};

constexpr double kPi = std::numbers::pi;
constexpr double kOvershoot = 1.70158;

}  // namespace

TEST_F(EasingTest, EasedMovesFollowTheirCurves) {
    struct Case {
        const char* what;
        std::function<Action*(ActionInterval*)> wrap;
        std::function<double(double)> curve;  // written out here, apart from the code under test
    };
    const Case cases[] = {
        {"ease in, rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, [](double t) { return t * t; }},
        {"ease out, rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2); },
         [](double t) { return std::sqrt(t); }},
        {"ease in-out, rate 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); },
         [](double t) { return t < 0.5 ? 0.5 * std::pow(2 * t, 3) : 1 - 0.5 * std::pow(2 - 2 * t, 3); }},
        {"sine in", [](ActionInterval* a) { return EaseSineIn::create(a); },
         [](double t) { return 1 - std::cos(t * kPi / 2); }},
        {"sine out", [](ActionInterval* a) { return EaseSineOut::create(a); },
         [](double t) { return std::sin(t * kPi / 2); }},
        {"sine in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); },
         [](double t) { return (1 - std::cos(kPi * t)) / 2; }},
        {"back in", [](ActionInterval* a) { return EaseBackIn::create(a); },
         [](double t) { return t * t * ((kOvershoot + 1) * t - kOvershoot); }},
        {"back out", [](ActionInterval* a) { return EaseBackOut::create(a); },
         [](double t) {
             const double u = t - 1;
             return u * u * ((kOvershoot + 1) * u + kOvershoot) + 1;
         }},
    };
    const float times[] = {0.1f, 0.25f, 0.5f, 0.8f, 1.0f};
    for (const Case& item : cases) {
        for (float t : times) {
            SCOPED_TRACE(testing::Message() << item.what << " at " << t);
            Node* node = addNode();
            // Two seconds, so the time read is twice the progress.
            node->runAction(item.wrap(MoveTo::create(2, Vec2(100, 0))));
            director()->tick(2 * t);
            EXPECT_NEAR(node->getPositionX(), 100 * item.curve(t), 1e-3);
            node->removeFromParent();
        }
    }
}

TEST_F(EasingTest, BackEasingsOvershootAndStillEndExactly) {
    Node* in = addNode();
    Node* out = addNode();
    in->runAction(EaseBackIn::create(MoveTo::create(1, Vec2(100, 0))));
    out->runAction(EaseBackOut::create(MoveTo::create(1, Vec2(100, 0))));
    director()->tick(0.2f);
    EXPECT_LT(in->getPositionX(), 0);  // pulls back first
    director()->tick(0.6f);
    EXPECT_GT(out->getPositionX(), 100);  // goes past the end
    director()->tick(0.2f);
    EXPECT_FLOAT_EQ(in->getPositionX(), 100);
    EXPECT_FLOAT_EQ(out->getPositionX(), 100);
}

TEST_F(EasingTest, NullInnerActionIsRefused) {
    EXPECT_EQ(EaseSineOut::create(nullptr), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(addNode()->runAction(nullptr), nullptr);
}
