/*
 * Drives the dzikir, names and doa screens inside a running director and checks what their rows
 * show, how taps change the lists and what is left behind on leaving. Tests push a screen, send it
 * button, key or row events, then run frames so its timelines can finish. Those waits matter,
 * because back is dropped while an entrance or leaving animation plays. GlobalVariables, the
 * caches and the screen registry outlive a screen, so several tests look at them after it has
 * gone.
 */
#include "DevotionalSceneFixture.h"
#include "core/DoaCatalogue.h"
#include "core/TaskEntity.h"
#include "devotional/AlMatsuratScene.h"
#include "devotional/AsmaulHusnaScene.h"
#include "devotional/DevotionalScreen.h"
#include "devotional/DoaScene.h"
#include "devotional/DzikirTable.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicWordNode.h"
#include "reading/AyatOrnaments.h"
#include "reading/PageNode.h"

#include "engine/input/TouchInput.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The handlers take the touch event as a plain int, and the tests pass the release of a button.
constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);

class DevotionalScreensTest : public DevotionalSceneFixture {
protected:
    // The Quran tables are registered before the base class starts the director, so they are in
    // place when the first scene runs.
    void SetUp() override {
        QuranTables::registerWithGlobalVariables();
        DevotionalSceneFixture::SetUp();
    }
};

TEST_F(DevotionalScreensTest, DzikirVisitShowsMushafTypeOneAndStoresTheUsersOwn) {
    // Saved once before the visit, with the fixture's mushaf type 2, so the later save has a
    // stored value it could wrongly overwrite with 1.
    state->saveSetting(false);
    auto* screen = push<AlMatsuratScene>(AlMatsuratScene::createScene());
    EXPECT_EQ(state->mushaf_type, 1) << "the readings are drawn from mushaf type 1";
    // Saving in the middle of a visit must write the user's 2, although the live field reads 1 at
    // this moment. The settings text is held to the same rule.
    state->saveSetting(false);
    EXPECT_EQ(content.environment.store().getInt("mushaf_type", 0), 2);
    EXPECT_NE(state->settingToString().find("\"mushaf_type\": 2"), std::string::npos);
    ASSERT_EQ(screen->items.size(), static_cast<size_t>(kDzikirCount));

    // The grid or a push message replaces the screen: no leaving animation runs.
    director()->replaceScene(engine::Scene::create());
    // The frames carry out the swap and the drain lets go of autoreleased objects, so the old
    // screen can be gone before the mushaf type is checked.
    frames(2);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(state->mushaf_type, 2) << "the user's mushaf type is back after a replacement";
    EXPECT_FALSE(state->isDisplayOverridden(DisplaySetting::MushafType));
}

TEST_F(DevotionalScreensTest, DzikirLeavingByBackRestoresTheMushafTypeAndPopsOnce) {
    auto* screen = push<AlMatsuratScene>(AlMatsuratScene::createScene());
    // Only one frame has run since the push, so the entrance is still playing. The key press is
    // lost, not queued: the screen is still there for the taps that follow.
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(screen->requestedState, AlMatsuratScene::kShowMenu) << "back is dropped while menu_in plays";
    seconds(0.5f);
    // The short set shows 32 readings, fewer than the full set of kDzikirCount. The wait lets the
    // change from menu to list finish before the state is read.
    screen->buttonCallback(screen->shortSetButton, kTouchEnded);
    seconds(0.8f);
    EXPECT_EQ(screen->visualState, 1);
    EXPECT_EQ(screen->listView->getDataSource()->numberOfItems(screen->listView), 32);
    // Indexes are zero-based, so 5 asks for the sixth reading of the short set. The row is
    // requested from the data source directly and is not used after the drain below, which may
    // free it.
    auto* sixth = static_cast<DzikirList*>(screen->itemForIndex(screen->listView, 5));
    ASSERT_NE(sixth, nullptr);
    EXPECT_EQ(sixth->entity->title, "Al-Ikhlas (3x)");
    engine::AutoreleasePool::instance().drain();

    screen->buttonCallback(screen->backButton, kTouchEnded);  // back to the menu
    screen->buttonCallback(screen->backButton, kTouchEnded);  // dropped: detail_out plays
    seconds(0.8f);
    // Had the second tap been taken, the screen would have popped and base would be running here.
    // The override also holds on the menu: the type goes back to 2 only when the screen itself is
    // left.
    EXPECT_EQ(director()->getRunningScene(), screen->getParent()) << "still on the menu";
    EXPECT_EQ(state->mushaf_type, 1);
    screen->buttonCallback(screen->backButton, kTouchEnded);
    seconds(0.8f);
    EXPECT_EQ(director()->getRunningScene(), base);
    EXPECT_EQ(state->mushaf_type, 2);
}

TEST_F(DevotionalScreensTest, DzikirRowHeightFollowsTranslationAndArabic) {
    // The glyph file of the first doa is missing.
    QuranGenerator::getInstance()->setAssetReader([](const std::string& name) {
        // An empty byte vector is how a file that cannot be read looks to the generator. The other
        // files still load, so one row can be measured both without and with Arabic.
        if (name == "al-matsurat/20_doa_1.res2") {
            return std::vector<uint8_t>();
        }
        return engine::FileUtils::getInstance().readBytes(name).value_or(std::vector<uint8_t>());
    });
    auto* screen = push<AlMatsuratScene>(AlMatsuratScene::createScene());
    DzikirList row(screen);
    ASSERT_TRUE(row.build());
    // Item 19 is the twentieth reading, hence the position 20 passed beside it and the file name
    // that starts with 20.
    row.setEntity(screen->items[19], 20);
    const float translation = DzikirList::kTranslationScale * row.translationLabel->getContentSize().height;
    EXPECT_GT(translation, 0);
    // The height adds up the scaled translation, the frame and a final 10 points. A translation of
    // 200 points after scaling would give 310 when there is no Arabic to add.
    EXPECT_FLOAT_EQ(row.height, translation + 100 + 10) << "no Arabic text: e is 0";
    EXPECT_EQ(row.arabicPanel->getChildrenCount(), 0u);

    row.setEntity(screen->items[1], 2);
    ASSERT_EQ(row.arabicPanel->getChildrenCount(), 1u);
    const auto* page = static_cast<const PageNode*>(row.arabicPanel->getChildren().front());
    const float withArabic = DzikirList::kTranslationScale * row.translationLabel->getContentSize().height;
    EXPECT_GT(page->textHeight, 0);
    EXPECT_FLOAT_EQ(row.height, withArabic + DzikirList::kRowFrame + page->textHeight + 10);
    // The layout is placed below the row's origin by its height less the last 10 points: a row of
    // 310 has it at y -300.
    EXPECT_FLOAT_EQ(row.rowLayout->getPosition().y, -(row.height - 10));

    // A reused row holds one page node only.
    row.setEntity(screen->items[2], 3);
    EXPECT_EQ(row.arabicPanel->getChildrenCount(), 1u);
}

// The glyph sprites of a row's Arabic and its visible ayah numbers, in world space.
struct DrawnArabic {
    // The limits start inverted, so the first sprite sets both of them. If no sprite is found,
    // bottom stays above top, which the caller's ASSERT_LT reports as nothing drawn.
    float top = -1e9f;
    float bottom = 1e9f;
    std::vector<int> numbers;
};

// Walks from the page to its ayah nodes, their words and the glyph sprites, skipping children of
// other types. The row must already hold a page, as front() is taken without a check.
DrawnArabic drawnArabic(const DzikirList& row) {
    DrawnArabic drawn;
    for (engine::Node* child : row.arabicPanel->getChildren().front()->getChildren()) {
        auto* ayah = dynamic_cast<ArabicAyatNode*>(child);
        if (ayah == nullptr) {
            continue;
        }
        // Readings that are not ayat also have number nodes here, so it is visibility that tells
        // whether a number is shown.
        if (ayah->numberNode->isVisible()) {
            drawn.numbers.push_back(ayah->numberNode->getNumber());
        }
        for (engine::Node* part : ayah->getChildren()) {
            auto* word = dynamic_cast<ArabicWordNode*>(part);
            // A child that is not a word yields an empty list, so the loop body is skipped for it.
            for (engine::Sprite* sprite : word != nullptr ? word->allSprites : std::vector<engine::Sprite*>{}) {
                // A bounding box is given in the space of the sprite's parent, so the parent has
                // to do the conversion. Only heights are compared, which is why x is simply 0.
                const engine::Rect box = sprite->getBoundingBox();
                const engine::Node* parent = sprite->getParent();
                drawn.top = std::max(drawn.top, parent->convertToWorldSpace(engine::Vec2(0, box.getMaxY())).y);
                drawn.bottom = std::min(drawn.bottom, parent->convertToWorldSpace(engine::Vec2(0, box.getMinY())).y);
            }
        }
    }
    return drawn;
}

TEST_F(DevotionalScreensTest, DzikirRowShowsItsArabicRightUnderTheTitleAndNumbersOnlyAyat) {
    struct Case {
        int item;
        std::vector<int> numbers;
    };
    const Case cases[] = {
        {0, {}},                                         // Ta'awudz: no ayah
        {1, {1, 2, 3, 4, 5, 6, 7}},                      // Al-Fatihah
        {10, {17, 18, 19, 20, 21, 22, 23, 24, 25, 26}},  // Ar-Ruum : 17-26
        {19, {}},                                        // a doa
        {42, {}},                                        // Rabithah 2
    };
    auto* screen = push<AlMatsuratScene>(AlMatsuratScene::createScene());
    DzikirList row(screen);
    ASSERT_TRUE(row.build());
    // With the row inside the screen, glyphs, header and labels are all converted through the same
    // chain of parents and can be compared in world space.
    screen->addChild(&row);
    for (const Case& c : cases) {
        // One row is refilled for every case, so leftovers of the reading before would show up as
        // wrong numbers or wrong edges. The position is one more than the item index.
        row.setEntity(screen->items[static_cast<size_t>(c.item)], c.item + 1);
        const DrawnArabic arabic = drawnArabic(row);
        EXPECT_EQ(arabic.numbers, c.numbers) << c.item;
        ASSERT_LT(arabic.bottom, arabic.top) << c.item << ": no glyph drawn";
        // The zero point of a node is its lower left corner, so this is the header's bottom edge.
        // The top edge of the translation is reached by adding its content height.
        const float headerBottom = row.header->convertToWorldSpace(engine::Vec2::ZERO).y;
        const float translationTop =
            row.translationLabel->convertToWorldSpace(engine::Vec2(0, row.translationLabel->getContentSize().height)).y;
        const float cardBottom = row.rowLayout->convertToWorldSpace(engine::Vec2::ZERO).y;
        // No band between the title and the first line, and nothing drawn over either label.
        EXPECT_LE(arabic.top, headerBottom) << c.item;
        // Together with the check above, the gap under the header must be at least 0 and less than
        // 40 points; the gap over the translation is bounded by 60 in the same way.
        EXPECT_LT(headerBottom - arabic.top, 40) << c.item;
        EXPECT_GE(arabic.bottom, translationTop) << c.item;
        EXPECT_LT(arabic.bottom - translationTop, 60) << c.item;
        EXPECT_GT(translationTop - cardBottom, 0) << c.item;
    }
    // The row lives on the stack, so it has to leave the screen before its scope ends, or the
    // screen would keep a pointer to a destroyed node.
    row.removeFromParent();
}

TEST_F(DevotionalScreensTest, NamesRowsOpenAndCloseOnTapAndBackWaitsForTheEntrance) {
    auto* screen = push<AsmaulHusnaScene>(AsmaulHusnaScene::createScene());
    ASSERT_EQ(screen->records.size(), 100u);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    EXPECT_EQ(screen->animationState, 0) << "back is dropped while animation0 plays";
    seconds(0.5f);
    // Half a second is enough for a leaving animation that had been delayed to show itself; the
    // screen is still running, so the early back was discarded.
    EXPECT_EQ(director()->getRunningScene(), screen->getParent());

    ZRK_ListView* list = screen->listView;
    auto* head = visibleRow<AsmaList>(list, 0);
    ASSERT_NE(head, nullptr);
    // The first name has number 0 and shows a blank in place of the digit.
    EXPECT_EQ(head->numberLabel->getString(), " ");
    EXPECT_EQ(head->nameLabel->getString(), "Allah ");
    EXPECT_FLOAT_EQ(head->height, AsmaList::kClosedHeight);

    // Rows 1 and 3 are opened with row 2 between them left alone. Opening one name must not close
    // another, nor touch its neighbour.
    for (int index : {1, 3}) {
        // The row is looked up anew for each tap, because a tap changes heights and the list may
        // have replaced its rows since the last one.
        screen->listItemClicked(list, visibleRow<AsmaList>(list, index));
    }
    for (const auto& [index, height] : {std::pair{1, AsmaList::kOpenHeight}, std::pair{2, AsmaList::kClosedHeight},
                                        std::pair{3, AsmaList::kOpenHeight}}) {
        auto* row = visibleRow<AsmaList>(list, index);
        ASSERT_NE(row, nullptr) << index;
        EXPECT_FLOAT_EQ(row->height, height) << index;
    }
    auto* rahman = visibleRow<AsmaList>(list, 1);
    EXPECT_EQ(rahman->timeline->getCurrentAnimationName(), "clik_in");
    EXPECT_TRUE(rahman->meaningLabel->getString().size() > 0);
    screen->listItemClicked(list, rahman);
    // Fetched again after the tap, since the earlier pointer may no longer be the row shown for
    // index 1.
    rahman = visibleRow<AsmaList>(list, 1);
    EXPECT_FLOAT_EQ(rahman->height, AsmaList::kClosedHeight);
    EXPECT_EQ(rahman->timeline->getCurrentAnimationName(), "in");
}

TEST_F(DevotionalScreensTest, NamesSheetLeavesTheCachesWithTheScreen) {
    auto* screen = push<AsmaulHusnaScene>(AsmaulHusnaScene::createScene());
    EXPECT_NE(engine::SpriteFrameCache::getInstance().findSpriteFrame("asma-77.png"), nullptr);
    seconds(0.5f);
    screen->buttonCallback(screen->backButton, kTouchEnded);
    seconds(0.8f);
    EXPECT_EQ(director()->getRunningScene(), base);
    // Two drains with a frame between them let objects go that are released only during that
    // frame. Checking earlier could find the sheet still held by the departing screen.
    engine::AutoreleasePool::instance().drain();
    frames(1);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::SpriteFrameCache::getInstance().findSpriteFrame("asma-77.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance().getTextureForKey(AsmaulHusnaScene::kSheetTexture), nullptr);
}

TEST_F(DevotionalScreensTest, OpenedFromOutsideLeavesToTheMenu) {
    int menus = 0;
    GlobalVariables::screenRegistry().setFactory(ScreenId::Menu, [&] {
        ++menus;
        return engine::Scene::create();
    });
    // With this flag set, leaving builds the Menu screen from the registry where it would
    // otherwise pop to the scene below. The flag is cleared on the way, so a later screen leaves
    // normally.
    state->openedFromOutside = true;
    auto* screen = push<DoaScene>(DoaScene::createScene());
    seconds(0.5f);
    screen->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, nullptr);
    seconds(0.8f);
    EXPECT_EQ(menus, 1);
    EXPECT_FALSE(state->openedFromOutside);
    // The factory captures a local counter by reference and the registry outlives the test, so it
    // must be emptied before the counter goes out of scope.
    GlobalVariables::screenRegistry().clear();
}

TEST_F(DevotionalScreensTest, DoaGroupsOpenAndCloseInPlace) {
    auto* screen = push<DoaScene>(DoaScene::createScene());
    // All 26 groups start closed, so the rows are the headings alone and row i belongs to group i
    // + 1.
    ASSERT_EQ(screen->shownRows.size(), 26u);
    for (size_t i = 0; i < screen->shownRows.size(); ++i) {
        EXPECT_TRUE(screen->shownRows[i]->isHeader);
        EXPECT_EQ(screen->shownRows[i]->group, static_cast<int>(i) + 1);
    }
    ZRK_ListView* list = screen->listView;
    auto* first = visibleRow<DoaList>(list, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->numberLabel->getString(), "1");
    EXPECT_FLOAT_EQ(first->height, DoaList::kHeadingHeight);

    // Groups 1 and 2 open, then group 1 closes: group 2's nine entries stay under their heading.
    screen->listItemClicked(list, visibleRow<DoaList>(list, 1));
    // Group 2 was opened first, while its heading was still at index 1. Opening group 1 adds 17
    // entries at indexes 1 to 17 and moves that heading to 18, giving 26 + 17 + 9 = 52 rows.
    screen->listItemClicked(list, visibleRow<DoaList>(list, 0));
    EXPECT_EQ(screen->shownRows.size(), 26u + 17 + 9);
    EXPECT_TRUE(screen->shownRows[17]->isLastChild);
    EXPECT_FALSE(screen->shownRows[16]->isLastChild);
    // A row built by hand can show any entity, whether or not the list has that index in view.
    // Reusing it for rows 17 and 16 also shows that the closing image is hidden again.
    DoaList probe(nullptr, screen);
    ASSERT_TRUE(probe.build());
    probe.setEntity(screen->shownRows[17]);
    EXPECT_FLOAT_EQ(probe.height, DoaList::kLastEntryHeight);
    EXPECT_TRUE(probe.closingImage->isVisible());
    EXPECT_EQ(probe.timeline->getCurrentAnimationName(), "childIn");
    probe.setEntity(screen->shownRows[16]);
    EXPECT_FLOAT_EQ(probe.height, DoaList::kEntryHeight);
    EXPECT_FALSE(probe.closingImage->isVisible());
    EXPECT_FLOAT_EQ(visibleRow<DoaList>(list, 1)->height, DoaList::kEntryHeight);
    // A range of ayat is written with both ends, a single ayah with one number. The trailing blank
    // is part of the label's text.
    EXPECT_EQ(visibleRow<DoaList>(list, 2)->rangeLabel->getString(), "Al-Baqarah ayyah 45 to 46 ");
    EXPECT_EQ(visibleRow<DoaList>(list, 3)->rangeLabel->getString(), "Al-Baqarah ayyah 107 ");

    // Closing group 1 takes its 17 entries out, so heading 2 returns from index 18 to 1, still
    // open, with its nine entries at 2 to 10 and heading 3 at 11.
    screen->listItemClicked(list, visibleRow<DoaList>(list, 0));
    ASSERT_EQ(screen->shownRows.size(), 26u + 9);
    EXPECT_TRUE(screen->shownRows[1]->isHeader);
    EXPECT_EQ(screen->shownRows[1]->group, 2);
    EXPECT_TRUE(screen->shownRows[1]->isExpanded);
    for (size_t i = 2; i <= 10; ++i) {
        EXPECT_FALSE(screen->shownRows[i]->isHeader) << i;
        EXPECT_EQ(screen->shownRows[i]->group, 2) << i;
    }
    EXPECT_TRUE(screen->shownRows[11]->isHeader);
}

TEST_F(DevotionalScreensTest, DoaGroupTitlesStayClearOfTheArrowAndInsideTheHeading) {
    auto* screen = push<DoaScene>(DoaScene::createScene());
    DoaList probe(nullptr, screen);
    ASSERT_TRUE(probe.build());
    // No group is open yet, so this loop meets every heading and therefore the longest title too.
    for (DoaEntity* heading : screen->shownRows) {
        probe.setEntity(heading);
        // The title's box in the heading button's space, which spans the row from x 0.
        const engine::Rect box = probe.titleLabel->getBoundingBox();
        EXPECT_LT(box.getMaxX(), 530.0f) << heading->title;
        EXPECT_GE(box.getMinY(), 0.0f) << heading->title;
        EXPECT_LE(box.getMaxY(), 64.0f) << heading->title;
    }
}

TEST_F(DevotionalScreensTest, DoaSingleAndLastGroupsMarkTheirLastEntry) {
    auto* screen = push<DoaScene>(DoaScene::createScene());
    ZRK_ListView* list = screen->listView;
    screen->listItemClicked(list, visibleRow<DoaList>(list, 5));  // group 6, one entry
    ASSERT_EQ(screen->shownRows.size(), 27u);
    // The heading of group 6 is at index 5, so its entry follows at 6. A single entry is first and
    // last at once and must get the taller closing form.
    const DoaEntity* only = screen->shownRows[6];
    EXPECT_EQ(only->surah, 14);
    EXPECT_EQ(only->fromAyah, 35);
    EXPECT_TRUE(only->isLastChild);
    auto* row = visibleRow<DoaList>(list, 6);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row->height, DoaList::kLastEntryHeight);

    // Group 26 is the last heading: its seventh entry, 23:93-94, closes it.
    DoaList probe(nullptr, screen);
    ASSERT_TRUE(probe.build());
    // The last heading may be out of view, so the probe takes the place of its row. It needs the
    // entity and also the index, here 27 - 1 = 26, for the tap to refer to the right heading.
    probe.setEntity(screen->shownRows.back());
    probe.index = static_cast<int>(screen->shownRows.size()) - 1;
    screen->listItemClicked(list, &probe);
    ASSERT_EQ(screen->shownRows.size(), 27u + 7);
    const DoaEntity* last = screen->shownRows.back();
    EXPECT_EQ(last->surah, 23);
    EXPECT_EQ(last->fromAyah, 93);
    EXPECT_EQ(last->toAyah, 94);
    EXPECT_TRUE(last->isLastChild);
}

TEST_F(DevotionalScreensTest, DoaEntryOpensAMemorizingTaskAndIgnoresTapsDuringItsTint) {
    // The title is set here so that the task key checked below does not depend on the wording of a
    // dictionary.
    i18n::getInstance()->setString("doa_2", "Pujian dan syukur kepada Allah");
    int readers = 0;
    GlobalVariables::screenRegistry().setFactory(ScreenId::Reading, [&] {
        ++readers;
        return engine::Scene::create();
    });
    auto* screen = push<DoaScene>(DoaScene::createScene());
    seconds(0.5f);
    ZRK_ListView* list = screen->listView;
    screen->listItemClicked(list, visibleRow<DoaList>(list, 1));  // group 2
    // With the heading of group 2 at index 1, its entries start at index 2, so index 4 is the
    // third of them.
    screen->listItemClicked(list, visibleRow<DoaList>(list, 4));  // its entry 3a, 10:10
    EXPECT_TRUE(screen->isBusy);
    screen->listItemClicked(list, visibleRow<DoaList>(list, 5));  // dropped: a tint runs
    // This inserts 17 rows above the tapped entry while its tint still runs. The task must
    // nevertheless describe 10:10, so it cannot depend on the entry's old index.
    screen->listItemClicked(list, visibleRow<DoaList>(list, 0));  // a heading still opens
    EXPECT_TRUE(screen->shownRows[0]->isExpanded);
    seconds(0.5f);
    EXPECT_FALSE(screen->isBusy);
    // A count of one shows that the tap made during the tint was dropped and not carried out
    // afterwards.
    EXPECT_EQ(readers, 1);
    const TaskEntity* task = state->currentTask.get();
    EXPECT_EQ(task->getReferenceCount(), 1u) << "the shared state holds the only reference";
    ASSERT_NE(task, nullptr);
    EXPECT_EQ(task->taskType, "Memorizing");
    // The entry is a single ayah, so both ends of the task's range are the same.
    EXPECT_EQ(task->fromSurah, 10);
    EXPECT_EQ(task->toSurah, 10);
    EXPECT_EQ(task->fromAyah, 10);
    EXPECT_EQ(task->toAyah, 10);
    EXPECT_EQ(task->dayNumber, 3);
    EXPECT_EQ(task->groupId, 2);
    EXPECT_EQ(task->taskKey, "Pujian dan syukur kepada Allah");
    EXPECT_EQ(state->readingMode, 2);
    EXPECT_EQ(state->callerScreen, "screen_doa");
    GlobalVariables::screenRegistry().clear();
}

TEST_F(DevotionalScreensTest, TallScreensGrowTheListDownToTheBanner) {
    // The top edge stays at 930 in both cases, as -176 + 1106 shows, and only the bottom moves. It
    // lies at 1024 - height + second argument: 1024 - 1200 + 0 and 1024 - 1300 + 100 both give
    // -176.
    EXPECT_EQ(devotional::tallListClip(1200, 0).origin.y, -176);
    EXPECT_EQ(devotional::tallListClip(1200, 0).size.height, 1106);
    EXPECT_EQ(devotional::tallListClip(1300, 100).origin.y, 1124 - 1300);
    EXPECT_EQ(devotional::tallListClip(1300, 100).size.height, 1300 - 194);

    // The host's reply is prepared before any screen opens, for a call that takes a boolean and
    // returns nothing.
    content.environment.host.answer(host_classes::kHostActivity, "showBanner", "(Z)V", std::monostate{});
    {
        // On a normal screen the list covers 0 to 930 and the banner is not touched, so a call
        // recorded later must come from the tall screen.
        auto* screen = push<DoaScene>(DoaScene::createScene());
        const engine::Rect clip = screen->listView->getClippingRegion();
        EXPECT_EQ(clip.origin.y, 0);
        EXPECT_EQ(clip.size.height, 930);
        EXPECT_TRUE(content.environment.host.callsTo("showBanner").empty());
    }
    // Both values are set before the screen is created, because the list's clipping region is
    // already read right after the push.
    state->isTallScreen = true;
    state->adjustedSize = engine::Size(614, 1200);
    auto* screen = push<DoaScene>(DoaScene::createScene());
    const engine::Rect clip = screen->listView->getClippingRegion();
    EXPECT_EQ(clip.origin.x, 0);
    EXPECT_EQ(clip.origin.y, -176);
    EXPECT_EQ(clip.size.width, 614);
    EXPECT_EQ(clip.size.height, 1106);
    const auto banner = content.environment.host.callsTo("showBanner");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0].arguments, (std::vector<engine::HostValue>{false}));
}

}  // namespace

namespace {

TEST_F(DevotionalScreensTest, ATapOnANameRowOpensIt) {
    auto* screen = push<AsmaulHusnaScene>(AsmaulHusnaScene::createScene());
    seconds(0.5f);
    // Row 1 ("Ar-Rahman") sits 65 to 130 points under the list's top (y 930).
    const engine::Vec2 point(307, 930 - 97);
    // The point is at y 833, about the middle of row 1. Going through the view's touch input tests
    // finding the row as well, which direct calls to listItemClicked pass over; press and release
    // share one point, so it is not a drag.
    view->touchInput().began(0, point);
    frames(1);
    view->touchInput().ended(0, point);
    frames(1);
    // The open state is kept in the record, not just in the visible row.
    EXPECT_TRUE(screen->records[1].isOpen);
    EXPECT_FALSE(screen->records[0].isOpen);
}

}  // namespace
