/*
 * Builds a row from a replaceable page and a navigation bar that is loaded once. create() loads
 * the bar and wires its buttons, then setAyats() may run any number of times, swapping the page
 * and moving the bar to its lower edge. The setters tolerate a missing page, bar or label, so the
 * order in which they are called does not matter.
 */
#include "reading/ArabicReadPageNode.h"

#include "reading/PageNode.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <cstdio>

ArabicReadPageNode* ArabicReadPageNode::create(bool landscape) {
    auto* row = new ArabicReadPageNode();
    row->init();
    // Stored on the row because setAyats() later passes it to PageNode::create().
    row->landscape = landscape;
    row->navigation = engine::LayoutLoader::getInstance().createNode(
        landscape ? "Nodes/LayerPageBelowNavigation_Land.csb" : "Nodes/LayerPageBelowNavigation.csb");
    if (row->navigation != nullptr) {
        // With a top-left anchor, the y position set in setAyats() is the bar's upper edge.
        row->navigation->setAnchorPoint(engine::Vec2(0, 1));
        SarvoniColors::getInstance()->setStringAndColor(row->navigation);
        row->addChild(row->navigation);
        engine::Node* bar = engine::seekNodeByName(row->navigation, "Image_header_surah");
        using Type = engine::ui::Widget::TouchEventType;
        if (auto* next = engine::seekWidgetByPath<engine::ui::Button>(bar, "Button_Next")) {
            // The handler captures the row, not the callback, so onNext can be assigned or
            // replaced after create(). Only the ENDED event fires it, once per completed touch.
            next->addTouchEventListener([row](engine::Ref*, Type type) {
                if (type == Type::ENDED && row->onNext) row->onNext();
            });
        }
        if (auto* previous = engine::seekWidgetByPath<engine::ui::Button>(bar, "Button_Previous")) {
            previous->addTouchEventListener([row](engine::Ref*, Type type) {
                if (type == Type::ENDED && row->onPrevious) row->onPrevious();
            });
        }
        row->pageLabel = engine::seekWidgetByPath<engine::ui::TextBMFont>(bar, "baca_page");
        // A name the layout lacks is skipped, so surahControls holds no null entries.
        for (const char* name : {"Button_Surah_Next", "baca_next", "BitmapFontLabel_previous", "Button_Surah_Prev"}) {
            if (engine::Node* control = engine::seekNodeByPath(bar, name)) row->surahControls.push_back(control);
        }
    }
    // The row is autoreleased: add it to a parent or retain it before the pool drains.
    return engine::autoreleased(row);
}

void ArabicReadPageNode::setAyats(const std::vector<NewAyat*>& ayat) {
    // A reused row must not keep the last page beside the new one.
    removeFromListView();
    pageNode = PageNode::create(landscape);
    addChild(pageNode);
    pageNode->setAyats(ayat);
    pageNode->createPage();
    height = pageNode->pageHeight;
    // The page extends downward from y = 0. A page 1000 high puts the bar at y = -1000 and gives a
    // row height of 1000 + 128 = 1128.
    if (navigation != nullptr) navigation->setPositionY(-pageNode->pageHeight);
    height += kNavigationHeight;
}

// The index is zero-based: setPage(0) shows "[ P.1 ]".
void ArabicReadPageNode::setPage(int index) {
    char text[32];
    std::snprintf(text, sizeof text, "[ P.%d ]", index + 1);
    if (pageLabel != nullptr) pageLabel->setString(text);
}

// Hides the surah controls instead of greying them; the page buttons wired in create() are not in
// this list.
void ArabicReadPageNode::setNextPrevEnable(bool enabled) {
    for (engine::Node* control : surahControls)
        control->setVisible(enabled);
}

// Before the first setAyats() there is no page and the selection is dropped, not remembered.
void ArabicReadPageNode::setSelectedAyat(NewAyat* ayah) {
    if (pageNode != nullptr) pageNode->setSelectedAyat(ayah);
}

// The page tidies up through removeView() while still attached, and is then detached. Clearing the
// pointer makes a second call harmless; the navigation bar stays for reuse.
void ArabicReadPageNode::removeFromListView() {
    if (pageNode != nullptr) {
        pageNode->removeView();
        pageNode->removeFromParentAndCleanup(true);
        pageNode = nullptr;
    }
}
