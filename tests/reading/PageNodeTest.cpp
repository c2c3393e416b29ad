/*
 * Builds pages from small made-up ayah records and checks how PageNode lays them out, answers
 * touches and gives its sprites back. The page helper returns a laid-out node already in the
 * scene, with its callbacks writing into the fixture's vectors; the tests then touch the node
 * directly or read its fields. A tap is only decided once time passes, so the touch tests step
 * frames between a tap and the result they expect. The last test works one level up, on the
 * ArabicReadPageNode row that holds a PageNode.
 */
#include "reading/PageNode.h"

#include "ReadingFixture.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/AyatOrnaments.h"
#include "reading/NodePageAction.h"
#include "reading/NodeSurahNameBismillah.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

namespace {

class PageNodeTest : public ReadingFixture {
protected:
    // Setting the ayat comes before createPage, which lays them out. The scene owns the returned
    // node, and both callbacks capture this fixture, so a node has to be gone before the fixture
    // is.
    PageNode* page(const std::vector<NewAyat*>& ayat) {
        PageNode* node = PageNode::create(false);
        node->setPosition(0, 1000);
        scene->addChild(node);
        node->setAyats(ayat);
        node->createPage();
        node->onLastRead = [this](engine::Node*, NewAyat* a) { lastRead.push_back(a); };
        node->onSelected = [this](engine::Node*, NewAyat* a) { selected.push_back(a); };
        return node;
    }
    // The world centre of an ayah's first box.
    static engine::Vec2 centerOf(ArabicAyatNode* node) {
        // Needs a laid-out ayah: with no highlight box, front() would read an empty list.
        engine::Scale9Sprite* box = node->highlights.front();
        const engine::Rect r = box->getBoundingBox();
        // The box's rectangle is in the ayah node's space, so the ayah node converts it, not the
        // box itself.
        return node->convertToWorldSpace(engine::Vec2(r.getMidX(), r.getMidY()));
    }
    void tap(PageNode* node, engine::Vec2 at, engine::Vec2 end) {
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(node->touchBegan(at));
        node->touchEnded(end);
    }
    // Filled in the order the callbacks fire, so the size also tells how many times a last read
    // was reported.
    std::vector<NewAyat*> lastRead;
    std::vector<NewAyat*> selected;
};

TEST_F(PageNodeTest, LayoutTable) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> ayat;  // surah, ayah
        int juzStartIndex;                      // -1 none
        size_t headers;
        // One chain per unbroken run of ayat. A surah opening breaks the run: 1:6, 1:7, 2:1, 2:2
        // give two chains and one header. A juz start inside a surah adds a header but leaves the
        // single chain whole.
        size_t chains;
    };
    const Case cases[] = {
        {"mid-surah page", {{2, 5}, {2, 6}, {2, 7}}, -1, 0, 1},
        {"page opening a surah", {{2, 1}, {2, 2}}, -1, 1, 1},
        {"surah change inside the page", {{1, 6}, {1, 7}, {2, 1}, {2, 2}}, -1, 1, 2},
        {"juz start mid-surah", {{2, 141}, {2, 142}}, 1, 1, 1},
    };
    for (const Case& c : cases) {
        std::vector<NewAyat*> ayat;
        for (auto [surah, ayah] : c.ayat)
            ayat.push_back(makeAyat(surah, ayah, 2));
        // The flag has to be set before page() runs the layout; -1 skips it.
        if (c.juzStartIndex >= 0) ayat[static_cast<size_t>(c.juzStartIndex)]->firstInJuz = true;
        PageNode* node = page(ayat);
        EXPECT_EQ(node->headers.size(), c.headers) << c.name;
        EXPECT_EQ(node->ayatNodes.size(), c.chains) << c.name;
        EXPECT_GT(node->pageHeight, 130) << c.name;
        node->removeView();
        node->removeFromParent();
    }
}

TEST_F(PageNodeTest, NewSurahStartsAFreshLineBelowItsHeader) {
    std::vector<NewAyat*> ayat{makeAyat(1, 7, 1), makeAyat(2, 1, 1)};
    PageNode* node = page(ayat);
    ASSERT_EQ(node->ayatNodes.size(), 2u);
    ArabicAyatNode* second = node->ayatNodes[1];
    // Neither list crosses the header: the new surah's first word has no word before it, and the
    // first chain ends at 1:7.
    EXPECT_EQ(second->firstWord->prev, nullptr);
    EXPECT_EQ(node->ayatNodes[0]->next, nullptr);
    // The first word sits at the line start and below the header's bottom.
    EXPECT_FLOAT_EQ(second->firstWord->getPositionX(), 599);
    // The word's position is relative to its ayah node, so the two are added to compare with the
    // header. Y grows upwards, so lower on the page means smaller.
    const float wordTop = second->getPositionY() + second->firstWord->getPositionY();
    EXPECT_LT(wordTop, node->headers[0]->getPositionY());
    EXPECT_TRUE(node->headers[0]->bismillah->isVisible());
    node->removeView();
}

TEST_F(PageNodeTest, SingleTapOpensThePopupAfterTheWindowAndDoubleTapMarksLastRead) {
    std::vector<NewAyat*> ayat{makeAyat(2, 5, 3), makeAyat(2, 6, 3)};
    PageNode* node = page(ayat);
    ArabicAyatNode* first = node->ayatNodes[0];
    const engine::Vec2 at = centerOf(first);

    // A finger that slips 3 pixels still taps; the drag test below moves 10 and must not.
    tap(node, at, at + engine::Vec2(3, 0));
    EXPECT_EQ(node->selectedAyat, first);
    EXPECT_TRUE(node->doubleTapArmed);
    EXPECT_FALSE(node->actionPopup->isVisible());
    frames(15);  // 0.25 s
    EXPECT_TRUE(node->actionPopup->isVisible());
    EXPECT_FALSE(node->doubleTapArmed);
    EXPECT_TRUE(lastRead.empty());

    // Tapping the selected ayah again deselects it and hides the popup.
    tap(node, at, at);
    EXPECT_EQ(node->selectedAyat, nullptr);
    EXPECT_TRUE(node->actionPopup->hidden);

    // Two taps inside the window: last read, no popup.
    tap(node, at, at);
    frames(3);
    tap(node, at, at);
    ASSERT_EQ(lastRead.size(), 1u);
    EXPECT_EQ(lastRead[0], ayat[0]);
    // Half a second is twice the wait that opened the popup above, so a timer left running by the
    // first tap would have shown it by now.
    frames(30);
    EXPECT_TRUE(node->actionPopup->hidden);
    node->removeView();
}

TEST_F(PageNodeTest, DragIsNotATapAndHiddenPageIgnoresTouches) {
    std::vector<NewAyat*> ayat{makeAyat(2, 5, 3)};
    PageNode* node = page(ayat);
    const engine::Vec2 at = centerOf(node->ayatNodes[0]);
    tap(node, at, at + engine::Vec2(0, 10));
    EXPECT_EQ(node->selectedAyat, nullptr);
    node->setVisible(false);
    // Called directly because the tap helper asserts that the touch is taken.
    EXPECT_FALSE(node->touchBegan(at));
    node->removeView();
}

TEST_F(PageNodeTest, PopupNearThePageBottomOpensAtTheAyahTop) {
    std::vector<NewAyat*> ayat;
    for (int i = 0; i < 6; ++i)
        ayat.push_back(makeAyat(2, 10 + i, 4));
    PageNode* node = page(ayat);
    ArabicAyatNode* last = node->ayatNodes[0];
    // 2:10 to 2:15 hold no surah opening, so they form one chain and its end is the lowest ayah.
    while (last->next != nullptr)
        last = static_cast<ArabicAyatNode*>(last->next);
    node->setSelectedAyat(last->ayat);
    EXPECT_EQ(node->selectedAyat, last);
    node->showActionButtonOnSelected();
    EXPECT_FLOAT_EQ(node->popupY, last->getPositionY());
    node->removeView();
}

TEST_F(PageNodeTest, PageRowIsTheNavigationTallerAndRefillKeepsOnePage) {
    ArabicSpritePool* pool = ArabicSpritePool::getInstance();
    std::vector<NewAyat*> ayat{makeAyat(2, 5, 3), makeAyat(2, 6, 3)};
    ArabicReadPageNode* row = ArabicReadPageNode::create(false);
    scene->addChild(row);
    row->setAyats(ayat);
    EXPECT_FLOAT_EQ(row->height, row->pageNode->pageHeight + 128);
    // Baseline with one filled page. The second setAyats must hand back the first page's sprites
    // before it draws its own, or the idle count would end lower.
    const size_t idle = pool->idleCount();
    row->setAyats(ayat);  // reuse without removeFromListView first
    size_t pages = 0;
    for (engine::Node* child : row->getChildren())
        pages += dynamic_cast<PageNode*>(child) != nullptr;
    EXPECT_EQ(pages, 1u);
    EXPECT_EQ(pool->idleCount(), idle);
    // The index counts from 0 and the label from 1.
    row->setPage(0);
    ASSERT_NE(row->pageLabel, nullptr);
    EXPECT_EQ(row->pageLabel->getString(), "[ P.1 ]");
    row->removeFromListView();
    const size_t emptied = pool->idleCount();
    EXPECT_GE(emptied, idle + 12);  // twelve letters plus the kashidas justification added
    row->setAyats(ayat);
    row->removeFromListView();
    // A second fill and release must come back to the same count: fewer would mean sprites kept,
    // more would mean new ones made although idle ones were there.
    EXPECT_EQ(pool->idleCount(), emptied);
    // The message is evaluated only on failure, so front() is not reached while the list is empty.
    EXPECT_TRUE(misses.empty()) << misses.front();
}

}  // namespace
