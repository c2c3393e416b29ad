#pragma once

#include "core/ZRK_DownloaderDelegate.h"
#include "settings/DownloadListRules.h"
#include "settings/SettingChoices.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogListView.h"
#include "ui/lists/ZRK_ListViewProtocols.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <string>
#include <vector>

class ArabicWordNode;
class DialogJumpAyatJuz;
class DownloadEntity;
class ZRK_ListView;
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
class SettingScene : public engine::Layer,
                     public DialogListViewDelegate,
                     public DialogDelegate,
                     public ZRK_ListViewDataSource,
                     public ZRK_DownloaderDelegate {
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

    // The download panel's lists (SettingSceneDownloads.cpp): every reciter with its count of the
    // 6236 ayah files, every translation with its count of the 114 surah files.
    static constexpr int kDeleteDialogId = 0;
    static constexpr int kCancelDialogId = 1;
    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    // Sends the row's whole-Quran job to the host.
    void doDownload(DownloadEntity* entity);
    // Asks the host for its running job and marks the rows; the flag names the recitation list.
    void updateDownloadingStatus(bool recitation);
    // The count poll, scheduled every frame while a download started from a row is followed.
    void updateFileCount(float dt);
    void checkAudio(int id);
    void downloadStart() override;
    void downloadStatusChange(std::string text) override;
    void downloadError(std::string text) override;
    void downloadCanceled() override;
    void downloadFinish(int kind) override;

    std::vector<DownloadEntity*> reciterEntities;
    std::vector<DownloadEntity*> translationEntities;
    ZRK_ListView* downloadList = nullptr;
    download_list::Poll poll;
    bool statusRefreshed = false;
    DownloadEntity* pendingDelete = nullptr;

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
    void buildDownloadLists();
    void openDownloadList();
    void closeDownloadList();
    void releaseDownloadLists();
    void fitDownloadPanel(float extra);
    // Row buttons and the status bar's cancel; false when the sender is neither.
    bool downloadButtonTapped(engine::Ref* sender);
    bool downloadDialogClosed(int dialogId, int result);
    void refreshRow(DownloadEntity* row, bool recitation);

    NewWords* sampleLetters_ = nullptr;
    bool lastJobReported_ = false;
};
