#include "app/NoticeOverlay.h"

#include "engine/base/Ref.h"

#include <gtest/gtest.h>

namespace {

TEST(NoticeOverlayTest, PassingNoticesGoAndTheDrawerStaysUntilClosed) {
    NoticeOverlay* overlay = NoticeOverlay::create();
    ASSERT_NE(overlay, nullptr);
    overlay->retain();
    EXPECT_FALSE(overlay->isShowing());

    overlay->show("Open link", "https://example.org", false);
    overlay->advance(NoticeOverlay::kShowSeconds - 0.1f);
    EXPECT_TRUE(overlay->isShowing());
    overlay->advance(0.2f);
    EXPECT_FALSE(overlay->isShowing());

    overlay->show("Translation 2:1 - 2:5", "2:1 Alif lam mim", true);
    overlay->advance(60);
    EXPECT_TRUE(overlay->isShowing()) << "the drawer has no time limit";
    // A passing notice over the drawer gives the drawer back when it goes.
    overlay->show("Share: QS 2:1", "text", false);
    EXPECT_EQ(overlay->title(), "Share: QS 2:1");
    overlay->advance(NoticeOverlay::kShowSeconds + 0.1f);
    EXPECT_TRUE(overlay->isShowing());
    EXPECT_EQ(overlay->title(), "Translation 2:1 - 2:5");
    overlay->closeDrawer();
    EXPECT_FALSE(overlay->isShowing());
    overlay->release();
    engine::AutoreleasePool::instance().drain();
}

// Host calls with nothing but a name (consent, location permission at launch) must leave the
// screen's controls in sight: one short line low in the middle that goes on its own.
TEST(NoticeOverlayTest, BareHostCallsShowAsASmallBarThatGoesOnItsOwn) {
    NoticeOverlay* overlay = NoticeOverlay::create();
    ASSERT_NE(overlay, nullptr);
    overlay->retain();
    overlay->fit(614, 1024);
    overlay->showBrief("showConsent");
    overlay->advance(1.0f);
    overlay->showBrief("requestLocationPermission");
    EXPECT_FALSE(overlay->isShowing()) << "no card";
    ASSERT_TRUE(overlay->isShowingBrief());
    EXPECT_NE(overlay->briefText().find("showConsent"), std::string::npos) << overlay->briefText();
    EXPECT_NE(overlay->briefText().find("requestLocationPermission"), std::string::npos) << overlay->briefText();
    const engine::Rect bar = overlay->briefBox();
    EXPECT_LE(bar.size.height, 32);
    EXPECT_LT(bar.size.width, 614 - 32);
    EXPECT_GE(bar.getMinY(), 0);
    EXPECT_LE(bar.getMaxY(), 40);
    EXPECT_NEAR(bar.getMidX(), 307, 1);

    // Each line leaves after its own time, the bar with the last.
    overlay->advance(NoticeOverlay::kBriefSeconds - 1.0f + 0.1f);
    EXPECT_EQ(overlay->briefText(), "requestLocationPermission");
    overlay->advance(1.0f);
    EXPECT_FALSE(overlay->isShowingBrief());

    // Only the newest few lines show.
    for (const char* method : {"showIntro", "openTV", "openAsbab", "openZakat"})
        overlay->showBrief(method);
    EXPECT_EQ(overlay->briefText().find("showIntro"), std::string::npos) << overlay->briefText();
    EXPECT_NE(overlay->briefText().find("openZakat"), std::string::npos) << overlay->briefText();

    // Over a card the bar sits above it, and drops back when the card goes.
    overlay->show("Open link", "https://example.org", false);
    EXPECT_TRUE(overlay->isShowingBrief());
    EXPECT_GT(overlay->briefBox().getMinY(), 40);
    overlay->advance(NoticeOverlay::kBriefSeconds - 0.5f);
    ASSERT_TRUE(overlay->isShowing());
    overlay->showBrief("signIn");
    overlay->advance(NoticeOverlay::kShowSeconds - NoticeOverlay::kBriefSeconds + 0.6f);
    EXPECT_FALSE(overlay->isShowing());
    ASSERT_TRUE(overlay->isShowingBrief());
    EXPECT_EQ(overlay->briefText(), "signIn");
    EXPECT_LE(overlay->briefBox().getMaxY(), 40);
    overlay->release();
    engine::AutoreleasePool::instance().drain();
}

}  // namespace
