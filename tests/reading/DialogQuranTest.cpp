/*
 * Checks the dialog that lists ayat with their translation over another screen. showDialogQuran
 * picks one of two kept instances by orientation, gives it a title, ayat and a close callback, and
 * attaches it to the given layer. Rows borrow glyphs from the shared sprite pool and must return
 * them on closing. Opening and closing are animated, so tests run frames between the steps, and
 * closing counts as done only after the second animation.
 */
#include "reading/DialogQuran.h"

#include "ReadingFixture.h"
#include "reading/ArabicAyatNode.h"
#include "reading/AyatOrnaments.h"

#include "engine/input/Event.h"
#include "engine/input/TouchInput.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

namespace {

class DialogQuranTest : public ReadingFixture {
protected:
    // The instances outlive a single dialog, so they are purged before the base fixture is taken
    // down; otherwise the next test would start with this one's.
    void TearDown() override {
        DialogQuran::purgeInstances();
        ReadingFixture::TearDown();
    }
    // Sprites in use are those created minus those idle. The pool is shared, so tests compare with
    // a value taken beforehand instead of with zero.
    static size_t outstanding() {
        ArabicSpritePool* pool = ArabicSpritePool::getInstance();
        return pool->created() - pool->idleCount();
    }
    // Sends the key straight to the dialog and tells by the stopped event whether the dialog took
    // it.
    static bool pressBack(DialogQuran* dialog) {
        engine::EventKeyboard event(engine::EventKeyboard::KeyCode::KEY_BACK, false);
        dialog->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &event);
        return event.isStopped();
    }
    engine::Layer* screen() {
        engine::Layer* layer = engine::Layer::create();
        scene->addChild(layer);
        return layer;
    }
};

TEST_F(DialogQuranTest, EachCallGetsItsTitleAndOrientation) {
    engine::Layer* parent = screen();
    DialogQuran::showDialogQuran(parent, "Sajdah", {makeAyat(7, 206, 2)}, nullptr, false);
    DialogQuran* portrait = DialogQuran::instance;
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->titleLabel->getString(), "Sajdah");

    DialogQuran::showDialogQuran(parent, "Khatam", {makeAyat(2, 1, 2)}, nullptr, true);
    DialogQuran* landscape = DialogQuran::instanceLand;
    ASSERT_NE(landscape, nullptr);
    EXPECT_NE(landscape, portrait);
    EXPECT_TRUE(landscape->landscape);
    EXPECT_FALSE(portrait->landscape);
    // The list is wider in landscape, 800 against 520, so a dialog built for one orientation can't
    // serve the other.
    EXPECT_EQ(landscape->list->getClippingRegion().size.width, 800);
    EXPECT_EQ(portrait->list->getClippingRegion().size.width, 520);
    EXPECT_EQ(landscape->titleLabel->getString(), "Khatam");

    // A later call on the same orientation reuses the instance with the new title.
    EXPECT_EQ(DialogQuran::getInstance(3, "Baca", false), portrait);
    EXPECT_EQ(portrait->titleLabel->getString(), "Baca");
    EXPECT_EQ(portrait->dialogId, 3);

    // Opened from another screen while still shown: it moves there, drawn once.
    engine::Layer* other = screen();
    DialogQuran::showDialogQuran(other, "Lagi", {makeAyat(2, 2, 2)}, nullptr, false);
    // A node has one parent, so the dialog must leave the first layer before it joins the second.
    EXPECT_EQ(portrait->getParent(), other);
    EXPECT_EQ(parent->getChildrenCount(), 1u);  // only the landscape one is left there
}

TEST_F(DialogQuranTest, RowsStackArabicOverTranslation) {
    NewAyat* short1 = makeAyat(2, 1, 2);
    NewAyat* long1 = makeAyat(2, 2, 12);
    short1->translation = "satu";
    long1->translation = "dua";
    DialogQuran::showDialogQuran(screen(), "T", {short1, long1}, nullptr, false);
    DialogQuran* dialog = DialogQuran::instance;
    frames(20);
    const auto& rows = dialog->list->getVisibleItems();
    ASSERT_EQ(rows.size(), 2u);
    float heights[2] = {0, 0};
    for (ZRK_ListViewItem* row : rows) {
        auto* item = dynamic_cast<DialogQuranItem*>(row);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->arabicNode, nullptr);
        // The translation hangs directly below the Arabic, so the Arabic height gives both its y
        // and the first part of the row height.
        const float arabic = item->arabicNode->textHeight;
        EXPECT_GT(arabic, 0);
        EXPECT_EQ(item->translationText->getString(), item->ayah->translation);
        EXPECT_FLOAT_EQ(item->translationText->getPositionY(), -arabic);
        // Half of the 520 wide portrait list.
        EXPECT_FLOAT_EQ(item->translationText->getPositionX(), 260);
        EXPECT_FLOAT_EQ(item->height, arabic + item->translationText->getContentSize().height + 10);
        // Stored by the row's own index, so the comparison below doesn't depend on the order of
        // the visible items.
        heights[item->index] = item->height;
    }
    // Twelve words wrap on a 500 wide row; two do not.
    EXPECT_GT(heights[1], heights[0]);
}

// The doa texts (khatam, sujud) are numbered 0: they are no ayah and end without an ornament.
TEST_F(DialogQuranTest, OnlyNumberedAyatEndWithTheirOrnament) {
    DialogQuran::showDialogQuran(screen(), "Doa", {makeAyat(2, 0, 3), makeAyat(2, 1, 3)}, nullptr, false);
    frames(20);
    const auto& rows = DialogQuran::instance->list->getVisibleItems();
    ASSERT_EQ(rows.size(), 2u);
    for (ZRK_ListViewItem* row : rows) {
        auto* item = dynamic_cast<DialogQuranItem*>(row);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->arabicNode, nullptr);
        const int number = item->ayah->ayah;
        SCOPED_TRACE(number);
        const AyatNumberNode* ornament = item->arabicNode->numberNode;
        // A missing ornament, a hidden one and one without a parent all count as not shown, so the
        // test doesn't fix how the row leaves it out.
        const bool shown = ornament != nullptr && ornament->isVisible() && ornament->getParent() != nullptr;
        EXPECT_EQ(shown, number >= 1);
    }
}

TEST_F(DialogQuranTest, BackKeyWaitsForTheOpeningThenClosesOnce) {
    const size_t before = outstanding();
    int closed = 0;
    engine::Layer* parent = screen();
    DialogQuran::showDialogQuran(
        parent, "T", {makeAyat(2, 1, 3), makeAyat(2, 2, 3)}, [&] { ++closed; }, false);
    DialogQuran* dialog = DialogQuran::instance;
    // The rows take their glyphs while the dialog is being shown, before any frame runs. This also
    // makes sure the final count has something to give back.
    EXPECT_GT(outstanding(), before);

    // During "In" the press is taken but does nothing.
    frames(2);
    // The key is consumed during the opening, so it doesn't reach the screen below, but it isn't
    // remembered either: 30 frames later the dialog is still open.
    EXPECT_TRUE(pressBack(dialog));
    frames(30);
    EXPECT_EQ(dialog->getParent(), parent);
    EXPECT_EQ(dialog->animationState, DialogQuran::kIn);

    // Once open it closes; onClose runs when "Out" has ended, not before.
    EXPECT_TRUE(pressBack(dialog));
    // The callback waits for the closing animation, so code in it can rely on the dialog having
    // left its parent.
    EXPECT_EQ(closed, 0);
    frames(30);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_TRUE(dialog->ayat.empty());
    // Every glyph of the rows went back to the pool.
    EXPECT_EQ(outstanding(), before);
    // A press after it has gone is not its own.
    EXPECT_FALSE(pressBack(dialog));
    frames(30);
    EXPECT_EQ(closed, 1);
}

TEST_F(DialogQuranTest, CloseButtonAndEmptyList) {
    int closed = 0;
    // Registered before the dialog is built, so the close button has a size and its centre can be
    // touched.
    addFrames({{"button_close.png", 60, 60}});
    DialogQuran::showDialogQuran(
        screen(), "Kosong", {}, [&] { ++closed; }, false);
    DialogQuran* dialog = DialogQuran::instance;
    frames(20);
    EXPECT_TRUE(dialog->list->getVisibleItems().empty());
    ASSERT_NE(dialog->list->getEmptyLabel(), nullptr);
    EXPECT_TRUE(dialog->list->getEmptyLabel()->isVisible());
    const engine::Size size = dialog->closeButton->getContentSize();
    // Touches are given in world coordinates, so the button's centre is converted first. Press and
    // release at the same point make a click.
    const engine::Vec2 center = dialog->closeButton->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    view->touchInput().began(0, center);
    view->touchInput().ended(0, center);
    frames(30);
    EXPECT_EQ(closed, 1);
}

}  // namespace
