/*
 * Shows the Names as a list of rows that open and close in place. init loads the sprite sheet,
 * builds the screen and fills `records`, after which the list asks for its rows through
 * numberOfItems and itemForIndex. The open state lives in the records and not in the rows, because
 * rows are reused: a tap flips isOpen in the record, and the reset list draws it again through
 * setEntity. Rows hold pointers into `records`, so the vector must not be refilled or resized
 * while rows are in use.
 */
#include "devotional/AsmaulHusnaScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "devotional/AsmaulHusnaTable.h"
#include "devotional/DevotionalScreen.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

AsmaList::AsmaList(AchievementEntity* record, AsmaulHusnaScene* /*scene*/) : entity(record) {}

bool AsmaList::build() {
    if (!loadRowLayout("list_item_asma.csb")) {
        return false;
    }
    nameLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Button_1/Label_Title");
    numberLabel =
        engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Button_1/Image_2_0/Image_2/BitmapFontLabel_1");
    meaningLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode, "Image_1/Image_3/BitmapFontLabel_5");
    pictureView = engine::seekWidgetByPath<engine::ui::ImageView>(rootNode, "Image_1/Image_3/Image_3");
    auto* bar = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Button_1");
    if (bar == nullptr || nameLabel == nullptr || numberLabel == nullptr || meaningLabel == nullptr ||
        pictureView == nullptr) {
        return false;
    }
    // The bar is the row's look only: taps go to the list, which opens and closes the row.
    bar->setTouchEnabled(false);
    const float scale = meaningLabel->getScaleX() > 0 ? meaningLabel->getScaleX() : 1.0f;
    // The text area is measured before scaling: at a scale of 0.5 it has to be 1140 wide to wrap
    // at 570 on screen. A scale of zero or less counts as 1, which keeps the division valid.
    meaningLabel->setTextAreaSize(engine::Size(kMeaningWidth / scale, meaningLabel->getTextAreaSize().height));
    meaningLabel->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    height = kClosedHeight;
    return true;
}

// Serves new and reused rows alike, so height and timeline are set for both states; a closed row
// may keep the picture and meaning of an earlier record.
void AsmaList::setEntity(AchievementEntity* record) {
    entity = record;
    nameLabel->setString(record->title + " ");
    numberLabel->setString(record->index == 0 ? std::string(" ") : std::to_string(record->index));
    if (record->isOpen) {
        pictureView->loadTexture(record->image, engine::ui::TextureResType::PLIST);
        meaningLabel->setString(record->meaning);
        // The picture is loaded first because its height places the text: a picture 200 high puts
        // the meaning at y -230.
        meaningLabel->setPosition(307, -30 - pictureView->getContentSize().height);
        height = kOpenHeight;
    } else {
        height = kClosedHeight;
    }
    timeline->play(record->isOpen ? "clik_in" : "in", false);
}

engine::Scene* AsmaulHusnaScene::createScene() { return devotional::sceneWith<AsmaulHusnaScene>(); }

AsmaulHusnaScene* AsmaulHusnaScene::create() {
    auto* layer = new AsmaulHusnaScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

AsmaulHusnaScene::~AsmaulHusnaScene() {
    engine::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance().removeTextureForKey(kSheetTexture);
    records.clear();
}

bool AsmaulHusnaScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The rows load their pictures as frames of this sheet, so it has to be in the cache before
    // the list builds any row.
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kSheet);
    // Without the layout there is no list to fill, yet init reports success, so create returns a
    // layer and not null.
    if (!buildScreen("asmaul_title")) {
        return true;
    }
    generateDoa();
    devotional::fitTallScreen(rootNode, listView, EnumSceneName::AsmaulHusna);
    listView->updateContent();
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "asmaulhusna_menu", "Asmaul Husna Scene");
    FirebaseUserProperties::getInstance()->updateAsmaulHusnaSceneCount();
    return true;
}

void AsmaulHusnaScene::generateDoa() {
    records = makeAsmaRecords(GlobalVariables::getInstance()->language, *i18n::getInstance());
}

int AsmaulHusnaScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(records.size()); }

ZRK_ListViewItem* AsmaulHusnaScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (records.empty() || index >= records.size()) {
        return nullptr;
    }
    AchievementEntity* record = &records[index];
    auto* row = static_cast<AsmaList*>(list->getReuseNode());
    if (row == nullptr) {
        row = new AsmaList(record, this);
        if (!row->build()) {
            delete row;
            return nullptr;
        }
        // Only a row that was built is handed to the autorelease pool; a failed one is deleted
        // directly above, never both.
        row->autorelease();
    }
    row->setEntity(record);
    return row;
}

void AsmaulHusnaScene::listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) {
    if (item == nullptr) {
        return;
    }
    auto* row = static_cast<AsmaList*>(item);
    row->entity->isOpen = !row->entity->isOpen;
    list->resetListView();
}
