#pragma once

#include "core/SceneHooks.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/lists/ZRK_CenteredListView.h"
#include "ui/widgets/RollerSprite.h"

#include "engine/base/RefContainers.h"
#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
class HttpResponse;
class Label;
class Scene;
namespace ui {
class Button;
class Layout;
class TextField;
class TextWidget;
}  // namespace ui
}  // namespace engine
class DialogJumpAyatJuz;
class MenuItemMy;
class SurahSearchDelegate;
class ZRK_ListView;

// The hub of the app: the search box, the surah picker with its wheels and list, the read and
// continue buttons, the shortcut buttons, the extra tiles and the rating prompt. Every other screen
// is opened from here by a navigation code through the screen registry.
class MenuScene : public engine::Layer,
                  public ZRK_ListViewDataSource,
                  public ZRK_CenteredListViewDelegate,
                  public SceneReloadDelegate,
                  public RollerSpriteDelegate,
                  public DialogDelegate {
public:
    static constexpr const char* kLayout = "1SceneAwal_themes_v4_new.csb";
    static constexpr const char* kTileLayout = "Nodes/LayerMenu.csb";
    static constexpr int kFridayDialog = 0;
    static constexpr int kNotificationDialog = 1;
    static constexpr int kRateDialog = 4;
    static constexpr int kHelpDialog = 7;
    static constexpr int64_t kListTapGuardMillis = 500;
    static constexpr float kHintSeconds = 3.0f;

    // Visual states of playAnimation.
    enum State : int {
        kEnter = 0,
        kLeave = 1,
        kReturn = 2,
        kRateIn = 5,
        kRateOut = 6,
        kExtraMenuIn = 7,
        kExtraMenuOut = 8
    };

    static engine::Scene* createScene();
    static MenuScene* create();
    ~MenuScene() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void updateColor() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playAnimation(int code);
    void animationFinish();
    void goToNextScene();
    // Opens the screen of a navigation code as a tap on its control would ("Out", then the screen).
    void openByCode(int code) { leaveWith(code); }
    void checkCaller();
    void sceneDidEnter() override;

    // The surah picker and quick search.
    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;
    void openSurahList();
    void closeSurahList();
    void surahListClicked();
    void setAyat();
    void setJuz();
    void setSurahName();
    void rollerButtonTouched(int value) override;
    void callbackJumpAyatJuz(int mode, int current, int value);
    void doQuickSearch();
    void filterSurah(bool empty);
    void updateHint(float dt);

    // Last read, tiles, registration and the host's refresh.
    void setLastread();
    void createMenuAll();
    void registerNotifId();
    static void registerCallback(const engine::HttpResponse* response);
    void refreshFromHost();

    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;

    // Fields the picker and the tests read.
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    int nextSceneCode = -1;
    int animationCode = 0;
    int selectedJuz = 0;
    int selectedSurah = 1;
    int selectedAyah = 1;
    int rangeFirstSurah = 1;
    int rangeLastSurah = 114;
    int listIndex = 0;
    std::string surahName;
    bool extraMenuOpen = false;
    bool dialogShowing = false;
    bool searchEditing = false;
    bool promptShown = false;
    // The first entry's steps ran (location request, Friday reminder, rating prompt).
    bool firstEntryDone = false;
    int64_t listOpenedAt = 0;
    int hintIndex = 0;
    float hintClock = 0;
    std::vector<std::string> hints;
    std::vector<std::string> surahKeys;
    // The ayah typed as "surah:ayah" in the search box; the picker keeps its own.
    int quickSearchAyah = 1;
    std::vector<MenuItemMy*> menuItems;
    std::vector<engine::Node*> tileNodes;
    // The tiles' badge timelines, which the tile records borrow.
    engine::RefVector<engine::Ref> tileBadges;
    SurahSearchDelegate* searchDelegate = nullptr;
    ZRK_ListView* searchList = nullptr;
    ZRK_CenteredListView* surahList = nullptr;
    RollerSprite* ayahWheel = nullptr;
    RollerSprite* juzWheel = nullptr;
    DialogJumpAyatJuz* jumpKeypad = nullptr;

    // Widgets by layout name.
    engine::ui::Layout* panelHome = nullptr;
    engine::ui::TextField* searchBox = nullptr;
    engine::ui::Button* searchButton = nullptr;
    engine::ui::Layout* panelSearch = nullptr;
    engine::ui::Layout* panelCurrent = nullptr;
    engine::ui::Layout* panelAyat = nullptr;
    engine::ui::Layout* panelJuz = nullptr;
    engine::ui::Layout* panelListBackground = nullptr;
    engine::ui::Layout* panelListSurah = nullptr;
    engine::ui::Layout* panelSurah = nullptr;
    engine::ui::TextWidget* surahLabels[3] = {nullptr, nullptr, nullptr};
    engine::ui::TextWidget* readLabel = nullptr;
    engine::ui::Button* readButton = nullptr;
    engine::ui::Button* continueButton = nullptr;
    engine::ui::Button* signInButton = nullptr;
    engine::ui::Layout* panelButtonRead = nullptr;

protected:
    MenuScene() = default;

private:
    void findWidgets();
    void listen(engine::ui::Widget* widget);
    void setUpPicker();
    void setUpSearch();
    void placeForTallScreen();
    void showSignInState(bool reportSignedOut);
    void goToReading(int surah, int ayah, const std::string& caller);
    void leaveWith(int code);
    void tileTapped(MenuItemMy* item);
    void writeNoMediaFile();
    void showNeighbours();
    void bounceReadButton();
    void runFirstEntrySteps();
};
