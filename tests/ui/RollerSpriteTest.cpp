#include "ui/widgets/RollerSprite.h"

#include "ToolkitSceneFixture.h"

#include "engine/render/Sprite.h"

#include <cmath>
#include <string>
#include <vector>

using engine::Vec2;

namespace {

constexpr Vec2 kCenter{300, 500};  // where the wheel sits; it is 350 by 350
constexpr float kWheelSide = 350;

struct Owner : RollerSpriteDelegate {
    void rollerButtonTouched(int value) override { touched.push_back(value); }
    void centered() { ++centeredCount; }
    std::vector<int> touched;
    int centeredCount = 0;
};

class RollerSpriteTest : public ToolkitSceneFixture {
protected:
    void SetUp() override {
        ToolkitSceneFixture::SetUp();
        addFrames({{RollerSprite::kWheelFrame, 350, 350}, {RollerSprite::kSpokeFrame, 170, 40}});
    }

    RollerSprite* makeWheel(int maximum, int direction, int first) {
        RollerSprite* wheel = RollerSprite::create(int(kCenter.x), int(kCenter.y), maximum, direction, first);
        wheel->delegate = &owner;
        wheel->setCenterSelector(&owner, &Owner::centered);
        scene->addChild(wheel);
        return wheel;
    }

    std::vector<int> values(const RollerSprite* wheel) const {
        std::vector<int> shown;
        for (int spoke = 0; spoke < RollerSprite::kSpokeCount; ++spoke)
            shown.push_back(wheel->getSpokeValue(spoke));
        return shown;
    }

    // A vertical drag of `dy` (positive is down) in small moves with frames between, released late
    // enough never to count as a fling; then the wheel is left to settle.
    void drag(float dy, float x = kCenter.x) {
        const Vec2 start(x, kCenter.y + 100);
        touches().began(3, start);
        const int moves = std::max(1, int(std::fabs(dy) / 10));
        for (int i = 1; i <= moves; ++i) {
            touches().moved(3, Vec2(start.x, start.y - dy * i / moves));
            frames(1);
        }
        engine::Clock::advanceMillis(400);
        touches().ended(3, Vec2(start.x, start.y - dy));
        frames(20);
    }

    // A drag that turns the wheel by `degrees` under direction 0.
    static float dyFor(float degrees) { return degrees * kWheelSide / 180.0f; }

    void fling(float dy, int64_t millis) {
        const Vec2 start(kCenter.x, kCenter.y + 60);
        touches().began(4, start);
        touches().moved(4, Vec2(start.x, start.y - dy / 2));
        engine::Clock::advanceMillis(millis);
        touches().moved(4, Vec2(start.x, start.y - dy));
        touches().ended(4, Vec2(start.x, start.y - dy));
    }

    void settle() {
        for (int i = 0; i < 2000 && wheelOf()->isStepScheduled(); ++i)
            frames(1);
    }
    RollerSprite* wheelOf() { return current; }

    Owner owner;
    RollerSprite* current = nullptr;
};

int wrapInto(int value, int first, int maximum) {
    const int span = maximum - first + 1;
    return first + ((value - first) % span + span) % span;
}

}  // namespace

TEST_F(RollerSpriteTest, StartsWithTheFirstValuesAndTheTopOfTheRange) {
    struct Case {
        int maximum, direction, first;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {30, 0, 0, {0, 1, 2, 3, 27, 28, 29, 30}},
        {30, 1, 1, {1, 2, 3, 4, 27, 28, 29, 30}},
        {8, 0, 1, {1, 2, 3, 4, 5, 6, 7, 8}},
        {3, 0, 1, {1, 2, 3, 1, 3, 1, 2, 3}},  // fewer values than spokes: they repeat, all in range
    };
    for (const Case& c : cases) {
        RollerSprite* wheel = makeWheel(c.maximum, c.direction, c.first);
        EXPECT_EQ(values(wheel), c.expected) << c.maximum << "/" << c.direction << "/" << c.first;
        EXPECT_EQ(wheel->getValue(), c.expected[0]);
        for (int spoke = 0; spoke < RollerSprite::kSpokeCount; ++spoke) {
            EXPECT_EQ(wheel->getSpokeText(spoke), std::to_string(c.expected[size_t(spoke)]));
        }
        wheel->removeFromParent();
    }
}

TEST_F(RollerSpriteTest, ZeroTextAndLongValues) {
    RollerSprite* juz = makeWheel(30, 0, 0);
    juz->setZeroString("All");
    EXPECT_EQ(juz->getSpokeText(0), "All");
    EXPECT_EQ(juz->getSpokeText(1), "1");
    EXPECT_EQ(juz->getValue(), 0);

    // Labels longer than four characters are written whole.
    RollerSprite* large = makeWheel(1000005, 1, 999990);
    EXPECT_EQ(large->getSpokeText(0), "999990");
    EXPECT_EQ(large->getSpokeText(7), "1000005");
}

TEST_F(RollerSpriteTest, DragSnapsToTheNearestSpokeAndReportsOnce) {
    struct Case {
        float degrees;
        float rest;
        int value;  // wheel (30, 0, 1)
    };
    const Case cases[] = {
        {22.5f, 0, 1},  {23.5f, 45, 2}, {-22.5f, 0, 1}, {-23.5f, -45, 30},
        {67.6f, 45, 2}, {68.6f, 90, 3}, {90.4f, 90, 3},
    };
    for (const Case& c : cases) {
        current = makeWheel(30, 0, 1);
        owner.centeredCount = 0;
        drag(dyFor(c.degrees));
        EXPECT_FLOAT_EQ(current->getWheel()->getRotation(), c.rest) << c.degrees;
        EXPECT_EQ(current->getValue(), c.value) << c.degrees;
        EXPECT_EQ(owner.centeredCount, 1) << c.degrees;
        EXPECT_FALSE(current->isStepScheduled());
        current->removeFromParent();
    }
}

TEST_F(RollerSpriteTest, LabelsRollOnSoAnyValueOfTheRangeCanBeReached) {
    for (int direction : {0, 1}) {
        current = makeWheel(30, direction, 1);
        const float sign = direction == 0 ? 1.0f : -1.0f;  // direction 1 turns the other way
        drag(sign * dyFor(135));
        EXPECT_EQ(current->getValue(), 4);
        drag(sign * dyFor(270));  // on past spoke 0 again: 4 + 6
        EXPECT_EQ(current->getValue(), 10);
        drag(-sign * dyFor(450));  // back 10 spokes, below the first value: wraps to the top
        EXPECT_EQ(current->getValue(), 30);
        // The spokes either side of the reading one count on one by one.
        const int reading = ((int(std::lround(current->getWheel()->getRotation() / 45.0f)) % 8) + 8) % 8;
        for (int k = -3; k <= 3; ++k) {
            EXPECT_EQ(current->getSpokeValue((reading + k + 8) % 8), wrapInto(30 + k, 1, 30)) << k;
        }
        current->removeFromParent();
    }
}

TEST_F(RollerSpriteTest, OnlyAFastLongReleaseFlings) {
    struct Case {
        float dy;
        int64_t millis;
        bool coasts;
    };
    const Case cases[] = {
        {150, 200, true},  {-150, 200, true}, {150, 299, true},   {150, 300, false},
        {100, 100, false}, {101, 100, true},  {2000, 400, false},
    };
    for (const Case& c : cases) {
        current = makeWheel(30, 0, 1);
        fling(c.dy, c.millis);
        EXPECT_EQ(current->isCoasting(), c.coasts) << c.dy << " in " << c.millis;
        settle();
        EXPECT_FALSE(current->isCoasting());
        EXPECT_EQ(std::fmod(current->getWheel()->getRotation(), 45.0f), 0.0f) << c.dy << " in " << c.millis;
        current->removeFromParent();
    }
}

// However far and fast it goes, also across 0 degrees, a fling rests on a spoke, and the number
// read there counts on from the start one spoke at a time.
TEST_F(RollerSpriteTest, FlingRestsOnASpokeWithTheCountedValue) {
    struct Case {
        float startDegrees;  // a drag first, so the rotation field has this sign
        float dy;
        int64_t millis;
    };
    const Case cases[] = {
        {180, 300, 100}, {180, -300, 100}, {90, -150, 60}, {-90, 150, 60}, {45, -1000, 50}, {0, 1000, 1},
    };
    for (const Case& c : cases) {
        for (int direction : {0, 1}) {
            current = makeWheel(100, direction, 1);
            const float sign = direction == 0 ? 1.0f : -1.0f;
            drag(sign * dyFor(c.startDegrees));
            owner.centeredCount = 0;
            fling(c.dy, c.millis);
            ASSERT_TRUE(current->isCoasting());
            settle();
            const float rest = current->getWheel()->getRotation();
            EXPECT_EQ(std::fmod(rest, 45.0f), 0.0f) << c.startDegrees << " " << c.dy << " dir " << direction;
            EXPECT_EQ(current->getValue(), wrapInto(1 + int(std::lround(rest / 45.0f)), 1, 100))
                << c.startDegrees << " " << c.dy << " dir " << direction << " rest " << rest;
            EXPECT_EQ(owner.centeredCount, 1);
            current->removeFromParent();
        }
    }
}

TEST_F(RollerSpriteTest, NewTouchStopsCoasting) {
    current = makeWheel(30, 0, 1);
    fling(200, 100);
    frames(5);
    ASSERT_TRUE(current->isCoasting());
    const float turned = current->getWheel()->getRotation();
    touches().began(5, kCenter);
    EXPECT_FALSE(current->isCoasting());
    frames(5);
    EXPECT_FLOAT_EQ(current->getWheel()->getRotation(), turned);
    touches().ended(5, kCenter);
    frames(20);
    EXPECT_EQ(std::fmod(current->getWheel()->getRotation(), 45.0f), 0.0f);
}

// The spoke that points at the tap, from the spokes' own angles: spoke i is drawn turned by -45 i
// degrees (direction 1: another 180), so it points 45 i degrees anticlockwise from the right.
int spokeTowards(Vec2 wheelPoint, int direction) {
    const double angle = std::atan2(wheelPoint.y - 175.0, wheelPoint.x - 175.0) * 180.0 / M_PI;
    for (int spoke = 0; spoke < 8; ++spoke) {
        double difference = std::fmod(angle - (45.0 * spoke + (direction == 1 ? 180.0 : 0.0)) + 720.0, 360.0);
        if (difference > 180.0) difference -= 360.0;
        if (std::fabs(difference) < 22.5) return spoke;
    }
    return -1;
}

TEST_F(RollerSpriteTest, TapReportsTheSpokeUnderTheFingerInBothDirections) {
    for (int direction : {0, 1}) {
        for (float turnedBy : {0.0f, 90.0f}) {
            current = makeWheel(30, direction, 1);
            if (turnedBy != 0) drag((direction == 0 ? 1.0f : -1.0f) * dyFor(turnedBy));
            for (size_t square = 0; square < RollerSprite::kHitSquares.size(); ++square) {
                const Vec2 inWheel = RollerSprite::kHitSquares[square] + Vec2(32, 32);
                const Vec2 world = current->getWheel()->convertToWorldSpace(inWheel);
                const int spoke = spokeTowards(inWheel, direction);
                ASSERT_GE(spoke, 0);
                owner.touched.clear();
                touches().began(6, world);
                touches().ended(6, world + Vec2(19, -19));  // still a tap
                frames(20);
                EXPECT_EQ(owner.touched, (std::vector<int>{current->getSpokeValue(spoke)}))
                    << "direction " << direction << " turned " << turnedBy << " square " << square;
            }
            owner.touched.clear();
            const Vec2 world = current->getWheel()->convertToWorldSpace(RollerSprite::kHitSquares[0] + Vec2(32, 32));
            touches().began(6, world);
            touches().ended(6, world + Vec2(20, 0));  // a drag, however short in the other axis
            frames(20);
            EXPECT_TRUE(owner.touched.empty());
            current->removeFromParent();
        }
    }
}

TEST_F(RollerSpriteTest, SetCenterValuePutsTheValueAtTheReadingSpoke) {
    struct Case {
        int value;
        float turnedBy;
        std::vector<int> expected;  // spokes 0 to 7, empty: unchanged
    };
    const Case cases[] = {
        {5, 0, {5, 6, 7, 8, 1, 2, 3, 4}},
        {29, 0, {29, 30, 1, 2, 25, 26, 27, 28}},
        {2, 0, {2, 3, 4, 5, 28, 29, 30, 1}},
        {31, 0, {}},
        {0, 0, {}},
        {10, 90, {}},  // turned by two spokes: the value lands on spoke 2
    };
    for (const Case& c : cases) {
        current = makeWheel(30, 0, 1);
        if (c.turnedBy != 0) drag(dyFor(c.turnedBy));
        const std::vector<int> before = values(current);
        const int valueBefore = current->getValue();
        current->setCenterValue(c.value);
        if (!c.expected.empty()) {
            EXPECT_EQ(values(current), c.expected) << c.value;
        } else if (c.value >= 1 && c.value <= 30) {
            EXPECT_EQ(current->getSpokeValue(2), c.value);
        } else {
            EXPECT_EQ(values(current), before) << c.value;
        }
        const bool inRange = c.value >= 1 && c.value <= 30;
        EXPECT_EQ(current->getValue(), inRange ? c.value : valueBefore) << c.value;
        EXPECT_FLOAT_EQ(current->getWheel()->getRotation(), c.turnedBy);
        current->removeFromParent();
    }
}

TEST_F(RollerSpriteTest, ResetMaxValueTurnsBackAndRelabels) {
    current = makeWheel(30, 0, 1);
    drag(dyFor(135));
    current->resetMaxValue(7);
    EXPECT_FLOAT_EQ(current->getWheel()->getRotation(), 0);
    EXPECT_EQ(values(current), (std::vector<int>{1, 2, 3, 4, 4, 5, 6, 7}));
    EXPECT_EQ(current->getValue(), 1);
    drag(-dyFor(45));
    EXPECT_EQ(current->getValue(), 7);
}

TEST_F(RollerSpriteTest, ColorsComeFromTheThemeOrWhite) {
    theme.shipThemes(R"([{"index": 0, "ColorButton2": "236E55", "ColorTextButton1": "F0F0F0"}])");
    SarvoniColors::refreshColorValue();
    current = makeWheel(30, 0, 1);
    EXPECT_EQ(current->getWheel()->getColor(), engine::Color3B(0x23, 0x6E, 0x55));

    SarvoniColors::getInstance()->setCurrentTheme(9);  // no such theme
    current->updateColor();
    EXPECT_EQ(current->getWheel()->getColor(), engine::Color3B::WHITE);
}
