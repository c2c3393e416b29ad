#include "settings/ColorScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/ScreenLayout.h"
#include "core/i18n.h"
#include "settings/ThemePicture.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/ColorTheme.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);
constexpr float kHeaderShownY = 940;
constexpr float kHeaderHiddenY = 1050;
constexpr float kRowExtraHeight = 20;

// The row a row button belongs to.
ColorList* rowOf(engine::Ref* sender) {
    for (auto* node = dynamic_cast<engine::Node*>(sender); node != nullptr; node = node->getParent()) {
        if (auto* row = dynamic_cast<ColorList*>(node)) {
            return row;
        }
    }
    return nullptr;
}

}  // namespace

ColorList* ColorList::create(ColorScene* scene) {
    auto* row = new ColorList();
    if (!row->build(scene)) {
        delete row;
        return nullptr;
    }
    return engine::autoreleased(row);
}

bool ColorList::build(ColorScene* scene) {
    if (!init()) {
        return false;
    }
    root = engine::LayoutLoader::getInstance().createNode(kLayoutFile);
    if (root == nullptr) {
        engine::log("== ColorList: layout %s is missing", kLayoutFile);
        return false;
    }
    root->setAnchorPoint(engine::Vec2(0.5f, 1));
    root->setPosition(307, 0);
    addChild(root);
    picture = engine::seekWidgetByPath<engine::Sprite>(root, "Node_image/theme_blue_1");
    applyButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_1/Button_apply");
    previewButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_1/Button_preview");
    for (engine::ui::Button* button : {applyButton, previewButton}) {
        if (button != nullptr) {
            button->addTouchEventListener([scene](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                scene->buttonClicked(sender, static_cast<int>(type));
            });
        }
    }
    SarvoniColors::getInstance()->setStringAndColor(root);
    height = root->getContentSize().height + kRowExtraHeight;
    return true;
}

void ColorList::setEntity(int index) {
    themeIndex = index;
    SarvoniColors* colors = SarvoniColors::getInstance();
    if (!colors->hasTheme(index)) {
        return;
    }
    showThemePicture(picture, *colors->getTheme(index));
    colors->setStringAndColor(root);
}

engine::Scene* ColorScene::scene() { return screen_layout::sceneWith<ColorScene>(); }

ColorScene* ColorScene::create() {
    auto* layer = new ColorScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

bool ColorScene::init() {
    if (!ZRK_ParentLayer::init()) {
        return false;
    }
    setKeyboardEnabled(true);
    SarvoniColors* colors = SarvoniColors::getInstance();
    const engine::Size size = getContentSize();
    background = engine::LayerColor::create(engine::Color4B(colors->getColor(ColorBackground), 255));
    addChild(background);

    header = engine::Sprite::createWithSpriteFrameName("image_header_scene.png");
    if (header != nullptr) {
        header->setColor(colors->getColor(ColorBackgroundHeader));
        header->setAnchorPoint(engine::Vec2(0.5f, 0));
        header->setPosition(size.width / 2, kHeaderHiddenY);
        header->setScale(1.2f);
        addChild(header, 1);
        auto* title = engine::Label::createWithBMFont(GlobalVariables::getInstance()->toastFont,
                                                      i18n::getInstance()->getString("color_title"));
        title->setScale(0.5f);
        title->setPosition(size.width / 2, 32.5f);
        header->addChild(title);
        backSprite = ZRK_ClickSprite::createWithSpriteFrameName("button_panah.png");
        if (backSprite != nullptr) {
            backSprite->setRotation(180);
            backSprite->setScale(0.8333333f);
            backSprite->setPosition(100, 32.5f);
            backSprite->delegate = this;
            header->addChild(backSprite);
            addClickedSprite(backSprite, false);
        }
    }

    listView = ZRK_ListView::create();
    listView->setClippingRegion(engine::Rect(0, 0, 614, 930));
    listView->setDelegate(this);
    listView->setDataSource(this);
    addChild(listView);
    listView->updateContent();
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "color_menu", "Choose Theme Scene");
    return true;
}

void ColorScene::onEnter() {
    ZRK_ParentLayer::onEnter();
    if (header != nullptr) {
        header->runAction(engine::EaseBackOut::create(
            engine::MoveTo::create(0.4f, engine::Vec2(getContentSize().width / 2, kHeaderShownY))));
    }
}

void ColorScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        engine::log("MASUK KEY ESCAPE");
        leave();
    }
}

void ColorScene::leave() {
    if (leaving_) {
        return;
    }
    leaving_ = true;
    const auto pop = engine::CallFunc::create([] { engine::Director::getInstance()->popScene(); });
    if (header == nullptr) {
        engine::Director::getInstance()->popScene();
        return;
    }
    header->runAction(engine::Sequence::create(engine::EaseBackIn::create(engine::MoveTo::create(
                                                   0.35f, engine::Vec2(getContentSize().width / 2, kHeaderHiddenY))),
                                               pop));
}

void ColorScene::clickSpriteClicked(ZRK_ClickSprite* sprite) {
    if (sprite == backSprite && !leaving_) {
        GlobalVariables::getInstance()->saveSetting(true);
        leave();
    }
}

int ColorScene::themeIndexAtRow(unsigned row) {
    unsigned position = 0;
    for (const auto& entry : SarvoniColors::getInstance()->getThemes()) {
        if (position++ == row) {
            return entry.first;
        }
    }
    return -1;
}

int ColorScene::numberOfItems(ZRK_ListView* /*list*/) {
    return static_cast<int>(SarvoniColors::getInstance()->getThemes().size());
}

ZRK_ListViewItem* ColorScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    const int theme = themeIndexAtRow(index);
    if (theme < 0) {
        return nullptr;
    }
    auto* row = static_cast<ColorList*>(list->getReuseNode());
    if (row == nullptr) {
        row = ColorList::create(this);
        if (row == nullptr) {
            return nullptr;
        }
    }
    row->setEntity(theme);
    return row;
}

bool ColorScene::useTheme(int index) {
    SarvoniColors* colors = SarvoniColors::getInstance();
    if (!colors->hasTheme(index)) {
        return false;
    }
    colors->useThemeForThisRun(index);
    if (header != nullptr) {
        header->setColor(colors->getColor(ColorBackgroundHeader));
    }
    background->setColor(colors->getColor(ColorBackground));
    listView->resetListView();
    return true;
}

void ColorScene::buttonClicked(engine::Ref* sender, int touchEventType) {
    ColorList* row = rowOf(sender);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (touchEventType != kTouchEnded || row == nullptr || button == nullptr ||
        !SarvoniColors::getInstance()->hasTheme(row->themeIndex)) {
        return;
    }
    if (button->getTag() == ColorList::kPreviewTag) {
        // A downloaded page is kept only as http(s); openURL refuses anything else too.
        Functions::openURL(SarvoniColors::getInstance()->getTheme(row->themeIndex)->url);
    } else if (button->getTag() == ColorList::kApplyTag) {
        useTheme(row->themeIndex);
    }
}

void ColorScene::listItemClicked(ZRK_ListView* /*list*/, ZRK_ListViewItem* item) {
    auto* row = dynamic_cast<ColorList*>(item);
    if (row != nullptr && useTheme(row->themeIndex)) {
        FirebaseUserProperties::getInstance()->updateChangeThemeCount();
    }
}
