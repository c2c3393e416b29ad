/*
 * Shows the features as a grid of tiles and opens the one that is tapped. init loads the layout
 * and its timeline, fits the scroll area to the screen and then lets generateMenu fill it. Each
 * tile record is made from a description and belongs to this screen, while its node goes into the
 * scroll view. A tap leads back from the node to its record, whose type decides what opens. The
 * entrance animation starts in onEnter, so it relies on init having succeeded.
 */
#include "navigation/SceneMenuAja.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/MenuItemMy.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "navigation/FeatureTiles.h"
#include "navigation/MenuRules.h"
#include "navigation/NavigationLinks.h"
#include "navigation/ScreenFactory.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"

#include <new>

namespace {

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// The tile node is placed by its centre; the grid places tiles by their lower-left corner.
constexpr float kTileScale = 0.75f;

}  // namespace

engine::Scene* SceneMenuAja::createScene() { return sceneWithScreen<SceneMenuAja>(); }

SceneMenuAja* SceneMenuAja::create() { return createScreen<SceneMenuAja>(); }

// The vector holds plain pointers, so the records' references are given up by hand. badges_ is a
// member and is destroyed after this body, so the badge timelines that the records borrow are
// still there while the records go.
SceneMenuAja::~SceneMenuAja() {
    for (MenuItemMy* item : tiles) {
        item->release();
    }
    if (timeline != nullptr) {
        timeline->release();
    }
}

bool SceneMenuAja::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    auto& loader = engine::LayoutLoader::getInstance();
    root = loader.createNode(kLayout);
    timeline = loader.createTimeline(kLayout);
    if (root == nullptr || timeline == nullptr) {
        return false;
    }
    addChild(root);
    timeline->retain();
    root->runAction(timeline);
    // Pauses the timeline at the end of the entrance, so the grid stays on its last frame.
    timeline->setLastFrameCallFunc([this] { timeline->pause(); });

    backButton = engine::seekWidgetByPath<engine::ui::Button>(root, "Panel_2/Panel_5/Button_Back");
    scrollView = engine::seekWidgetByPath<engine::ui::ScrollView>(root, "Panel_2/ScrollView");
    if (backButton == nullptr || scrollView == nullptr) {
        return false;
    }
    backButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonClicked(sender, type); });
    scrollHeight = kScrollHeight;
    // Has to come before generateMenu: the tiles are placed from scrollHeight, which this call may
    // enlarge.
    placeForTallScreen();
    generateMenu();
    SarvoniColors::getInstance()->setStringAndColor(this);
    setKeyboardEnabled(true);
    return true;
}

void SceneMenuAja::placeForTallScreen() {
    const GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    const float screenHeight = state->adjustedSize.height;
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(0, screenHeight);
    Functions::showBanner(false);
    const float extra = screenHeight - 1024;
    const auto notch = static_cast<float>(store().getInt("IOS_NOTCH_BOTTOM", 0));
    // With a screen height of 1300 and a notch of 30, extra is 276, the area is 937 + 276 - 30 =
    // 1183 high and its y is 30 - 276 = -246. Its top is then -246 + 1183 = 937, the same as for a
    // 937-high area at y 0.
    scrollHeight = kScrollHeight + extra - notch;
    // The top edge stays where the layout put it; the area grows down to the screen's bottom.
    scrollView->setContentSize(engine::Size(614, scrollHeight));
    scrollView->setPositionY(notch - extra);
}

engine::Vec2 SceneMenuAja::tileOrigin(int index, float height) {
    // Four tiles to a row, 140 apart, with rows 150 apart going down from the top. At height 937,
    // index 0 lands at (40, 757) and index 5, in column 1 of row 1, at (180, 607).
    return {40.0f + 140.0f * static_cast<float>(index % 4), (height - 180.0f) - 150.0f * static_cast<float>(index / 4)};
}

void SceneMenuAja::generateMenu() {
    i18n* texts = i18n::getInstance();
    for (const MenuTileDesc& desc : featureTileDescs()) {
        tiles.push_back(makeTileRecord(desc, texts->getString(desc.title)));
    }
    for (size_t i = 0; i < tiles.size(); ++i) {
        MenuItemMy* item = tiles[i];
        engine::Node* tile = createTileNode(
            item, item->title, false,
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonClicked(sender, type); });
        if (tile == nullptr) {
            // A tile without a node leaves its cell empty, because positions follow the record's
            // index. From then on tileNodes is shorter than tiles, so the two must not be matched
            // by index.
            continue;
        }
        // Half the tile's size after scaling, which moves the position from corner to centre: a
        // 160-wide tile gives 160 * 0.375 = 60, so the first tile's centre is at x = 100.
        const engine::Size half = tile->getContentSize() * (kTileScale * 0.5f);
        tile->setPosition(tileOrigin(static_cast<int>(i), scrollHeight) + engine::Vec2(half.width, half.height));
        scrollView->addChild(tile);
        tileNodes.push_back(tile);
        if (item->hasBadge) {
            attachBadge(tile, item, countBadgeVisit(*item), badges_);
        }
    }
    // One flush after the loop serves all the tiles.
    store().flush();
}

void SceneMenuAja::buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) {
        return;
    }
    if (sender == backButton) {
        close();
        return;
    }
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // The record travels as the node's user object. A sender that carries none is ignored.
    auto* item = widget != nullptr ? dynamic_cast<MenuItemMy*>(widget->getUserObject()) : nullptr;
    if (item == nullptr) {
        return;
    }
    // The reset is flushed before anything opens, so it holds even when no screen follows.
    item->resetCount();
    store().flush();
    // Pages and host features are tried first; only a type they don't handle is looked up as a
    // screen.
    if (openPageOrHostFeature(item->type)) {
        return;
    }
    // The feature replaces the grid, so its own close pops back onto the menu. A screen not built
    // yet is logged once by the registry and the grid stays.
    if (const auto screen = screenForMenuCode(item->type)) {
        GlobalVariables::screenRegistry().replaceScreen(*screen);
    }
}

void SceneMenuAja::onEnter() {
    engine::log(" == ON ENTER MENU SCENE == ");
    engine::Layer::onEnter();
    timeline->play("In", false);
}

void SceneMenuAja::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        close();
    }
}

void SceneMenuAja::close() { engine::Director::getInstance()->popScene(); }
