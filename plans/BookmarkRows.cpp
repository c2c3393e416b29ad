/*
 * Builds and refills the rows of two lists: group rows, and the bookmark or ad rows of the opened
 * group's panel. A bookmark row binds its layout parts once in build; after that, show fills it
 * for a new and for a reused row alike, measures the note and passes the height on to the card.
 * BookmarkDetailDelegate feeds these rows from the screen's detailBookmarks and turns a tap into a
 * delete question or a short press that ends in the screen's selectedAnimFinish.
 */
#include "plans/BookmarkRows.h"

#include "core/FreakoutItem.h"
#include "core/i18n.h"
#include "plans/BookmarkNotes.h"
#include "plans/BookmarkScene.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <new>

namespace {

constexpr float kTapScale = 1.1f;
constexpr float kTapSeconds = 0.1f;
constexpr float kMarqueeSeconds = 9.0f;
constexpr float kMarqueeWidthUnit = 800.0f;
// Above this, the note takes the row's height (plus the title's band).
constexpr float kOneLineNote = 30.0f;
constexpr float kNoteBand = 60.0f;
// The card hangs 4 below the row's top and keeps 4 free above the next row.
constexpr float kCardMargin = 8.0f;

template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return engine::seekWidgetByPath<T>(root, path);
}

}  // namespace

// Group rows.

BookmarkHeader* BookmarkHeader::create(BookmarkGroupEntity* group) {
    auto* row = new (std::nothrow) BookmarkHeader();
    if (row == nullptr) {
        return nullptr;
    }
    // The row is not autoreleased yet, so a failed load has to delete it directly.
    if (!row->loadContent("list_item_seach.csb", "Button_Header", "Button_Header")) {
        delete row;
        return nullptr;
    }
    row->content->setPosition(11.5f, -kHeight);
    row->height = kHeight;
    // Fills labels inside content, so it has to follow loadContent.
    row->setEntity(group);
    return engine::autoreleased(row);
}

// Static and given its root node, so the screen can also fill the panel's header, which is not a
// row. A label the layout lacks is skipped and the others are still filled.
void BookmarkHeader::fillLabels(engine::Node* content, const BookmarkGroupEntity& group) {
    engine::Node* button = engine::seekNodeByPath(content, "Button_Header");
    if (button == nullptr) {
        return;
    }
    if (auto* title = find<engine::ui::TextWidget>(button, "Label_Header_Title")) {
        title->setString(bookmarks::groupLabel(group.name));
    }
    // The number sits in its badge; looked up by name wherever the badge nests it.
    if (auto* number = engine::seekWidgetByName<engine::ui::TextWidget>(button, "Label_Header_Number")) {
        number->setString(std::to_string(group.number));
    }
    if (auto* count = find<engine::ui::TextWidget>(button, "Label_Headr_Count")) {
        count->setString(std::to_string(group.count));
    }
}

// The group must not be null, as it is dereferenced at once. The row keeps a reference to it,
// which a later tap reads through getEntity.
void BookmarkHeader::setEntity(BookmarkGroupEntity* group) {
    group_ = group;
    fillLabels(content, *group);
    if (auto* button = find<engine::Node>(content, "Button_Header")) {
        // Full opacity and scale are set again so that a reused row does not keep values from its
        // earlier use.
        button->setOpacity(255);
        button->setScale(1);
    }
}

// Bookmark rows.

BookmarkList* BookmarkList::create(BookmarkEntity* bookmark, BookmarkScene* screen) {
    auto* row = new (std::nothrow) BookmarkList();
    if (row == nullptr) {
        return nullptr;
    }
    if (!row->build(screen)) {
        delete row;
        return nullptr;
    }
    // With false, a bookmark that has a time but no note shows the bare time, where a reused row
    // would show "time : ".
    row->show(bookmark, false);
    return engine::autoreleased(row);
}

bool BookmarkList::build(BookmarkScene* screen) {
    screen_ = screen;
    if (!loadContent("list_item_Bookmark.csb", "Image_3/Panel_2", "Image_3")) {
        return false;
    }
    card_ = find<engine::Node>(content, "Image_3");
    cardPanel_ = find<engine::Node>(content, "Image_3/Panel_2");
    titleLabel = find<engine::ui::TextWidget>(content, "Image_3/Panel_2/Panel_1/Label");
    noteLabel = find<engine::ui::TextWidget>(content, "Image_3/Panel_2/Panel_1/Label_Note");
    cardButton = find<engine::ui::Button>(content, "Image_3/Panel_2/Button_2");
    deleteButton = find<engine::ui::Button>(content, "Image_3/Panel_2/Button_1");
    // One missing part fails the whole row, which is why show and fitCard use these pointers
    // without checks.
    if (card_ == nullptr || cardPanel_ == nullptr || titleLabel == nullptr || noteLabel == nullptr ||
        cardButton == nullptr || deleteButton == nullptr) {
        return false;
    }
    // Read before fitCard first resizes the card: this layout height is both the card's minimum
    // and the base for moving its panel.
    cardHeight_ = card_->getContentSize().height;
    // Wraps at 630 and grows as tall as the note needs.
    noteLabel->setTextAreaSize(engine::Size(630, 0));
    deleteButton->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        screen_->buttonDeleteCallback(sender, type);
    });
    deleteButton->loadTextureNormal("delete_icon.png", engine::ui::TextureResType::PLIST);
    return true;
}

void BookmarkList::setEntity(BookmarkEntity* bookmark) { show(bookmark, true); }

void BookmarkList::show(BookmarkEntity* bookmark, bool pooled) {
    bookmark_ = bookmark;
    if (pooled) {
        // A row that ran a marquee starts its title at the left again.
        titleLabel->stopAllActions();
        titleLabel->setPositionX(0);
    }
    // A reused row can change between ad and bookmark, so each branch sets the buttons, the texts
    // and the height anew.
    if (bookmark->adItem != nullptr) {
        cardButton->setEnabled(false);
        deleteButton->setVisible(false);
        // Drops the pointer to the bookmark this row showed before.
        deleteButton->setUserData(nullptr);
        noteLabel->setString("");
        titleLabel->setString(BookmarkScene::adTitle(*bookmark->adItem));
        const float y = titleLabel->getPositionY();
        // Measured after the new title is set and scaled to the width it takes up in the row.
        const float w = titleLabel->getContentSize().width * titleLabel->getScaleX();
        titleLabel->setPositionX(kMarqueeStartX);
        // The title runs from 650 to -w, then Place puts it back for the next round. It takes 9
        // seconds up to a width of 800 and proportionally longer beyond: a width of 1200 gives 9 *
        // 1.5 = 13.5 seconds.
        auto* run = engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(kMarqueeSeconds * std::max(1.0f, w / kMarqueeWidthUnit), engine::Vec2(-w, y)),
            engine::Place::create(engine::Vec2(kMarqueeStartX, y))));
        titleLabel->runAction(run);
        rowHeight_ = kHeight;
    } else {
        cardButton->setEnabled(true);
        deleteButton->setVisible(true);
        // A bare pointer, kept valid by the reference in bookmark_; the two must change together.
        deleteButton->setUserData(bookmark);
        titleLabel->setString(screen_->surahName(bookmark->surah) + " " + i18n::getInstance()->getString("ayyah") +
                              " " + std::to_string(bookmark->ayat) + " ");
        noteLabel->setString(bookmark_notes::rowText(bookmark->time, bookmark->note, pooled));
        // Read after the text is set, because the label grows with its wrapped lines. A height of
        // 90 makes the row 90 + 60 = 150; a height of 30 or less keeps the standard 86.
        const float noteHeight = noteLabel->getContentSize().height;
        rowHeight_ = noteHeight > kOneLineNote ? noteHeight + kNoteBand : kHeight;
    }
    // rowHeight_ is kept besides height so that invalidate can restore the measured value.
    height = rowHeight_;
    fitCard();
    playTimeline("In");
}

void BookmarkList::fitCard() {
    // The card grows downwards from its top; its contents stay in the top band.
    const float cardHeight = std::max(cardHeight_, rowHeight_ - kCardMargin);
    // If the layout's card is 78 high and the row 150, the card becomes max(78, 142) = 142 and its
    // panel moves up by 64, staying at the top edge.
    card_->setContentSize(engine::Size(card_->getContentSize().width, cardHeight));
    cardPanel_->setPositionY(cardHeight - cardHeight_);
}

// The panel's rows.

int BookmarkDetailDelegate::numberOfItems(ZRK_ListView* /*list*/) {
    return static_cast<int>(screen_->detailBookmarks.size());
}

ZRK_ListViewItem* BookmarkDetailDelegate::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= screen_->detailBookmarks.size()) {
        return nullptr;
    }
    BookmarkEntity* bookmark = screen_->detailBookmarks.at(index);
    // No free node, or one of another type, gives null here and leads to a new row.
    if (auto* row = dynamic_cast<BookmarkList*>(list->getReuseNode())) {
        row->setEntity(bookmark);
        return row;
    }
    return BookmarkList::create(bookmark, screen_);
}

void BookmarkDetailDelegate::listItemClickedWithPoint(ZRK_ListView* /*list*/, ZRK_ListViewItem* item,
                                                      engine::Vec2 point) {
    auto* row = dynamic_cast<BookmarkList*>(item);
    if (row == nullptr || row->getEntity() == nullptr) {
        return;
    }
    BookmarkEntity* bookmark = row->getEntity();
    // The threshold is in the row's own coordinates, so the point is converted first.
    const float x = row->convertToNodeSpace(point).x;
    // An ad row has no delete zone: a tap at its right end plays the press like any other.
    if (x > kDeleteFromX && bookmark->adItem == nullptr) {
        // The right end is the delete button's place: it asks first, as the button does.
        screen_->askToDelete(bookmark);
        return;
    }
    // Set before the animation starts, since selectedAnimFinish reads it when the 0.2 seconds of
    // scaling are over.
    screen_->selectedBookmark = bookmark;
    // The local copy lets the callback capture the screen itself instead of this delegate.
    BookmarkScene* screen = screen_;
    row->card()->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kTapSeconds, kTapScale), engine::ScaleTo::create(kTapSeconds, 1.0f),
        engine::CallFunc::create([screen] { screen->selectedAnimFinish(); })));
}
