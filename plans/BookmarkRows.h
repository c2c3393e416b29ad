#pragma once

#include "navigation/ListScreen.h"
#include "plans/BookmarkGroups.h"
#include "ui/lists/ZRK_ListViewProtocols.h"

#include "engine/base/Ref.h"

#include <string>

namespace engine::ui {
class Button;
class TextWidget;
}  // namespace engine::ui

class BookmarkScene;

// A group of the bookmark screen's group list: its name ("Default" for the unnamed group), its
// number and how many bookmarks it holds.
class BookmarkHeader : public ListScreenRow {
public:
    static constexpr float kHeight = 68.0f;

    static BookmarkHeader* create(BookmarkGroupEntity* group);
    void setEntity(BookmarkGroupEntity* group);
    void invalidate() override { height = kHeight; }
    // The three labels of a group row, also those of the panel's header.
    static void fillLabels(engine::Node* content, const BookmarkGroupEntity& group);

    BookmarkGroupEntity* getEntity() const { return group_.get(); }

private:
    BookmarkHeader() = default;
    engine::RetainedPtr<BookmarkGroupEntity> group_;
};

// A bookmark of the opened group (surah and ayah, time and note, delete), or an ad row with its
// title running across it. The row holds its record, so a tap after a reload still names it.
class BookmarkList : public ListScreenRow {
public:
    static constexpr float kHeight = 86.0f;
    static constexpr float kMarqueeStartX = 650.0f;

    static BookmarkList* create(BookmarkEntity* bookmark, BookmarkScene* screen);
    void setEntity(BookmarkEntity* bookmark);
    void invalidate() override { height = rowHeight_; }

    BookmarkEntity* getEntity() const { return bookmark_.get(); }
    engine::Node* card() const { return card_; }

    engine::ui::TextWidget* titleLabel = nullptr;
    engine::ui::TextWidget* noteLabel = nullptr;
    engine::ui::Button* cardButton = nullptr;
    engine::ui::Button* deleteButton = nullptr;

private:
    BookmarkList() = default;
    bool build(BookmarkScene* screen);
    void show(BookmarkEntity* bookmark, bool pooled);
    void fitCard();

    BookmarkScene* screen_ = nullptr;  // the screen owns the list that owns the row
    engine::Node* card_ = nullptr;
    engine::Node* cardPanel_ = nullptr;
    float rowHeight_ = kHeight;
    float cardHeight_ = 0;
    engine::RetainedPtr<BookmarkEntity> bookmark_;
};

// The rows and taps of the opened group's panel: a tap at the right end asks to delete the row's
// bookmark, any other tap plays the card's press and then opens the bookmark (or the ad).
class BookmarkDetailDelegate : public ZRK_ListViewDelegate, public ZRK_ListViewDataSource {
public:
    static constexpr float kDeleteFromX = 519.0f;

    explicit BookmarkDetailDelegate(BookmarkScene* screen) : screen_(screen) {}
    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClickedWithPoint(ZRK_ListView* list, ZRK_ListViewItem* item, engine::Vec2 point) override;

private:
    BookmarkScene* screen_;
};
