/*
 * Supplies the rows of a recycled list from results and turns a tap into a call of onPick_. A row
 * stores no surah itself: both drawing and tapping look the number up in results by the row's
 * index. The callback is the last step of the tap's tint action, so it comes after the flash and
 * is lost if that action is stopped.
 */
#include "navigation/SurahSearchDelegate.h"

#include "core/GlobalVariables.h"
#include "qurandata/QuranTables.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewItem.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

namespace {

// The box in the row and the label in the box share this tag; they don't clash because each lookup
// searches one parent's children.
constexpr int kRowPartTag = 0;

ZRK_ListViewItem* makeRow() {
    ZRK_ListViewItem* row = ZRK_ListViewItem::create();
    row->height = SurahSearchDelegate::kRowHeight;
    engine::Scale9Sprite* box =
        engine::Scale9Sprite::createWithSpriteFrameName("kotak.png", engine::Rect(16, 16, 16, 16));
    // Anchored at its top left corner, the box hangs below the row's origin. The label's 150, 25
    // is the middle of the 300 by 50 box.
    box->setAnchorPoint(engine::Vec2(0, 1));
    box->setPreferredSize(engine::Size(300, 50));
    row->addChild(box, 0, kRowPartTag);
    engine::Label* label =
        engine::Label::createWithTTF("", GlobalVariables::getInstance()->arabicTtfFont, 28, engine::Size::ZERO,
                                     engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setPosition(150, 25);
    box->addChild(label, 0, kRowPartTag);
    return row;
}

}  // namespace

int SurahSearchDelegate::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(results.size()); }

ZRK_ListViewItem* SurahSearchDelegate::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (index >= results.size()) {
        return nullptr;
    }
    ZRK_ListViewItem* row = list->getReuseNode();
    if (row == nullptr) {
        row = makeRow();
    }
    auto* box = static_cast<engine::Scale9Sprite*>(row->getChildByTag(kRowPartTag));
    auto* label = static_cast<engine::Label*>(box->getChildByTag(kRowPartTag));
    const int surah = results[index];
    // A reused row may still be tinting from an earlier tap; left running, the action would colour
    // the new content and report the old surah.
    box->stopAllActions();
    box->setColor(engine::Color3B::WHITE);
    label->setString(std::to_string(surah) + ". " + QuranTables::shared().surahName(surah));
    label->setColor(SarvoniColors::getInstance()->getColor(ColorBackgroundHeader));
    return row;
}

void SurahSearchDelegate::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    // The row may have been filled from a longer results list, so its index is checked against the
    // present size.
    if (item == nullptr || item->index < 0 || static_cast<size_t>(item->index) >= results.size()) {
        return;
    }
    clickedIndex = item->index;
    const int surah = results[static_cast<size_t>(clickedIndex)];
    engine::Node* box = item->getChildByTag(kRowPartTag);
    box->runAction(
        engine::Sequence::create(engine::TintTo::create(0.2f, SarvoniColors::getInstance()->getColor(ColorTextLabel1)),
                                 engine::CallFunc::create([this, surah] {
                                     if (onPick_) {
                                         onPick_(surah);
                                     }
                                 })));
}
