#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

// A row of a ZRK_ListView. Its position is the top-left corner of its slot; anchorMode says where
// its content lies relative to that point. The list sets width and zoomScale before invalidate();
// the row sets height there.
class ZRK_ListViewItem : public engine::Node {
public:
    enum AnchorMode : int32_t { kContentBelow = 0, kContentAbove = 1, kContentCentered = 2 };

    static ZRK_ListViewItem* create();

    virtual float getWidth() { return width; }
    virtual float getHeight() { return height; }
    // Redraws the row for its current data and sets height.
    virtual void invalidate() {}
    // Whether a world point falls on the row's slot, edges included.
    virtual bool isClicked(engine::Vec2 point);
    // The row left the visible set: release what its content holds.
    virtual void removeFromListView() {}
    virtual void startZooming() {}
    virtual void zooming() {}
    virtual void endZooming() {}

    int32_t index = -1;
    int32_t childId = -1;
    bool isAdded = false;
    float width = 0;
    float height = 0;
    float zoomScale = 1.0f;
    int32_t anchorMode = kContentBelow;

protected:
    ZRK_ListViewItem() = default;
};
