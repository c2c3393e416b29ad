#include "ui/dialogs/DialogListViewItem.h"

#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Utf8.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

namespace {

const char* layoutFor(bool landscape) { return landscape ? "list_item_dialog_Land.csb" : "list_item_dialog.csb"; }

}  // namespace

DialogListViewItem* DialogListViewItem::create(bool landscape) {
    auto* item = new DialogListViewItem();
    if (!item->build(landscape)) {
        delete item;
        return nullptr;
    }
    return engine::autoreleased(item);
}

DialogListViewItem::~DialogListViewItem() { releaseDialogTimeline(timeline); }

bool DialogListViewItem::build(bool isLandscape) {
    if (!init()) return false;
    landscape = isLandscape;
    if (!loadDialogLayout(this, layoutFor(landscape), root, timeline)) return false;
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(0, -5);
    root->setTag(0);
    centreLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(root, "Panel_Child/Label_tengah");
    leftLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(root, "Panel_Child/Label_kiri");
    icon = engine::seekWidgetByPath<engine::ui::ImageView>(root, "Panel_Child/Image_2");
    if (icon != nullptr) icon->setVisible(true);
    SarvoniColors::getInstance()->setStringAndColor(root);
    height = kRowHeight;
    return centreLabel != nullptr && leftLabel != nullptr && icon != nullptr;
}

std::string DialogListViewItem::shortenedLabel(const std::string& text, bool landscape) {
    const size_t limit = landscape ? kLandscapeLimit : kPortraitLimit;
    const std::optional<size_t> length = engine::utf8Length(text);
    if (!length.has_value()) {
        // Not valid UTF-8: count bytes and never cut inside a sequence.
        if (text.size() <= limit) return text;
        return std::string(engine::utf8TruncateBytes(text, limit)) + "...";
    }
    if (*length <= limit) return text;
    return engine::utf8Substring(text, 0, limit) + "...";
}

void DialogListViewItem::setLabel(const std::string& text) {
    const std::string shown = shortenedLabel(text, landscape);
    centreLabel->setString(shown);
    leftLabel->setString(shown);
}

void DialogListViewItem::setEntity(DialogListViewEntity* item) {
    entity = item;
    setLabel(item != nullptr ? item->label : std::string());
    const bool plain = item == nullptr || item->isPlainText;
    centreLabel->setVisible(plain);
    leftLabel->setVisible(!plain);
    icon->setVisible(!plain);
    if (!plain) {
        icon->loadTexture(item->isDownloaded ? "downloadfinish.png" : "download.png",
                          engine::ui::TextureResType::PLIST);
    }
    timeline->play("In", false);
}

void DialogListViewItem::playClick() { timeline->play("Click", false); }
