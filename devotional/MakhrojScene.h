#pragma once

#include "core/DisplayOverride.h"
#include "devotional/LessonPanels.h"
#include "devotional/MakhrajTable.h"
#include "devotional/TajweedLessons.h"
#include "devotional/TimelineRow.h"
#include "ui/lists/ZRK_ListView.h"
#include "ui/lists/ZRK_ListViewItem.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
class Scene;
class Sprite;
namespace ui {
class Button;
class ImageView;
class ListView;
class TextWidget;
}  // namespace ui
}  // namespace engine

class MakhrojScene;

// One letter of the letter list: closed, the bar with the number, the large glyph and the name;
// open, also the articulation picture, the four forms and the description.
class MakhrojList : public TimelineRow {
public:
    static constexpr float kClosedHeight = 65;
    static constexpr float kOpenHeight = 349;
    // The description wraps at this width before the label's scale.
    static constexpr float kDescriptionWidth = 1833.333f;
    static constexpr float kLargeGlyphX = 130;
    static constexpr float kLargeGlyphScale = 0.9f;
    static constexpr float kFormGlyphPosition = 26;

    explicit MakhrojList(MakhrojScene* owner);

    // Loads and styles the row; false when its layout is incomplete.
    bool build();
    void setEntity(MakhrajEntity* letter);
    // A tap on the play button plays the letter and leaves the row as it is.
    bool isClicked(engine::Vec2 point) override;

    MakhrajEntity* entity = nullptr;
    MakhrojScene* owner = nullptr;
    // Initial, medial, final, isolated.
    std::array<engine::Sprite*, 4> formSprites{};
    engine::Sprite* largeGlyph = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::ui::TextWidget* numberLabel = nullptr;
    engine::ui::TextWidget* nameLabel = nullptr;
    engine::ui::TextWidget* descriptionLabel = nullptr;
    engine::ui::ImageView* pictureView = nullptr;
};

// The makhraj and tajweed lessons: a menu of three topics whose panels slide in over it: the
// letters with their forms, articulation pictures and sounds; the stopping signs; and the tajweed
// rules with coloured examples and recitations. Verses are laid out at zoom 0.9 while the screen
// lives, a display value only: every save meanwhile writes the user's own zoom.
class MakhrojScene : public engine::Layer, public ZRK_ListViewDataSource, public ZRK_ListViewDelegate {
public:
    static constexpr float kTajweedZoom = 0.9f;
    static constexpr float kListHeight = 860;
    static constexpr float kTajweedRowWidth = 591;
    static constexpr float kTajweedRowHeight = 290;
    static constexpr float kTajweedDescriptionWidth = 1380;
    static constexpr float kVerseWidth = 500;
    static constexpr float kVerseY = 120;
    static constexpr const char* kSoundFolder = "makhrojSound/";

    static engine::Scene* createScene();
    static MakhrojScene* create();
    ~MakhrojScene() override;

    bool init() override;
    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    void buttonCallback(engine::Ref* sender, int touchEventType);
    void buttonCallbackTajweed(engine::Ref* sender, int touchEventType);
    void playAnimation(int code);
    void animationFinish();
    void generateMakhroj();
    void generateTajweed();
    // Plays "makhrojSound/" + file as the one lesson recording, cutting off the one before.
    void doPlay(const std::string& file);

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;

    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* backButton = nullptr;
    engine::ui::Button* makhrajButton = nullptr;
    engine::ui::Button* tajweedButton = nullptr;
    engine::ui::Button* waqafButton = nullptr;
    lesson_panels::State panels;
    std::vector<std::unique_ptr<MakhrajEntity>> letters;
    ZRK_ListView* letterList = nullptr;
    engine::RefVector<TajweedEntity> tajweedRules;
    engine::ui::ListView* tajweedList = nullptr;

private:
    MakhrojScene() = default;
    void bindButton(engine::ui::Button* button);
    void fitTallScreen();
    void back();

    std::unique_ptr<DisplayOverride> arabicZoom_;
};
