/*
 * Builds a scrolling list with a row for each theme and turns taps on those rows into a page visit
 * or a theme change. init() loads the layout, fills the list from the SarvoniColors catalogue,
 * colours the result and then hands the theme-list address to a shared fetcher. The row buttons
 * carry their theme's index as a tag, and both row handlers resolve that tag through themeOf()
 * instead of holding a theme pointer. The fetcher has to be installed with setThemeListFetcher()
 * before a screen is created for init() to use it.
 */
#include "settings/SceneColorThemeSelection.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/ScreenLayout.h"
#include "core/WebServices.h"
#include "settings/ThemePicture.h"
#include "ui/theme/ColorTheme.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

#include <utility>

namespace {

constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);

// A function-local static is built on first use, so the setter can run at any time; it starts
// empty and is shared by all instances of the screen.
SceneColorThemeSelection::ThemeListFetcher& themeListFetcher() {
    static SceneColorThemeSelection::ThemeListFetcher fetcher;
    return fetcher;
}

// The theme a row button names, looked up again at each tap; null when the catalogue has none.
ColorTheme* themeOf(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) {
        return nullptr;
    }
    SarvoniColors* colors = SarvoniColors::getInstance();
    return colors->hasTheme(button->getTag()) ? colors->getTheme(button->getTag()) : nullptr;
}

}  // namespace

void SceneColorThemeSelection::setThemeListFetcher(ThemeListFetcher fetcher) {
    themeListFetcher() = std::move(fetcher);
}

engine::Scene* SceneColorThemeSelection::createScene() { return screen_layout::sceneWith<SceneColorThemeSelection>(); }

SceneColorThemeSelection* SceneColorThemeSelection::create() {
    auto* layer = new SceneColorThemeSelection();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

bool SceneColorThemeSelection::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    rootNode = engine::LayoutLoader::getInstance().createNode(kLayoutFile);
    // A missing layout still counts as success: create() then returns an empty layer, not null,
    // and no theme list is requested.
    if (rootNode == nullptr) {
        engine::log("== SceneColorThemeSelection: layout %s is missing", kLayoutFile);
        return true;
    }
    addChild(rootNode);
    buttonBack = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_5/Button_back");
    if (buttonBack != nullptr) {
        buttonBack->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            buttonClicked(sender, static_cast<int>(type));
        });
    }
    listView = engine::seekWidgetByPath<engine::ui::ListView>(rootNode, "ListView_Color");
    createListView();
    screen_layout::fitTallScreen(rootNode, listView, kListHeight);
    setKeyboardEnabled(true);
    // Runs after createListView() so that the rows are already in the tree being coloured.
    SarvoniColors::getInstance()->setStringAndColor(this);
    downloadNewContent();
    return true;
}

void SceneColorThemeSelection::createListView() {
    if (listView == nullptr) {
        return;
    }
    // Downloaded themes are numbered after the largest built-in index, so the catalogue is walked
    // by its own keys rather than by 0..count-1.
    for (const auto& entry : SarvoniColors::getInstance()->getThemes()) {
        addRow(entry.first);
    }
    listView->doLayout();
}

// The index must be a key of the catalogue, because the theme is dereferenced at once.
void SceneColorThemeSelection::addRow(int index) {
    ColorTheme* theme = SarvoniColors::getInstance()->getTheme(index);
    engine::logText("Processing theme " + theme->image);
    engine::Node* layout = engine::LayoutLoader::getInstance().createNode(kRowLayoutFile);
    // Only the inner Panel_2 becomes the list row. When it or its layout cannot be found, this
    // theme gets no row and the loop in createListView() goes on.
    engine::Node* row = layout == nullptr ? nullptr : layout->getChildByName("Panel_2");
    if (row == nullptr) {
        return;
    }
    showThemePicture(engine::seekWidgetByPath<engine::Sprite>(row, "Node_image/theme_blue_1"), *theme);
    // Ties one button to this theme: the tag tells which theme, the captured flag which handler. A
    // button the layout lacks is passed over and the other one is still bound.
    const auto bindRow = [this, row, index](std::string_view path, bool apply) {
        auto* button = engine::seekWidgetByPath<engine::ui::Button>(row, path);
        if (button == nullptr) {
            return;
        }
        button->setTag(index);
        button->addTouchEventListener([this, apply](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            if (apply) {
                buttonApplyClicked(sender, static_cast<int>(type));
            } else {
                buttonPreviewClicked(sender, static_cast<int>(type));
            }
        });
    };
    bindRow("Panel_1/Button_preview", false);
    bindRow("Panel_1/Button_apply", true);
    // The extra reference keeps the row alive between leaving the layout it was loaded with and
    // joining the list; release() gives it back once the list holds the row.
    row->retain();
    row->removeFromParentAndCleanup(false);
    listView->pushBackCustomItem(row);
    row->release();
}

void SceneColorThemeSelection::downloadNewContent() {
    const ThemeListFetcher& fetcher = themeListFetcher();
    if (fetcher) {
        fetcher(web_services::contentUrl(web_services::kThemes));
    }
}

void SceneColorThemeSelection::buttonClicked(engine::Ref* sender, int touchEventType) {
    if (touchEventType == kTouchEnded && sender == buttonBack) {
        engine::Director::getInstance()->popScene();
    }
}

void SceneColorThemeSelection::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        engine::Director::getInstance()->popScene();
    }
}

void SceneColorThemeSelection::buttonPreviewClicked(engine::Ref* sender, int touchEventType) {
    if (touchEventType != kTouchEnded) {
        return;
    }
    // The catalogue keeps a downloaded page only as http(s); openURL refuses anything else too.
    if (ColorTheme* theme = themeOf(sender)) {
        Functions::openURL(theme->url);
    }
}

void SceneColorThemeSelection::buttonApplyClicked(engine::Ref* sender, int touchEventType) {
    if (touchEventType != kTouchEnded) {
        return;
    }
    // A non-null result also proves that the sender is a Node, which the static_cast below relies
    // on.
    if (themeOf(sender) == nullptr) {
        return;
    }
    SarvoniColors::getInstance()->setCurrentTheme(static_cast<engine::Node*>(sender)->getTag());
    // Comes after setCurrentTheme() so that this screen is recoloured from the new theme and not
    // from the previous one.
    SarvoniColors::getInstance()->setStringAndColor(this);
    FirebaseUserProperties::getInstance()->updateChangeThemeCount();
    GlobalVariables::getInstance()->saveSetting(true);
}
