#pragma once

#include "settings/SettingChoices.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogListView.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

class ArabicWordNode;
class DialogJumpAyatJuz;
class NewWords;
namespace engine {
class ActionTimeline;
class Scene;
class Sprite;
namespace ui {
class Button;
class ListView;
class Slider;
class Text;
class TextWidget;
class Widget;
}  // namespace ui
}  // namespace engine

// The settings screen: a scrolling column of option panels, each writing its setting the moment it
// changes. Back (button or key) closes the download panel when it is open, else leaves the screen.
class SettingScene : public engine::Layer, public DialogListViewDelegate, public DialogDelegate {
public:
    enum Animation : int {
        kIn = 0,
        kOut = 1,
        kRecitationPanelIn = 2,
        kRecitationPanelOut = 3,
        kTranslationPanelIn = 4,
        kTranslationPanelOut = 5
    };
    // The option panels are laid out for this list height on the 1024-high design screen.
    static constexpr float kListHeight = 937;
    static constexpr float kTajweedMessageWidth = 1375;

    static engine::Scene* createScene();
    static SettingScene* create();
    ~SettingScene() override;

    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void dialogListViewShowed(DialogListView* picker) override;
    void dialogListViewClosed(DialogListView* picker) override;
    void dialogListViewItemChoosed(DialogListView* picker, int index) override;
    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;

    void buttonCallback(engine::Ref* sender, int touchEventType);
    void playAnimation(int kind);
    void animationFinish();
    void refreshThemeImage();
    void setAudioLocation(bool external);
    void callbackSetDelayedNotif(int kind, int minutes);
    // Either text-size slider: a move shows its sample at the new size, a release also saves.
    void textSizeSliderEvent(engine::ui::Slider* slider, int eventType);

    // 0 none, 1 recitations, 2 translations.
    int openPanel = 0;
    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* Button_Tashih = nullptr;
    engine::ui::Button* Button_Logout = nullptr;
    engine::ui::Button* Button_Change_Theme = nullptr;
    engine::Sprite* Sprite_Image = nullptr;
    engine::ui::Button* Button_4 = nullptr;
    engine::ui::Button* Button_Change_Language = nullptr;
    engine::ui::Button* Button_Change_Audio = nullptr;
    engine::ui::Button* Button_Change_Translation = nullptr;
    engine::ui::Button* Button_Internal = nullptr;
    engine::ui::Button* Button_External = nullptr;
    engine::ui::TextWidget* BitmapFontLabel_Language = nullptr;
    engine::ui::TextWidget* BitmapPelafal = nullptr;
    engine::ui::Button* Button_Close_Setting = nullptr;
    engine::ui::Button* Button_Rating = nullptr;
    engine::ui::Button* Button_Share = nullptr;
    engine::ui::Button* Button_About_Us = nullptr;
    engine::ui::Button* Button_Share_Data = nullptr;
    engine::ui::Slider* Slider_Arabic = nullptr;
    engine::ui::Slider* Slider_Latin = nullptr;
    engine::Node* Node_Arabic_Sample = nullptr;
    engine::ui::Text* Text_Latin_Sample = nullptr;
    ArabicWordNode* sampleWord = nullptr;
    DialogJumpAyatJuz* minutesPad = nullptr;
    engine::ui::Button* Button_Mushaf_Indonesia = nullptr;
    engine::ui::Button* Button_Mushaf_Madinah = nullptr;
    engine::ui::Button* Button_Show_Tajwid = nullptr;
    engine::ui::Button* Button_Pengingat_Baca = nullptr;
    engine::ui::Button* Button_Adzan_Bismillah = nullptr;
    engine::ui::Button* Button_Device_Default = nullptr;
    engine::ui::Button* Button_Notif_NO = nullptr;
    engine::ui::Button* Button_Notif_Dialog = nullptr;
    engine::ui::TextWidget* BmLabel_Pengingat_Baca = nullptr;
    engine::ui::Button* Button_Screen_Streatch = nullptr;
    engine::ui::Button* Button_Screen_Border = nullptr;
    engine::ui::Button* Button_Navigation = nullptr;
    engine::ui::Button* Button_Show_LastRead = nullptr;
    bool showLastRead = false;
    bool isRecitationList = true;
    setting_choices::ScreenMode screenMode;
    int lastAnimation = kIn;
    bool isBusy = false;
    engine::Node* Button_Status = nullptr;
    engine::ui::Button* Button_cancel = nullptr;
    engine::ui::TextWidget* Label_Title = nullptr;

    // Whether an option button's check mark shows.
    static bool isOn(const engine::ui::Widget* button);

private:
    SettingScene() = default;
    void wireNodes();
    void bind(engine::ui::Widget* widget);
    void buildTextSizes();
    void showArabicSample();
    void showReminderLabel();
    void showNotificationDialogLabel();
    void showNotificationSound();
    void showScreenMode();
    void showMushaf();
    void tapScreenMode(setting_choices::ScreenModeButton button);
    void setNotificationSound(int status);
    void openLanguageList();

    NewWords* sampleLetters_ = nullptr;
};
