#include "devotional/AlMatsuratScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "devotional/DevotionalScreen.h"
#include "devotional/DzikirTable.h"
#include "reading/PageNode.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>

namespace {

constexpr const char* kListPanel = "Panel_50/Panel_2/Panel_List";
constexpr const char* kBackButton = "Panel_50/Panel_2/Panel_5_0/Button_4";
constexpr const char* kFullSetButton = "Panel_50/Panel_2/Panel_Menu/Button_Makhraj";
constexpr const char* kShortSetButton = "Panel_50/Panel_2/Panel_Menu/Button_Tajwid";
// The readings are drawn from the glyph streams of this mushaf type.
constexpr int kDzikirMushafType = 1;

}  // namespace

DzikirList::DzikirList(AlMatsuratScene* screen) : owner(screen) {}

bool DzikirList::build() {
    if (!init()) {
        return false;
    }
    rowLayout = engine::LayoutLoader::getInstance().createNode("Nodes/list_item_dzikir.csb");
    if (rowLayout == nullptr) {
        return false;
    }
    rowLayout->setAnchorPoint(engine::Vec2(0.5f, 0));
    rowLayout->setPosition(307, 0);
    rowLayout->setTag(0);
    addChild(rowLayout);
    SarvoniColors::getInstance()->setStringAndColor(rowLayout);
    engine::Node* all = engine::seekNodeByPath(rowLayout, "Panel_All");
    if (all == nullptr) {
        return false;
    }
    arabicPanel = engine::seekNodeByPath(all, "Panel_Ayyah");
    header = engine::seekNodeByPath(all, "header");
    translationLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(all, "Label_Terjemah");
    titleLabel = header != nullptr ? engine::seekWidgetByPath<engine::ui::TextWidget>(header, "Label_Title2") : nullptr;
    if (arabicPanel == nullptr || header == nullptr || translationLabel == nullptr || titleLabel == nullptr) {
        return false;
    }
    translationLabel->setTextAreaSize(engine::Size(kTranslationWidth, 0));
    return true;
}

void DzikirList::setEntity(DzikirEntity* item, int number) {
    entity = item;
    if (auto* badge = engine::seekWidgetByPath<engine::ui::TextWidget>(header, "Image_2_0/Image_2/BitmapFontLabel_1")) {
        badge->setString(std::to_string(number));
    }
    titleLabel->setString(item->title);
    translationLabel->setString(item->translation);
    const float translationHeight = kTranslationScale * translationLabel->getContentSize().height;
    arabicPanel->removeAllChildren();
    // The Arabic is measured by its drawn lines, not by the page's margins: its last line rests on
    // the translation and its first stays clear of the header.
    float arabicHeight = 0;
    if (!item->ayat.empty()) {
        PageNode* page = PageNode::create(false);
        arabicPanel->addChild(page);
        page->setAyats(item->ayat.items());
        page->createPage();
        arabicHeight = page->textHeight;
        page->setPosition(-20, translationHeight + kSpaceUnderArabic + arabicHeight + page->textTop);
    }
    const float total = translationHeight + kRowFrame + arabicHeight;
    if (engine::Node* background = engine::seekNodeByPath(rowLayout, "Panel_All/Image_bg")) {
        background->setContentSize(engine::Size(591, total));
        if (engine::Node* outline = engine::seekNodeByPath(background, "Image_luar")) {
            outline->setContentSize(engine::Size(591, total));
        }
    }
    header->setPositionY(total);
    height = total + 10;
    rowLayout->setPositionY(-total);
}

engine::Scene* AlMatsuratScene::createScene() { return devotional::sceneWith<AlMatsuratScene>(); }

AlMatsuratScene* AlMatsuratScene::create() {
    auto* layer = new AlMatsuratScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

AlMatsuratScene::~AlMatsuratScene() {
    // The rows' page nodes point at the readings' ayat: they go before the items do. The user's
    // mushaf type comes back with mushafType_.
    removeAllChildren();
    if (timeline != nullptr) {
        timeline->clearLastFrameCallFunc();
        timeline->release();
    }
}

bool AlMatsuratScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setKeyboardEnabled(true);
    rootNode = devotional::loadScreenLayout(this, "20DzikirPagiPetang.csb", timeline, [this] { animationFinish(); });
    engine::Node* listPanel = rootNode != nullptr ? engine::seekNodeByPath(rootNode, kListPanel) : nullptr;
    if (rootNode != nullptr) {
        backButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kBackButton);
        fullSetButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kFullSetButton);
        shortSetButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kShortSetButton);
    }
    for (engine::ui::Button* button : {backButton, fullSetButton, shortSetButton}) {
        if (button != nullptr) {
            button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                buttonCallback(sender, static_cast<int>(type));
            });
        }
    }
    fullSet = true;
    generateDzikir();
    listView = ZRK_ListView::create();
    listView->setClippingRegion(devotional::kListClip);
    listView->setDelegate(this);
    listView->setDataSource(this);
    if (listPanel != nullptr) {
        listPanel->addChild(listView);
    } else {
        engine::log("== AlMatsuratScene: layout 20DzikirPagiPetang.csb is incomplete");
        addChild(listView);
    }
    if (rootNode != nullptr) {
        devotional::fitTallScreen(rootNode, listView, EnumSceneName::Dzikir);
    }
    FirebaseUserProperties::getInstance()->updateDzikirSceneCount();
    if (rootNode != nullptr) {
        SarvoniColors::getInstance()->setStringAndColor(rootNode);
    }
    return true;
}

void AlMatsuratScene::generateDzikir() {
    // Drawing only: every save path keeps writing the user's own mushaf type.
    mushafType_ = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, kDzikirMushafType);
    items = generateDzikirItems(GlobalVariables::getInstance()->language);
}

void AlMatsuratScene::onEnter() {
    engine::log(" == ON ENTER MENU SCENE == ");
    engine::Layer::onEnter();
    playAnimation(kShowMenu);
}

void AlMatsuratScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK && (timeline == nullptr || !timeline->isPlaying())) {
        back();
    }
}

void AlMatsuratScene::back() { playAnimation(visualState == 1 ? kBackToMenu : kLeave); }

void AlMatsuratScene::buttonCallback(engine::Ref* sender, int touchEventType) {
    if (touchEventType != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED) || timeline == nullptr ||
        timeline->isPlaying()) {
        return;
    }
    if (sender == fullSetButton || sender == shortSetButton) {
        fullSet = sender == fullSetButton;
        playAnimation(kShowList);
    } else if (sender == backButton) {
        back();
    }
}

void AlMatsuratScene::playAnimation(int state) {
    requestedState = state;
    if (timeline == nullptr) {
        if (state == kLeave) {
            animationFinish();
        }
        return;
    }
    if (timeline->isPlaying()) {
        return;
    }
    switch (state) {
        case kShowMenu:
            timeline->play("menu_in", false);
            visualState = 0;
            break;
        case kLeave:
            timeline->play("menu_out", false);
            break;
        case kShowList:
            listView->recreateListViewData();
            timeline->play("detail_in", false);
            visualState = 1;
            break;
        case kBackToMenu:
            timeline->play("detail_out", false);
            visualState = 0;
            break;
        default:
            break;
    }
}

void AlMatsuratScene::animationFinish() {
    if (requestedState != kLeave) {
        return;
    }
    mushafType_.reset();
    devotional::leaveScreen();
}

int AlMatsuratScene::numberOfItems(ZRK_ListView* /*list*/) {
    return std::min(dzikirShownCount(fullSet), static_cast<int>(items.size()));
}

ZRK_ListViewItem* AlMatsuratScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    const int item = dzikirItemIndex(static_cast<int>(index), fullSet);
    if (item < 0 || item >= static_cast<int>(items.size())) {
        return nullptr;
    }
    auto* row = static_cast<DzikirList*>(list->getReuseNode());
    if (row == nullptr) {
        row = new DzikirList(this);
        if (!row->build()) {
            delete row;
            return nullptr;
        }
        row->autorelease();
    }
    row->setEntity(items[static_cast<size_t>(item)], static_cast<int>(index) + 1);
    return row;
}

void AlMatsuratScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    if (item == nullptr) {
        return;
    }
    const auto* row = static_cast<DzikirList*>(item);
    engine::log("== CLICKED %s", row->entity != nullptr ? row->entity->title.c_str() : "");
}
