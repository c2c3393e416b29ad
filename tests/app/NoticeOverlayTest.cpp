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

}  // namespace
