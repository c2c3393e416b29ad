/*
 * Creates autoreleased rows and hit-tests them by mapping the point's y into 0 to height for each
 * anchor mode.
 */
#include "ui/lists/ZRK_ListViewItem.h"

ZRK_ListViewItem* ZRK_ListViewItem::create() {
    auto* item = new ZRK_ListViewItem();
    if (!item->init()) {
        delete item;
        return nullptr;
    }
    return engine::autoreleased(item);
}

bool ZRK_ListViewItem::isClicked(engine::Vec2 point) {
    engine::Vec2 local = convertToNodeSpace(point);
    switch (anchorMode) {
        case kContentAbove:
            break;
        case kContentCentered:
            local.y += height / 2;
            break;
        default:
            // Content hangs below the origin: with height 40, a y of -30 flips to 30 and hits,
            // while 10 becomes -10 and misses.
            local.y = -local.y;
            break;
    }
    return local.x >= 0 && local.x <= width && local.y >= 0 && local.y <= height;
}
