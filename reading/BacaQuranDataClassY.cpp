#include "reading/BacaQuranDataClassY.h"

#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/ArabicReadPageNode.h"
#include "reading/ReadScene.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

int BacaQuranDataClassY::numberOfItems(ZRK_ListView* list) {
    if (owner->contentAyat.empty()) return 0;
    return list == owner->pageList ? 1 : static_cast<int>(owner->contentAyat.size());
}

ZRK_ListViewItem* BacaQuranDataClassY::itemForIndex(ZRK_ListView* list, unsigned index) {
    const bool night = SarvoniColors::getInstance()->isNightMode();
    if (list == owner->pageList) {
        auto* row = static_cast<ArabicReadPageNode*>(list->getReuseNode());
        if (row == nullptr) row = ArabicReadPageNode::create(owner->isLandscape);
        row->setAyats(owner->contentAyat.items());
        row->setPage(GlobalVariables::getInstance()->pageIndex);
        return row;
    }
    if (index >= owner->contentAyat.size()) return nullptr;
    auto* row = static_cast<ArabicReadAyatNode*>(list->getReuseNode());
    if (row == nullptr) row = ArabicReadAyatNode::create(owner->isLandscape, false);
    NewAyat* ayah = owner->contentAyat[index];
    row->setAyatAndTranslation(ayah, ayah->transliteration, ayah->translation, night);
    return row;
}
