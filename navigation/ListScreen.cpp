/*
 * Carries what the list screens share: loading a layout with its timeline, the enter and leave
 * animations, closing, and the way from a tapped row to the reading screen. initScreen has to
 * succeed before the other methods are used, since they reach through the timeline and the list
 * without checking them. Control then follows animationState: playAnimation stores it and starts
 * the animation, and the timeline's last frame calls animationFinish, which closes the screen if
 * the stored state is the leave state.
 */
#include "navigation/ListScreen.h"

#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"
#include "navigation/ScreenFactory.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"

ListScreenRow::~ListScreenRow() {
    if (rowTimeline != nullptr) {
        rowTimeline->release();
    }
}

bool ListScreenRow::loadContent(const char* layout, const char* bodyPath, const char* colourPath) {
    if (!ZRK_ListViewItem::init()) {
        return false;
    }
    auto& loader = engine::LayoutLoader::getInstance();
    content = loader.createNode(layout);
    rowTimeline = loader.createTimeline(layout);
    if (content == nullptr || rowTimeline == nullptr) {
        return false;
    }
    content->setPosition(11.5f, -96.0f);
    addChild(content, 0, 0);
    // The row keeps its own reference for playTimeline, and the destructor gives it back.
    rowTimeline->retain();
    content->runAction(rowTimeline);
    if (engine::Node* body = engine::seekWidgetByPath<engine::Node>(content, bodyPath)) {
        body->setCascadeColorEnabled(false);
    }
    if (engine::Node* coloured = engine::seekWidgetByPath<engine::Node>(content, colourPath)) {
        SarvoniColors::getInstance()->setStringAndColor(coloured);
    }
    height = kRowHeight;
    return true;
}

void ListScreenRow::playTimeline(const std::string& name) {
    if (rowTimeline != nullptr) {
        rowTimeline->play(name, false);
    }
}

ListScreen::~ListScreen() {
    if (timeline != nullptr) {
        timeline->release();
    }
}

// bannerScene has to be set before this call, because it is read here only, to choose the banner
// and the list's height.
bool ListScreen::initScreen(const char* layout, const char* backPath, const char* listPanelPath, float clipHeight) {
    if (!ZRK_ParentLayer::init()) {
        return false;
    }
    setKeyboardEnabled(true);
    auto& loader = engine::LayoutLoader::getInstance();
    root = loader.createNode(layout);
    timeline = loader.createTimeline(layout);
    if (root == nullptr || timeline == nullptr) {
        return false;
    }
    addChild(root);
    timeline->retain();
    root->runAction(timeline);
    // One callback serves every animation of the timeline, so animationFinish has to tell them
    // apart by animationState.
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    SarvoniColors::getInstance()->setStringAndColor(this);
    backButton = engine::seekWidgetByPath<engine::ui::Button>(root, backPath);
    engine::Node* listPanel = engine::seekWidgetByPath<engine::Node>(root, listPanelPath);
    if (backButton == nullptr || listPanel == nullptr) {
        return false;
    }
    backButton->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    listView = ZRK_ListView::create();
    listView->setClippingRegion(engine::Rect(0, 0, 614, clipHeight));
    listView->setDelegate(this);
    listView->setDataSource(this);
    listPanel->addChild(listView);
    const GlobalVariables* state = GlobalVariables::getInstance();
    if (state->isTallScreen) {
        float banner = 0;
        if (bannerScene && state->isBannerShow(*bannerScene)) {
            Functions::showBanner(true);
            banner = static_cast<float>(engine::PreferenceStore::getInstance().getInt("BANER_HEIGHT", 0));
        } else {
            Functions::showBanner(false);
        }
        // Anchored by its top left corner to the top of the screen, the layout leaves the
        // additional height below it, where the list grows.
        root->setAnchorPoint(engine::Vec2(0, 1));
        root->setPosition(0, state->adjustedSize.height);
        // With an adjusted height of 1280 and a banner of 100, tallExtra is 156. A clipHeight of
        // 800 then gives a clip from -156 that is 956 high, so its top edge stays at 800 and only
        // the bottom moves down.
        tallExtra = state->adjustedSize.height - 1024 - banner;
        listView->setClippingRegion(engine::Rect(0, -tallExtra, 614, tallExtra + clipHeight));
    }
    return true;
}

void ListScreen::onEnter() {
    ZRK_ParentLayer::onEnter();
    playAnimation(kEnter);
}

void ListScreen::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    engine::log("===== ASUP TEU ????");
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        engine::log(" == SettingScene MASUK KEY ESCAPE");
        back();
    }
}

void ListScreen::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Buttons are ignored while an animation runs. The back key does not pass through this check
    // and relies on playAnimation to store its request.
    if (type != engine::ui::Widget::TouchEventType::ENDED || timeline->isPlaying()) {
        return;
    }
    if (sender == backButton) {
        back();
    } else {
        otherButton(sender);
    }
}

void ListScreen::playAnimation(int state) {
    // Stored before the check for a running animation. If the back key comes during the enter
    // animation, the state becomes kLeave, no leave animation starts, and the screen closes when
    // the enter animation ends.
    animationState = state;
    if (timeline->isPlaying()) {
        return;
    }
    if (state == kEnter) {
        timeline->play(names.enter, false);
        playOnRows(names.rowIn);
    } else if (state == kLeave) {
        playOnRows(names.rowOut);
        timeline->play(names.leave, false);
    } else if (state == kDetailShow) {
        timeline->play("Detail_Show", false);
    } else if (state == kDetailHide) {
        // The hook runs before the slide starts, so a screen can prepare its panel for it.
        detailHiding();
        timeline->play("Detail_Hide", false);
    }
}

void ListScreen::animationFinish() {
    if (animationState == kLeave) {
        closeScreen();
    }
}

void ListScreen::playOnRows(const std::string& name) {
    for (ZRK_ListViewItem* item : listView->getVisibleItems()) {
        // Items of another type in the list are skipped, as they have no row timeline to play.
        if (auto* row = dynamic_cast<ListScreenRow*>(item)) {
            row->playTimeline(name);
        }
    }
}

void ListScreen::closeScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (state->openedFromOutside) {
        // The flag is global, so it is cleared before leaving; otherwise the next list screen to
        // close would also be replaced by a menu instead of being popped.
        state->openedFromOutside = false;
        GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu);
        return;
    }
    engine::Director::getInstance()->popScene();
}

void ListScreen::openReading(int surah, int ayah, const std::string& caller) {
    // The reading state is written before the push, so it is already in place when the reading
    // screen is created.
    setReadingBySurah(surah, ayah, caller);
    engine::log(" == START READ SURAH %d:%d", surah, ayah);
    GlobalVariables::screenRegistry().pushScreen(ScreenId::Reading);
}

bool ListScreen::beginSelection(int rowIndex, int surah, int ayah) {
    // The first tap wins: if 2:255 is waiting and 3:1 is tapped, the call returns false, the
    // stored selection stays 2:255 and that is what opens.
    if (selectionPending) {
        return false;
    }
    selectionPending = true;
    selectedSurah = surah;
    selectedAyah = ayah;
    engine::log(" %d == CLICKED  %d:%d", rowIndex, surah, ayah);
    return true;
}

void ListScreen::finishSelection() {
    // A call with no selection waiting does nothing, so a repeated end of the fade cannot push a
    // second reading screen.
    if (!selectionPending) {
        return;
    }
    // Cleared here so that the list accepts taps again once the user comes back to it.
    selectionPending = false;
    openReading(selectedSurah, selectedAyah, "screen_ayat_sajdah");
}

void setReadingBySurah(int surah, int ayah, const std::string& caller) {
    GlobalVariables* state = GlobalVariables::getInstance();
    state->readingMode = 0;
    state->currentSurah = surah;
    state->currentAyah = ayah;
    // A task left over from an earlier reading is dropped, so this one is not tied to a plan.
    state->currentTask = nullptr;
    state->callerScreen = caller;
}
