/*
 * Drives the about screen and the welcome tips through their own handlers and checks what reaches
 * the host and the scene graph. SetUp gives openUrl an answer, so a pressed link turns into a
 * recorded call that openedAddresses reads back. Scene changes and animations need time, so a test
 * acts, steps some frames and then looks at the result. The last test repeats the tips at several
 * window sizes and draws a picture for each.
 */
#include "NavigationFixture.h"
#include "core/ScreenMetrics.h"
#include "navigation/LayerWelcome.h"
#include "navigation/NavigationLinks.h"
#include "navigation/SceneAbout.h"
#include "support/ScenePicture.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <variant>

namespace {

class AboutAndWelcomeTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // openUrl returns nothing, hence the empty monostate; the call is still recorded with its
        // string argument.
        host.answer(host_classes::kEngineHelper, "openUrl", host_classes::kTakesString, std::monostate{});
        // An empty scene forms the bottom of the stack, so a pushed screen makes the depth 2 and
        // its pop brings it back to 1.
        director()->runWithScene(engine::Scene::create());
        frames(2);
    }

    // Lists the addresses in call order. Nothing here empties the record, so it grows over a whole
    // test: compare the full list or look at back(). std::get throws if the argument is not a
    // string.
    std::vector<std::string> openedAddresses() const {
        std::vector<std::string> addresses;
        for (const auto& call : host.callsTo("openUrl")) {
            addresses.push_back(std::get<std::string>(call.arguments.at(0)));
        }
        return addresses;
    }

    // Hands BEGAN and then ENDED straight to the handler, without a hit test, so the button's
    // position on the screen plays no part. The assertion on null leaves this helper alone; the
    // calling test goes on.
    static void press(engine::ui::Button* button,
                      const std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)>& to) {
        ASSERT_NE(button, nullptr);
        to(button, engine::ui::Widget::TouchEventType::BEGAN);
        to(button, engine::ui::Widget::TouchEventType::ENDED);
    }
};

TEST_F(AboutAndWelcomeTest, TheAboutLinksOpenTheirPagesAndBackPops) {
    engine::Scene* scene = GlobalVariables::screenRegistry().createScene(ScreenId::About);
    ASSERT_NE(scene, nullptr);
    director()->pushScene(scene);
    frames(2);
    auto* about = dynamic_cast<SceneAbout*>(scene->getChildren().at(0));
    ASSERT_NE(about, nullptr);
    const auto click = [about](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        about->buttonClicked(sender, type);
    };
    struct Case {
        engine::ui::Button* button;
        std::string address;
    };
    // The rating address is the store prefix followed by the package name that the host reports.
    const std::vector<Case> cases{
        {about->faqButton, kFaqPageAddress},
        {about->ratingButton, std::string(kStorePageAddress) + "id.sarvoni.quran"},
        {about->facebookButton, kFacebookPageAddress},
        {about->instagramButton, kInstagramAddress},
        {about->websiteButton, kWebsiteAddress},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        press(c.button, click);
        expected.push_back(c.address);
    }
    // Comparing the whole list also catches a press that opened nothing, opened twice or came out
    // of order.
    EXPECT_EQ(openedAddresses(), expected);
    // An empty package name still opens the listing, with an empty id.
    host.answer(host_classes::kHostActivity, "getPackageNameJava", host_classes::kReturnsString, std::string());
    press(about->ratingButton, click);
    // back() is the sixth address; the five from the loop are still in front of it.
    EXPECT_EQ(openedAddresses().back(), kStorePageAddress);

    // The paragraphs wrap at 1400 units and read from the left.
    for (int i = 1; i <= 4; ++i) {
        auto* text = engine::seekWidgetByPath<engine::ui::TextWidget>(
            about->root, "ScrollView/FileNode_About/BitmapFontLabel_About_" + std::to_string(i));
        ASSERT_NE(text, nullptr) << i;
        EXPECT_EQ(text->getTextAreaSize().width, SceneAbout::kTextWidth);
        EXPECT_EQ(text->getTextHorizontalAlignment(), engine::TextHAlignment::LEFT);
        EXPECT_FALSE(text->getString().empty()) << i;
    }
    EXPECT_EQ(director()->getSceneStackSize(), 2u);
    about->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    frames(2);
    EXPECT_EQ(director()->getSceneStackSize(), 1u);
}

TEST_F(AboutAndWelcomeTest, TheWelcomeTipsHoldTheOwnersBackKeyAndLeaveAFrameAfterClosing) {
    auto* owner = engine::Layer::create();
    director()->getRunningScene()->addChild(owner);
    // Switched on beforehand, so that the checks below can show openTips taking the keyboard away
    // and closing giving it back.
    owner->setKeyboardEnabled(true);
    // create also attaches the layer to its owner: no addChild follows, yet the lookup by name
    // finds it.
    LayerWelcome* tips = LayerWelcome::create(owner);
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(owner->getChildByName(LayerWelcome::kChildName), tips);
    EXPECT_EQ(tips->getLocalZOrder(), LayerWelcome::kZOrder);

    // Closed tips ignore the back key.
    tips->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    tips->openTips();
    EXPECT_FALSE(owner->isKeyboardEnabled());
    frames(30);
    ASSERT_TRUE(tips->isOpen);
    EXPECT_TRUE(tips->isKeyboardEnabled());

    const auto click = [tips](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        tips->buttonClicked(sender, type);
    };
    press(tips->moreButton, click);
    EXPECT_EQ(openedAddresses(), std::vector<std::string>{kWelcomeArticleAddress});

    // Leaving the owner could drop the last reference to the layer. This one keeps the pointer
    // valid for the getParent check, and the release at the end balances it.
    tips->retain();
    tips->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    // Closing has two steps: by frame 14 the tips are closed and the owner has its keyboard back,
    // and two frames later the layer is gone from its owner.
    frames(14);
    EXPECT_FALSE(tips->isOpen);
    EXPECT_TRUE(owner->isKeyboardEnabled());
    frames(2);
    EXPECT_EQ(owner->getChildByName(LayerWelcome::kChildName), nullptr);
    EXPECT_EQ(tips->getParent(), nullptr);
    tips->release();
}

TEST_F(AboutAndWelcomeTest, TheWelcomeTipsDimTheWholeScreenAndCentreTheirCardOnIt) {
    struct Case {
        engine::Size frame;
        const char* picture;
    };
    // A portrait window with a ratio of about 1.67, a taller one of about 2.17, and the first one
    // turned on its side.
    for (const Case& c : {Case{{614, 1024}, "welcome_614x1024"}, Case{{1080, 2340}, "welcome_1080x2340"},
                          Case{{1024, 614}, "welcome_1024x614"}}) {
        SCOPED_TRACE(c.picture);
        // The screen set up as the launch does for this frame.
        const ScreenMetrics metrics = *computeScreenMetrics(c.frame.width, c.frame.height);
        GlobalVariables* state = GlobalVariables::getInstance();
        state->isTallScreen = metrics.isTallScreen;
        state->adjustedSize = metrics.adjustedSize;
        engine::GLView* view = director()->getOpenGLView();
        view->setFrameSize(c.frame.width, c.frame.height);
        view->setDesignResolutionSize(
            kDesignWidth, kDesignHeight,
            metrics.isTallScreen ? engine::ResolutionPolicy::FIXED_WIDTH : engine::ResolutionPolicy::SHOW_ALL);
        // FIXED_WIDTH keeps the design width and lets the height follow the window, so the height
        // can differ from kDesignHeight. The checks therefore use the size read back from the
        // view.
        const engine::Size visible = view->getDesignResolutionSize();

        // A white screen under the tips, so the picture shows what the dimmer covers.
        auto* owner = engine::LayerColor::create(engine::Color4B(255, 255, 255, 255), visible.width, visible.height);
        director()->getRunningScene()->addChild(owner);
        LayerWelcome* tips = LayerWelcome::create(owner);
        ASSERT_NE(tips, nullptr);
        tips->openTips();
        frames(30);
        const engine::Node* dimmer = engine::seekNodeByPath(tips->root, "Panel_1");
        const engine::Node* card = engine::seekNodeByPath(tips->root, "Panel_1/Panel_29");
        ASSERT_NE(card, nullptr);
        // The node's own rectangle is carried into world space, so the position and scale of its
        // parents count too.
        const engine::Rect dimmed =
            dimmer->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, dimmer->getContentSize()));
        const engine::Rect cardBox =
            card->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, card->getContentSize()));
        EXPECT_LE(dimmed.getMinY(), 0);
        EXPECT_GE(dimmed.getMaxY(), visible.height) << "a band at the top is left undimmed";
        EXPECT_NEAR(cardBox.getMidX(), visible.width / 2, 1);
        EXPECT_NEAR(cardBox.getMidY(), visible.height / 2, 1);

        // One pixel per design point.
        engine::Canvas canvas(1, 1);
        testsupport::drawPicture(canvas, director()->getRunningScene(), static_cast<int>(visible.width),
                                 static_cast<int>(visible.height), c.picture);
        // The tips leave with their owner, so the next size starts without them.
        owner->removeFromParent();
    }
}

}  // namespace
