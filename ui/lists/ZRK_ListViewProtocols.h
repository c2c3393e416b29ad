#pragma once

#include "engine/base/Geometry.h"

class ZRK_ListView;
class ZRK_ListViewItem;

// Tells a list how many rows it has and supplies the row of an index. itemForIndex is asked only
// for indexes below numberOfItems; it should take a parked row from getReuseNode() and refill it,
// making a new row only when none is parked.
class ZRK_ListViewDataSource {
public:
    virtual ~ZRK_ListViewDataSource() = default;
    virtual int numberOfItems(ZRK_ListView* /*list*/) { return 0; }
    virtual ZRK_ListViewItem* itemForIndex(ZRK_ListView* /*list*/, unsigned /*index*/) { return nullptr; }
};

// Hears taps on rows and which row is at the top.
class ZRK_ListViewDelegate {
public:
    virtual ~ZRK_ListViewDelegate() = default;
    virtual void listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* /*item*/) {}
    virtual void listItemClickedWithPoint(ZRK_ListView* /*list*/, ZRK_ListViewItem* /*item*/, engine::Vec2 /*point*/) {}
    virtual void firstItemIndex(ZRK_ListView* /*list*/, int /*index*/) {}
    virtual void listViewStartZoom(ZRK_ListView* /*list*/) {}
    virtual void listViewZoom(ZRK_ListView* /*list*/, float /*scale*/) {}
    virtual void listViewEndZoom(ZRK_ListView* /*list*/) {}
};

// The long-press jump box: shown, stepped to an index, hidden (which jumps there).
class ZRK_ListViewJumpDelegate {
public:
    virtual ~ZRK_ListViewJumpDelegate() = default;
    virtual void showJumpBox(ZRK_ListView* /*list*/) {}
    virtual void hideJumpBox(ZRK_ListView* /*list*/, int /*index*/) {}
    virtual void jumpTo(ZRK_ListView* /*list*/, int /*index*/) {}
};

// Raw touch locations of a list, in the view's coordinates.
class ZRK_ListTouchDelegate {
public:
    virtual ~ZRK_ListTouchDelegate() = default;
    virtual void listTouchBegan(ZRK_ListView* /*list*/, engine::Vec2 /*location*/) {}
    virtual void listTouchMoved(ZRK_ListView* /*list*/, engine::Vec2 /*location*/) {}
    virtual void listTouchEnded(ZRK_ListView* /*list*/, engine::Vec2 /*location*/) {}
};
