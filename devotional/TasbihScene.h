#pragma once

#include "core/DisplayOverride.h"
#include "devotional/TasbihCounter.h"
#include "prayer/CompassDelegate.h"
#include "qurandata/TextModel.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <array>
#include <memory>

class ArabicAyatNode;
namespace engine {
class ActionTimeline;
class Scene;
namespace ui {
class Button;
class TextAtlas;
class TextWidget;
class Widget;
}  // namespace ui
}  // namespace engine

// The prayer-bead counter: a menu of the full tasbih sequence and five single phrases, the hadith
// before the full sequence, and the counting panel. Every tap counts one, with a short vibration,
// longer ones at the milestones and a sound at the start of a phrase. The phrases are drawn from
// mushaf type 1 at zoom 0.6 while the screen lives: display values only, so every save meanwhile
// writes the user's own, and they end with the screen however it goes.
class TasbihScene : public engine::Layer, public CompassDelegate {
public:
    enum Code : int { kIn = 0, kOut = 1, kMenuToFront = 2, kFullStart = 3, kSingleStart = 4, kStartToMenu = 5 };

    static constexpr float kArabicZoom = 0.6f;
    static constexpr int kMushafType = 1;
    static constexpr float kPhraseWidth = 600;
    static constexpr float kHadithY = 950;
    static constexpr float kPhraseY = 1030;

    static engine::Scene* createScene();
    static TasbihScene* create();
    ~TasbihScene() override;

    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, int touchEventType);
    void playAnimation(int code);
    void animationFinish();
    void tasbihAdd();
    // The animation back plays from where the screen is.
    void back();

    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::Node* frontPanel = nullptr;
    engine::Node* countingPanel = nullptr;
    engine::ui::Widget* finishPanel = nullptr;
    engine::ui::Button* startButton = nullptr;
    // Zikir, Subhanallah, Alhamdulillah, Laila, akbar, Astagfir: modes 0 to 5.
    std::array<engine::ui::Button*, TasbihCounter::kModeCount> menuButtons{};
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* countButton = nullptr;
    engine::ui::Button* resetButton = nullptr;
    engine::ui::TextAtlas* counterLabel = nullptr;
    TasbihCounter counter;
    AyatList phrases;
    ArabicAyatNode* hadithNode = nullptr;
    ArabicAyatNode* phraseNode = nullptr;
    int animationCode = kIn;

private:
    TasbihScene() = default;
    void apply(const TasbihCounter::Outcome& outcome);
    // A new phrase node with entry k (none past the file's entries), placed as asked.
    void showPhrase(int entry, TasbihCounter::Placement placement);
    void placePhrase(TasbihCounter::Placement placement);
    void buildFrontPanel();
    void endDisplayValues();

    // The first entry of "tasbih_hadist.res", drawn by hadithNode.
    engine::RetainedPtr<NewAyat> hadith_;
    std::unique_ptr<DisplayOverride> mushafType_;
    std::unique_ptr<DisplayOverride> arabicZoom_;
};
