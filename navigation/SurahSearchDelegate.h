#pragma once

#include "ui/lists/ZRK_ListViewProtocols.h"

#include "engine/base/Ref.h"

#include <functional>
#include <vector>

// The rows under the quick-search box: one per surah of `results`, 40 points apart. A tapped row
// flashes, then `onPick` gets its surah.
class SurahSearchDelegate : public engine::Ref, public ZRK_ListViewDataSource, public ZRK_ListViewDelegate {
public:
    static constexpr float kRowHeight = 40.0f;

    explicit SurahSearchDelegate(std::function<void(int surah)> onPick) : onPick_(std::move(onPick)) {}

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    int clickedIndex = -1;
    std::vector<int> results;

private:
    std::function<void(int surah)> onPick_;
};
