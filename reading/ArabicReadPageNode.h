/*
 * Declares a list row whose page is swapped by setAyats() while its navigation bar stays.
 */
#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include <functional>
#include <vector>

class NewAyat;
class PageNode;
namespace engine::ui {
class TextBMFont;
}

// A reading-list row holding one mushaf page and the navigation bar under it.
class ArabicReadPageNode : public ZRK_ListViewItem {
public:
    // Added to the page height in setAyats(), so it must match the bar's layout.
    static constexpr float kNavigationHeight = 128;

    static ArabicReadPageNode* create(bool landscape);

    void setAyats(const std::vector<NewAyat*>& ayat);
    void setPage(int index);
    void setNextPrevEnable(bool enabled);
    void setSelectedAyat(NewAyat* ayah);
    void removeFromListView() override;
    // Does nothing: the page stays until setAyats() or removeFromListView() drops it.
    void invalidate() override {}

    PageNode* pageNode = nullptr;
    engine::Node* navigation = nullptr;
    engine::ui::TextBMFont* pageLabel = nullptr;
    std::vector<engine::Node*> surahControls;
    // May stay empty; the button handlers test them first.
    std::function<void()> onNext, onPrevious;
    bool landscape = false;

protected:
    ArabicReadPageNode() = default;
};
