#pragma once

#include "ui/lists/ZRK_ListViewProtocols.h"

class ArabicReadAyatNode;
class ReadScene;

// Gives the reading screen's lists their rows and hears their taps: one reading row per ayah of the
// content in the ayah list, one mushaf page row in the page list. Rows come from the list's parked
// rows first. A tap on an ayah row selects it and, through the screen's double-tap window, either
// marks it last read (two taps) or opens and closes the ayah popup on it (one tap).
class BacaQuranDataClassY : public ZRK_ListViewDataSource, public ZRK_ListViewDelegate {
public:
    // Taps this far from the left edge fall on the recitation panel while it is open.
    static constexpr float kAudioPanelEdge = 190;

    BacaQuranDataClassY(ReadScene* owner, int selectedIndex) : scene(owner), selectedIndex(selectedIndex) {}

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* /*item*/) override {}
    void listItemClickedWithPoint(ZRK_ListView* list, ZRK_ListViewItem* item, engine::Vec2 point) override;

    ReadScene* scene;
    int selectedIndex;

private:
    ZRK_ListViewItem* pageRow(ZRK_ListView* list, unsigned index);
    ZRK_ListViewItem* ayahRow(ZRK_ListView* list, unsigned index);
    // The tafsir or footnote marker of the row took the tap.
    bool tappedMarker(ArabicReadAyatNode* row, engine::Vec2 point);
    void doubleTapStep(ArabicReadAyatNode* row);
    void select(ZRK_ListView* list, ArabicReadAyatNode* row);
};
