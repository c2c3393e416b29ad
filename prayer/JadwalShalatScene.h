#pragma once

#include "prayer/AutoLocationPoll.h"
#include "prayer/LocationChoice.h"
#include "prayer/PrayerTimesView.h"
#include "prayer/PrayerWebSource.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogListView.h"

#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class ScreenRegistry;

namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// Today's prayer times for the stored place with a countdown to the next prayer, one alert switch
// per prayer, and the location panel (a city by hand, or the device's place through the host).
// The times come from the host (automatic), the web API's month for an Indonesian city chosen by
// hand, or the computation.
class JadwalShalatScene : public engine::Layer, public DialogDelegate, public DialogListViewDelegate {
public:
    static constexpr int kNotificationDialogId = 9;
    static constexpr int kLocationWarningDialogId = 10;
    static constexpr int kLoadingDialogId = 12;
    static constexpr const char* kDefaultCityKey = "58a2fc6ed39fd083f55d4182bf88826d";

    static engine::Scene* createScene();
    static JadwalShalatScene* create();
    static void registerScreen(ScreenRegistry& registry);

    ~JadwalShalatScene() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playAnimation(int state);
    void animationFinish();
    void startGetJadwalNow();
    std::string getPrayersTime();
    // Shows the times; `store` false shows them only (the placeholder while a request runs).
    void refreshCounter(const std::string& times, bool store = true);
    void updateCounterPrayer(float seconds);
    void checkNotification();
    void initColor();

    void autoMode();
    void showLocationDialog(int type);
    void javaLocationListener(float seconds);
    void cancelAuto(int type);

    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;
    void dialogListViewShowed(DialogListView* /*picker*/) override {}
    void dialogListViewClosed(DialogListView* /*picker*/) override {}
    void dialogListViewItemChoosed(DialogListView* picker, int index) override;

    LocationChoice& location() { return *location_; }
    const PrayerWebSource& webSource() const { return *webSource_; }
    const PrayerCountdown& countdown() const { return countdown_; }

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::TextBMFont* counterLabel = nullptr;
    engine::ui::TextBMFont* nextPrayerLabel = nullptr;
    engine::ui::TextBMFont* locationLabel = nullptr;
    engine::ui::TextBMFont* dhuhrNameLabel = nullptr;
    // subuh, duhur, asar, magrib, isya, imsak
    std::array<engine::ui::TextBMFont*, 6> timeLabels{};
    std::array<engine::ui::Button*, 6> notificationSwitches{};
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* settingButton = nullptr;
    engine::ui::Button* closeSettingButton = nullptr;
    engine::ui::Button* qiblaButton = nullptr;
    engine::ui::Button* autoButton = nullptr;
    engine::ui::Button* countryButton = nullptr;
    engine::ui::Button* provinceButton = nullptr;
    engine::ui::Button* cityButton = nullptr;
    engine::ui::Button* nextBarSwitch = nullptr;
    engine::Node* nextBarCheck = nullptr;

    std::vector<std::string> times;
    bool dialogOpen = false;
    int animationState = 0;
    int autoRequested = 0;
    std::string selectedCityKey = kDefaultCityKey;
    bool automatic = true;

    // Through create(): the set-up may fail.
    JadwalShalatScene() = default;
    bool init() override;

private:
    bool bindLayout();
    void placeForTallScreen();
    void showChoiceLabels();
    void storeManualChoice();
    void sendRequest(const std::string& cityKey, const std::string& body);
    void replyArrived(bool succeeded, const std::string& text);
    void showLoading();
    void hideLoading();
    std::string computedTimes() const;
    std::string prayerName(int index) const;

    std::unique_ptr<LocationChoice> location_;
    std::unique_ptr<PrayerWebSource> webSource_;
    PrayerCountdown countdown_;
    AutoLocationPoll poll_;
    bool loadingShown_ = false;
    std::string requestedKey_;
    // Replies that arrive after the screen has gone find it expired.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
