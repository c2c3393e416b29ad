/*
 * Opens the bookmark dialog the way the app does, through the screen registry, and checks both its
 * rows and what reaches the store. A test first fills stores.bookmarks with serialized entities,
 * then calls open(), because the rows are expected to reflect that list as soon as the dialog is
 * up. From there it works the dialog through its own button and key callbacks, letting the scene
 * run after each one. Results are read either from the row widgets or by loading the bookmarks
 * back, so a save is checked through its stored form.
 */
#include "plans/BookmarkSelectLayer.h"

#include "plans/PlanScreenFixture.h"
#include "qurandata/TextModel.h"

#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextWidgets.h"

namespace {

using TouchType = engine::ui::Widget::TouchEventType;

// The group comes before the note here because most seeds need only a group, while the
// BookmarkEntity constructor takes the note first. Keep the swap in mind when adding an argument.
std::string bookmarkText(int surah, int ayat, const std::string& group, const std::string& note = "",
                         const std::string& time = "") {
    return BookmarkEntity(surah, ayat, note, group, time).toString();
}

// The dialog opened through the registry over a layer of the running scene, for 2:255.
class BookmarkSelectLayerTest : public PlanScreenTest {
protected:
    // The ASSERT macros return from open() only. If one fails, the calling test still runs on,
    // possibly with a null dialog.
    void open() {
        reader = engine::Layer::create();
        base->addChild(reader);
        ayah = new NewAyat();
        ayah->surah = 2;
        ayah->ayah = 255;
        ASSERT_TRUE(GlobalVariables::screenRegistry().openBookmarkLayer(
            reader, [this] { ++closed; }, ayah));
        // Gives up the reference that came with new. After this the fixture's pointer owns
        // nothing, so a test should not read the ayah through it.
        ayah->release();
        // The reader layer was created empty a few lines above, so its last child is the dialog
        // that the registry added.
        dialog = dynamic_cast<BookmarkSelectLayer*>(reader->getChildren().back());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getLocalZOrder(), BookmarkSelectLayer::kZOrder);
        seconds(0.5f);
    }
    void press(engine::ui::Button* button) {
        ASSERT_NE(button, nullptr);
        // Calling the handler with ENDED skips touch dispatch, so a passing test says nothing
        // about whether the button can be reached on screen.
        dialog->buttonCallback(button, TouchType::ENDED);
        seconds(0.5f);
    }
    // "label [x]" per row, in row order.
    std::vector<std::string> rows() {
        std::vector<std::string> texts;
        for (engine::Node* row : dialog->rowNodes) {
            auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(row, "Label");
            // The check box is reached through the row's user object, not through a search by
            // name, and tick() depends on the same link.
            auto* box = dynamic_cast<engine::ui::CheckBox*>(row->getUserObject());
            texts.push_back(label->getString() + (box->isSelected() ? " [x]" : " [ ]"));
        }
        return texts;
    }
    void tick(size_t row, bool ticked) {
        dynamic_cast<engine::ui::CheckBox*>(dialog->rowNodes.at(row)->getUserObject())->setSelected(ticked);
    }
    // The pen of a row: tag 1, named after its group.
    engine::ui::Button* editButton(size_t row) {
        return dynamic_cast<engine::ui::Button*>(dialog->rowNodes.at(row)->getChildByTag(1));
    }
    // The panel is expected to close on confirm for an empty or blank name too. The duplicate-name
    // test passes such names through here.
    void typeNewGroup(const std::string& name) {
        press(dialog->addButton);
        EXPECT_TRUE(dialog->textPanelOpen);
        dialog->editBox->insertText(name);
        press(dialog->confirmButton);
        EXPECT_FALSE(dialog->textPanelOpen);
    }
    void backKey() {
        dialog->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
        seconds(0.5f);
    }
    // The stored bookmarks as the store reads them back.
    std::vector<std::string> stored() {
        std::vector<std::string> texts;
        for (BookmarkEntity* bookmark : GlobalVariables::getInstance()->loadBookmark()) {
            // A filled-in time depends on the clock, so only its presence is shown, as a trailing
            // " t".
            texts.push_back(std::to_string(bookmark->surah) + ":" + std::to_string(bookmark->ayat) + " " +
                            bookmark->group + " [" + bookmark->note + "]" + (bookmark->time.empty() ? "" : " t"));
            // The loaded entities are owned by the caller, so each is released once its text has
            // been built.
            bookmark->release();
        }
        return texts;
    }

    engine::Layer* reader = nullptr;
    NewAyat* ayah = nullptr;
    BookmarkSelectLayer* dialog = nullptr;
    int closed = 0;
};

TEST_F(BookmarkSelectLayerTest, SavingRemovesUntickedGroupsKeepsTicksAndAddsNewOnes) {
    // B has no time yet: saving it ticked fills one in.
    stores.bookmarks = {bookmarkText(2, 255, "", "plain", "01-01-2026 08:00:00"), bookmarkText(3, 1, "B"),
                        bookmarkText(2, 255, "B", "kept"), bookmarkText(2, 255, "D", "", "")};
    open();
    // The empty group is shown as "Default". Two stored bookmarks carry group B but it gets one
    // row, ticked because one of them is for 2:255.
    EXPECT_EQ(rows(), (std::vector<std::string>{"Default [x]", "B [x]", "D [x]"}));
    tick(0, false);
    typeNewGroup("C");
    EXPECT_EQ(rows(), (std::vector<std::string>{"Default [ ]", "B [x]", "D [x]", "C [x]"}));
    picture("bookmark_dialog");
    press(dialog->saveButton);
    // Only bookmarks of 2:255 are touched: 3:1 keeps its place and its empty time. The unticked
    // Default entry is gone, B and D had no time and now have one, and the new C goes to the end.
    EXPECT_EQ(stored(), (std::vector<std::string>{"3:1 B []", "2:255 B [kept] t", "2:255 D [] t", "2:255 C [] t"}));
    seconds(0.5f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(reader->getChildren().empty());
}

TEST_F(BookmarkSelectLayerTest, ANameThatIsThereAlreadyTicksItsRowInsteadOfASecondOne) {
    struct Case {
        const char* typed;
        std::vector<std::string> rows;
        std::vector<std::string> saved;
    };
    // Names are trimmed and compared with case: "  A " finds A, but "a" makes a row of its own.
    // "Default" ticks the row of the empty group, hence the two spaces in "2:255  [] t". A blank
    // name adds and ticks nothing.
    const Case cases[] = {
        {"A", {"Default [ ]", "A [x]"}, {"1:1 A []", "2:255 A [] t"}},
        {"  A ", {"Default [ ]", "A [x]"}, {"1:1 A []", "2:255 A [] t"}},
        {"Default", {"Default [x]", "A [ ]"}, {"1:1 A []", "2:255  [] t"}},
        {"", {"Default [ ]", "A [ ]"}, {"1:1 A []"}},
        {"   ", {"Default [ ]", "A [ ]"}, {"1:1 A []"}},
        {"a", {"Default [ ]", "A [ ]", "a [x]"}, {"1:1 A []", "2:255 a [] t"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.typed);
        // Replaces what the previous case saved, so each case starts from the single bookmark 1:1
        // in A.
        stores.bookmarks = {bookmarkText(1, 1, "A")};
        open();
        typeNewGroup(test.typed);
        EXPECT_EQ(rows(), test.rows);
        press(dialog->saveButton);
        EXPECT_EQ(stored(), test.saved);
        seconds(0.5f);
    }
}

TEST_F(BookmarkSelectLayerTest, ANoteOfTwoLinesIsStoredWithItsBreakAndReadsBackUnchanged) {
    stores.bookmarks = {bookmarkText(2, 255, "A", "old")};
    open();
    // Row 0 is Default even when no bookmark uses it, so group A is row 1.
    press(editButton(1));
    EXPECT_EQ(dialog->editBox->getText(), "old");
    EXPECT_EQ(dialog->editBox->getInputMode(), engine::ui::EditBox::InputMode::ANY);
    EXPECT_EQ(dialog->panelTitle->getString(), "Write a note");
    dialog->editBox->setText("");
    dialog->editBox->insertText("line one\nsay \"hi\" \\o/");
    picture("bookmark_note");
    press(dialog->confirmButton);
    // Nothing has been saved yet, so this reads the note that the dialog itself holds for the row.
    press(editButton(1));
    EXPECT_EQ(dialog->editBox->getText(), "line one\nsay \"hi\" \\o/");
    press(dialog->panelCloseButton);
    press(dialog->saveButton);
    // The line break is stored as "::", while quotes and the backslash go through as typed.
    EXPECT_EQ(stored(), std::vector<std::string>{"2:255 A [line one::say \"hi\" \\o/] t"});
}

TEST_F(BookmarkSelectLayerTest, ANoteStopsAtTwoHundredWholeCharacters) {
    open();
    press(editButton(0));
    std::string typed;
    // 125 pairs make 250 characters in 375 bytes, so the limit of 200 characters has to cut the
    // text.
    for (int i = 0; i < 125; ++i)
        typed += "a\xD8\xA8";  // "a" and an Arabic letter of two bytes
    dialog->editBox->insertText(typed);
    const std::string& kept = dialog->editBox->getText();
    EXPECT_EQ(kept.size(), 300u);  // 100 x ("a" + 2 bytes): 200 characters, none split
    EXPECT_EQ(kept.substr(kept.size() - 2), "\xD8\xA8");
    press(dialog->confirmButton);
    press(dialog->saveButton);
    ASSERT_EQ(stores.bookmarks.size(), 0u);  // the row was never ticked
}

TEST_F(BookmarkSelectLayerTest, BackClosesThePanelFirstThenTheDialogWithoutSaving) {
    stores.bookmarks = {bookmarkText(2, 255, "A")};
    open();
    // This change must be lost on the way out; the save count of 0 at the end shows that leaving
    // by the back key never writes.
    tick(1, false);
    press(dialog->addButton);
    ASSERT_TRUE(dialog->textPanelOpen);
    EXPECT_EQ(dialog->panelTitle->getString(), "New group");
    EXPECT_EQ(dialog->editBox->getInputMode(), engine::ui::EditBox::InputMode::SINGLE_LINE);
    backKey();
    EXPECT_FALSE(dialog->textPanelOpen);
    EXPECT_EQ(reader->getChildren().size(), 1u);
    backKey();
    seconds(0.2f);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(reader->getChildren().empty());
    EXPECT_EQ(stores.bookmarkSaves, 0);
}

TEST_F(BookmarkSelectLayerTest, OnATallPortraitScreenTheDialogSitsAtTheTop) {
    start(1080, 2340);
    open();
    // The dialog's origin lies 1024 units below the top edge, whatever height is left under it.
    EXPECT_FLOAT_EQ(dialog->getPositionY(), GlobalVariables::getInstance()->adjustedSize.height - 1024);
    picture("bookmark_dialog_tall");
}

TEST_F(BookmarkSelectLayerTest, InLandscapeTheDialogTakesItsLandscapeLayout) {
    start(1024, 614);
    // The orientation flag is set by hand and before open(), because the dialog is expected to
    // come up in its landscape layout.
    GlobalVariables::getInstance()->isScreenLandScape = true;
    stores.bookmarks = {bookmarkText(2, 255, "A"), bookmarkText(1, 1, "B")};
    open();
    EXPECT_FLOAT_EQ(dialog->getPositionY(), 0.0f);
    EXPECT_EQ(rows(), (std::vector<std::string>{"Default [ ]", "A [x]", "B [ ]"}));
    engine::Node* panel = engine::seekNodeByPath(dialog->root, "Image_1");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ(panel->getPositionX(), 512.0f);
    pixelScale = 1;
    picture("bookmark_dialog_land");
}

}  // namespace
