/*
 * Runs the reading screen: it loads a portrait or landscape layout, looks up its widgets and moves
 * its panels with named timeline animations. init builds the parts in a fixed order, since later
 * steps need rootNode, readingPanel and dataSource. playAnimation records a state number and
 * starts a timeline; at the last frame animationFinish acts on the recorded number, so loading
 * content, leaving and rotating wait for their animation. The ayah list and the page list share
 * one data source and one clip. Orientation, panel choices and the way out depend on the shared
 * GlobalVariables, which outlive the screen.
 */
#include "reading/ReadScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ScreenRegistry.h"
#include "core/TaskEntity.h"
#include "core/ZRK_DownloaderService.h"
#include "core/i18n.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/BacaQuranDataClassY.h"
#include "reading/NodePageAction.h"
#include "reading/RecitationRules.h"
#include "reading/SurahPickerRows.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>
#include <cstdio>

using host_classes::kHostActivity;

// The screen last made by createScene. On a rotation it already names the new screen while the old
// one is torn down, so the places that clear it first check that it still points at themselves.
ReadScene* ReadScene::readInstance = nullptr;

namespace {

// These paths start at rootNode and end in a slash, so a widget's name can be appended directly.
constexpr const char* kHeader = "Panel_18/Panel_1/Panel_header_atas/";
constexpr const char* kSurahHeader = "Panel_18/Panel_1/Image_header_surah/";
constexpr const char* kAudio = "Panel_18/Panel_1/Panel_Audio/Image_audio_panel/";
// Seconds per frame: reading runs at 30 frames a second, and onExit goes back to 60.
constexpr double kReadingInterval = 1.0 / 30.0;
constexpr double kDefaultInterval = 1.0 / 60.0;
// Rows of the header over the lists: the top bar (84) and the surah header (105).
constexpr float kHeaderHeight = 189;

// Live reading screens: a rotation enters the new one before the old one exits, and the frame
// rate must stay at 30 while any is shown.
int shownReadScreens = 0;

void hostSetOrientation(bool landscape) {
    engine::callStaticVoid(kHostActivity, "setOrientation", host_classes::kTakesBool, landscape);
}

void hostLockTranslation() {
    engine::log("==== Starting generate Content unlockTranslation");
    if (engine::callStaticVoid(kHostActivity, "lockTranslation", host_classes::kNoArguments)) {
        engine::log("==== Starting generate Content unlockTranslation 2");
    }
}

// Callers must be ready for a null result; most bindings here are tested before use, so that a
// layout without a given widget still works.
template <typename T = engine::ui::Widget>
T* find(engine::Node* root, const std::string& path) {
    return engine::seekWidgetByPath<T>(root, path);
}

// A touch listener that runs the action when the touch ends on the widget.
engine::ui::Widget::TouchEventCallback onEnd(std::function<void()> action) {
    // The action is stored by value in the listener, so the objects it points to must live as long
    // as the widget keeps that listener.
    return [action = std::move(action)](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED) action();
    };
}

}  // namespace

// The caption is taken to be the button's first child. A null button, one without children, or a
// first child that is not a text widget leaves everything as it was.
void ReadScene::setChildText(engine::Node* button, const std::string& text) {
    if (button == nullptr || button->getChildrenCount() == 0) return;
    if (auto* label = dynamic_cast<engine::ui::TextWidget*>(button->getChildren().at(0))) label->setString(text);
}

// readInstance is set only after init has succeeded, so during init it still names the previous
// screen, if there is one. A failed init gives null, and the callers have to test for it.
engine::Scene* ReadScene::createScene() {
    engine::Scene* scene = engine::Scene::create();
    ReadScene* screen = create();
    if (screen == nullptr) return nullptr;
    readInstance = screen;
    scene->addChild(screen);
    return scene;
}

ReadScene* ReadScene::create() {
    auto* screen = new ReadScene();
    // When init fails, the destructor runs on a half-built screen, which is why it tests the
    // timeline and the popup for null before releasing them.
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    return engine::autoreleased(screen);
}

ReadScene::~ReadScene() {
    // A late host callback must not find a freed screen.
    if (readInstance == this) readInstance = nullptr;
    // On a rotation the new screen's init has already made itself the delegate, so only a delegate
    // that is still this screen is cleared.
    if (ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared(); downloads && downloads->delegate == this) {
        downloads->delegate = nullptr;
    }
    // The last-frame callback captures this, so it is removed before the reference taken in
    // loadLayout is given back; a timeline kept alive elsewhere could otherwise call into a freed
    // screen.
    if (timeline != nullptr) {
        timeline->clearLastFrameCallFunc();
        timeline->release();
    }
    releaseContent();
    // The share screen goes with this one; its record must not outlive the hold.
    if (GlobalVariables::getInstance()->shareAyah == sharedAyah_.get())
        GlobalVariables::getInstance()->shareAyah = nullptr;
    if (pageAction != nullptr) {
        pageAction->release();
        pageAction = nullptr;
    }
    // Each row gives back one reference, the counterpart of the retain in buildTranslationChoices
    // for the translation rows. Clearing the lists afterwards leaves no stale pointers behind.
    for (auto* rows : {&surahChoices, &translationChoices, &reciterChoices}) {
        for (DialogListViewEntity* row : *rows)
            row->release();
        rows->clear();
    }
    surahEntities.clear();  // borrowed from the Quran tables
    delete dataSource;
}

// The order matters: loadLayout provides rootNode for every lookup, and dataSource, readingPanel
// and the two surah labels must be set before buildLists uses them. Returning false makes create
// delete the screen.
bool ReadScene::init() {
    if (!Layer::init()) return false;
    GlobalVariables* g = GlobalVariables::getInstance();
    isContentReady = false;
    g->returnedFromReading = false;
    g->visitLastReadAyah = nullptr;

    // The service has a single delegate, so the screen built last receives its reports.
    if (ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared()) downloads->delegate = this;
    isLandscape = g->isScreenLandScape;
    isDialogShown = false;
    isAudioPaused = false;
    isDoubleTapPending = false;
    setKeyboardEnabled(true);
    setContentSize(engine::Size(614, 1024));

    if (!loadLayout()) return false;
    bindHeader();
    showTitle();
    // The data source's selected row is -1 until the content says otherwise.
    dataSource = new BacaQuranDataClassY(this, -1);
    readingPanel = engine::seekNodeByPath(rootNode, "Panel_18/Panel_1/Panel_Baca");
    surahNameLabel = find<engine::ui::TextWidget>(readingPanel, "baca_surah_name");
    surahDetailLabel = find<engine::ui::TextWidget>(readingPanel, "BitmapFontLabel_surah_detail");
    buildLists();
    bindDetailPanel();
    bindSettingPanel();
    bindAudioPanel();
    bindLastReadReminder();
    buildTranslationChoices();
    buildActionBar();
    buildSpinner();

    jumpDialog = DialogJumpAyatJuz::create(isLandscape);
    if (jumpDialog != nullptr) {
        jumpDialog->setVisible(false);
        // The ayah pad opens in its ranged form (so a number past the surah is refused with the range);
        // its answer comes back as an ayah jump.
        jumpDialog->onNumberWithCurrent = [this](int mode, int current, int value) {
            // Only the pair of range mode and current 0 is turned into a plain ayah jump. Any
            // other mode, or a current other than 0, is passed on unchanged, and so is the value.
            if (mode == DialogJumpAyatJuz::kModeAyahRange && current == 0) mode = DialogJumpAyatJuz::kModeAyah;
            callbackJumpAyatJuz(mode, current, value);
        };
        // Depth 99 puts the dialog just under the dimming layer at 100, so the spinner covers it
        // when both are shown.
        addChild(jumpDialog, 99);
    }
    pageAction = NodePageAction::create(isLandscape);
    if (pageAction != nullptr) {
        // Kept by the screen while it moves between rows.
        pageAction->retain();
        pageAction->setAnchorPoint(engine::Vec2(0, 0));
        pageAction->setVisible(false);
        bindPageActions();
    }
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    colourRuleCaptions();

    overlayAyatNode = ArabicReadAyatNode::create(isLandscape, true);
    if (overlayAyatNode != nullptr) {
        overlayAyatNode->setAnchorPoint(engine::Vec2(0, 0));
        // Parked 2000 units below the origin, out of view of the layout.
        overlayAyatNode->setPosition(engine::Vec2(0, -2000));
        // Hidden until a capture draws into it: a row claims every touch, and this one lies above all.
        overlayAyatNode->setVisible(false);
        addChild(overlayAyatNode, 9999);
    }
    downloadMessageLabel = find<engine::ui::TextWidget>(rootNode, "Panel_Download/Panel_Dialog/Label_Message");
    downloadCancelButton = find<engine::ui::Button>(rootNode, "Panel_Download/Panel_Dialog/Button_Cancel");

    // A rotation builds a new screen through init, so it adds to this count as well.
    g->read_count += 1;
    FirebaseUtils::getInstance()->setAnalyticsEvent("screen_read", g->callerScreen, "Read Scene");
    if (g->callerScreen == "read_buttonlast") FirebaseUserProperties::getInstance()->updateLastReadCount();
    g->changeColorSet();
    buildSurahChoices();
    bindButtons();
    Functions::showBanner(false);
    return true;
}

// Chooses the layout by orientation and starts its timeline. If either the node tree or the
// timeline cannot be made it returns false before anything is added to the screen, and init stops
// there.
bool ReadScene::loadLayout() {
    GlobalVariables* g = GlobalVariables::getInstance();
    std::string layout = "4SceneRead.csb";
    if (isLandscape) {
        hostSetOrientation(true);
        layout = "4SceneRead_Land.csb";
    } else {
        // The window, not the design size, which stays portrait in a landscape window.
        const engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
        const engine::Size frame = view != nullptr ? view->getFrameSize() : engine::Size();
        // Portrait is requested only when the window is still wider than tall: a 1024 by 614 frame
        // leads to the call, a 614 by 1024 frame does not.
        if (frame.width > frame.height) hostSetOrientation(false);
    }
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    rootNode = loader.createNode(layout);
    timeline = loader.createTimeline(layout);
    if (rootNode == nullptr || timeline == nullptr) return false;
    addChild(rootNode);
    // On a tall portrait screen the layout hangs from the top edge, so the surplus height opens up
    // below it. buildLists and bindAudioPanel then move their panels down by that surplus to fill
    // it.
    if (g->isTallScreen && !isLandscape) {
        rootNode->setAnchorPoint(engine::Vec2(0, 1));
        rootNode->setPosition(engine::Vec2(0, g->adjustedSize.height));
    }
    // The running action may drop the timeline when it stops, but playAnimation and the destructor
    // go on using it, so the screen holds its own reference.
    timeline->retain();
    rootNode->runAction(timeline);
    // The timeline is paused before animationFinish runs, because playAnimation starts nothing
    // while it counts as playing; this way the handler can lead straight into another animation.
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    return true;
}

void ReadScene::bindHeader() {
    closeButton = find<engine::ui::Button>(rootNode, std::string(kHeader) + "Button_Closed");
    nightModeCheckBox = find<engine::ui::CheckBox>(rootNode, std::string(kHeader) + "CheckBox_nightmode");
    audioButton = find<engine::ui::Button>(rootNode, std::string(kHeader) + "Button_Audio");
    settingButton = find<engine::ui::Button>(rootNode, std::string(kHeader) + "Button_Setting");
    rotateButton = find<engine::ui::Button>(rootNode, std::string(kHeader) + "Button_rotate");
    infoButton = find<engine::ui::Button>(rootNode, std::string(kHeader) + "Button_Info");
    titleLabel = find<engine::ui::TextWidget>(rootNode, std::string(kHeader) + "Panel_title/BitmapFontLabel_24");
    surahNextButton = find<engine::ui::Button>(rootNode, std::string(kSurahHeader) + "Button_Surah_Next");
    surahPrevButton = find<engine::ui::Button>(rootNode, std::string(kSurahHeader) + "Button_Surah_Prev");

    if (nightModeCheckBox) {
        // The box works the other way round from its name: it is ticked in day mode and unticked
        // in night mode.
        nightModeCheckBox->setSelected(!SarvoniColors::getInstance()->isNightMode());
        nightModeCheckBox->addEventListener([this](engine::Ref* sender, engine::ui::CheckBox::EventType type) {
            checkboxNightModeCallback(sender, static_cast<int>(type));
        });
    }
}

// The title depends on the screen the reader came from: a fixed caption for the two task screens,
// a running text with the task's key for the doa screen, and nothing otherwise. The doa case also
// needs a current task; without one the title is hidden.
void ReadScene::showTitle() {
    GlobalVariables* g = GlobalVariables::getInstance();
    if (titleLabel == nullptr) return;
    titleLabel->stopAllActions();
    const std::string& caller = g->callerScreen;
    if (caller == "screen_task_khatam" || caller == "screen_task_memorizing") {
        titleLabel->setVisible(true);
        titleLabel->setString(
            g->localisation->getString(caller == "screen_task_khatam" ? "task_finishing" : "task_memorizing"));
    } else if (caller == "screen_doa" && g->currentTask != nullptr) {
        titleLabel->setVisible(true);
        titleLabel->setString(g->currentTask->taskKey);
        titleLabel->setAnchorPoint(engine::Vec2(0, 0.5f));
        // The running text enters at x 480 and moves left until its full scaled width is past 0,
        // which the left anchor makes exact. Texts up to 350 wide take 9 seconds; a width of 700
        // takes 9 * 2 = 18 seconds, so long titles do not race past.
        const float width = titleLabel->getContentSize().width * titleLabel->getScaleX();
        const float seconds = 9.0f * std::max(1.0f, width / 350.0f);
        const float y = titleLabel->getPositionY();
        titleLabel->setPosition(engine::Vec2(480, y));
        titleLabel->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveTo::create(seconds, engine::Vec2(-width, y)), engine::Place::create(engine::Vec2(480, y)))));
    } else {
        titleLabel->setVisible(false);
    }
}

void ReadScene::buildLists() {
    GlobalVariables* g = GlobalVariables::getInstance();
    const float screenHeight = g->adjustedSize.height;
    // The portrait height is the 1024 of the layout less the 189 of the header rows, which gives
    // 835.
    engine::Rect clip(0, 0, 614, 835);
    if (isLandscape) {
        // The list stops under the header bar and the surah header, as it does in portrait.
        const float width = g->isTallScreen ? g->orientedSize.width : 1024;
        // In landscape the height is 614 less 189, so 425 remain for the rows. Only the width
        // depends on whether the screen is tall.
        clip = engine::Rect(0, 0, width, 614 - kHeaderHeight);
    } else if (g->isTallScreen) {
        clip = engine::Rect(0, 0, 614, screenHeight - kHeaderHeight);
        // With a screen height of 1300 the clip is 1300 - 189 = 1111 high and extra is 276. The
        // panel goes down by 276, and the two labels, being inside it, go up by 276 to stay where
        // they were.
        const float extra = screenHeight - 1024;
        readingPanel->setPositionY(readingPanel->getPositionY() - extra);
        // The surah name and details sit on the surah header, which does not move.
        for (engine::Node* label :
             {static_cast<engine::Node*>(surahNameLabel), static_cast<engine::Node*>(surahDetailLabel)}) {
            if (label != nullptr) label->setPositionY(label->getPositionY() + extra);
        }
    }
    ayahList = ZRK_ListView::create();
    pageList = ZRK_ListView::create();
    // Both lists get the same clip, source and delegate, so dataSource has to exist by now and
    // answers for whichever list is asking.
    for (ZRK_ListView* list : {ayahList, pageList}) {
        list->setClippingRegion(clip);
        list->setDataSource(dataSource);
        list->setDelegate(dataSource);
        readingPanel->addChild(list);
    }
    pageList->setVisible(false);
    pageList->setColor(SarvoniColors::getInstance()->getColor(static_cast<ColorThemeIndex>(7)));
}

void ReadScene::clipLists(const engine::Rect& region) {
    engine::Rect clip = region;
    // The height is capped at 614 - 189 = 425, so rows never reach under the header: a region 600
    // high is cut to 425, while one 300 high keeps its size. Origin and width are taken over as
    // given.
    clip.size.height = std::min(region.size.height, 614 - kHeaderHeight);
    for (ZRK_ListView* list : {ayahList, pageList}) {
        if (list != nullptr) list->setClippingRegion(clip);
    }
}

void ReadScene::bindDetailPanel() {
    detailPanel = engine::seekNodeByPath(rootNode, "Panel_1_0");
    const std::string buttons = "Panel_1_0/Panel_setting/ListView_1/Panel_Button/";
    detailCloseButton = find<engine::ui::Button>(rootNode, "Panel_1_0/Panel_setting/Button_Close_Setting");
    detailReportButton = find<engine::ui::Button>(rootNode, buttons + "Panel_report/Button_1");
    detailBookmarkButton = find<engine::ui::Button>(rootNode, buttons + "Panel_bookmark/Button_1");
    detailShareButton = find<engine::ui::Button>(rootNode, buttons + "Panel_share/Button_1");
    detailBookmarkImage = engine::seekNodeByPath(rootNode, buttons + "Panel_bookmark/Image_4");
    if (detailCloseButton) {
        detailCloseButton->addTouchEventListener([this](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            // State 8 plays "detail_hide" and returns panelState to 1, the plain reading view.
            if (type == engine::ui::Widget::TouchEventType::ENDED) playAnimation(8);
        });
    }
}

void ReadScene::bindAudioPanel() {
    GlobalVariables* g = GlobalVariables::getInstance();
    audioPanel = engine::seekNodeByPath(rootNode, "Panel_18/Panel_1/Panel_Audio");
    if (g->isTallScreen && !isLandscape && audioPanel != nullptr) {
        // Makes up for the layout hanging from the top: with a height of 1300 the panel sits at
        // 1024 - 1300 = -276, which is the bottom edge of the screen.
        audioPanel->setPositionY(1024 - g->adjustedSize.height);
    }
    const std::string range = std::string(kAudio) + "Panel_10/";
    surahFromButton = find<engine::ui::Button>(rootNode, range + "Button_SurahFrom");
    ayahFromButton = find<engine::ui::Button>(rootNode, range + "Button_AyyahFrom");
    surahToButton = find<engine::ui::Button>(rootNode, range + "Button_SurahTo");
    ayahToButton = find<engine::ui::Button>(rootNode, range + "Button_AyyahTo");
    repeatAyahButton = find<engine::ui::Button>(rootNode, range + "Button_Repeat_Ayyah");
    repeatAllButton = find<engine::ui::Button>(rootNode, range + "Button_Repeat_New");
    audioDisablePanel = engine::seekNodeByPath(rootNode, range + "Panel_Audio_Disable");
    audioPrevButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Button_Audio_Prev");
    audioPlayButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Button_Audio_Play");
    audioNextButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Button_Audio_Next");
    audioStopButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Button_Audio_Stop");
    audioCloseButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Panel_2/Button_Audio_Close");
    reciterButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Panel_2/Button_Qory");
    repeatButton = find<engine::ui::Button>(rootNode, std::string(kAudio) + "Panel_2/Button_Repeat");
    reciterLabel = find<engine::ui::TextWidget>(rootNode, std::string(kAudio) + "Panel_2/Label_Qory");
    const std::string header = std::string(kAudio) + "Image_header_surah_2/";
    audioSurahNextButton = find<engine::ui::Button>(rootNode, header + "Button_Surah_Next");
    audioSurahPrevButton = find<engine::ui::Button>(rootNode, header + "Button_Surah_Prev");
    audioSurahDetailLabel = find<engine::ui::TextWidget>(rootNode, header + "BitmapFontLabel_surah_detail");
    audioSurahNameLabel = find<engine::ui::TextWidget>(rootNode, header + "baca_surah_name");

    if (repeatAyahButton) {
        if (auto* label = find<engine::ui::TextWidget>(repeatAyahButton, "Label_button"))
            label->setString(std::to_string(g->repeatAyyahCount));
    }
    if (repeatAllButton) {
        if (auto* label = find<engine::ui::TextWidget>(repeatAllButton, "LabelRepeat"))
            label->setString(recitation_rules::repeatAllText(g->repeatAllCount));
    }
    // The range starts unlocked. fillRangeButtons shows this cover when there is no content to
    // recite.
    if (audioDisablePanel) audioDisablePanel->setVisible(false);
    if (audioPlayButton) audioPlayButton->setTag(0);
    // A stored index from an older list or the cloud may lie outside this one.
    const auto& reciters = QuranTables::shared().reciterList;
    if (g->selectedReciter < 0 || static_cast<size_t>(g->selectedReciter) >= reciters.size()) g->selectedReciter = 0;
    // With an empty reciter list the index has just become 0, which is still not a valid position,
    // so the list is tested before the lookup and the label keeps its text.
    if (reciterLabel && !reciters.empty()) {
        reciterLabel->setString(reciters.at(static_cast<size_t>(g->selectedReciter))->name);
    }
}

void ReadScene::bindLastReadReminder() {
    const std::string dialog = "Panel_Last/Panel_Dialog/";
    lastYesButton = find<engine::ui::Button>(rootNode, dialog + "Button_Last_Ya");
    lastNoButton = find<engine::ui::Button>(rootNode, dialog + "Button_Last_Tidak");
    lastNeverButton = find<engine::ui::Button>(rootNode, dialog + "Button_Last_Never");
    lastCloseButton = find<engine::ui::Button>(rootNode, dialog + "Image_Header/Button_Close_Dialog");
    lastMessageLabel = find<engine::ui::TextWidget>(rootNode, dialog + "Label_Last_Message");
    // Each answer also stores whether the tick of "never" is set.
    const auto answer = [this](int state) {
        // The choice is stored as soon as the animation has been started. For state 6 this
        // matters, since leave runs at that animation's last frame and takes the screen away.
        return onEnd([this, state] {
            playAnimation(state);
            storeLastReadReminderChoice();
        });
    };
    if (lastYesButton) lastYesButton->addTouchEventListener(answer(6));
    if (lastNoButton) lastNoButton->addTouchEventListener(answer(10));
    if (lastNeverButton) {
        // This button only flips its tick and keeps the reminder open; the value is saved when one
        // of the two answers is pressed.
        lastNeverButton->addTouchEventListener(onEnd([this] {
            if (engine::Node* tick = lastNeverButton->getChildByTag(0)) tick->setVisible(!tick->isVisible());
        }));
    }
    // Closing hides the reminder like the "no" answer but stores nothing, so a tick set just
    // before is dropped; state 9 clears it the next time the reminder opens.
    if (lastCloseButton) lastCloseButton->addTouchEventListener(onEnd([this] { playAnimation(10); }));
}

// A missing button or tick is saved as false, so the reminder stays on. The flush writes the
// choice out at once instead of leaving it for a later save.
void ReadScene::storeLastReadReminderChoice() {
    const engine::Node* tick = lastNeverButton != nullptr ? lastNeverButton->getChildByTag(0) : nullptr;
    engine::PreferenceStore& preferences = engine::PreferenceStore::getInstance();
    preferences.setBool("LAST_DONT_SHOW", tick != nullptr && tick->isVisible());
    preferences.flush();
}

void ReadScene::buildTranslationChoices() {
    ZRK_DownloaderService* downloads = ZRK_DownloaderService::shared();
    for (TranslationEntity* entry : QuranTables::shared().translationList) {
        // Refreshes the flag in the shared table from the files present at this moment; without a
        // download service every entry counts as not downloaded.
        entry->flag = downloads != nullptr && downloads->checkTranslationFileAvailable(entry->id);
        DialogListViewEntity* row = DialogListViewEntity::create(entry->id, entry->title, true, true);
        row->isDownloaded = entry->flag;
        // The entry belongs to the Quran tables and is only pointed to, while the row itself is
        // retained here and released in the destructor.
        row->payload = entry;
        row->retain();
        translationChoices.push_back(row);
    }
}

void ReadScene::buildActionBar() {
    actionBar = engine::LayerColor::create(
        engine::Color4B(SarvoniColors::getInstance()->getColor(static_cast<ColorThemeIndex>(2)), 255), 100, 100);
    // A layer ignores its anchor when placed unless told otherwise. With the anchor in force at
    // the top right corner, the 100 by 100 bar covers y 1900 to 2000, above the 1024 high layout.
    actionBar->setIgnoreAnchorPointForPosition(false);
    actionBar->setAnchorPoint(engine::Vec2(1, 1));
    actionBar->setPosition(engine::Vec2(130, 2000));
    addChild(actionBar);
    const std::pair<const char*, engine::Vec2> buttons[] = {
        {"icon_bookmark_putih.png", engine::Vec2(40, 210)},
        {"button_share.png", engine::Vec2(40, 150)},
        {"icon_warning.png", engine::Vec2(40, 35)},
    };
    for (const auto& [frame, position] : buttons) {
        engine::ui::Button* button = engine::ui::Button::create(frame, "", "", engine::ui::TextureResType::PLIST);
        button->setPosition(position);
        actionBar->addChild(button);
    }
}

// The sprite and the label are children of the dimming layer, so showing or hiding that one layer
// handles all three. The layer is made larger than the layout to leave no uncovered edge, and 187
// of 255 is about 73 percent black.
void ReadScene::buildSpinner() {
    GlobalVariables* g = GlobalVariables::getInstance();
    dimLayer = isLandscape ? engine::LayerColor::create(engine::Color4B(0, 0, 0, 187), 1524, 1014)
                           : engine::LayerColor::create(engine::Color4B(0, 0, 0, 187), 1024, 1500);
    dimLayer->setVisible(false);
    addChild(dimLayer, 100);
    // The screen's size as the start-up measured it for this orientation.
    const engine::Size size = isLandscape ? g->orientedSize : g->adjustedSize;
    loadingSprite = engine::Sprite::createWithSpriteFrameName("loading.png");
    if (loadingSprite != nullptr) {
        loadingSprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        loadingSprite->setColor(SarvoniColors::getInstance()->getColor(static_cast<ColorThemeIndex>(18)));
        dimLayer->addChild(loadingSprite);
    }
    auto* label = engine::ui::TextBMFont::create("Loading...", g->toastFont);
    label->setScale(0.4f);
    label->setAnchorPoint(engine::Vec2(0.5f, 1));
    // The label is anchored at its top, 50 below the centre of the sprite: on a height of 1024 the
    // sprite sits at 512 and the text begins at 462.
    label->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 50));
    loadingLabel = label;
    dimLayer->addChild(label);
}

void ReadScene::buildSurahChoices() { appendSurahPickerRows(surahEntities, surahChoices); }

void ReadScene::showSpinner(bool shown) {
    if (dimLayer == nullptr) return;
    dimLayer->setVisible(shown);
    if (loadingSprite == nullptr) return;
    // Old actions are stopped before a new one starts. Without this, two calls with true in a row
    // would run two rotations at once and the sprite would turn twice as fast.
    loadingSprite->stopAllActions();
    if (shown) loadingSprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.6f, 360)));
}

// Only the list on show is reset; a hidden one is left alone.
void ReadScene::resetVisibleLists() {
    for (ZRK_ListView* list : {ayahList, pageList}) {
        if (list != nullptr && list->isVisible()) list->resetListView();
    }
}

// Takes a state number, which names a transition, and plays the timeline for it. panelState is a
// separate number telling which panel is open, and it changes when the animation starts, not when
// it ends.
void ReadScene::playAnimation(int state) {
    // Recorded before the test for a running timeline, so a call made during an animation starts
    // nothing but still replaces the number that animationFinish reads at the last frame.
    animState = state;
    if (timeline->isPlaying()) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    // Plays once, without looping. A panelAfter of 0 means no change, so "read_out" in state 6
    // leaves panelState at its former value.
    const auto play = [this](const char* name, int panelAfter) {
        timeline->play(name, false);
        if (panelAfter != 0) panelState = panelAfter;
    };
    switch (state) {
        case 1:
            play("read_in", 1);
            break;
        case 2:
            // The range is worked out anew at each opening so that it follows the selected row,
            // but not while the lock cover is shown.
            if (audioDisablePanel != nullptr && !audioDisablePanel->isVisible()) fillRangeButtons();
            play("audio_show", 2);
            break;
        case 3:
            play("audio_hide", 1);
            break;
        case 4:
            // The panel's controls are set before it slides in, so it opens with its contents
            // ready.
            initSetting();
            play("setting_show", 3);
            break;
        case 5:
            // Rows are drawn afresh from the settings when they are filled again.
            if (g->view_mode == 1) {
                pageList->resetListView();
            } else {
                ayahList->invalidate();
            }
            g->saveSetting(true);
            play("setting_hide", 1);
            break;
        case 6:
            play("read_out", 0);
            break;
        case 8:
            play("detail_hide", 1);
            break;
        case 9:
            // The tick is hidden at every opening, so the reminder starts unticked and an answer
            // stores only what was chosen this time.
            if (lastNeverButton != nullptr) {
                if (engine::Node* child = lastNeverButton->getChildByTag(0)) child->setVisible(false);
            }
            play("last_read_remainder", 6);
            break;
        case 10:
            play("last_read_remainder_out", 1);
            break;
        case 13:
            play("rotate_on", 7);
            break;
        case 14:
            play("rotate_off", 1);
            break;
        case 15:
            play("audio_landscape_on", 8);
            break;
        case 16:
            play("audio_landscape_off", 7);
            break;
        case 17:
            play("download_in", 9);
            break;
        case 18:
            play("download_out", 1);
            break;
        default:
            break;  // 7 has no timeline; 11, 12 and above 18 do nothing
    }
}

// Proposes a range to recite, from the selected ayah to the end of the loaded content, and brings
// the repeat button in line with the saved mode.
void ReadScene::fillRangeButtons() {
    GlobalVariables* g = GlobalVariables::getInstance();
    // Without content there is no range to recite: the panel shows, its range locked.
    if (contentAyat.empty()) {
        if (audioDisablePanel != nullptr) audioDisablePanel->setVisible(true);
        return;
    }
    // The selected row is -1 when nothing is chosen, and it may also lie past a shorter content;
    // both cases fall back to the first ayah. With 7 ayat loaded, row 2 gives the third to the
    // seventh, and -1 gives all seven.
    const int selected = dataSource->selectedIndex;
    NewAyat* first = selected >= 0 && static_cast<size_t>(selected) < contentAyat.size()
                         ? contentAyat[static_cast<size_t>(selected)]
                         : contentAyat.front();
    showRange(first, contentAyat.back());
    if (repeatButton == nullptr) return;
    // Only mode 2 is kept here. Any other value, 1 for instance, becomes 0 and is saved, so the
    // icon and the stored setting agree.
    if (g->repeatmode == 2) {
        repeatButton->loadTextureNormal("image_read_5.png", engine::ui::TextureResType::PLIST);
    } else {
        repeatButton->loadTextureNormal("image_read_3.png", engine::ui::TextureResType::PLIST);
        g->repeatmode = 0;
        g->saveSetting(true);
    }
}

// Both ayat must be non-null. Their numbers are copied into the screen, so the range does not
// depend on the records afterwards, while the surah entries are borrowed from the tables.
void ReadScene::showRange(NewAyat* first, NewAyat* last) {
    const QuranTables& tables = QuranTables::shared();
    audioFromSurah = first->surah;
    audioFromAyah = first->ayah;
    audioToSurah = last->surah;
    audioToAyah = last->ayah;
    // A surah number that is not in the map gives a null entry and an empty caption, not a failed
    // lookup.
    audioFromSurahEntity = tables.surahMap.contains(audioFromSurah) ? tables.surahMap.at(audioFromSurah) : nullptr;
    audioToSurahEntity = tables.surahMap.contains(audioToSurah) ? tables.surahMap.at(audioToSurah) : nullptr;
    setChildText(surahFromButton, audioFromSurahEntity ? audioFromSurahEntity->name : "");
    setChildText(surahToButton, audioToSurahEntity ? audioToSurahEntity->name : "");
    setChildText(ayahFromButton, std::to_string(audioFromAyah));
    setChildText(ayahToButton, std::to_string(audioToAyah));
}

// The hidden list is switched together with the visible one, so changing between them later does
// not bring back an outdated touch state.
void ReadScene::setListsTouchable(bool on) {
    setTouchEnabled(on);
    if (ayahList != nullptr) ayahList->setTouchEnabled(on);
    if (pageList != nullptr) pageList->setTouchEnabled(on);
}

// Called by the timeline at its last frame. Only states 1, 3, 6 and 13 have work to do then; the
// other animations simply end.
void ReadScene::animationFinish() {
    GlobalVariables* g = GlobalVariables::getInstance();
    switch (animState) {
        case 1:
            // The content is loaded only once the opening animation is over, with the permissions
            // read again first.
            g->reLoadPermission();
            reloadContent(false);
            break;
        case 3:
            // A paused recitation has no control left once its panel is gone.
            if (isAudioPaused) doStop();
            break;
        case 6:
            leave();
            break;
        case 13: {
            // The orientation is flipped before createScene because the new screen's init reads it
            // to choose its layout, and it is saved so that the choice lasts.
            g->isScreenLandScape = !g->isScreenLandScape;
            g->saveSetting(true);
            if (engine::Scene* next = createScene()) {
                // Set before the scenes are swapped, because the swap leads to cleanup of this
                // screen, which reads the flag and must not stop a recitation the new screen takes
                // over.
                handedToRotatedScreen_ = true;
                engine::Director::getInstance()->replaceScene(next);
            }
            break;
        }
        default:
            break;
    }
}

// Runs when the closing animation has ended: it tells the host, settles the recitation and the
// task progress, then picks the next scene from the way the reader was opened.
void ReadScene::leave() {
    GlobalVariables* g = GlobalVariables::getInstance();
    hostLockTranslation();
    engine::Director* director = engine::Director::getInstance();
    // A screen nobody registered is logged by the registry; the reader then goes back a step.
    const auto replaceWith = [director](ScreenId screen) {
        if (!GlobalVariables::screenRegistry().replaceScreen(screen)) director->popScene();
    };
    if (g->fromSiblingApp) {
        // A flag for one visit: it is cleared before leaving, so the next visit takes the ordinary
        // way out further down.
        g->fromSiblingApp = false;
        engine::PreferenceStore::getInstance().setBool("LUMBRINA_KEY", false);
        engine::PreferenceStore::getInstance().flush();
        g->isBackToLumbrina = true;
        replaceWith(ScreenId::Menu);
        Functions::closeActivity();
        if (readInstance == this) readInstance = nullptr;
        return;
    }
    if (isLandscape) hostSetOrientation(false);
    // A playing recitation goes on without the screen (it follows it again when reopened); a paused
    // one would have no control left.
    if (isAudioPaused) doStop();
    g->isReadSceneShown = false;
    // Cleared here and not just in the destructor, since the object may live on for a while after
    // the scene change and late callbacks should no longer find it.
    if (readInstance == this) readInstance = nullptr;
    isReadSceneExists(false);
    if (g->readingMode == 3 && g->visitLastReadAyah != nullptr && g->currentTask != nullptr) {
        // A copy of the position: the ayah record goes with the content.
        const int lastSurah = g->visitLastReadAyah->surah;
        const int lastAyah = g->visitLastReadAyah->ayah;
        g->currentTask->lastSurah = lastSurah;
        g->currentTask->lastAyah = lastAyah;
        // The task is finished only when surah and ayah both match its end. With an end at surah
        // 2, ayah 286, stopping at ayah 285 stores the position but does not finish it. Nothing
        // here sets finish back to false.
        if (lastSurah == g->currentTask->toSurah && lastAyah == g->currentTask->toAyah) g->currentTask->finish = true;
    }
    // The order of the tests decides: an opening from outside goes to the menu even if a widget is
    // also marked. Without either mark the scene below is shown again, and so it is for widget
    // numbers other than 0, 1 and 3.
    if (g->openedFromOutside) {
        g->openedFromOutside = false;
        replaceWith(ScreenId::Menu);
    } else if (!g->fromWidget) {
        g->returnedFromReading = true;
        director->popScene();
    } else if (g->selectedWidget == 0) {
        replaceWith(ScreenId::Memorizing);
    } else if (g->selectedWidget == 1) {
        g->returnedFromReading = true;
        replaceWith(ScreenId::Khatam);
    } else if (g->selectedWidget == 3) {
        replaceWith(ScreenId::Menu);
    } else {
        director->popScene();
    }
}

// Keeps the reader's place before the screen is exchanged. The first visible row gives the ayah,
// which is written to the shared globals because this screen's own data goes with it; the exchange
// itself follows when state 13 has finished.
void ReadScene::rotate(bool landscape) {
    isLandscape = landscape;
    GlobalVariables* g = GlobalVariables::getInstance();
    if (ayahList != nullptr && ayahList->isVisible()) {
        const auto& rows = ayahList->getVisibleItems();
        // A row's index is also its position in contentAyat. An empty list gives -1, and that or
        // an index past the content leaves the stored place untouched.
        const int first = rows.empty() ? -1 : static_cast<int>(rows.front()->index);
        if (first >= 0 && static_cast<size_t>(first) < contentAyat.size()) {
            g->currentSurah = contentAyat[static_cast<size_t>(first)]->surah;
            g->currentAyah = contentAyat[static_cast<size_t>(first)]->ayah;
        }
    }
    playAnimation(13);
}

// Runs each time the scene comes to the front, so a return from a scene pushed above it also plays
// the opening and loads the content again through state 1.
void ReadScene::onEnter() {
    Layer::onEnter();
    engine::log("=== READ SCENE ONENTER ====================================");
    ++shownReadScreens;
    engine::Director::getInstance()->setAnimationInterval(kReadingInterval);
    isDoubleTapPending = false;
    // Pending timers, such as one left from an unfinished double tap, are dropped together with
    // the flag just reset; this comes before the opening animation starts.
    unscheduleAllCallbacks();
    GlobalVariables::getInstance()->isReadSceneShown = true;
    isReadSceneExists(true);
    playAnimation(1);
    changeStatusBarBg(true);
}

void ReadScene::onExit() {
    changeStatusBarBg(false);
    // On a rotation the new screen has entered already: the rate stays while one is shown.
    shownReadScreens = std::max(0, shownReadScreens - 1);
    // The count in a rotation goes from 1 to 2 when the new screen enters and back to 1 here, so
    // 30 frames a second stay in force. Leaving the last screen brings it to 0 and restores 60.
    if (shownReadScreens == 0) engine::Director::getInstance()->setAnimationInterval(kDefaultInterval);
    Layer::onExit();
}

// Stops a paused recitation unless a rotated screen has taken over. The stop comes before the base
// class cleanup, while the screen's own actions and timers are still in place.
void ReadScene::cleanup() {
    // The leave routes stopped it already; this catches a scene replaced from elsewhere.
    if (!handedToRotatedScreen_ && isAudioPaused) doStop();
    Layer::cleanup();
}

void ReadScene::changeStatusBarBg(bool entering) {
    engine::log("==== Starting generate Content changeStatusBarBg  %s", entering ? "KE READ" : "EXIT READ");
    engine::callStaticVoid(kHostActivity, "changeStatusBarBg", host_classes::kTakesBool, entering);
}

void ReadScene::isReadSceneExists(bool shown) {
    engine::callStaticVoid(kHostActivity, "setReadSceneShow", host_classes::kTakesBool, shown);
}

// The dialog's number is not used: the flag tells only that some dialog is open, and init starts
// it at false.
void ReadScene::dialogShowed(int /*dialogId*/) { isDialogShown = true; }
