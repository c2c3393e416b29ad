/*
 * Builds the menu layer from a layout file, binds its widgets by path and turns touches, the back
 * key and dialog results into clips on one shared timeline. Leaving takes two steps: a handler
 * stores nextSceneCode and starts the "Out" clip, and that clip's last frame leads through
 * animationFinish to goToNextScene, which pushes a screen or hands the code to a page or host
 * call. If no screen was pushed, the menu plays itself back in. init runs once and must find the
 * key widgets, while onEnter runs at each appearance and refreshes colours, sign-in state and the
 * last-read position. Settings go through PreferenceStore, and GlobalVariables holds hooks to the
 * live menu that have to be cleared before it is destroyed.
 */
#include "navigation/MenuScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/MenuItemMy.h"
#include "core/i18n.h"
#include "navigation/MenuRules.h"
#include "navigation/NavigationLinks.h"
#include "navigation/ScreenFactory.h"
#include "navigation/SurahDisplayKeys.h"
#include "navigation/SurahSearchDelegate.h"
#include "qurandata/QuranTables.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

#include <cmath>
#include <fstream>
#include <new>

using engine::ui::Widget;

namespace {

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

// The host method is found by its name at run time, so a misspelt or renamed method is not caught
// when this code is built.
void callHost(const char* method) {
    engine::callStaticVoid(host_classes::kHostActivity, method, host_classes::kNoArguments);
}

// Callers treat a null result as a widget the layout does not have, so the result is checked
// before use or passed to listen, which accepts null.
template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return engine::seekWidgetByPath<T>(root, path);
}

constexpr float kWheelFade = 0.2f;

}  // namespace

// Returns null when the menu could not be built, so a caller never receives a scene without its
// menu layer.
engine::Scene* MenuScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    MenuScene* menu = create();
    engine::log(" == MENU SCENE  createScene == 2 ");
    if (menu != nullptr) {
        scene->addChild(menu);
    }
    engine::log(" == MENU SCENE  createScene == 3 ");
    return menu != nullptr ? scene : nullptr;
}

// Two-phase construction: the constructor only sets defaults and init does the work that can fail.
// A menu whose init fails is deleted here, so the destructor has to cope with members that are
// still null.
MenuScene* MenuScene::create() {
    auto* menu = new (std::nothrow) MenuScene();
    if (menu == nullptr) {
        return nullptr;
    }
    if (!menu->init()) {
        delete menu;
        return nullptr;
    }
    return engine::autoreleased(menu);
}

MenuScene::~MenuScene() {
    GlobalVariables* state = GlobalVariables::getInstance();
    // A hook is cleared only if it still points to this menu. Another menu may have claimed it in
    // its own onEnter, and clearing it blindly would cut that one off.
    if (state->menuReloadHook == this) {
        state->menuReloadHook = nullptr;
    }
    if (state->foregroundMenuHook == this) {
        state->foregroundMenuHook = nullptr;
    }
    // The records in menuItems are plain pointers whose references this menu holds, so each is
    // given back here.
    for (MenuItemMy* item : menuItems) {
        item->release();
    }
    if (searchDelegate != nullptr) {
        searchDelegate->release();
    }
    if (timeline != nullptr) {
        timeline->release();
    }
}

bool MenuScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    engine::log(" == MENU SCENE init == 0 ");
    nextSceneCode = -1;
    rangeLastSurah = 114;
    setKeyboardEnabled(true);
    auto& loader = engine::LayoutLoader::getInstance();
    root = loader.createNode(kLayout);
    timeline = loader.createTimeline(kLayout);
    if (root == nullptr || timeline == nullptr) {
        return false;
    }
    engine::log(" == MENU SCENE init == 1 ");
    // The member is used for as long as the menu lives, so it takes its own reference, which the
    // destructor gives back.
    timeline->retain();
    addChild(root);
    root->runAction(timeline);
    // Runs at the end of each clip. The pause has to come first: animationFinish can call
    // playAnimation, as it does when leaving opens no screen, and that call starts nothing while
    // the timeline still counts as playing.
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    engine::log(" == MENU SCENE init == 2 ");
    findWidgets();
    // Without these four widgets init fails and create returns null. Others, such as the sign-in
    // button, may be absent and are checked where they are used.
    if (searchBox == nullptr || panelSurah == nullptr || readButton == nullptr || panelListSurah == nullptr) {
        return false;
    }
    placeForTallScreen();
    showSignInState(false);

    for (const char* path :
         {"Panel_rate/Panel_Dialog/BitmapFontLabel_3", "Panel_rate/Panel_Dialog/BitmapFontLabel_3_0"}) {
        if (auto* label = find<engine::ui::TextWidget>(root, path)) {
            // Only the first path ends in "_3"; the other ends in "_3_0". So the first label gets
            // a width of 700 and the second 933.33, and both keep their height.
            const bool title = std::string_view(path).ends_with("_3");
            label->setTextAreaSize(engine::Size(title ? 700.0f : 933.33f, label->getTextAreaSize().height));
            label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
        }
    }
    surahKeys = surahDisplayKeys();
    // The third hint names the page form of the dictionary's language ("H1" or "P1").
    hints.clear();
    for (int i = 1; i <= 6; ++i) {
        hints.push_back(text("usage_hint_" + std::to_string(i)));
    }
    promptShown = false;
    store().flush();
    createMenuAll();
    return true;
}

// Sends a widget's touches to buttonCallback, which tells widgets apart by attached tile record or
// by name. Null is accepted, so lookups can be passed in directly.
void MenuScene::listen(Widget* widget) {
    if (widget != nullptr) {
        widget->addTouchEventListener(
            [this](engine::Ref* sender, Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
}

// Fills the widget members and attaches the listeners. The order matters: panels are looked up
// before the setup calls and child lookups that build on them.
void MenuScene::findWidgets() {
    panelHome = find<engine::ui::Layout>(root, "Panel_3/Panel_Home");
    // Stopping here leaves searchBox null, which makes init fail.
    if (panelHome == nullptr) {
        return;
    }
    searchBox = find<engine::ui::TextField>(panelHome, "Panel_Header/Image_search/TextSearch");
    searchButton = find<engine::ui::Button>(panelHome, "Panel_Header/Image_search/Button_search");
    listen(searchButton);
    panelSearch = find<engine::ui::Layout>(root, "Panel_3/Panel_Search");
    setUpSearch();
    for (const char* path : {"Panel_Header/Button_warna", "Panel_Header/Button_seting", "Panel_Header/Button_help",
                             "Button_Bookmark", "Button_AyatSajdah"}) {
        listen(find<Widget>(panelHome, path));
    }
    listen(find<Widget>(root, "Panel_3/Panel_Current/Button_More"));
    panelCurrent = find<engine::ui::Layout>(root, "Panel_3/Panel_Current");
    listen(find<Widget>(root, "Panel_list/Image_8/Button_Close"));
    const int notch = store().getInt("IOS_NOTCH_BOTTOM", 0);
    panelAyat = find<engine::ui::Layout>(panelHome, "Panel_Ayat");
    panelJuz = find<engine::ui::Layout>(panelHome, "Panel_Juz");
    for (engine::ui::Layout* panel : {panelAyat, panelJuz}) {
        if (panel != nullptr) {
            panel->setPositionY(395);
        }
    }
    for (const char* path : {"Panel_Ayat/Button_Ayat", "Panel_Juz/Button_Juz"}) {
        if (Widget* button = find<Widget>(panelHome, path)) {
            // Draws the button above siblings of lower order, so children added to the panel later
            // with the default order do not cover it.
            button->setLocalZOrder(99);
            listen(button);
        }
    }
    setUpPicker();
    panelListBackground = find<engine::ui::Layout>(root, "Panel_3/Panel_List_BG");
    if (panelListBackground != nullptr) {
        panelListBackground->setVisible(false);
    }
    panelListSurah = find<engine::ui::Layout>(root, "Panel_3/Panel_List_BG/Panel_List_Surah");
    if (panelListSurah != nullptr) {
        const GlobalVariables* state = GlobalVariables::getInstance();
        float y = 822;
        if (state->isTallScreen) {
            // On a tall screen the panel moves down by the height beyond 1024, less the notch.
            // With a notch of 34 and a height of 1324, y is 822 + 34 - 300 = 556.
            y = 822 + static_cast<float>(notch) - (state->adjustedSize.height - 1024);
        }
        panelListSurah->setPositionY(y);
        listen(find<Widget>(panelListSurah, "Button_2"));
    }
    panelSurah = find<engine::ui::Layout>(panelHome, "Panel_Surah");
    listen(panelSurah);
    if (panelSurah != nullptr) {
        panelSurah->setPositionY(302);
        for (int i = 0; i < 3; ++i) {
            surahLabels[i] = find<engine::ui::TextWidget>(panelSurah, "SurahLabel" + std::to_string(i));
        }
    }
    if (panelListSurah != nullptr) {
        surahList = new ZRK_CenteredListView(engine::Rect(0, -332, 614, 870));
        // The list is released automatically later; addChild below gives it the lasting reference,
        // so surahList is a borrowed pointer.
        engine::autoreleased(surahList);
        surahList->setCenterLine(engine::Vec2(307, 393));
        surahList->setDataSource(this);
        surahList->setDelegate(this);
        panelListSurah->addChild(surahList, 0);
        int z = 10;
        for (const char* name : {"image_grad_atas", "image_grad_bawah"}) {
            if (engine::Node* gradient = find<engine::Node>(panelListSurah, name)) {
                // Moves the gradient to the end of the panel's drawing order, above the list at 0.
                // Removing it drops the parent's reference, so the extra retain keeps it alive
                // until it is added again.
                gradient->retain();
                gradient->removeFromParentAndCleanup(false);
                panelListSurah->addChild(gradient, z++);
                gradient->release();
            }
        }
    }
    panelButtonRead = find<engine::ui::Layout>(panelHome, "Panel_button_baca");
    readButton = find<engine::ui::Button>(panelHome, "Panel_button_baca/Button_READ");
    readLabel = find<engine::ui::TextWidget>(panelHome, "Panel_button_baca/Button_READ/Text_SurahName");
    listen(readButton);
    continueButton = find<engine::ui::Button>(panelHome, "Panel_button_baca/Panel_27_0/Button_baca");
    listen(continueButton);
    setSurahName();
    signInButton = find<engine::ui::Button>(panelHome, "Button_Google");
    listen(signInButton);
    for (const char* path : {"Panel_rate/Panel_Dialog/Button_Rate", "Panel_rate/Panel_Dialog/Button_Later",
                             "Panel_rate/Panel_Dialog/Image_Header/Button_Close_Dialog"}) {
        listen(find<Widget>(root, path));
    }
}

// Lowers the sign-in and read buttons by half of the spare height left after the banner. It needs
// the pointers set by findWidgets, so init calls it afterwards.
void MenuScene::placeForTallScreen() {
    const GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    // The banner height is stored in frame pixels; converted here only, never written back.
    const int bannerHeight =
        static_cast<int>(static_cast<float>(store().getInt("BANER_HEIGHT", 0)) / state->frameRatio) + 20;
    // With a stored banner of 150, a ratio of 1.5 and a height of 1344, bannerHeight is 100 + 20 =
    // 120 and extra is (1344 - 1024 - 120) / 2 = 100. The sign-in button then sits at 63 - 100 =
    // -37. The value is cut to whole units.
    const float extra = std::trunc((state->adjustedSize.height - 1024 - static_cast<float>(bannerHeight)) * 0.5f);
    if (signInButton != nullptr) {
        signInButton->setPositionY(63 - extra);
    }
    if (panelButtonRead != nullptr) {
        panelButtonRead->setPositionY(100 - extra);
    }
}

// A signed-in state is reported on each call, a signed-out one only when the caller asks. init and
// sceneDidEnter pass false, onEnter passes true.
void MenuScene::showSignInState(bool reportSignedOut) {
    const bool signedIn = store().getBool("firebase_login", false);
    if (signInButton != nullptr) {
        signInButton->setVisible(!signedIn);
    }
    if (signedIn || reportSignedOut) {
        FirebaseUserProperties::getInstance()->updateLoginStatus(signedIn);
    }
}

void MenuScene::buttonCallback(engine::Ref* sender, Widget::TouchEventType type) {
    // Touches during a clip are dropped, so a second tap cannot replace nextSceneCode while the
    // menu is already leaving.
    if (timeline->isPlaying()) {
        return;
    }
    auto* widget = dynamic_cast<Widget*>(sender);
    if (widget == nullptr) {
        return;
    }
    if (type == Widget::TouchEventType::BEGAN) {
        // The surah panel opens its list on touch down; the other controls wait for the touch to
        // end inside them.
        if (widget == panelSurah) {
            openSurahList();
        }
        return;
    }
    if (type != Widget::TouchEventType::ENDED) {
        return;
    }
    // Extra tiles are recognised by the record attached to the widget, before any name is
    // compared, so a tile's name cannot be mistaken for a button's.
    if (auto* item = dynamic_cast<MenuItemMy*>(widget->getUserObject())) {
        tileTapped(item);
        return;
    }
    // From here on the layout's widget names choose the action. Renaming a widget in the layout
    // without changing the matching string leaves it without effect.
    const std::string& name = widget->getName();
    if (name == "Button_search") {
        // One button has two uses: with text in the box it resets the box and the filter,
        // otherwise it opens the help notice.
        if (!searchBox->getString().empty()) {
            searchBox->setString("");
            filterSurah(true);
        } else {
            // With no picture to show, the notice says what the box understands.
            DialogUtils::getInstance()->showDialogImage(this, this, kHelpDialog, text("help"), text("search_help"),
                                                        text("ok"), "");
        }
    } else if (name == "Button_seting") {
        leaveWith(4);
    } else if (name == "Button_READ") {
        goToReading(selectedSurah, selectedAyah, "read_button");
    } else if (name == "Button_baca") {
        // Continue takes the stored position, not the picker's selection, so moving the wheels
        // does not change where it leads. With nothing stored it opens 1:1.
        goToReading(store().getInt("lastsurah", 1), store().getInt("lastayyah", 1), "read_buttonlast");
    } else if (name == "Button_Bookmark") {
        leaveWith(3);
    } else if (name == "Button_AyatSajdah") {
        leaveWith(5);
    } else if (name == "Button_More") {
        GlobalVariables::screenRegistry().pushScreen(ScreenId::AllFeatures);
    } else if (name == "Button_warna") {
        leaveWith(6);
    } else if (name == "Button_2") {
        closeSurahList();
    } else if (name == "Button_Google") {
        callHost("signIn");
    } else if (name == "Button_Close_Dialog" || name == "Button_Later") {
        playAnimation(kRateOut);
    } else if (name == "Button_Rate") {
        // Written and flushed before the store page opens, so the answer is on record even if the
        // app does not come back from there.
        store().setBool("KEY_WAS_RATED", true);
        store().flush();
        ::openStorePage();
        playAnimation(kRateOut);
    } else if (name == "Button_help") {
        Functions::openURL(kHelpPageAddress);
    } else if (name == "Button_Close") {
        playAnimation(kExtraMenuOut);
    } else if (name == "Button_Ayat") {
        // The upper limit follows the selected surah; for surah 1 it is 7.
        jumpKeypad->show(DialogJumpAyatJuz::kModeAyahRange, 6, 1, QuranTables::shared().ayahCount(selectedSurah));
    } else if (name == "Button_Juz") {
        GlobalVariables::screenRegistry().pushScreen(ScreenId::JuzIndex);
    }
}

// The tile's type doubles as its navigation code. If openPageOrHostFeature handles it, the menu
// stays in place without a clip; otherwise it leaves and goToNextScene looks the code up.
void MenuScene::tileTapped(MenuItemMy* item) {
    item->resetCount();
    store().flush();
    nextSceneCode = item->type;
    if (!openPageOrHostFeature(item->type)) {
        playAnimation(kLeave);
    }
}

// The code is stored first because goToNextScene reads it only when the "Out" clip has ended.
void MenuScene::leaveWith(int code) {
    nextSceneCode = code;
    playAnimation(kLeave);
}

void MenuScene::goToReading(int surah, int ayah, const std::string& caller) {
    setReadingBySurah(surah, ayah, caller);
    leaveWith(0);
}

void MenuScene::playAnimation(int code) {
    // Recorded before the playing check. A request made during a running clip starts nothing
    // itself, but it decides which branch animationFinish takes when that clip ends.
    animationCode = code;
    if (timeline->isPlaying()) {
        return;
    }
    switch (code) {
        case kEnter:
            timeline->play("In", false);
            break;
        case kLeave:
            Functions::showBanner(false);
            // The wheels are faded by actions of their own next to the clip. Either wheel, or its
            // inner node, may be absent.
            for (RollerSprite* wheel : {juzWheel, ayahWheel}) {
                if (wheel != nullptr && wheel->getWheel() != nullptr) {
                    wheel->getWheel()->runAction(engine::FadeOut::create(kWheelFade));
                }
            }
            timeline->play("Out", false);
            break;
        case kReturn:
            if (juzWheel != nullptr && juzWheel->getWheel() != nullptr) {
                juzWheel->getWheel()->runAction(engine::FadeIn::create(kWheelFade));
            }
            timeline->play("In", false);
            break;
        case kRateIn:
            timeline->play("rate_in", false);
            promptShown = true;
            // Clearing the stored flag as the prompt appears keeps runFirstEntrySteps from
            // offering it again on the next start unless something sets the flag anew.
            store().setBool("isRate", false);
            store().flush();
            break;
        case kRateOut:
            timeline->play("rate_out", false);
            break;
        case kExtraMenuIn:
            timeline->play("menu_in", false);
            extraMenuOpen = true;
            break;
        case kExtraMenuOut:
            timeline->play("menu_out", false);
            extraMenuOpen = false;
            break;
        default:
            break;
    }
}

// Second half of playAnimation: does what has to wait until the clip is over. Codes without a case
// here, such as the rating and extra menu clips, need no follow-up.
void MenuScene::animationFinish() {
    engine::log("===== ANIM FINISHED %d", animationCode);
    switch (animationCode) {
        case kReturn:
            // Undoes the fade-out made on leaving. The juz wheel already began to fade in with the
            // clip; the ayah wheel starts only here.
            for (RollerSprite* wheel : {juzWheel, ayahWheel}) {
                if (wheel != nullptr && wheel->getWheel() != nullptr) {
                    wheel->getWheel()->runAction(engine::FadeIn::create(kWheelFade));
                }
            }
            schedule([this](float dt) { updateHint(dt); }, "updateHint");
            break;
        case kLeave:
            // If nothing opens, goToNextScene starts the return clip at once. The hint timer
            // stopped below is then scheduled again when that clip ends.
            goToNextScene();
            unschedule("updateHint");
            break;
        case kEnter:
            runFirstEntrySteps();
            break;
        default:
            break;
    }
}

// Runs when the first "In" clip ends. Setting firstEntryDone makes later calls of onEnter choose
// the return clip, so these steps are not repeated for this menu.
void MenuScene::runFirstEntrySteps() {
    firstEntryDone = true;
    callHost("requestLocationPermission");
    schedule([this](float dt) { updateHint(dt); }, "updateHint");
    const int count = store().getInt("infaqJumatCount", 0);
    const FridayDecision friday =
        decideFridayReminder(store().getBool("IS_JUMAT", false), count, store().getInt("infaq_jumat_counter", 5),
                             store().getBool("isRate", false));
    if (friday.showReminder) {
        DialogUtils::getInstance()->showDialog(this, this, kFridayDialog, text("infaq_jumat_title"),
                                               text("infaq_jumat_desc"), text("yes"), text("no"), "");
    }
    // The counter is written only when the decision carries a new value; otherwise the stored one
    // stays as it is.
    if (friday.newCount) {
        store().setInt("infaqJumatCount", *friday.newCount);
        store().flush();
    }
    if (friday.offerRating) {
        playAnimation(kRateIn);
    }
}

// Codes known to screenForMenuCode push a screen; the rest go to openPageOrHostFeature, which
// leaves opened false, so the menu returns after it.
void MenuScene::goToNextScene() {
    GlobalVariables::getInstance()->visitLastReadAyah = nullptr;
    bool opened = false;
    if (const auto screen = screenForMenuCode(nextSceneCode)) {
        opened = GlobalVariables::screenRegistry().pushScreen(*screen);
    } else {
        openPageOrHostFeature(nextSceneCode);
    }
    if (readButton != nullptr) {
        // Stopping an action midway can leave the button at an in-between scale, so the scale is
        // put back to 1 by hand.
        readButton->stopAllActions();
        readButton->setScale(1.0f);
    }
    // Nothing was pushed (a screen not built yet, a page, a host call): the menu stays and comes back.
    if (!opened) {
        playAnimation(kReturn);
    }
}

// Looks for a reading position handed over through the preferences and opens it. A selectedWidget
// other than -1 ends the check before any state is touched.
void MenuScene::checkCaller() {
    engine::log(" == MENU SCENE STARTING checkCaller == ");
    const int widget = store().getInt("selectedWidget", -1);
    engine::log("== SELECTED WIDGET : %d", widget);
    if (widget != -1) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    state->fromWidget = false;
    state->selectedWidget = -1;
    engine::log("== fromWidget = false");
    if (!store().getBool("LUMBRINA_KEY", false)) {
        state->fromSiblingApp = false;
        return;
    }
    const int surah = store().getInt("LUMBRINA_SURAH", -1);
    const int ayah = store().getInt("LUMBRINA_AYYAH", -1);
    engine::log("============== FROM LUMBRINA ======= %d:%d", surah, ayah);
    // An ayah the tables do not have is no handoff; the menu stays.
    if (ayah < 1 || ayah > QuranTables::shared().ayahCount(surah)) {
        return;
    }
    // The shared state is filled in before the push, so it is in place when the reading screen is
    // created.
    state->fromSiblingApp = true;
    state->nextSceneName = "screen_read";
    state->readingMode = 0;
    state->currentSurah = surah;
    state->currentAyah = ayah;
    state->currentTask = nullptr;
    state->callerScreen = "read_lumbrina";
    // The flag is cleared only after a successful push, so a failed one is tried again at the next
    // sceneDidEnter.
    if (GlobalVariables::screenRegistry().pushScreen(ScreenId::Reading)) {
        store().setBool("LUMBRINA_KEY", false);
    }
}

void MenuScene::onEnter() {
    engine::log(" == ON ENTER MENU SCENE == ");
    engine::Layer::onEnter();
    updateColor();
    SarvoniColors::getInstance()->setStringAndColor(root);
    engine::log(" == ON ENTER MENU SCENE == 1");
    // The first-entry clip needs both conditions. After a visit to the settings, for example,
    // nextSceneCode is 4 and the return clip plays instead.
    playAnimation(nextSceneCode == -1 && !firstEntryDone ? kEnter : kReturn);
    GlobalVariables* state = GlobalVariables::getInstance();
    // Claimed at each entry, because another menu or the back key handling may have changed the
    // hooks in the meantime.
    state->menuReloadHook = this;
    state->foregroundMenuHook = this;
    engine::log(" == ON ENTER MENU SCENE == 2 ");
    showSignInState(true);
    engine::log(" == ON ENTER MENU SCENE SET LAST READ== ");
    setLastread();
    if (store().getBool("isFirstInstall", true)) {
        store().setBool("isFirstInstall", false);
    }
    if (store().getBool("isFirstV5", true)) {
        store().setBool("isFirstV5", false);
        store().flush();
    }
    Functions::showBanner(false);
    // Registration is repeated at each entry until a reply sets NOTIF_STATUS to true, and is
    // skipped while no id is stored.
    if (!store().getBool("NOTIF_STATUS", false) && !store().getString("NOTIF_ID", "").empty()) {
        registerNotifId();
    }
    writeNoMediaFile();
    if (!store().getBool("FIRST_CONSENT", false)) {
        scheduleOnce([](float) { callHost("showConsent"); }, 1.0f, "showConsent");
    }
    if (state->isTallScreen) {
        // Pins the layout's top edge to the top of the screen, so spare height falls below it.
        // That is the space placeForTallScreen moves the buttons into.
        root->setAnchorPoint(engine::Vec2(0, 1));
        root->setPosition(0, state->adjustedSize.height);
    }
    engine::log(" == ON ENTER MENU SCENE FINISH== ");
}

void MenuScene::onExit() { engine::Layer::onExit(); }

// On Android a file named .nomedia keeps the media scanner out of its folder, so media in Sarvoni
// stays out of galleries and players. The file is rewritten at each entry, and failing to open it
// is only logged.
void MenuScene::writeNoMediaFile() {
    Functions::createDirectoryInPath("Sarvoni");
    const std::string path = engine::FileUtils::getInstance().writablePath() + "Sarvoni/.nomedia";
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) {
        engine::log(" == MENU SCENE could not write Sarvoni/.nomedia");
        return;
    }
    file << "my text here!\n";
    if (!file) {
        engine::log(" == MENU SCENE could not write Sarvoni/.nomedia");
    }
}

// After checkCaller and loadSetting the sign-in button and last-read position are refreshed once
// more, since onEnter set them before the settings were loaded.
void MenuScene::sceneDidEnter() {
    if (signInButton == nullptr) {
        return;
    }
    checkCaller();
    GlobalVariables::getInstance()->loadSetting();
    showSignInState(false);
    setLastread();
}

// Back undoes one layer at a time: dialog, surah list, extra menu, then the app itself. The dialog
// comes before the playing check, so it can be closed even during a clip.
void MenuScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK) {
        return;
    }
    engine::log(" == MenuScene MASUK KEY ESCAPE");
    DialogUtils* dialogs = DialogUtils::getInstance();
    if (dialogShowing) {
        // The Friday reminder is a full dialog; the help notice is a simple one.
        if (dialogs->dialog != nullptr) {
            dialogs->closedDialog();
        } else {
            dialogs->closedDialogSimple();
        }
        return;
    }
    if (timeline->isPlaying()) {
        return;
    }
    if (panelListBackground != nullptr && panelListBackground->isVisible()) {
        closeSurahList();
        return;
    }
    if (extraMenuOpen) {
        playAnimation(kExtraMenuOut);
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    // The hooks are dropped before the activity closes, so nothing reaches this menu through them
    // during shutdown.
    state->menuReloadHook = nullptr;
    state->foregroundMenuHook = nullptr;
    state->saveSetting(true);
    Functions::closeActivity();
}

void MenuScene::dialogShowed(int /*dialogId*/) { dialogShowing = true; }

void MenuScene::dialogClosed(int dialogId, int result) {
    dialogShowing = false;
    // Only result 1 counts as consent; any other result just clears dialogShowing.
    if (result != 1) {
        return;
    }
    if (dialogId == kFridayDialog) {
        leaveWith(13);
    } else if (dialogId == kNotificationDialog) {
        callHost("goToNotification");
    } else if (dialogId == kRateDialog) {
        ::openStorePage();
    }
}

void MenuScene::updateColor() {
    for (RollerSprite* wheel : {juzWheel, ayahWheel}) {
        if (wheel != nullptr) {
            wheel->updateColor();
        }
    }
    if (surahList != nullptr) {
        // Parked rows were built with the earlier colours. Emptying the reuse pool forces the list
        // to build fresh ones.
        while (ZRK_ListViewItem* parked = surahList->getReuseNode()) {
            parked->removeFromParent();
        }
    }
}
