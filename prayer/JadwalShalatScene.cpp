/*
 * Runs the prayer times screen, from loading its layout to showing the day's times and counting
 * down to the next prayer. The times travel as one text that comes from a calculation, from the
 * web source or, in automatic mode, from the host through preference keys. Each of these ends in
 * refreshCounter, which fills the labels and starts the countdown, and the countdown asks for the
 * times again when it reaches zero. Closing the settings panel stores the choice and fetches
 * again. The member automatic and the stored key isAutoMode are separate: the key picks the path
 * of the next fetch, while the member holds the mode written back on leaving.
 */
#include "prayer/JadwalShalatScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/SarvoniApiTools.h"
#include "core/ScreenRegistry.h"
#include "core/WebServices.h"
#include "core/i18n.h"
#include "navigation/ScreenFactory.h"
#include "prayer/FunctionDaily.h"
#include "prayer/PrayerState.h"
#include "ui/dialogs/DialogListViewEntity.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

using namespace host_classes;

constexpr const char* kLayout = "8jadwalsholat.csb";
// This name and the next are schedule keys. The same string must be used to schedule and to
// unschedule a step.
constexpr const char* kCounterStep = "updateCounterPrayer";
constexpr const char* kLocationPoll = "javaLocationListener";
// Both path prefixes end in a slash, so widget names are appended directly.
constexpr const char* kContent = "Panel_2/Panel_Content/";
constexpr const char* kSettingList = "Panel_2/Panel_Setting/Panel_setting/ListView_1/";
// The order is fixed: entries 0 to 4 match the prayers of PrayerTimesView and entry 5 is imsak,
// which refreshCounter fills separately. kAlertFlags follows the same order.
constexpr std::array<const char*, 6> kTimePanels = {"Panel_subuh",  "Panel_duhur", "Panel_asar",
                                                    "Panel_magrib", "Panel_isya",  "Panel_imsak"};

std::string text(const char* key) { return i18n::getInstance()->getString(key); }
engine::PreferenceStore& preferences() { return engine::PreferenceStore::getInstance(); }

// Pointers to members, so one index reaches both a row's switch and its flag:
// state->*kAlertFlags[1] is dzuhurNotif, shown by the switch in Panel_duhur.
bool GlobalVariables::*const kAlertFlags[6] = {&GlobalVariables::shubuhNotif, &GlobalVariables::dzuhurNotif,
                                               &GlobalVariables::asharNotif,  &GlobalVariables::magribNotif,
                                               &GlobalVariables::isyaNotif,   &GlobalVariables::imsakNotif};

// The tick is the button's first child. A null button or one without children is left alone.
void showSwitch(engine::ui::Button* button, bool on) {
    if (button != nullptr && !button->getChildren().empty()) {
        button->getChildren().at(0)->setVisible(on);
    }
}

}  // namespace

engine::Scene* JadwalShalatScene::createScene() { return sceneWithScreen<JadwalShalatScene>(); }

JadwalShalatScene* JadwalShalatScene::create() { return createScreen<JadwalShalatScene>(); }

void JadwalShalatScene::registerScreen(ScreenRegistry& registry) {
    registry.setFactory(ScreenId::PrayerTimes, [] { return createScene(); });
}

// A request or a location wait may still be running here, so a loading dialog this screen has
// shown is taken down with it.
JadwalShalatScene::~JadwalShalatScene() {
    *alive_ = false;
    if (loadingShown_) {
        DialogUtils::getInstance()->hideDialogLoading();
    }
    engine::safeRelease(timeline);
}

bool JadwalShalatScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    // The first callback posts a request for a city key; the second stores the chosen city and
    // falls back to calculated times. Both use location_, which is created further down, so the
    // source must not be asked for times before then.
    webSource_ = std::make_unique<PrayerWebSource>(
        [this](const std::string& key, const std::string& body) { sendRequest(key, body); },
        [this] {
            if (location_->storeCity()) {
                GlobalVariables::getInstance()->saveSetting(true);
            }
            return computedTimes();
        });
    setKeyboardEnabled(true);

    root = engine::LayoutLoader::getInstance().createNode(kLayout);
    timeline = engine::LayoutLoader::getInstance().createTimeline(kLayout);
    if (root == nullptr || timeline == nullptr) {
        return false;
    }
    addChild(root);
    // The member holds its own reference, given back in the destructor, so the pointer does not
    // depend on the running action.
    timeline->retain();
    root->runAction(timeline);
    // One callback serves all the clips; animationFinish tells them apart by animationState.
    timeline->setLastFrameCallFunc([this] {
        timeline->pause();
        animationFinish();
    });
    placeForTallScreen();
    // Must come before the labels and switches are used below, since those lines don't check for
    // null.
    if (!bindLayout()) {
        return false;
    }
    SarvoniColors::getInstance()->setStringAndColor(root);
    // The same IS_JUMAT rule is applied in prayerName, so the row title and the countdown title
    // agree.
    dhuhrNameLabel->setString(text(preferences().getBool("IS_JUMAT", false) ? "jumat" : "dhuhr"));
    nextBarCheck->setVisible(state->isNextSholatBar);

    location_ = std::make_unique<LocationChoice>(searchPathAssetReader(), *state);
    // The saved choice has to be restored before showChoiceLabels reads it.
    location_->restore();
    showChoiceLabels();
    // Without a stored key the screen starts in automatic mode. This copy and selectedCityKey are
    // written back in animationFinish.
    automatic = preferences().getBool("isAutoMode", true);
    selectedCityKey = preferences().getString("selectedKotaKey", kDefaultCityKey);

    dialogOpen = false;
    initColor();
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "jadwalsholat_menu", "Jadwal Sholat Scene");
    FirebaseUserProperties::getInstance()->updatePraySceneCount();
    return true;
}

// Finds the widgets by path and returns false if a required one is missing, which makes init fail.
// After a true result the other methods use these pointers without checking them.
bool JadwalShalatScene::bindLayout() {
    const auto button = [this](const std::string& path) {
        return engine::seekWidgetByPath<engine::ui::Button>(root, path);
    };
    const auto label = [this](const std::string& path) {
        return engine::seekWidgetByPath<engine::ui::TextBMFont>(root, path);
    };
    if (engine::Node* whole = engine::seekNodeByPath(root, "Panel_2")) {
        whole->setCascadeColorEnabled(false);
    }
    backButton = button("Panel_2/Panel_Header/Button_Back");
    settingButton = button("Panel_2/Panel_Header/Button_Setting");
    closeSettingButton = button("Panel_2/Panel_Setting/Panel_setting/Button_Close_Setting");
    qiblaButton = button(std::string(kContent) + "Button_Kiblat");
    autoButton = button(std::string(kSettingList) + "Panel_Auto/Button_1");
    countryButton = button(std::string(kSettingList) + "Panel_Country/Button_1");
    provinceButton = button(std::string(kSettingList) + "Panel_province/Button_1");
    cityButton = button(std::string(kSettingList) + "Panel_city/Button_1");
    nextBarSwitch = button(std::string(kSettingList) + "Panel_nextSholat/Button_Check");
    // A missing switch gives a null check mark here instead of a lookup under null; the tests
    // below then fail the binding.
    nextBarCheck = nextBarSwitch != nullptr ? engine::seekNodeByPath(nextBarSwitch, "Image_Check") : nullptr;
    counterLabel = label(std::string(kContent) + "BMLabelCounter");
    nextPrayerLabel = label(std::string(kContent) + "BMLabelNextSholah");
    locationLabel = label(std::string(kContent) + "BMLabelKota");
    dhuhrNameLabel = label(std::string(kContent) + "Panel_duhur/Label_Sholat");
    for (size_t i = 0; i < kTimePanels.size(); ++i) {
        timeLabels[i] = label(std::string(kContent) + kTimePanels[i] + "/BMLabelTime");
        notificationSwitches[i] = button(std::string(kContent) + kTimePanels[i] + "/Button_Check");
        if (timeLabels[i] == nullptr || notificationSwitches[i] == nullptr) {
            return false;
        }
    }
    if (engine::Node* panel = engine::seekNodeByPath(root, "Panel_2/Panel_Setting/Panel_setting")) {
        panel->setCascadeColorEnabled(false);
    }
    // All buttons share buttonCallback, which recognises them by comparing the sender with these
    // members.
    std::vector<engine::ui::Button*> buttons = {backButton,     settingButton, closeSettingButton,
                                                qiblaButton,    autoButton,    countryButton,
                                                provinceButton, cityButton,    nextBarSwitch};
    buttons.insert(buttons.end(), notificationSwitches.begin(), notificationSwitches.end());
    for (engine::ui::Button* each : buttons) {
        if (each == nullptr) {
            return false;
        }
        each->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
    return counterLabel != nullptr && nextPrayerLabel != nullptr && locationLabel != nullptr &&
           dhuhrNameLabel != nullptr && nextBarCheck != nullptr;
}

void JadwalShalatScene::placeForTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    const float height = state->adjustedSize.height;
    // Anchoring the top left corner at the full height pins the layout to the top edge, so the
    // extra height of a tall screen is left at the bottom.
    root->setAnchorPoint(engine::Vec2(0, 1));
    root->setPosition(engine::Vec2(0, height));
    const int banner = preferences().getInt("BANER_HEIGHT", 0);
    // The banner must fit in the height beyond 1024. At a height of 1136 a banner of up to 112 is
    // shown and one of 113 is not. A missing BANER_HEIGHT counts as 0.
    Functions::showBanner(state->isBannerShow(EnumSceneName::JadwalShalat) &&
                          static_cast<float>(banner) <= height - 1024);
}

void JadwalShalatScene::showChoiceLabels() {
    // The value is written to the button's first child, and only if that child is a bitmap font
    // label.
    const auto setChoice = [](engine::ui::Button* button, const std::string& value) {
        if (button == nullptr || button->getChildren().empty()) return;
        if (auto* label = dynamic_cast<engine::ui::TextBMFont*>(button->getChildren().at(0))) {
            label->setString(value);
        }
    };
    // A country without provinces is chosen from by first letter.
    if (auto* caption = engine::seekWidgetByPath<engine::ui::TextBMFont>(
            root, std::string(kSettingList) + "Panel_province/Label_Caption")) {
        caption->setString(text(location_->hasProvinces() ? "province" : "cityprefix"));
    }
    setChoice(countryButton, location_->countryLabel());
    setChoice(provinceButton, location_->provinceLabel());
    setChoice(cityButton, location_->cityLabel());
}

// Sets the ticks of the alert switches from the flags in GlobalVariables, using the shared row
// order.
void JadwalShalatScene::initColor() {
    GlobalVariables* state = GlobalVariables::getInstance();
    for (size_t i = 0; i < notificationSwitches.size(); ++i) {
        showSwitch(notificationSwitches[i], state->*kAlertFlags[i]);
    }
}

void JadwalShalatScene::onEnter() {
    engine::Layer::onEnter();
    GlobalVariables* state = GlobalVariables::getInstance();
    // The first visit opens the settings panel and fetches nothing. The times are fetched when the
    // panel closes, through playAnimation(3). The flag is cleared in memory and in the store, so
    // the next visit takes the other branch.
    if (state->prayTimeFirst) {
        playAnimation(2);
        state->prayTimeFirst = false;
        preferences().setBool("prayTimeFirst", false);
        preferences().flush();
        DialogUtils::getInstance()->showToast(this, 2.0f, state->toastFont, text("praytimefisrt"), 1.0f);
    } else {
        playAnimation(0);
        startGetJadwalNow();
        checkNotification();
    }
}

// Gets the times in one of two ways. In automatic mode the host works them out and
// javaLocationListener polls for the result; otherwise getPrayersTime answers at once, possibly
// with a placeholder.
void JadwalShalatScene::startGetJadwalNow() {
    if (preferences().getBool("isAutoMode", true)) {
        // The status is reset before the host is called, so the poll can't take the result of an
        // earlier run for the new one.
        preferences().setInt("retrievelocationstatus", 0);
        preferences().flush();
        poll_ = AutoLocationPoll();
        schedule([this](float seconds) { javaLocationListener(seconds); }, kLocationPoll);
        engine::callStaticVoid(kHostActivity, "calculateJadwalSholatNow", kNoArguments);
        return;
    }
    const std::string found = getPrayersTime();
    // A placeholder only means that a request is running. Storing it would overwrite the last real
    // times, so it is passed on for display alone.
    const bool placeholder = found == PrayerWebSource::kPlaceholder;
    if (!placeholder) {
        preferences().setString("JADWAL_SHOLAT_NOW", found);
        preferences().flush();
    }
    const bool web = GlobalVariables::getInstance()->countryId == "ID";
    engine::logText(std::string(web ? "=== JADWAL KEMENAG : " : "=== JADWAL : ") + found);
    refreshCounter(found, !placeholder);
}

std::string JadwalShalatScene::computedTimes() const {
    return FunctionDaily::getPrayersTime(prayerSettingsOf(), prayerPlaceOf(*GlobalVariables::getInstance()));
}

// Asks the web source only for a manual choice in the country with id "ID"; automatic mode, no
// country or another country gives calculated times. The web answer can be the placeholder, so
// callers compare with kPlaceholder before storing it.
std::string JadwalShalatScene::getPrayersTime() {
    GlobalVariables* state = GlobalVariables::getInstance();
    const CountryEntity* country = location_->country();
    if (automatic || country == nullptr || country->id != "ID") {
        return computedTimes();
    }
    const PrayerWebSource::Answer answer =
        webSource_->timesFor(selectedCityKey, FunctionDaily::placeNow(prayerPlaceOf(*state)));
    return answer.times;
}

void JadwalShalatScene::showLoading() {
    // The flag keeps a second dialog from being opened over the first.
    if (loadingShown_) {
        return;
    }
    loadingShown_ = true;
    DialogUtils::getInstance()->showDialogLoading(this, kLoadingDialogId, "Loading", text("loading_sholat"));
}

// Hides without testing the flag, because the poll started by startGetJadwalNow also ends here
// though it showed no loading dialog.
void JadwalShalatScene::hideLoading() {
    loadingShown_ = false;
    DialogUtils::getInstance()->hideDialogLoading();
}

void JadwalShalatScene::sendRequest(const std::string& cityKey, const std::string& body) {
    showLoading();
    if (location_->storeCity()) {
        GlobalVariables::getInstance()->saveSetting(true);
    }
    // Kept until the reply comes, because selectedCityKey can change in the meantime.
    requestedKey_ = cityKey;
    // The reply may arrive after the screen is gone. The callback holds only a weak reference,
    // which doesn't prolong the flag's life, and must test it before touching any member.
    std::weak_ptr<bool> alive = alive_;
    SarvoniApiTools::getInstance()->processPost(
        {cityKey}, body, web_services::apiUrl(web_services::kPrayerTimes),
        [this, alive](engine::HttpClient*, engine::HttpResponse* response) {
            if (alive.expired()) {
                return;
            }
            // A missing response counts as code 0. Only a successful transfer with code 200 has
            // its body processed; otherwise replyArrived gets false and an empty text.
            const long code = response != nullptr ? response->getResponseCode() : 0;
            engine::log("=== jadwal response code %ld", code);
            const bool succeeded = response != nullptr && response->isSucceed() && code == 200;
            replyArrived(succeeded, succeeded ? SarvoniApiTools::getInstance()->processResponse(response) : "");
        });
}

void JadwalShalatScene::replyArrived(bool succeeded, const std::string& reply) {
    hideLoading();
    // acceptReply runs only after a successful transfer. A failed or refused reply adds a toast,
    // and both outcomes go on to refresh the screen below.
    if (!succeeded || !webSource_->acceptReply(requestedKey_, reply)) {
        DialogUtils::getInstance()->showToast(this, 1.0f, GlobalVariables::getInstance()->toastFont,
                                              text("connect_fail"), 1.0f);
    }
    const std::string found = getPrayersTime();
    refreshCounter(found, found != PrayerWebSource::kPlaceholder);
}

// The index is the countdown's, not the row's: asr is 3 here but row 2 on the screen. Indexes
// without a name, such as 1 and 4, give an empty text, and refreshCounter then keeps the title it
// has.
std::string JadwalShalatScene::prayerName(int index) const {
    switch (index) {
        case 0:
            return text("fajr");
        case 2:
            return text(preferences().getBool("IS_JUMAT", false) ? "jumat" : "dhuhr");
        case 3:
            return text("asr");
        case 5:
            return text("magrib");
        case 6:
            return text("isha");
        default:
            return {};
    }
}

// Shows a times text and, if store is true, saves the single times and restarts the countdown. A
// text that can't be used changes nothing, so the old times and a running countdown stay.
void JadwalShalatScene::refreshCounter(const std::string& found, bool store) {
    engine::logText("=== refreshCounter " + found);
    const PrayerTimesView view = PrayerTimesView::fromTimes(found);
    if (!view.usable) {
        return;
    }
    times = FunctionDaily::splitTimes(found);
    locationLabel->setString(preferences().getString("locationName", ""));
    for (size_t i = 0; i < view.prayers.size(); ++i) {
        timeLabels[i]->setString(view.prayers[i].empty() ? "--:--" : view.prayers[i]);
    }
    timeLabels[5]->setString(view.imsak.empty() ? "--:--" : view.imsak);
    if (!store) {
        // The placeholder of a running request: shown, never stored, no countdown to it.
        unschedule(kCounterStep);
        countdown_.stop();
        counterLabel->setString("--:--:--");
        return;
    }
    for (size_t i = 0; i < view.prayers.size(); ++i) {
        // An empty time is shown as dashes but not stored, so the value saved earlier under its
        // key remains.
        if (!view.prayers[i].empty()) {
            preferences().setString(PrayerTimesView::kStoredKeys[i], view.prayers[i]);
        }
    }
    preferences().flush();
    const std::string next = FunctionDaily::countDownPrayer(found, prayerPlaceOf(*GlobalVariables::getInstance()));
    engine::logText("=== countdown " + next);
    // The old step is removed before the new countdown starts, so if start refuses the text no
    // step is left running.
    unschedule(kCounterStep);
    if (!countdown_.start(next, engine::Clock::nowMillis())) {
        return;
    }
    const std::string name = prayerName(countdown_.nextIndex());
    if (!name.empty()) {
        nextPrayerLabel->setString(name);
    }
    // Called once directly so that the label is filled now and not at the first scheduled step.
    updateCounterPrayer(0);
    schedule([this](float seconds) { updateCounterPrayer(seconds); }, kCounterStep);
}

void JadwalShalatScene::updateCounterPrayer(float /*seconds*/) {
    // The clock, not the sum of frame times: right after a pause in the background.
    const int64_t now = engine::Clock::nowMillis();
    // A label comes back only when its text has changed, so the widget isn't rewritten on every
    // step.
    if (std::optional<std::string> label = countdown_.labelIfChanged(now)) {
        counterLabel->setString(*label);
    }
    // At zero the step is removed first, because refreshCounter schedules it again under the same
    // key for the next prayer.
    if (countdown_.remainingMillis(now) <= 0) {
        unschedule(kCounterStep);
        countdown_.stop();
        const std::string found = getPrayersTime();
        refreshCounter(found, found != PrayerWebSource::kPlaceholder);
    }
}

void JadwalShalatScene::checkNotification() {
    auto& bridge = engine::HostBridge::getInstance();
    // The host may not have this method, and then no question is asked. The signature "()Z" means
    // no arguments and a boolean result.
    if (!bridge.hasStaticMethod(kHostActivity, "areNotificationEnabled", "()Z")) {
        return;
    }
    if (!engine::callStaticBool(kHostActivity, "areNotificationEnabled", "()Z")) {
        DialogUtils::getInstance()->showDialog(this, kNotificationDialogId, text("warning"),
                                               text("notif_setting_pray_enable"), true, true, false, this);
    }
}

void JadwalShalatScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Only a finished touch counts, and none does while a clip plays or a dialog is open. This
    // keeps a second tap from starting another action in the middle of the first.
    if (type != engine::ui::Widget::TouchEventType::ENDED || timeline->isPlaying() || dialogOpen) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    if (sender == backButton) {
        playAnimation(1);
    } else if (sender == settingButton) {
        playAnimation(2);
    } else if (sender == closeSettingButton) {
        // Must be set before playAnimation(3), which stores the location as a manual choice only
        // when automatic is false.
        automatic = false;
        playAnimation(3);
    } else if (sender == autoButton) {
        autoMode();
    } else if (sender == countryButton) {
        showLocationDialog(0);
    } else if (sender == provinceButton) {
        // With provinces the button opens list 1; without them the same button opens list 3, the
        // first letters.
        showLocationDialog(location_->hasProvinces() ? 1 : 3);
    } else if (sender == cityButton) {
        showLocationDialog(2);
    } else if (sender == nextBarSwitch) {
        state->isNextSholatBar = !state->isNextSholatBar;
        nextBarCheck->setVisible(state->isNextSholatBar);
    } else if (sender == qiblaButton) {
        GlobalVariables::screenRegistry().pushScreen(ScreenId::Qibla);
    } else {
        for (size_t i = 0; i < notificationSwitches.size(); ++i) {
            if (sender == notificationSwitches[i]) {
                // Only the flag in memory and its tick change here.
                state->*kAlertFlags[i] = !(state->*kAlertFlags[i]);
                showSwitch(notificationSwitches[i], state->*kAlertFlags[i]);
            }
        }
    }
}

// The back key undoes one level at a time: an open dialog, then the settings panel, then the
// screen itself.
void JadwalShalatScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || timeline->isPlaying()) {
        return;
    }
    // The open panel closes first, so its choice is taken as a close button would take it.
    if (dialogOpen) {
        DialogUtils::getInstance()->closedDialog();
    } else if (animationState == 2) {
        // State 2 means that the settings panel was the last thing shown, so back does the same as
        // its close button.
        automatic = false;
        playAnimation(3);
    } else {
        playAnimation(1);
    }
}

// States 0 and 1 bring the screen in and out, 2 and 3 show and hide the settings. A call while a
// clip is playing starts no clip and skips the work of state 3.
void JadwalShalatScene::playAnimation(int state) {
    animationState = state;
    if (timeline->isPlaying()) {
        return;
    }
    switch (state) {
        case 0:
            timeline->play("In", false);
            break;
        case 1:
            timeline->play("Out", false);
            break;
        case 2:
            timeline->play("Setting_Show", false);
            break;
        case 3:
            timeline->play("Setting_Hide", false);
            // The order matters: the choice is stored first, because startGetJadwalNow reads the
            // mode and the place from what was stored.
            selectedCityKey = location_->cityKey();
            if (!automatic) {
                storeManualChoice();
            }
            startGetJadwalNow();
            break;
        default:
            break;
    }
}

void JadwalShalatScene::storeManualChoice() {
    engine::log(" == ON Setting Close == Manual ");
    // Without a city nothing is stored and isAutoMode keeps its value, so the fetch that follows
    // can still be automatic.
    if (location_->city() == nullptr) {
        return;
    }
    preferences().setString("selectedKotaKey", location_->cityKey());
    preferences().setBool("isAutoMode", false);
    location_->storeCity();
    GlobalVariables::getInstance()->saveSetting(true);
    preferences().flush();
}

void JadwalShalatScene::animationFinish() {
    // Only the leaving clip has work to do at its end; the others just stop.
    if (animationState != 1) {
        return;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    state->saveSetting(true);
    // In this case the menu replaces the screen instead of a pop to the one below. The flag is
    // cleared so that the next exit pops as usual.
    if (state->openedFromOutside) {
        state->openedFromOutside = false;
        GlobalVariables::screenRegistry().replaceScreen(ScreenId::Menu);
        return;
    }
    engine::Director::getInstance()->popScene();
    // While the screen is open, isAutoMode is set to false after each location attempt. The mode
    // held in the member is written back here for the next visit.
    preferences().setBool("isAutoMode", automatic);
    preferences().setString("selectedKotaKey", selectedCityKey);
    preferences().flush();
}

void JadwalShalatScene::autoMode() {
    autoRequested = 1;
    // Blocks the buttons while the location is awaited; javaLocationListener or cancelAuto clears
    // it.
    dialogOpen = true;
    // Set by hand because this dialog has its own text and doesn't go through showLoading. The
    // destructor relies on the flag.
    loadingShown_ = true;
    DialogUtils::getInstance()->showDialogLoading(this, kLoadingDialogId, "Loading", "Locate Current Location");
    poll_ = AutoLocationPoll();
    // Reset before the host is asked, so that the poll starts from no result.
    preferences().setInt("retrievelocationstatus", 0);
    preferences().setBool("isAutoMode", true);
    engine::callStaticVoid(kHostActivity, "updateLocationAja", kNoArguments);
    schedule([this](float seconds) { javaLocationListener(seconds); }, kLocationPoll);
}

// Each step hands the elapsed time and the host's status to poll_, which decides what to do. Wait
// and AskLastKnown leave the poll running; the other steps end it.
void JadwalShalatScene::javaLocationListener(float seconds) {
    const int status = preferences().getInt("retrievelocationstatus", 0);
    switch (poll_.step(seconds, status)) {
        case AutoLocationPoll::Step::Wait:
            return;
        case AutoLocationPoll::Step::AskLastKnown:
            engine::callStaticVoid(kHostActivity, "getLocationLast", kNoArguments);
            return;
        case AutoLocationPoll::Step::Failed:
        case AutoLocationPoll::Step::TimedOut:
            unschedule(kLocationPoll);
            // Type 1 shows the failure toast and starts no clip, so an open settings panel stays
            // open for a manual choice.
            cancelAuto(1);
            return;
        case AutoLocationPoll::Step::Done:
            break;
    }
    unschedule(kLocationPoll);
    GlobalVariables* state = GlobalVariables::getInstance();
    // Must precede refreshCounter, which counts down for the place held in state.
    host_place::reloadCheckedPlace(*state);
    const std::string found = preferences().getString("JADWAL_SHOLAT_NOW", "");
    engine::logText("=== JADWAL_SHOLAT_NOW " + found);
    if (preferences().getBool("isKemenag", false)) {
        // The host can put this marker where the times would be. Closing either warning opens the
        // settings through dialogClosed.
        if (found == "KEMENAG_NOT_SET") {
            DialogUtils::getInstance()->showDialogSimple(this, this, kLocationWarningDialogId, "Warning",
                                                         "Lokasi belum di Setting!", "OK");
        } else if (!host_place::isUsableTimes(found)) {
            DialogUtils::getInstance()->showDialogSimple(
                this, this, kLocationWarningDialogId, "Warning",
                "Error pada server Kemenag Silahkan pilih Metoda Auto atau Manual (kalkulasi)", "OK");
        } else {
            refreshCounter(found);
        }
    } else {
        // From here on getPrayersTime calculates and doesn't ask the web source, and
        // playAnimation(3) won't store a manual choice.
        automatic = true;
        if (host_place::isUsableTimes(found)) {
            refreshCounter(found);
        }
    }
    // Must be false before playAnimation(3) below. That call runs startGetJadwalNow, which would
    // otherwise ask the host again and poll once more, so each finished location would start
    // another. The member automatic still remembers the mode.
    preferences().setBool("isAutoMode", false);
    hideLoading();
    dialogOpen = false;
    autoRequested = 0;
    playAnimation(3);
}

// The type picks the text and the next step: 3 shows "make_sure" instead of "auto_fail", and 0
// also hides the settings panel.
void JadwalShalatScene::cancelAuto(int type) {
    preferences().setBool("isAutoMode", false);
    DialogUtils::getInstance()->showToast(this, 2.0f, GlobalVariables::getInstance()->toastFont,
                                          text(type == 3 ? "make_sure" : "auto_fail"), 1.0f);
    hideLoading();
    dialogOpen = false;
    autoRequested = 0;
    if (type == 0) {
        playAnimation(3);
    }
}

void JadwalShalatScene::showLocationDialog(int type) {
    using Kind = LocationChoice::ListKind;
    // The type serves as list kind, dialog id and title index at once, so the values 0 to 3 must
    // keep the same order in all three.
    const auto kind = static_cast<Kind>(type);
    // These two lists belong to a country and can't be built before one is chosen.
    if ((kind == Kind::Province || kind == Kind::City) && location_->country() == nullptr) {
        return;
    }
    const std::vector<std::string> names = location_->rows(kind);
    // An empty city list is explained to the user, since a chosen first letter may match no city.
    // Other empty lists open nothing.
    if (kind == Kind::City && names.empty()) {
        DialogUtils::getInstance()->showToast(this, 1.5f, GlobalVariables::getInstance()->toastFont,
                                              text("no_city_w_prefix"), 1.0f);
        return;
    }
    if (names.empty()) {
        return;
    }
    engine::RefVector<DialogListViewEntity> rows;
    for (size_t i = 0; i < names.size(); ++i) {
        // The row number is the id of the entry and must stay equal to its position in names, as
        // choose() is given an index into the same list.
        rows.pushBack(DialogListViewEntity::create(static_cast<int>(i), names[i]));
    }
    static constexpr std::array<const char*, 4> kTitles = {"country", "province", "city", "cityprefix"};
    DialogUtils::getInstance()->showDialogListView(this, type, rows.items(), location_->firstVisibleRow(kind), this,
                                                   text(kTitles[static_cast<size_t>(type)]), false);
}

void JadwalShalatScene::dialogListViewItemChoosed(DialogListView* picker, int index) {
    // Ids 0 to 3 are the location lists; the check comes before the id is cast back to a list
    // kind.
    if (picker == nullptr || picker->dialogId < 0 || picker->dialogId > 3) {
        return;
    }
    engine::log("=== dialogListViewItemChoosed %d", index);
    // The labels are redrawn only if the choice was taken. The times don't change yet; they are
    // fetched when the panel closes.
    if (location_->choose(static_cast<LocationChoice::ListKind>(picker->dialogId), index)) {
        showChoiceLabels();
    }
}

void JadwalShalatScene::dialogShowed(int /*dialogId*/) { dialogOpen = true; }

// Frees the buttons again. A closed location warning leads to the settings panel, and a yes to the
// notification question leads to the host's notification page.
void JadwalShalatScene::dialogClosed(int dialogId, int result) {
    dialogOpen = false;
    if (dialogId == kLocationWarningDialogId) {
        playAnimation(2);
    } else if (dialogId == kNotificationDialogId && result == kResultYes) {
        engine::callStaticVoid(kHostActivity, "goToNotification", kNoArguments);
    }
}
