/*
 * Sends touches to a layer holding clickable sprites and checks which sprite's delegate is told,
 * and when. A sprite is registered with the layer, the layer picks one at the release, the sprite
 * bounces, and its delegate hears of the click only when the bounce ends. For that reason the
 * tests run frames between a release and reading the recorder. Hiding, hover blinking, reference
 * counts and the sprite factories are covered too.
 */
#include "ToolkitSceneFixture.h"
#include "ui/widgets/ZRK_ClickSprite.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

#include <string>
#include <vector>

using engine::Vec2;

namespace {

struct Recorder : ZRK_ClickSpriteDelegate {
    void clickSpriteClicked(ZRK_ClickSprite* sprite) override { heard.push_back(sprite->getName()); }
    std::vector<std::string> heard;
};

class ClickSpriteTest : public ToolkitSceneFixture {
protected:
    void SetUp() override {
        ToolkitSceneFixture::SetUp();
        // The frames must be known before a sprite is made from them: an unknown frame name gives
        // a sprite of size zero, which would leave the presses nothing to hit.
        addFrames({{"test_button.png", 100, 100}, {"test_box.png", 30, 30}});
        layer = ZRK_ParentLayer::create();
        scene->addChild(layer);
    }

    // Two 100 by 100 sprites that overlap from x = 180 to 200: "a" centred at (150, 150), "b" at (230, 150).
    void addPair(bool aFirst) {
        a = sprite("a", Vec2(150, 150));
        b = sprite("b", Vec2(230, 150));
        // Registration order matters, because it decides who gets a release that is equally far
        // from both centres.
        layer->addClickedSprite(aFirst ? a : b);
        layer->addClickedSprite(aFirst ? b : a);
    }

    ZRK_ClickSprite* sprite(const std::string& name, Vec2 position) {
        ZRK_ClickSprite* made = ZRK_ClickSprite::createWithSpriteFrameName("test_button.png");
        made->setName(name);
        made->setPosition(position);
        made->delegate = &recorder;
        return made;
    }

    void pressAndRelease(Vec2 press, Vec2 release) {
        // One touch id runs through the whole gesture. No frame passes in here, so on return a
        // bounce has only just started.
        touches().began(1, press);
        touches().moved(1, release);
        touches().ended(1, release);
    }

    Recorder recorder;
    ZRK_ParentLayer* layer = nullptr;
    ZRK_ClickSprite* a = nullptr;
    ZRK_ClickSprite* b = nullptr;
};

}  // namespace

TEST_F(ClickSpriteTest, ReleaseReachesTheNearestSpriteThatAlsoHoldsThePress) {
    struct Case {
        const char* what;
        bool aFirst;
        Vec2 press;
        Vec2 release;
        std::vector<std::string> expected;
    };
    // In the overlap the distance to each centre decides. At x = 185 it is 35 to a and 45 to b,
    // and at x = 190 it is 40 to both, so the one registered first wins. In the last row the
    // release at 195 is nearer b, whose box starts at 180 and does not hold the press at 120.
    // Nobody is told then, although a holds both points.
    const Case cases[] = {
        {"press and release inside", true, {120, 150}, {130, 160}, {"a"}},
        {"press inside, release outside", true, {120, 150}, {50, 150}, {}},
        {"press outside, release inside", true, {50, 150}, {120, 150}, {}},
        {"edge of the box counts", true, {100, 100}, {100, 200}, {"a"}},
        {"overlap, nearer a", true, {185, 150}, {185, 150}, {"a"}},
        {"overlap, nearer b", true, {195, 150}, {195, 150}, {"b"}},
        {"overlap, tie, a registered first", true, {190, 150}, {190, 150}, {"a"}},
        {"overlap, tie, b registered first", false, {190, 150}, {190, 150}, {"b"}},
        {"nearest does not hold the press", true, {120, 150}, {195, 150}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        layer->removeAllChildren();
        // Taking the children out does not end their registrations, so these are removed one by
        // one; false because the sprites are no longer children. Left in place, they would compete
        // with the next pair.
        while (!layer->getClickSprites().empty())
            layer->removeClickedSprite(layer->getClickSprites().front(), false);
        recorder.heard.clear();
        addPair(c.aFirst);
        pressAndRelease(c.press, c.release);
        frames(15);
        EXPECT_EQ(recorder.heard, c.expected);
    }
}

TEST_F(ClickSpriteTest, BounceTellsTheDelegateOnceWhenItEnds) {
    addPair(true);
    // A scale other than 1 shows that the bounce grows from the sprite's own scale and comes back
    // to it.
    a->setScale(2.0f);
    pressAndRelease({150, 150}, {150, 150});
    EXPECT_TRUE(a->isAnimating);
    frames(3);
    EXPECT_GT(a->getScale(), 2.0f);
    pressAndRelease({150, 150}, {150, 150});  // ignored during the bounce
    frames(3);
    EXPECT_TRUE(recorder.heard.empty()) << "told before the 0.2 s bounce ended";
    frames(10);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(a->isAnimating);
    EXPECT_FLOAT_EQ(a->getScale(), 2.0f);

    pressAndRelease({150, 150}, {150, 150});  // a new press after the bounce counts again
    frames(15);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"a", "a"}));
}

TEST_F(ClickSpriteTest, HiddenSpriteAndHiddenLayerTakeNoPress) {
    addPair(true);
    a->setVisible(false);
    EXPECT_FALSE(a->isClicked({150, 150}));
    pressAndRelease({150, 150}, {150, 150});
    frames(15);
    EXPECT_TRUE(recorder.heard.empty());

    a->setVisible(true);
    layer->setVisible(false);
    pressAndRelease({150, 150}, {150, 150});
    frames(15);
    EXPECT_TRUE(recorder.heard.empty());
    // The same press now counts, so it was the hidden layer that stopped the one before, not the
    // point chosen.
    layer->setVisible(true);
    pressAndRelease({150, 150}, {150, 150});
    frames(15);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"a"}));
}

TEST_F(ClickSpriteTest, HoverBlinksOnlyWhenEnabledAndStopsOutside) {
    addPair(true);
    a->hoverEnabled = true;
    touches().began(1, {120, 150});
    touches().moved(1, {125, 150});
    EXPECT_TRUE(a->isBlinking);
    EXPECT_FALSE(b->isBlinking);  // not enabled
    frames(9);                    // into the fade-out half of the blink
    // The opacity has to be below 255 here, or the check that leaving the sprite restores it would
    // prove nothing.
    EXPECT_LT(a->getOpacity(), 255);
    // Leaving the box stops the blink within the same touch event: no frame runs before the
    // opacity and the running actions are checked.
    touches().moved(1, {50, 150});
    EXPECT_FALSE(a->isBlinking);
    EXPECT_EQ(a->getOpacity(), 255);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    touches().ended(1, {50, 150});

    // A release inside stops the blink and still bounces.
    touches().began(2, {120, 150});
    touches().moved(2, {125, 150});
    frames(9);
    touches().ended(2, {125, 150});
    EXPECT_FALSE(a->isBlinking);
    EXPECT_EQ(a->getOpacity(), 255);
    frames(15);
    // One entry only, as the first touch ended outside the sprite and made no click.
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"a"}));
}

TEST_F(ClickSpriteTest, RegistrationsAreHeldAndReleased) {
    ZRK_ClickSprite* one = sprite("one", {150, 150});
    one->retain();  // ours, to watch the count
    layer->addClickedSprite(one);
    layer->addClickedSprite(one, false);  // a second registration, not a second child
    // The factory's own reference is dropped with the pool, so that only the four lasting ones are
    // counted.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(one->getReferenceCount(), 4u);  // ours, the children, two registrations

    layer->removeClickedSprite(one, false);
    EXPECT_EQ(one->getReferenceCount(), 3u);
    pressAndRelease({150, 150}, {150, 150});
    frames(15);
    EXPECT_EQ(recorder.heard, (std::vector<std::string>{"one"}));  // still registered once

    // true takes the sprite out of the children as well, so two references go at once: 3 - 2 = 1,
    // our own.
    layer->removeClickedSprite(one, true);
    EXPECT_EQ(one->getReferenceCount(), 1u);
    EXPECT_EQ(one->getParent(), nullptr);
    one->release();
}

TEST_F(ClickSpriteTest, FactoriesBuildTheirParts) {
    ZRK_ClickSprite* framed = ZRK_ClickSprite::createWithScale9SpriteOK("test_box.png", engine::Size(188, 75));
    ASSERT_NE(framed->background, nullptr);
    EXPECT_EQ(framed->getContentSize(), engine::Size(188, 75));
    EXPECT_EQ(framed->background->getPreferredSize(), engine::Size(188, 75));
    // This factory puts the background in the middle of the sprite, at 188 / 2 and 75 / 2. The
    // other one, checked below, leaves it at the origin.
    EXPECT_EQ(framed->background->getPosition(), Vec2(94, 37.5f));

    ZRK_ClickSprite* plain = ZRK_ClickSprite::createWithScale9Sprite("test_box.png", engine::Size(100, 40));
    EXPECT_EQ(plain->background->getContentSize(), engine::Size(100, 40));
    EXPECT_EQ(plain->background->getPosition(), Vec2::ZERO);

    framed->addTextLabel("Ya", "res/fonts/hiragino_gothic.fnt", engine::Color3B::WHITE);
    engine::Label* first = framed->textLabel;
    framed->addTextLabel("Tidak", "res/fonts/hiragino_gothic.fnt", engine::Color3B::RED);
    EXPECT_NE(framed->textLabel, first);
    EXPECT_EQ(framed->textLabel->getParent(), framed);
    EXPECT_EQ(framed->textLabel->getString(), "Tidak");
    EXPECT_FLOAT_EQ(framed->textLabel->getScale(), 0.5f);
    EXPECT_EQ(framed->textLabel->getPosition(), Vec2(94, 37.5f));
    size_t labels = 0;
    // Other children may be present, so only those that are labels add 1.
    for (engine::Node* child : framed->getChildren())
        labels += dynamic_cast<engine::Label*>(child) != nullptr;
    EXPECT_EQ(labels, 1u) << "the earlier caption stays behind";

    // The two factories fail differently: a missing picture gives null, while an unknown frame
    // gives a sprite of size zero.
    EXPECT_EQ(ZRK_ClickSprite::create("no/such/picture.png"), nullptr);
    ZRK_ClickSprite* unknown = ZRK_ClickSprite::createWithSpriteFrameName("no_such_frame.png");
    ASSERT_NE(unknown, nullptr);
    EXPECT_EQ(unknown->getContentSize(), engine::Size::ZERO);
}
