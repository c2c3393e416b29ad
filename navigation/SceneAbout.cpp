/*
 * Builds a page from its layout and turns the page's buttons into links. init looks up each button
 * and points it at buttonClicked, which tells them apart by comparing the sender with the pointers
 * init stored. The links leave through Functions::openURL or openStorePage and the page stays on
 * the stack. The back button and the back key both end in close, which pops the scene.
 */
#include "navigation/SceneAbout.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "navigation/NavigationLinks.h"
#include "navigation/ScreenFactory.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <new>
#include <string>

engine::Scene* SceneAbout::createScene() { return sceneWithScreen<SceneAbout>(); }

bool SceneAbout::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    root = engine::LayoutLoader::getInstance().createNode(kLayout);
    if (root == nullptr) {
        return false;
    }
    addChild(root);
    // Finds a button and hooks it up in one step. A path that is not in the layout gives null, and
    // the page still opens without that button.
    const auto button = [this](const std::string& path) {
        auto* found = engine::seekWidgetByPath<engine::ui::Button>(root, path);
        if (found != nullptr) {
            found->addTouchEventListener(
                [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonClicked(sender, type); });
        }
        return found;
    };
    const std::string page = "ScrollView/FileNode_About/";
    backButton = button("Panel_5/Button_Back");
    faqButton = button(page + "Button_FAQ");
    ratingButton = button(page + "Button_Rating");
    facebookButton = button(page + "Button_Facebook");
    instagramButton = button(page + "Button_Instagram");
    websiteButton = button(page + "Button_Website");
    for (int i = 1; i <= 4; ++i) {
        const std::string path = page + "BitmapFontLabel_About_" + std::to_string(i);
        if (auto* text = engine::seekWidgetByPath<engine::ui::TextWidget>(root, path)) {
            // Only the width is replaced; the height stays as the layout set it.
            text->setTextAreaSize(engine::Size(kTextWidth, text->getTextAreaSize().height));
            text->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
        }
    }
    const GlobalVariables* state = GlobalVariables::getInstance();
    if (state->isTallScreen) {
        // Anchoring the root by its top-left corner at the adjusted height keeps the page against
        // the top of the screen, so the extra height is left below it.
        root->setAnchorPoint(engine::Vec2(0, 1));
        root->setPosition(0, state->adjustedSize.height);
        Functions::showBanner(false);
    }
    SarvoniColors::getInstance()->setStringAndColor(this);
    setKeyboardEnabled(true);
    return true;
}

void SceneAbout::buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // The listener gets every touch phase, and only a finished tap may act. The null check matters
    // because a button that was not found is a null field: a null sender would match a null
    // backButton and close the page.
    if (type != engine::ui::Widget::TouchEventType::ENDED || sender == nullptr) {
        return;
    }
    if (sender == backButton) {
        close();
    } else if (sender == faqButton) {
        Functions::openURL(kFaqPageAddress);
    } else if (sender == ratingButton) {
        openStorePage();
    } else if (sender == facebookButton) {
        Functions::openURL(kFacebookPageAddress);
    } else if (sender == instagramButton) {
        Functions::openURL(kInstagramAddress);
    } else if (sender == websiteButton) {
        Functions::openURL(kWebsiteAddress);
    }
}

void SceneAbout::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        close();
    }
}

void SceneAbout::close() { engine::Director::getInstance()->popScene(); }
