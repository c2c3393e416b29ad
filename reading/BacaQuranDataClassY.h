#pragma once

#include "ui/lists/ZRK_ListViewProtocols.h"

class ReadScene;

// Gives the reading screen's lists their rows: one reading row per ayah of the content in the ayah
// list, one mushaf page row in the page list. Rows come from the list's parked rows first.
class BacaQuranDataClassY : public ZRK_ListViewDataSource, public ZRK_ListViewDelegate {
public:
    BacaQuranDataClassY(ReadScene* owner, int selectedIndex) : owner(owner), selectedIndex(selectedIndex) {}

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;

    ReadScene* owner;
    int selectedIndex;
};
