/*
 * Runs the settings screen: it shows stored settings as check marks, labels and sliders, and turns
 * taps into changed settings, visits to other screens or calls to the host. init() finds the
 * widgets and fills them; onEnter() colours the screen and starts the entry animation. Taps arrive
 * in buttonCallback(), which drops them while a dialog is open or the timeline plays. Panels and
 * leaving go through playAnimation(), and leaving waits for the exit animation when there is one.
 * Settings live in two places: GlobalVariables, written by saveSettings(), and PreferenceStore
 * keys, written with flush().
 */
#include "settings/SettingScene.h"

#include "core/DeploymentSettings.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/MultiPlatformFunction.h"
#include "core/ScreenLayout.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicWordNode.h"
#include "settings/SampleBox.h"
#include "settings/ThemePicture.h"
#include "ui/dialogs/DialogJumpAyatJuz.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/ColorTheme.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

#include <array>
#include <string>
#include <vector>

namespace {

using setting_choices::ScreenModeButton;

constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);
constexpr int kLanguageListId = 0;
constexpr int kPadZOrder = 99;
// Path prefix of the option rows inside the scrolling list. option() adds it, while find() takes a
// path that starts at the given root.
constexpr std::string_view kList = "Panel_50/FileNode_Setting_Item/ListView_1/";
// "Bismillah" drawn with the mushaf's glyph codes, untinted.
constexpr std::array<int, 4> kSampleGlyphs = {175, 219, 130, 120};

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }
std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return engine::seekWidgetByPath<T>(root, path);
}
template <typename T>
T* option(engine::Node* root, std::string_view path) {
    return find<T>(root, std::string(kList) + std::string(path));
}

// Shows or hides the button's Image_Check child, the same node isOn() reads back. A null button or
// one without that child is passed over.
void setOn(engine::ui::Widget* button, bool on) {
    if (button == nullptr) {
        return;
    }
    if (engine::Node* check = button->getChildByName("Image_Check")) {
        check->setVisible(on);
    }
}

void setText(engine::ui::TextWidget* label, const std::string& value) {
    if (label != nullptr) {
        label->setString(value);
    }
}

void callHost(const char* method) {
    engine::callStaticVoid(host_classes::kHostActivity, method, host_classes::kNoArguments);
}

bool saveSettings() { return GlobalVariables::getInstance()->saveSetting(true); }

}  // namespace

engine::Scene* SettingScene::createScene() { return screen_layout::sceneWith<SettingScene>(); }

SettingScene* SettingScene::create() {
    auto* layer = new SettingScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

SettingScene::~SettingScene() {
    releaseDownloadLists();
    removeAllChildren();
    // Drops the reference that new gave in buildTextSizes(). The child nodes are removed first,
    // because sampleWord sits among them and was handed these letters.
    if (sampleLetters_ != nullptr) {
        sampleLetters_->release();
    }
    if (timeline != nullptr) {
        // The end callback captures this, so it is cleared before the scene's reference is
        // dropped; a timeline that something else still holds then cannot call into a destroyed
        // scene.
        timeline->clearLastFrameCallFunc();
        timeline->release();
    }
}

// Reads the state from the visible tick and not from a setting. A null button or a missing tick
// counts as off.
bool SettingScene::isOn(const engine::ui::Widget* button) {
    if (button == nullptr) {
        return false;
    }
    const engine::Node* check = button->getChildByName("Image_Check");
    return check != nullptr && check->isVisible();
}

bool SettingScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    isBusy = false;
    screenMode.showStatusBar = store().getBool("TAMPILKAN_STATUS_BAR", false);
    screenMode.showNavigationBar = store().getBool("TAMPILKAN_NAVIGASI", false);
    setKeyboardEnabled(true);

    rootNode =
        screen_layout::loadScreenLayout(this, "3SceneSettingUpdate.csb", timeline, [this] { animationFinish(); });
    // A missing layout is no failure: the scene is still created, only empty. With no timeline
    // either, the back key can still leave it, because playAnimation() then calls
    // animationFinish() directly.
    if (rootNode == nullptr) {
        engine::log("== SettingScene: layout 3SceneSettingUpdate.csb is missing");
        return true;
    }
    // Has to come before everything below, which shows its values through the pointers filled
    // here.
    wireNodes();
    buildTextSizes();

    GlobalVariables* state = GlobalVariables::getInstance();
    setText(BitmapFontLabel_Language, setting_choices::languageName(state->language));
    showMushaf();
    setOn(Button_Show_Tajwid, state->tajweed);
    if (auto* message = option<engine::ui::TextWidget>(rootNode, "Panel_show_tajwid/Label_Message")) {
        message->setTextAreaSize(engine::Size(kTajweedMessageWidth, 0));
        message->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    }

    // The pad stays a hidden child of the scene and is shown again whenever the delay is to be
    // changed. Its answer comes back through onNumber, not as a return value.
    minutesPad = DialogJumpAyatJuz::create(false);
    if (minutesPad != nullptr) {
        minutesPad->onNumber = [this](int kind, int minutes) { callbackSetDelayedNotif(kind, minutes); };
        minutesPad->callerTitle = text("minute");
        minutesPad->callerMessage = text("insert_delayed_minute");
        addChild(minutesPad, kPadZOrder);
        minutesPad->setVisible(false);
    }
    showReminderLabel();
    showNotificationDialogLabel();
    showNotificationSound();
    showScreenMode();
    // The preference is stored negated: LAST_DONT_SHOW is false by default, which makes
    // showLastRead true. The tap handler negates it again when writing.
    showLastRead = !store().getBool("LAST_DONT_SHOW", false);
    setOn(Button_Show_LastRead, showLastRead);

    FirebaseUtils::getInstance()->setAnalyticsProperties("setting_menu", "1");
    const bool external = store().getBool("isUsingExternal", false);
    setOn(Button_External, external);
    setOn(Button_Internal, !external);
    screen_layout::fitTallScreen(
        rootNode, find<engine::ui::ListView>(rootNode, "Panel_50/FileNode_Setting_Item/ListView_1"), kListHeight);
    if (Button_Status != nullptr) {
        Button_Status->setVisible(false);
    }
    buildDownloadLists();
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "setting_menu", "Setting Scene");
    return true;
}

// Widgets bound here share one handler, so buttonCallback() tells them apart by comparing the
// sender with the member pointers.
void SettingScene::bind(engine::ui::Widget* widget) {
    if (widget != nullptr) {
        widget->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            buttonCallback(sender, static_cast<int>(type));
        });
    }
}

// Looks the widgets up by their layout paths and then binds the tappable ones. A path that is not
// found leaves a null pointer, which bind() and the setter helpers accept, so one absent option
// does not stop the others. The sliders are not bound here, because buildTextSizes() gives them a
// listener of their own.
void SettingScene::wireNodes() {
    using engine::ui::Button;
    Button_4 = find<Button>(rootNode, "Panel_50/Panel_2/Panel_5/Button_4");
    if (auto* header = find<engine::ui::Widget>(rootNode, "Panel_50/Panel_2")) {
        header->setCascadeColorEnabled(false);
    }
    Button_Tashih = option<Button>(rootNode, "Panel_Tashih/Button_Tashih");
    Button_Logout = option<Button>(rootNode, "Panel_Logout/Panel_7/Button_Logout");
    Button_Rating = option<Button>(rootNode, "Panel_Logout/Button_Rating");
    Button_Share = option<Button>(rootNode, "Panel_Logout/Button_Share");
    Button_About_Us = option<Button>(rootNode, "Panel_7/Button_About_Us");
    Button_Share_Data = option<Button>(rootNode, "Panel_7/Button_Share_Data");
    Button_Change_Theme = option<Button>(rootNode, "Panel_Theme/Button_Change_Theme");
    Sprite_Image = option<engine::Sprite>(rootNode, "Panel_Theme/Sprite_Image");
    Slider_Arabic = option<engine::ui::Slider>(rootNode, "Panel_Size_Huruf/Slider_Arabic");
    Slider_Latin = option<engine::ui::Slider>(rootNode, "Panel_Size_Huruf/Slider_Latin");
    Text_Latin_Sample = option<engine::ui::Text>(rootNode, "Panel_Size_Huruf/Text_Latin_Sample");
    Node_Arabic_Sample = engine::seekNodeByPath(rootNode, std::string(kList) + "Panel_Size_Huruf/Node_Arabic_Sample");
    Button_Change_Language = option<Button>(rootNode, "Panel_Bahasa/Button_Change_Language");
    BitmapFontLabel_Language =
        option<engine::ui::TextWidget>(rootNode, "Panel_Bahasa/Button_Change_Language/BitmapFontLabel_Language");
    Button_Change_Audio = option<Button>(rootNode, "Panel_Pelafal/Button_Change_Audio");
    Button_Change_Translation = option<Button>(rootNode, "Panel_Terjemahan/Button_Change_Translation");
    Button_Internal = option<Button>(rootNode, "Panel_Lokasi_Pelafal/Button_Internal");
    Button_External = option<Button>(rootNode, "Panel_Lokasi_Pelafal/Button_External");
    Button_Mushaf_Indonesia = option<Button>(rootNode, "Panel_Mushaf/Button_Mushaf_Indonesia");
    Button_Mushaf_Madinah = option<Button>(rootNode, "Panel_Mushaf/Button_Mushaf_Madinah");
    Button_Show_Tajwid = option<Button>(rootNode, "Panel_show_tajwid/Button_Show_Tajwid");
    Button_Pengingat_Baca = option<Button>(rootNode, "Panel_notif/Button_Pengingat_Baca");
    BmLabel_Pengingat_Baca =
        option<engine::ui::TextWidget>(rootNode, "Panel_notif/Button_Pengingat_Baca/BmLabel_Pengingat_Baca");
    Button_Adzan_Bismillah = option<Button>(rootNode, "Panel_Notif_sound/Button_Adzan_Bismillah");
    Button_Device_Default = option<Button>(rootNode, "Panel_Notif_sound/Button_Device_Default");
    Button_Notif_NO = option<Button>(rootNode, "Panel_Notif_sound/Button_Notif_NO");
    Button_Notif_Dialog = option<Button>(rootNode, "Panel_Notif_sound/Button_Notif_Dialog");
    Button_Screen_Streatch = option<Button>(rootNode, "Panel_Screen_Mode/Button_Screen_Streatch");
    Button_Screen_Border = option<Button>(rootNode, "Panel_Screen_Mode/Button_Screen_Border");
    Button_Navigation = option<Button>(rootNode, "Panel_Screen_Mode/Button_Navigation");
    Button_Show_LastRead = option<Button>(rootNode, "Panel_show_last_read/Button_Show_LastRead");
    if (auto* panel = find<engine::ui::Widget>(rootNode, "Panel_pelafal/Panel_setting")) {
        panel->setCascadeColorEnabled(false);
    }
    BitmapPelafal = find<engine::ui::TextWidget>(rootNode, "Panel_pelafal/Panel_setting/BitmapPelafal");
    Button_Close_Setting = find<Button>(rootNode, "Panel_pelafal/Panel_setting/Button_Close_Setting");
    Button_Status = engine::seekNodeByPath(rootNode, "Button_Status");
    Label_Title = find<engine::ui::TextWidget>(rootNode, "Button_Status/Label_Title");
    Button_cancel = find<Button>(rootNode, "Button_Status/Button_cancel");

    // A new button needs a lookup above, an entry in this list and a branch in buttonCallback().
    // Without the entry its taps never arrive; without the branch they fall through to
    // downloadButtonTapped().
    for (engine::ui::Widget* button : std::initializer_list<engine::ui::Widget*>{Button_4,
                                                                                 Button_Tashih,
                                                                                 Button_Logout,
                                                                                 Button_Rating,
                                                                                 Button_Share,
                                                                                 Button_About_Us,
                                                                                 Button_Share_Data,
                                                                                 Button_Change_Theme,
                                                                                 Button_Change_Language,
                                                                                 Button_Change_Audio,
                                                                                 Button_Change_Translation,
                                                                                 Button_Internal,
                                                                                 Button_External,
                                                                                 Button_Mushaf_Indonesia,
                                                                                 Button_Mushaf_Madinah,
                                                                                 Button_Show_Tajwid,
                                                                                 Button_Pengingat_Baca,
                                                                                 Button_Adzan_Bismillah,
                                                                                 Button_Device_Default,
                                                                                 Button_Notif_NO,
                                                                                 Button_Notif_Dialog,
                                                                                 Button_Screen_Streatch,
                                                                                 Button_Screen_Border,
                                                                                 Button_Navigation,
                                                                                 Button_Show_LastRead,
                                                                                 Button_Close_Setting,
                                                                                 Button_cancel}) {
        bind(button);
    }
}

void SettingScene::buildTextSizes() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (Node_Arabic_Sample != nullptr) {
        sampleLetters_ = new NewWords();
        for (int code : kSampleGlyphs) {
            // A new object starts with one reference. The list takes its own in pushBack(), so
            // release() leaves the list as the letter's holder, while the scene keeps its
            // reference to sampleLetters_ until the destructor.
            auto* letter = new NewHuruf();
            letter->code = code;
            sampleLetters_->letters.pushBack(letter);
            letter->release();
        }
        sampleWord = ArabicWordNode::create();
        Node_Arabic_Sample->addChild(sampleWord);
        sampleWord->setWord(sampleLetters_);
        centreInBox(*sampleWord, *Node_Arabic_Sample);
    }
    for (engine::ui::Slider* slider : {Slider_Arabic, Slider_Latin}) {
        if (slider == nullptr) {
            continue;
        }
        const bool arabic = slider == Slider_Arabic;
        // The maximum makes one slider step equal one step of the setting, and it is set first so
        // that the position is read against it. A latinzoom of 40, for example, puts the ball at
        // 25 of 40.
        slider->setMaxPercent(arabic ? setting_choices::kArabicSliderMax : setting_choices::kLatinSliderMax);
        slider->setPercent(arabic ? setting_choices::arabicSliderPosition(state->arabiczoom)
                                  : setting_choices::latinSliderPosition(state->latinzoom));
        // Added after the ball is placed, so setting the start position cannot reach
        // textSizeSliderEvent() and be taken for a change by the user.
        slider->addEventListener([this](engine::Ref* sender, engine::ui::Slider::EventType type) {
            textSizeSliderEvent(static_cast<engine::ui::Slider*>(sender), static_cast<int>(type));
        });
    }
    if (Text_Latin_Sample != nullptr) {
        Text_Latin_Sample->setFontSize(state->latinzoom);
    }
}

void SettingScene::showArabicSample() {
    if (sampleWord == nullptr) {
        return;
    }
    // remove() gives the word's sprites back to the pool before it is laid out at the new size.
    sampleWord->remove();
    sampleWord->createWord();
    // The word's extent changes with the zoom, so the old centring no longer fits and is worked
    // out again.
    if (Node_Arabic_Sample != nullptr) {
        centreInBox(*sampleWord, *Node_Arabic_Sample);
    }
}

// Dragging changes the setting and its sample in memory only; releasing the ball saves, so a drag
// does not write to storage at each step. Position 9 sets arabiczoom to 1.2 on the Arabic slider
// and a font size of 24 on the Latin one. Other sliders and other event types are ignored.
void SettingScene::textSizeSliderEvent(engine::ui::Slider* slider, int eventType) {
    using Event = engine::ui::Slider::EventType;
    const auto type = static_cast<Event>(eventType);
    if (slider == nullptr || (slider != Slider_Arabic && slider != Slider_Latin) ||
        (type != Event::ON_PERCENTAGE_CHANGED && type != Event::ON_SLIDEBALL_UP)) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    if (slider == Slider_Arabic) {
        state->arabiczoom = setting_choices::arabicZoomForPosition(slider->getPercent());
        // The changes before a release have already rebuilt the word, so it is not laid out again
        // when the ball is let go.
        if (type == Event::ON_PERCENTAGE_CHANGED) {
            showArabicSample();
        }
    } else {
        state->latinzoom = setting_choices::latinSizeForPosition(slider->getPercent());
        if (Text_Latin_Sample != nullptr) {
            Text_Latin_Sample->setFontSize(state->latinzoom);
        }
    }
    if (type == Event::ON_SLIDEBALL_UP) {
        saveSettings();
    }
}

// The number is inserted into a translated sentence, so this has to run after a language change as
// well as after a new delay.
void SettingScene::showReminderLabel() {
    setText(BmLabel_Pengingat_Baca, i18n::formatText(text("minutes_after_adzan"),
                                                     {std::to_string(GlobalVariables::getInstance()->notifDelay)}));
}

// The state is read from the store and not from a member, so a toggle must be written before this
// is called, as buttonCallback() does.
void SettingScene::showNotificationDialogLabel() {
    auto* label = Button_Notif_Dialog == nullptr
                      ? nullptr
                      : dynamic_cast<engine::ui::TextWidget*>(Button_Notif_Dialog->getChildByName("LabelButton"));
    setText(label, setting_choices::notificationDialogLabel(GlobalVariables::getInstance()->language,
                                                            store().getBool("IS_DIALOG_NOTIF", false)));
}

// All three marks are redrawn from the one value, which is what makes them exclusive: ticking one
// clears the other two.
void SettingScene::showNotificationSound() {
    const std::array<bool, 3> marks =
        setting_choices::notificationSoundMarks(GlobalVariables::getInstance()->notifStatus);
    setOn(Button_Adzan_Bismillah, marks[0]);
    setOn(Button_Device_Default, marks[1]);
    setOn(Button_Notif_NO, marks[2]);
}

// Stretch has no flag of its own; it is ticked when both bars are off. With both bars on, Border
// and Navigation are ticked together.
void SettingScene::showScreenMode() {
    setOn(Button_Screen_Streatch, screenMode.stretchOn());
    setOn(Button_Screen_Border, screenMode.borderOn());
    setOn(Button_Navigation, screenMode.navigationOn());
}

void SettingScene::showMushaf() {
    const setting_choices::MushafMarks marks =
        setting_choices::mushafMarks(GlobalVariables::getInstance()->mushaf_type);
    setOn(Button_Mushaf_Indonesia, marks.indonesia);
    setOn(Button_Mushaf_Madinah, marks.madinah);
}

// Runs again when a screen pushed on top of this one is popped, such as the theme chooser.
// Colours, texts and the theme picture are therefore renewed here and not only in init().
void SettingScene::onEnter() {
    engine::Layer::onEnter();
    if (rootNode != nullptr) {
        SarvoniColors::getInstance()->setStringAndColor(rootNode);
    }
    refreshThemeImage();
    updateColor();
    playAnimation(kIn);
}

void SettingScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || (timeline != nullptr && timeline->isPlaying())) {
        return;
    }
    // Indexed by openPanel: 0 is the main list, where back leaves the screen; 1 is the recitation
    // panel and 2 the translation panel, where back only closes the panel. The range test below
    // keeps the index inside the table.
    static constexpr int kBackByPanel[] = {kOut, kRecitationPanelOut, kTranslationPanelOut};
    if (openPanel >= 0 && openPanel <= 2) {
        playAnimation(kBackByPanel[openPanel]);
    }
}

void SettingScene::playAnimation(int kind) {
    // The timeline's end callback does not say which animation ended, so the kind is remembered
    // here for animationFinish() to check.
    lastAnimation = kind;
    if (timeline != nullptr && timeline->isPlaying()) {
        return;
    }
    const char* name = nullptr;
    switch (kind) {
        case kIn:
            openPanel = 0;
            name = "In";
            break;
        case kOut:
            store().flush();
            name = "Out";
            break;
        case kRecitationPanelIn:
        case kTranslationPanelIn:
            // Both panels use the same nodes and the same clip; this flag tells them apart. It is
            // set before openDownloadList(), which takes no argument to say which list is wanted.
            isRecitationList = kind == kRecitationPanelIn;
            openPanel = isRecitationList ? 1 : 2;
            openDownloadList();
            setText(BitmapPelafal, text(isRecitationList ? "recitermanager" : "translationmanager"));
            name = "Pelafal_In";
            break;
        case kRecitationPanelOut:
        case kTranslationPanelOut:
            // Both closing kinds do the same work, so Button_Close_Setting can send the recitation
            // one whichever panel is open.
            closeDownloadList();
            openPanel = 0;
            name = "Pelafal_Out";
            break;
        default:
            return;
    }
    // Without a timeline no end callback would come, so an exit is finished by hand. For the other
    // kinds the panel state set above is already complete.
    if (timeline == nullptr) {
        if (kind == kOut) {
            animationFinish();
        }
        return;
    }
    timeline->play(name, false);
}

void SettingScene::animationFinish() {
    // The entry and panel animations end here too, and they must not leave the screen.
    if (lastAnimation != kOut) {
        return;
    }
    screen_layout::leaveScreen();
}

void SettingScene::refreshThemeImage() {
    if (ColorTheme* theme = SarvoniColors::getInstance()->getCurrentTheme()) {
        showThemePicture(Sprite_Image, *theme);
    }
}

// Sets both marks from one flag, so exactly one of the two is meant to be ticked. The choice goes
// to the host and nothing is written here; init() takes its starting state from the
// isUsingExternal preference.
void SettingScene::setAudioLocation(bool external) {
    setOn(Button_Internal, !external);
    setOn(Button_External, external);
    engine::callStaticVoid(host_classes::kHostActivity, "changeLocation", host_classes::kTakesBool, external);
}

void SettingScene::callbackSetDelayedNotif(int /*kind*/, int minutes) {
    // A refused number leaves the label and the stored delay as they were: a cancel or 31 returns
    // here, while 5 and 30 are both kept.
    const std::optional<int> delay = setting_choices::acceptedReminderDelay(minutes);
    if (!delay) {
        return;
    }
    GlobalVariables::getInstance()->notifDelay = *delay;
    showReminderLabel();
    saveSettings();
}

void SettingScene::tapScreenMode(ScreenModeButton button) {
    screenMode = setting_choices::tapScreenMode(screenMode, button);
    showScreenMode();
    // Only the flags a tap can change are written: Border writes the status-bar key, Navigation
    // the navigation key, and Stretch, which clears both flags, writes both.
    if (button != ScreenModeButton::Navigation) {
        store().setBool("TAMPILKAN_STATUS_BAR", screenMode.showStatusBar);
    }
    if (button != ScreenModeButton::Border) {
        store().setBool("TAMPILKAN_NAVIGASI", screenMode.showNavigationBar);
    }
    // Set at every screen-mode tap, even one that leaves the flags as they were, such as Stretch
    // when it is already ticked.
    store().setBool("SCREEN_CHANGE", true);
    store().flush();
}

void SettingScene::setNotificationSound(int status) {
    GlobalVariables::getInstance()->notifStatus = status;
    showNotificationSound();
    saveSettings();
}

void SettingScene::openLanguageList() {
    // The row numbers double as language codes, because dialogListViewItemChoosed() stores the
    // index it receives as the language. Reordering the rows without their numbers in mind would
    // swap the languages.
    std::vector<DialogListViewEntity*> rows = {DialogListViewEntity::create(0, "English"),
                                               DialogListViewEntity::create(1, "Indonesia")};
    DialogUtils::getInstance()->showDialogListView(this, kLanguageListId, rows, 0, this, text("languageconfiguration"),
                                                   false);
}

void SettingScene::buttonCallback(engine::Ref* sender, int touchEventType) {
    // Only a finished touch counts. isBusy shuts taps out while a dialog is up, and the timeline
    // test does so while a panel moves, so no branch below asks for a second clip during a running
    // one.
    if (touchEventType != kTouchEnded || isBusy || (timeline != nullptr && timeline->isPlaying())) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    // Loaded anew for each accepted tap, so the web addresses used below are those in the settings
    // at that moment.
    const DeploymentSettings links = DeploymentSettings::loadFromWritablePath();
    if (sender == Button_4) {
        playAnimation(kOut);
    } else if (sender == Button_Change_Language) {
        openLanguageList();
    } else if (sender == Button_Change_Audio) {
        playAnimation(kRecitationPanelIn);
    } else if (sender == Button_Change_Translation) {
        playAnimation(kTranslationPanelIn);
    } else if (sender == Button_Close_Setting) {
        playAnimation(kRecitationPanelOut);
    } else if (sender == Button_Internal || sender == Button_External) {
        setAudioLocation(sender == Button_External);
    } else if (sender == Button_About_Us) {
        GlobalVariables::screenRegistry().pushScreen(ScreenId::About);
    } else if (sender == Button_Change_Theme) {
        GlobalVariables::screenRegistry().pushScreen(ScreenId::ColorThemes);
    } else if (sender == Button_Tashih) {
        Functions::openURL(setting_choices::makerPageUrl(links.webPageUrl));
    } else if (sender == Button_Logout) {
        callHost("signOut");
    } else if (sender == Button_Rating) {
        // Rating opens the page of the running build's own package, whereas sharing links to the
        // fixed kSharedPackage.
        Functions::openURL(setting_choices::storeDetailsUrl(links.storeUrl, Functions::getPackageNameJava()));
    } else if (sender == Button_Share) {
        const setting_choices::ShareTexts share = setting_choices::shareTexts(links.storeUrl);
        MultiPlatformFunction::getInstance()->showShareDialog(share.subject, share.text);
    } else if (sender == Button_Share_Data) {
        callHost("showConsent");
    } else if (sender == Button_Mushaf_Indonesia || sender == Button_Mushaf_Madinah) {
        state->mushaf_type = sender == Button_Mushaf_Indonesia ? 1 : 0;
        showMushaf();
        saveSettings();
    } else if (sender == Button_Show_Tajwid) {
        state->tajweed = !state->tajweed;
        setOn(Button_Show_Tajwid, state->tajweed);
        saveSettings();
    } else if (sender == Button_Pengingat_Baca) {
        if (minutesPad != nullptr) {
            // The pad gets the same limits that acceptedReminderDelay() checks. Its number arrives
            // later, in callbackSetDelayedNotif(), which checks it again before saving.
            minutesPad->show(DialogJumpAyatJuz::kModeCaller, 1, setting_choices::kReminderMinimum,
                             setting_choices::kReminderMaximum);
        }
    } else if (sender == Button_Adzan_Bismillah) {
        setNotificationSound(0);
    } else if (sender == Button_Device_Default) {
        setNotificationSound(1);
    } else if (sender == Button_Notif_NO) {
        setNotificationSound(2);
    } else if (sender == Button_Notif_Dialog) {
        store().setBool("IS_DIALOG_NOTIF", !store().getBool("IS_DIALOG_NOTIF", false));
        store().flush();
        showNotificationDialogLabel();
    } else if (sender == Button_Screen_Streatch) {
        tapScreenMode(ScreenModeButton::Stretch);
    } else if (sender == Button_Screen_Border) {
        tapScreenMode(ScreenModeButton::Border);
    } else if (sender == Button_Navigation) {
        tapScreenMode(ScreenModeButton::Navigation);
    } else if (sender == Button_Show_LastRead) {
        showLastRead = !showLastRead;
        setOn(Button_Show_LastRead, showLastRead);
        store().setBool("LAST_DONT_SHOW", !showLastRead);
        store().flush();
    } else {
        // Senders not matched above end up here, among them Button_cancel, which is bound in
        // wireNodes() but has no branch of its own.
        downloadButtonTapped(sender);
    }
}

// Makes buttonCallback() drop taps on the settings behind the picker until dialogListViewClosed()
// clears the flag.
void SettingScene::dialogListViewShowed(DialogListView* /*picker*/) { isBusy = true; }

void SettingScene::dialogListViewClosed(DialogListView* /*picker*/) { isBusy = false; }

void SettingScene::dialogListViewItemChoosed(DialogListView* /*picker*/, int index) {
    if (index != 0 && index != 1) {
        return;
    }
    GlobalVariables::getInstance()->language = index;
    saveSettings();
    // The language has to be switched before the texts below are rebuilt, since text() looks its
    // keys up in the current language. The labels put together from a translation and a value are
    // set one by one after setStringAndColor().
    i18n::getInstance()->switchLanguage(index);
    setText(BitmapFontLabel_Language, setting_choices::languageName(index));
    if (rootNode != nullptr) {
        SarvoniColors::getInstance()->setStringAndColor(rootNode);
    }
    showReminderLabel();
    showNotificationDialogLabel();
    if (minutesPad != nullptr) {
        // The pad was given finished strings in init(), so it would keep the old language unless
        // they are assigned again.
        minutesPad->callerTitle = text("minute");
        minutesPad->callerMessage = text("insert_delayed_minute");
    }
}

void SettingScene::dialogShowed(int /*dialogId*/) { isBusy = true; }

void SettingScene::dialogClosed(int dialogId, int result) {
    // Handled before isBusy is cleared, so that taps stay blocked while the download code acts on
    // the result.
    downloadDialogClosed(dialogId, result);
    isBusy = false;
}
