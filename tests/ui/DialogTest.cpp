/*
 * Opens dialogs, toasts and the loading spinner through the facade, lets simulated time pass with
 * seconds(), and checks the layout, the results sent to the delegate and what the facade still
 * remembers. Results arrive as journal lines such as "closed 7 1", the dialog id followed by the
 * result. Waiting is part of the logic: an overlay has to finish sliding in before its taps count,
 * and finish leaving before the screen is empty again. The facade's pointers turn null once an
 * overlay has gone, so the tests fetch them anew after each show call.
 */
#include "ui/dialogs/Dialog.h"

#include "DialogFixture.h"
#include "ui/dialogs/DialogSimple.h"
#include "ui/dialogs/LoadingDialog.h"
#include "ui/dialogs/Toast.h"
#include "ui/widgets/ZRK_ClickSprite.h"

#include "engine/actions/ActionManager.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <cairo.h>

namespace {

// Gives 460.5 + 40 = 500.5, so a lone button is expected at x 250.25 and a pair at 125.125 and
// 375.375.
constexpr float kFrameWidth = 0.75f * 614 + 40;

// Converts the middle of the node's own box to world coordinates, which is what tap() is given
// here. The result is a snapshot: while the node is still sliding, it goes stale as time advances.
engine::Vec2 worldCenter(engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

}  // namespace

class DialogTest : public DialogFixture {
protected:
    // The fixed id 7 is why the journals below expect "showed 7" and "closed 7 n". The 0.4 s wait
    // lets the slide-in end, so positions are settled and taps are accepted. The returned pointer
    // belongs to the facade's side and is not to be released by the caller.
    Dialog* open(bool yes, bool no, bool cancel, const std::string& ad = "", bool rate = false) {
        facade()->showDialog(screen, 7, "Title", "Message", yes, no, cancel, &delegate, ad, rate);
        seconds(0.4f);
        return facade()->dialog;
    }
    // Writes a blank picture into the writable folder. A new cairo image surface is fully
    // transparent, and only its size matters to the tests.
    std::string writePicture(const std::string& name, int width, int height) {
        const std::string path = engine::FileUtils::getInstance().writablePath() + name;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
        cairo_surface_write_to_png(surface, path.c_str());
        cairo_surface_destroy(surface);
        return path;
    }
    // Shared by all turns of a looping test, so the loops that compare the whole journal clear it
    // first.
    RecordingDialogDelegate delegate;
};

TEST_F(DialogTest, ButtonsSitWhereTheRowRuleSaysForEachCombination) {
    struct Case {
        // The yes button is present in each case, so only the other three flags vary. rowY is the
        // height of the yes button; when cancel is shown, cancel takes the low row and yes moves
        // up above it.
        const char* name;
        bool no, cancel, rate;
        float yesX, noX, rowY;
    };
    const float b = Dialog::kButtonHeight;
    // The inner cast drops the fraction, so the expected row is a whole number: a button height of
    // 75 would give 67.5 and then 67. The raised row below is cut the same way.
    const float low = static_cast<float>(static_cast<int>(b * 0.5f + 30));
    const Case cases[] = {
        {"yes only", false, false, false, kFrameWidth / 2, kFrameWidth / 2, low},
        {"yes and no", true, false, false, kFrameWidth * 3 / 4, kFrameWidth / 4, low},
        {"with cancel", true, true, false, kFrameWidth * 3 / 4, kFrameWidth / 4,
         static_cast<float>(static_cast<int>(b + 15 + low))},
        {"with rate", false, false, true, kFrameWidth * 3 / 4, kFrameWidth / 4, low},
    };
    // Height of the latest frame without a cancel button. The "with cancel" case compares against
    // it, so at least one case without cancel has to run earlier in the table.
    float plainHeight = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog* dialog = open(true, c.no, c.cancel, "", c.rate);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FLOAT_EQ(dialog->frame->getContentSize().width, kFrameWidth);
        EXPECT_FLOAT_EQ(dialog->yesButton->getPositionX(), c.yesX);
        EXPECT_FLOAT_EQ(dialog->yesButton->getPositionY(), c.rowY);
        EXPECT_TRUE(dialog->yesButton->isVisible());
        EXPECT_EQ(dialog->noButton->isVisible(), c.no);
        // With no hidden, its position has no visible effect, so noX is left unchecked in those
        // cases.
        if (c.no) {
            EXPECT_FLOAT_EQ(dialog->noButton->getPositionX(), c.noX);
        }
        if (c.cancel) {
            EXPECT_FLOAT_EQ(dialog->cancelButton->getPosition().x, kFrameWidth / 2);
            EXPECT_FLOAT_EQ(dialog->cancelButton->getPosition().y, low);
            // The extra row costs one button height plus the 15 point gap, the same amount by
            // which the yes button was raised.
            EXPECT_FLOAT_EQ(dialog->frame->getContentSize().height, plainHeight + b + 15);
        } else {
            plainHeight = dialog->frame->getContentSize().height;
        }
        // Settled in the middle of the window after the slide.
        EXPECT_NEAR(dialog->frame->getPositionY(), 512, 0.5);
        facade()->closedDialog();
        // Gives the closing slide time to finish, so that the next turn opens its dialog on an
        // empty screen.
        seconds(0.6f);
    }
}

TEST_F(DialogTest, AdPictureFromTheDataFolderAddsItsHeightAndReports99ThenZero) {
    const std::string inside = writePicture("ad.png", 200, 100);
    Dialog* plain = open(true, false, false);
    // Measured on the same dialog without an ad, so any later difference in height can come only
    // from the picture.
    const float plainHeight = plain->frame->getContentSize().height;
    facade()->closedDialog();
    seconds(0.6f);

    Dialog* dialog = open(true, false, false, inside);
    ASSERT_NE(dialog->adImage, nullptr);
    EXPECT_FLOAT_EQ(dialog->frame->getContentSize().height, plainHeight + 100);
    tap(worldCenter(dialog->adImage));
    // One tap on the ad leads to two reports: 99 straight away, then the ordinary closing result 0
    // once the dialog has left. A delegate must therefore not take the first "closed" as the last
    // one.
    EXPECT_EQ(delegate.journal.back(), "closed 7 99");
    seconds(0.6f);
    EXPECT_EQ(delegate.journal.back(), "closed 7 0");

    // A picture outside the data folder, or not a picture, is never loaded.
    const std::string outside = (std::filesystem::temp_directory_path() / "h16-outside.png").string();
    for (const std::string& path : {outside, std::string("../ad.png"), inside + ".txt"}) {
        SCOPED_TRACE(path);
        Dialog* refused = open(true, false, false, path);
        EXPECT_EQ(refused->adImage, nullptr);
        // Equal height shows that a refused path leaves no empty gap in the frame, not merely that
        // the picture is absent.
        EXPECT_FLOAT_EQ(refused->frame->getContentSize().height, plainHeight);
        facade()->closedDialog();
        seconds(0.6f);
    }
}

TEST_F(DialogTest, TapsGiveTheResultOfTheButtonHitAndTouchesWhileClosingAreIgnored) {
    struct Case {
        const char* where;
        int expected;
    };
    // Buttons give 1 to 4; a tap that hits none of them closes the dialog with 0.
    const Case cases[] = {{"yes", 1}, {"no", 2}, {"cancel", 3}, {"rate", 4}, {"dim", 0}, {"hidden", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        delegate.journal.clear();
        const bool withRate = std::string(c.where) == "rate";
        // Yes and no are shown in each case. Cancel is left out for "rate", and for "hidden",
        // where the spot of the invisible button is tapped.
        Dialog* dialog = open(true, true, !withRate && std::string(c.where) != "hidden", "", withRate);
        // The screen underneath takes no touches while the dialog is up; the check after closing
        // makes sure that this is undone.
        ASSERT_FALSE(screen->isTouchEnabled());
        ZRK_ClickSprite* target = nullptr;
        const std::string where = c.where;
        if (where == "yes") target = dialog->yesButton;
        if (where == "no") target = dialog->noButton;
        if (where == "cancel") target = dialog->cancelButton;
        if (where == "rate") target = dialog->rateButton;
        if (where == "hidden") target = dialog->cancelButton;  // hidden: its place counts as outside
        // For "dim" no target is set, and (10, 10) lies near the window's corner, away from the
        // frame in the middle.
        const engine::Vec2 point = target != nullptr ? worldCenter(target) : engine::Vec2(10, 10);
        tap(point);
        // A second tap on yes while the frame leaves changes nothing.
        tap(worldCenter(dialog->yesButton));
        seconds(0.6f);
        // Comparing the whole journal also catches surplus reports. If the second tap counted, a
        // further "closed 7 1" would follow.
        EXPECT_EQ(delegate.journal, (std::vector<std::string>{"showed 7", "closed 7 " + std::to_string(c.expected)}));
        EXPECT_TRUE(screen->isTouchEnabled());
        EXPECT_EQ(screen->getChildrenCount(), 0u);
        EXPECT_FALSE(facade()->dialogShown);
        EXPECT_EQ(facade()->dialog, nullptr);
    }
}

TEST_F(DialogTest, TextsFormShowsOnlyTheButtonsWithTextsCaptionedByThem) {
    // This form takes captions instead of flags: an empty caption hides its button. With just
    // "Sure" given, yes stands alone and takes the middle of the frame. No wait is needed, because
    // button positions are relative to the frame and do not change as it slides.
    facade()->showDialog(screen, &delegate, 3, "T", "M", "Sure", "", "");
    Dialog* dialog = facade()->dialog;
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->yesButton->isVisible());
    EXPECT_FALSE(dialog->noButton->isVisible());
    EXPECT_FALSE(dialog->cancelButton->isVisible());
    EXPECT_FLOAT_EQ(dialog->yesButton->getPositionX(), kFrameWidth / 2);
    ASSERT_NE(dialog->yesButton->textLabel, nullptr);
    EXPECT_EQ(dialog->yesButton->textLabel->getString(), "Sure");
}

TEST_F(DialogTest, ToastBoxFitsItsTextAndTheToastRestsInTheMiddle) {
    facade()->showToast(screen, 1.0f, "res/fonts/hiragino_gothic.fnt", "Saved", 1);
    facade()->showToast(screen, 1.0f, "res/fonts/hiragino_gothic.fnt",
                        "A much longer message that cannot possibly fit on one line of the toast box at all", 1);
    ASSERT_EQ(screen->getChildrenCount(), 2u);
    auto* shortToast = dynamic_cast<Toast*>(screen->getChildren().at(0));
    auto* longToast = dynamic_cast<Toast*>(screen->getChildren().at(1));
    ASSERT_NE(shortToast, nullptr);
    ASSERT_NE(longToast, nullptr);
    // The z-order is set by the toast itself, since showToast() is given none here.
    EXPECT_EQ(shortToast->getLocalZOrder(), Toast::kZOrder);
    EXPECT_FLOAT_EQ(shortToast->box->getContentSize().height, 80);
    // Content size ignores the node's own scale, so the width on screen is the product of the two.
    const float shortLabelWidth = shortToast->label->getContentSize().width * shortToast->label->getScale();
    EXPECT_FLOAT_EQ(shortToast->box->getContentSize().width, shortLabelWidth + 40);
    EXPECT_GT(longToast->box->getContentSize().height, 80);
    // The text may take two thirds of 614, about 409.3, and the box adds up to 80, which makes
    // 489.3. The extra 0.5 allows for rounding.
    EXPECT_LE(longToast->box->getContentSize().width, 614 * 2.0f / 3 + 80 + 0.5f);
    // Before any time passes, the toast waits below the bottom edge of the window.
    EXPECT_FLOAT_EQ(shortToast->getPositionY(), -80);

    seconds(0.5f);
    EXPECT_FLOAT_EQ(shortToast->getPositionX(), 307);
    EXPECT_FLOAT_EQ(shortToast->getPositionY(), 512);
    seconds(1.2f);
    // By 1.7 s both toasts have removed themselves. Their pointers may now be dangling, so only
    // the screen is asked.
    EXPECT_EQ(screen->getChildrenCount(), 0u);
}

TEST_F(DialogTest, SpinnerShowsTheMessageAndLeavesWithCleanUpAfterOut) {
    facade()->showDialogLoading(screen, 1, "Loading", "Fetching the translation");
    LoadingDialog* loading = facade()->loadingDialog;
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(facade()->loadingShown);
    EXPECT_EQ(loading->messageText->getString(), "Fetching the translation");
    seconds(0.5f);
    // Once the entry animation is over, the timeline goes on to "reload" and keeps playing for as
    // long as the spinner waits.
    EXPECT_EQ(loading->timeline->getCurrentAnimationName(), "reload");
    EXPECT_TRUE(loading->timeline->isPlaying());
    // The message changes on the spinner already shown; no second one is opened.
    facade()->updateDialogLoading("x", "Almost done");
    EXPECT_EQ(loading->messageText->getString(), "Almost done");

    loading->retain();  // to look at it after it left
    facade()->hideDialogLoading();
    // The facade lets go at once, while the spinner itself still needs the following half second
    // to animate out and leave the screen.
    EXPECT_FALSE(facade()->loadingShown);
    EXPECT_EQ(facade()->loadingDialog, nullptr);
    seconds(0.5f);
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    EXPECT_EQ(loading->getParent(), nullptr);
    // With clean-up the timeline no longer runs on the spinner's root, so nothing keeps it alive.
    EXPECT_EQ(director()->getActionManager()->getNumberOfRunningActionsInTarget(loading->root), 0u);
    // Balances the retain() above and must come after the last look at the spinner, which may be
    // destroyed here.
    loading->release();
    facade()->updateDialogLoading("x", "no spinner");  // nothing to update, nothing breaks
}

TEST_F(DialogTest, FacadeForgetsOverlaysOfAScreenThatLeft) {
    facade()->showDialogLoading(screen, 1, "Loading", "Wait");
    facade()->showDialog(screen, 2, "T", "M", true, false, false, &delegate);
    facade()->showDialogSimple(screen, &delegate, 3, "T", "M", "OK");
    // Short enough that the overlays are still on their way in when the screen is taken away.
    seconds(0.1f);
    screen->removeFromParent();
    // Carries out the releases still pending in the pool, so the screen and its overlays are
    // really destroyed before the facade is examined.
    engine::AutoreleasePool::instance().drain();
    EXPECT_FALSE(facade()->loadingShown);
    EXPECT_EQ(facade()->loadingDialog, nullptr);
    EXPECT_FALSE(facade()->dialogShown);
    EXPECT_EQ(facade()->dialog, nullptr);
    EXPECT_EQ(facade()->dialogSimple, nullptr);
    // Closing after the overlays died with their screen has to do nothing; a stale pointer in the
    // facade would be followed here.
    facade()->closedDialog();
    facade()->hideDialogLoading();
    facade()->closedDialogSimple();

    engine::Layer* next = engine::Layer::create();
    scene->addChild(next);
    // The fixture's pointer is moved on as well, so that nothing later reaches the destroyed layer
    // through it.
    screen = next;  // the old screen is gone
    facade()->showDialogLoading(next, 4, "Loading", "Again");
    ASSERT_NE(facade()->loadingDialog, nullptr);
    // Shows that the facade builds a fresh spinner on the new screen and is not blocked by the one
    // that was lost.
    EXPECT_EQ(facade()->loadingDialog->getParent(), next);
    EXPECT_EQ(facade()->loadingDialog->dialogId, 4);
    facade()->hideDialogLoading();
    seconds(0.5f);
    EXPECT_EQ(next->getChildrenCount(), 0u);
}

TEST_F(DialogTest, SimpleDialogReportsItsButtonsAndTheFacadeClose) {
    struct Case {
        const char* how;
        int expected;
    };
    for (const Case& c : {Case{"main", 1}, Case{"close", 2}, Case{"facade", 0}}) {
        SCOPED_TRACE(c.how);
        delegate.journal.clear();
        facade()->showDialogSimple(screen, &delegate, 5, "Title", "Message", "Go");
        DialogSimple* dialog = facade()->dialogSimple;
        ASSERT_NE(dialog, nullptr);
        // Touches during "In" are ignored.
        tap(worldCenter(dialog->mainButton));
        // The early tap must leave no trace: had it counted, the "close" and "facade" cases would
        // report 1 instead of 2 and 0.
        seconds(0.4f);
        const std::string how = c.how;
        if (how == "main") tap(worldCenter(dialog->mainButton));
        if (how == "close") tap(worldCenter(dialog->closeButton));
        if (how == "facade") facade()->closedDialogSimple();
        seconds(0.4f);
        EXPECT_EQ(delegate.journal, (std::vector<std::string>{"showed 5", "closed 5 " + std::to_string(c.expected)}));
        EXPECT_EQ(facade()->dialogSimple, nullptr);
    }
}

// Closing 0.05 s into the entry must cancel the pending "showed" report. The following 0.5 s is
// long enough for a late one to turn up and spoil the exact comparison.
TEST_F(DialogTest, SimpleDialogClosedDuringInReportsClosedNotShown) {
    facade()->showDialogSimple(screen, &delegate, 6, "Title", "Message", "");
    seconds(0.05f);
    facade()->closedDialogSimple();
    seconds(0.5f);
    EXPECT_EQ(delegate.journal, (std::vector<std::string>{"closed 6 0"}));
}
