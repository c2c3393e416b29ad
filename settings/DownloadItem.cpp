/*
 * Builds a download row from its layout once, then fills it from whichever entity setEntity
 * receives. The constructor looks up the widgets and wires the buttons to the owning screen;
 * setEntity writes the texts, hands the entity to the buttons and replays the entry animation.
 * showDownloading then switches the buttons by the entity's flag. The row holds plain pointers to
 * the screen and the entity, so both must outlive its use of them.
 */
#include "settings/DownloadItem.h"

#include "settings/DownloadEntity.h"
#include "settings/SettingScene.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

#include <string>

namespace {

constexpr const char* kLayout = "list_setting_audio_download.csb";

void setShown(engine::Node* node, bool shown) {
    if (node != nullptr) {
        node->setVisible(shown);
    }
}

}  // namespace

DownloadItem::DownloadItem(SettingScene* screen) : owner(screen) {
    init();
    // The height is set before the layout is loaded, so a row whose layout is missing still takes
    // up its place in the list.
    height = kHeight;
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    rootNode = loader.createNode(kLayout);
    if (rootNode == nullptr) {
        engine::log("== DownloadItem: layout %s is missing", kLayout);
        return;
    }
    // Anchored at its top left corner, the content hangs down from the row's origin, 9 to the
    // right and 5 below.
    rootNode->setAnchorPoint(engine::Vec2(0, 1));
    rootNode->setPosition(9, -5);
    rootNode->setTag(0);
    addChild(rootNode);
    timeline = loader.createTimeline(kLayout);
    if (timeline != nullptr) {
        // The row keeps its own reference because setEntity plays the timeline long after this
        // constructor; the destructor gives it back.
        timeline->retain();
        rootNode->runAction(timeline);
    }
    // A lookup may yield null when the layout lacks the widget, so later uses test each pointer.
    labelNumber =
        engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Panel_5/Button_1/Image_2_0/Image_2/labelNumber");
    Label_Title = engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Panel_5/Button_1/Label_Title");
    Label_Deskripsi = engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Panel_5/Image_1/Label_Deskripsi");
    ImageIcon = engine::seekWidgetByPath<engine::ui::ImageView>(rootNode, "Panel_5/Image_1/ImageIcon");
    Button_Download = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_5/Image_1/Button_Download");
    Button_delete = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_5/Image_1/Button_delete");
    FileNode_1 = engine::seekNodeByPath(rootNode, "Panel_5/Image_1/FileNode_1");
    Button_cek = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_5/Button_1/Button_cek");
    const std::pair<engine::ui::Button*, int> buttons[] = {
        {Button_Download, kTagDownload}, {Button_delete, kTagDelete}, {Button_cek, kTagCheck}};
    for (const auto& [button, tag] : buttons) {
        if (button == nullptr) {
            continue;
        }
        button->setTag(tag);
        // Each touch phase is passed on, not just the completed tap, so the screen has to tell
        // them apart by the type.
        button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            owner->buttonCallback(sender, static_cast<int>(type));
        });
    }
    for (const char* path : {"Panel_5/Button_1", "Panel_5/Image_1"}) {
        if (engine::Node* node = engine::seekNodeByPath(rootNode, path)) {
            // Without this, a colour set on the card or the panel would also tint the labels and
            // buttons inside it.
            node->setCascadeColorEnabled(false);
        }
    }
    // The row's card is drawn as a button but answers nothing: a drag that starts on it scrolls the list.
    if (auto* card = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_5/Button_1")) {
        card->setTouchEnabled(false);
    }
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
}

DownloadItem::~DownloadItem() {
    if (timeline != nullptr) {
        timeline->release();
    }
}

// With a null row only the pointer changes and the old texts stay. The entity is not retained.
void DownloadItem::setEntity(DownloadEntity* row) {
    entity = row;
    if (rootNode == nullptr || row == nullptr) {
        return;
    }
    for (engine::ui::Button* button : {Button_Download, Button_delete, Button_cek}) {
        if (button != nullptr) {
            // The screen learns from the user data which row was pressed, so it must change with
            // each new entity; otherwise a refilled row would act on its former one.
            button->setUserData(row);
        }
    }
    // Ids count from 0 and the shown numbers from 1, so id 0 reads "1".
    if (labelNumber != nullptr) labelNumber->setString(std::to_string(row->id + 1));
    if (Label_Title != nullptr) Label_Title->setString(row->name);
    if (Label_Deskripsi != nullptr) Label_Deskripsi->setString(row->statusText);
    const bool recitation = owner->isRecitationList;
    if (ImageIcon != nullptr) {
        ImageIcon->loadTexture(recitation ? "quran_icon_list.png" : "terjemah_icon_list.png",
                               engine::ui::TextureResType::PLIST);
    }
    setShown(Button_cek, recitation);
    showDownloading();
    if (timeline != nullptr) {
        timeline->play("in", false);
    }
}

// Can be called alone after the entity's flag changes, without rewriting the texts or replaying
// the animation. A row without an entity counts as not downloading.
void DownloadItem::showDownloading() {
    const bool downloading = entity != nullptr && entity->isDownloading;
    setShown(Button_Download, !downloading);
    setShown(FileNode_1, downloading);
    // Deleting while the host writes into the folder would leave a half-filled folder behind.
    setShown(Button_delete, !downloading);
}
