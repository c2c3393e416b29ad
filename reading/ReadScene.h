#pragma once

#include "core/ZRK_DownloaderDelegate.h"
#include "qurandata/TextModel.h"
#include "reading/AudioPlayerDelegate.h"
#include "reading/ReadingSettingsRules.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogListView.h"

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

class ArabicReadAyatNode;
class BacaQuranDataClassY;
class DialogJumpAyatJuz;
class DialogListViewEntity;
class DoaEntity;
class NewAyat;
class NodePageAction;
class SurahEntity;
class ZRK_ListView;
class ZRK_ListViewItem;

namespace engine {
class ActionTimeline;
class LayerColor;
class Scene;
class Sprite;
namespace ui {
class Button;
class CheckBox;
class ImageView;
class Slider;
class TextWidget;
class Widget;
}  // namespace ui
}  // namespace engine

// The screen on which the Quran is read and recited. It reads its arguments from the reading state
// of GlobalVariables (mode, surah, ayah, page, task, caller), loads "4SceneRead.csb" or its
// landscape twin, and moves between numbered visual states: playAnimation stores the state first,
// so a request made while a timeline plays is performed when that timeline ends (the newest wins).
class ReadScene : public engine::Layer,
                  public DialogDelegate,
                  public ZRK_DownloaderDelegate,
                  public DialogListViewDelegate,
                  public AudioPlayerDelegate {
public:
    // Ids of the screen's message dialogs and pickers.
    static constexpr int kDialogDownloadTranslation = 0;
    static constexpr int kDialogDownloadRecitation = 1;
    static constexpr int kDialogNotificationsOff = 6;
    static constexpr int kDialogCancelDownload = 8;
    static constexpr int kPickerTranslation = 0;
    static constexpr int kPickerReciter = 1;
    static constexpr int kPickerRangeStart = 2;
    static constexpr int kPickerRangeEnd = 3;

    // The host's recitation and download reports ("nextAudioPlay", "audioFinish", "audioError",
    // "downloadFinish"), which the bridge runs on the main thread, for the live screen.
    static void registerHostExports();

    // The live reading screen, or null.
    static ReadScene* readInstance;

    static engine::Scene* createScene();
    static ReadScene* create();
    ~ReadScene() override;

    void onEnter() override;
    void onExit() override;
    // Leaving the stack for good (a back, a replace) ends a recitation paused on this screen.
    void cleanup() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void playAnimation(int state);
    void animationFinish();
    void rotate(bool landscape);
    void changeStatusBarBg(bool entering);
    void isReadSceneExists(bool shown);
    // Both lists clip to the region (the start-up calls it in landscape).
    void clipLists(const engine::Rect& region);

    // DialogDelegate
    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;
    // ZRK_DownloaderDelegate: every end of a download leaves the manager idle.
    void downloadStart() override;
    void downloadStatusChange(std::string text) override;
    void downloadError(std::string message) override;
    void downloadCanceled() override;
    void downloadFinish(int kind) override;
    // DialogListViewDelegate
    void dialogListViewShowed(DialogListView* picker) override;
    void dialogListViewClosed(DialogListView* picker) override;
    void dialogListViewItemChoosed(DialogListView* picker, int index) override;
    // AudioPlayerDelegate (the range picker)
    void audioPlayerShowed() override;
    void audioPlayerClosed() override;
    void audioPlayerPlay(int fromSurah, int fromAyah, int toSurah, int toAyah, int repeatMode) override;

    // Settings panel
    void initSetting();
    void checkAllTajweedSetting();
    void checkboxNightModeCallback(engine::Ref* sender, int event);
    void settingSwitchTapped(reading_settings::Switch tapped);
    void arabicSliderChanged(int event);
    void latinSliderChanged(int event);
    void showTranslationPicker();
    void unlockTranslation();
    void lockTranslation();
    // The rows of the translation picker as shown (short list, or every translation after "more").
    const std::vector<DialogListViewEntity*>& shownTranslationRows() const { return shownTranslationRows_; }

    // Content: made 0.1 s after the spinner shows, again after a setting that changes the text.
    void threadGenerateContent(float dt);
    // Stops the screen's schedules, shows the spinner and generates again on a later frame.
    void reloadContent(bool pageChanging);
    void mushafChanged();
    void translationChanged();
    void releaseContent();
    void nextPage();
    void previousPage();
    void callbackJumpAyatJuz(int type, int kind, int value);
    void resetSurahName();

    // Recitation (the host plays; the screen asks, follows its reports and keeps the panel in step).
    void doStop();
    void doPlayPaused();
    void doPlayVerese(int fromSurah, int fromAyah, int toSurah, int toAyah);
    void doAudioBackward();
    void doAudioForward();
    // Whether the selected reciter's files of the range are on the device, as the host sees it.
    bool checkReciterFileAvailable(int spare, int fromSurah, int fromAyah, int toSurah, int toAyah);
    void setAudioStatus();
    void showReciterChooser();
    // Host reports; a report of a number outside the Quran is logged and dropped.
    void nextAudioPlay(int first, int surah, int ayah);
    void audioFinish();
    // The screen's own form of the report: 0:0 only sets the play button, and the ayah list is
    // searched only when it holds at least `ayah` rows.
    void nextAudioPlay(int surah, int ayah);
    // Single host calls: pause or resume, and a step whose result is -1 when the host has no such method.
    void doPlayPauseVerse(bool paused);
    int doForwardVerse();
    int doBackwardVerse();
    // Clamps the selected row to the list and notes whether its ayah is recited without the opening formula.
    void doPlay();
    bool isSelectedWithoutOpening = false;
    std::string getReciterFileName(int reciter, int surah, int ayah) const;

    // Downloads
    void doDownloadTranslasi(int translationId);
    void doDownload();
    void downloadFinishFromJava(const std::string& text);
    // The range the last download question offered, and the translation the picker asked about.
    int pendingFromSurah = 0, pendingToSurah = 0, pendingFromAyah = 0, pendingToAyah = 0;
    int pendingTranslationId = 0;

    // Every button of the screen: acts on the end of a touch, unless a dialog is up or a surah or
    // page change is being prepared; with the action bar shown, only the bar's buttons act.
    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

    // Row and page taps
    void buttonAyatClicked(engine::Node* sender, NewAyat* ayah);
    void buttonAyatSelected(engine::Node* sender, NewAyat* ayah);
    void buttonJuzClicked(engine::Node* sender, int value);
    void buttonSurahClicked(engine::Node* sender, int value);
    void scheduleDoubleTap(float dt);

    // Ayah actions
    void callbackShare(engine::Node* sender, NewAyat* ayah);
    void callbackReport(engine::Node* sender, NewAyat* ayah);
    void callbackBookmark(engine::Node* sender, NewAyat* ayah, bool flag);
    void callbackTranslation(engine::Node* sender, NewAyat* ayah, bool flag);
    void callbackTransliteration(engine::Node* sender, NewAyat* ayah, bool flag);
    void callbackLastRead(engine::Node* sender, NewAyat* ayah);
    void callbackCopy(engine::Node* sender, NewAyat* ayah);
    void callbackInformation(engine::Node* sender, NewAyat* ayah);
    void buttonSajdahClicked(engine::Node* sender, NewAyat* ayah);
    void copyToClipboard(NewAyat* ayah);
    void captureAyat(int surah, int ayah);
    void laporkan(const std::string& imagePath);
    void doBookmark();
    void setDetailData(NewAyat* ayah);
    void showFullTafsir(NewAyat* ayah, bool flag);
    void showFootNotes(int surah, int ayah, bool flag);
    void shareQuran(int surah, int ayah);

    // Widgets (borrowed from the layout) and made nodes (children of the screen).
    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    int animState = 0;
    int panelState = 1;
    engine::LayerColor* dimLayer = nullptr;
    engine::Sprite* loadingSprite = nullptr;
    engine::ui::TextWidget* loadingLabel = nullptr;
    bool isDialogShown = false;
    bool isContentReady = false;
    bool isDoubleTapPending = false;
    bool isAudioPaused = false;
    bool isLandscape = false;
    float generateTimer = 0;
    bool isPageChanging = false;
    bool showTaskNavigation = true;
    bool isShareCapture = false;
    bool isSajdahDialogShown = false;

    // The ayah the popup, copy, share, report and jump act on (borrowed from the content).
    NewAyat* selectedAyah = nullptr;
    // The supplications of the current group, built on the first step in a supplication.
    engine::RefVector<DoaEntity> doaList;
    int doaIndex = 0;
    std::vector<DialogListViewEntity*> reciterChoices;

    // Double tap on ayah rows
    ZRK_ListViewItem* tappedRow = nullptr;
    float doubleTapTimer = 0;
    NewAyat* pendingTapAyah = nullptr;
    float pendingPopupX = 0;

    engine::ui::Button *closeButton = nullptr, *audioButton = nullptr, *settingButton = nullptr, *infoButton = nullptr,
                       *rotateButton = nullptr;
    engine::ui::CheckBox* nightModeCheckBox = nullptr;
    engine::ui::Button *surahNextButton = nullptr, *surahPrevButton = nullptr;
    engine::ui::TextWidget *surahNameLabel = nullptr, *surahDetailLabel = nullptr, *titleLabel = nullptr;
    BacaQuranDataClassY* dataSource = nullptr;
    ZRK_ListView* ayahList = nullptr;
    ZRK_ListView* pageList = nullptr;
    engine::Node* readingPanel = nullptr;
    AyatList contentAyat;

    // Settings panel
    engine::Node* settingPanel = nullptr;
    engine::Node* settingList = nullptr;
    engine::ui::Button* settingCloseButton = nullptr;
    engine::ui::Slider* arabicSlider = nullptr;
    engine::ui::Slider* latinSlider = nullptr;
    engine::ui::TextWidget* arabicSizeLabel = nullptr;
    engine::ui::TextWidget* latinSizeLabel = nullptr;
    engine::ui::TextWidget* translationSelectLabel = nullptr;
    engine::ui::Button* translationSelectButton = nullptr;
    engine::Node* madd2Item = nullptr;

    engine::LayerColor* actionBar = nullptr;
    DialogJumpAyatJuz* jumpDialog = nullptr;
    NodePageAction* pageAction = nullptr;
    ArabicReadAyatNode* overlayAyatNode = nullptr;

    engine::Node* detailPanel = nullptr;
    engine::ui::Button *detailCloseButton = nullptr, *detailReportButton = nullptr, *detailBookmarkButton = nullptr,
                       *detailShareButton = nullptr;
    engine::Node* detailBookmarkImage = nullptr;
    engine::ui::Button *lastYesButton = nullptr, *lastNoButton = nullptr, *lastNeverButton = nullptr,
                       *lastCloseButton = nullptr;
    engine::ui::TextWidget* lastMessageLabel = nullptr;

    // Recitation panel
    engine::Node* audioPanel = nullptr;
    engine::ui::Button *surahFromButton = nullptr, *ayahFromButton = nullptr, *surahToButton = nullptr,
                       *ayahToButton = nullptr, *repeatAyahButton = nullptr, *repeatAllButton = nullptr;
    engine::Node* audioDisablePanel = nullptr;
    engine::ui::Button *audioPrevButton = nullptr, *audioPlayButton = nullptr, *audioNextButton = nullptr,
                       *audioStopButton = nullptr, *audioCloseButton = nullptr, *reciterButton = nullptr,
                       *repeatButton = nullptr;
    engine::ui::TextWidget* reciterLabel = nullptr;
    engine::ui::Button *audioSurahNextButton = nullptr, *audioSurahPrevButton = nullptr;
    engine::ui::TextWidget *audioSurahDetailLabel = nullptr, *audioSurahNameLabel = nullptr;
    SurahEntity* audioFromSurahEntity = nullptr;
    SurahEntity* audioToSurahEntity = nullptr;
    int audioFromSurah = 0, audioFromAyah = 0, audioToSurah = 0, audioToAyah = 0;

    engine::ui::TextWidget* downloadMessageLabel = nullptr;
    engine::ui::Button* downloadCancelButton = nullptr;

    std::vector<SurahEntity*> surahEntities;
    std::vector<DialogListViewEntity*> surahChoices;
    std::vector<DialogListViewEntity*> translationChoices;

protected:
    ReadScene() = default;
    bool init() override;

private:
    bool loadLayout();
    void bindHeader();
    void showTitle();
    void buildLists();
    void bindDetailPanel();
    void bindSettingPanel();
    void bindAudioPanel();
    void bindLastReadReminder();
    void storeLastReadReminderChoice();
    void buildTranslationChoices();
    void buildActionBar();
    void buildSpinner();
    void buildSurahChoices();
    void fillRangeButtons();
    void showSettingChecks();
    void colourRuleCaptions();
    void showSpinner(bool shown);
    void resetVisibleLists();
    void leave();
    // The content step's parts.
    AyatList generateForMode();
    void replaceContent(AyatList fresh);
    void showTitles(const NewAyat* ayah);
    void fillListsAndSelect();
    void selectInPageView(int index);
    void buildReciterChoices();
    void checkPlayingRecitation();
    bool stepDoa(bool forward);
    // The surah or page step that ends next and previous, then the reload.
    void stepSurahOrPage(bool forward);
    void showToastText(const std::string& text, float seconds);
    void bindPageActions();
    void finishCapture(const std::string& path, bool shareKind);
    engine::ui::Widget* settingWidget(const std::string& path) const;
    void bindSwitch(const std::string& path, reading_settings::Switch tapped);
    void setSwitchCheck(const std::string& path, bool on) const;
    void setChoiceCheck(const std::string& path, bool on) const;
    void onMoreTranslations();
    void chooseTranslation(int index);
    void chooseReciter(int index);
    // A start (or end) surah from the range pickers: the range's end goes to its first ayah.
    void chooseRangeSurah(bool start, int index);
    void showDownloadQuestion();
    void bindButton(engine::ui::Widget* button);
    void bindButtons();
    void actionBarTapped(engine::Ref* sender);
    void showRangeSurahPicker(bool start);
    void playOrAskToDownload(int fromSurah, int fromAyah, int toSurah, int toAyah);
    void stepRecitation(bool forward);
    // The report's steps; leastRows is the rows the ayah list needs before it is searched.
    void followRecitation(int leastRows, int surah, int ayah);
    void showRange(NewAyat* first, NewAyat* last);
    void setListsTouchable(bool on);
    void showTranslationChosen(int translationId);
    // Plays the range a recitation download fetched, once, by whichever end report comes first.
    void playDownloadedRange();
    static void setChildText(engine::Node* button, const std::string& text);
    bool awaitingRecitationDownload_ = false;
    // Set when a rotation replaces this screen by its twin, which goes on following the recitation.
    bool handedToRotatedScreen_ = false;

    std::vector<DialogListViewEntity*> shownTranslationRows_;
    // The record handed to the share screen, held until it closes.
    engine::RetainedPtr<NewAyat> sharedAyah_;
    // The ayah a capture was made of, named by the report.
    int captureSurah_ = 0, captureAyah_ = 0;
    // The prostration supplication, kept while its dialog shows it.
    AyatList sajdahDoa_;
    int selectedTranslationRow_ = 0;
};
