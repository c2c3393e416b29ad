#pragma once

#include "core/EnumSceneName.h"
#include "ui/lists/ZRK_ListViewItem.h"
#include "ui/lists/ZRK_ListViewProtocols.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/input/Event.h"
#include "engine/ui/Widget.h"

#include <optional>
#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine
class ZRK_ListView;

// A row of a list screen: a layout's content placed under the row's slot with its own timeline.
class ListScreenRow : public ZRK_ListViewItem {
public:
    static constexpr float kRowHeight = 86.0f;

    ~ListScreenRow() override;
    void invalidate() override { height = kRowHeight; }
    // Plays one of the row's timeline animations once (nothing when it is missing).
    void playTimeline(const std::string& name);

    engine::Node* content = nullptr;
    engine::ActionTimeline* rowTimeline = nullptr;

protected:
    ListScreenRow() = default;
    // Loads the row's layout at (11.5, -96) with tag 0, runs its timeline, keeps the body's own
    // colours (no cascading) and colours the part under `colourPath` from the theme.
    bool loadContent(const char* layout, const char* bodyPath, const char* colourPath);
};

// The base of the list screens (juz index, sajdah list, translation search): a layout with a back
// button and a recycling list, two visual states (0 enter, 1 leave) and the close by pop or, when
// the screen was opened from outside the menu, by a new main menu. A state asked for while the
// screen's timeline plays is stored and decides what the end of that animation does.
class ListScreen : public ZRK_ParentLayer, protected ZRK_ListViewDelegate, protected ZRK_ListViewDataSource {
public:
    // 2 and 3 slide a detail panel in and out, on the screens that have one.
    enum State : int { kEnter = 0, kLeave = 1, kDetailShow = 2, kDetailHide = 3 };

    ~ListScreen() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    virtual void playAnimation(int state);
    virtual void animationFinish();

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    ZRK_ListView* listView = nullptr;
    int animationState = kEnter;
    // A tapped row's fade is running; further taps wait for it, so one reading screen opens.
    bool selectionPending = false;

protected:
    struct Names {
        const char* enter = "animation0";
        const char* leave = "animation1";
        const char* rowIn = "In";
        const char* rowOut = "out";
    };

    ListScreen() = default;
    // Loads the layout and its timeline, finds the back button and the list's panel, and makes the
    // list with a clip `clipHeight` high (grown downwards on a tall screen). False when a part is missing.
    bool initScreen(const char* layout, const char* backPath, const char* listPanelPath, float clipHeight);
    // Any other button of the screen, at the end of a touch while the timeline rests.
    virtual void otherButton(engine::Ref* /*sender*/) {}
    // The back key or button: the leave state unless something on top closes first.
    virtual void back() { playAnimation(kLeave); }
    // The detail panel starts to slide out.
    virtual void detailHiding() {}
    // Plays an animation on every row the list shows.
    void playOnRows(const std::string& name);
    // Pop, or a new main menu when the screen was opened from outside (the flag is cleared).
    void closeScreen();
    // Writes the reading state (by surah, no task) and pushes the reading screen.
    static void openReading(int surah, int ayah, const std::string& caller);
    // A tapped row asks to open (surah, ayah) once its fade ends; false while another one waits.
    bool beginSelection(int rowIndex, int surah, int ayah);
    // The fade ended: the reader opens at the selection, tagged as opened from these lists.
    void finishSelection();

    Names names;
    // A screen with a banner switch: on a tall screen the banner shows when the switch says so,
    // and the list ends above it. Without one the banner is hidden.
    std::optional<EnumSceneName> bannerScene;
    float tallExtra = 0;
    int selectedSurah = 0;
    int selectedAyah = 0;
};
