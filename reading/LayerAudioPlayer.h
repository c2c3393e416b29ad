#pragma once

#include "ui/dialogs/DialogListView.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>
#include <vector>

class AudioPlayerDelegate;
class DialogJumpAyatJuz;
class DialogListViewEntity;
class SurahEntity;

namespace engine::ui {
class Button;
}  // namespace engine::ui

// The pop-up that picks a recitation range (from surah and ayah, to surah and ayah) and whether the
// range repeats, and hands the choice to its delegate once its closing animation has run.
class LayerAudioPlayer : public engine::Layer, public DialogListViewDelegate {
public:
    static constexpr const char* kLayoutPortrait = "NodeAudioPlayerPortrait.csb";
    static constexpr const char* kLayoutLandscape = "NodeAudioPlayerLand.csb";
    static constexpr const char* kChildName = "audio_player_layer";
    static constexpr int kZOrder = 999;
    static constexpr int kPickerFromSurah = 0;
    static constexpr int kPickerToSurah = 2;
    static constexpr int kFieldFromAyah = 1;
    static constexpr int kFieldToAyah = 3;
    // The surah picker's first row never passes this, so the last rows fill the list.
    static constexpr int kLastStartRow = 104;

    // Builds the panel over the parent and opens it; null when the layout is missing.
    static LayerAudioPlayer* openAudioPlayer(engine::Layer* parent, AudioPlayerDelegate* delegate, int fromSurah,
                                             int fromAyah, int toSurah, int toAyah, bool landscape);
    ~LayerAudioPlayer() override;

    void open();
    void close();
    void play();
    // Keypad for the from ayah (field 1) or the to ayah (field 3).
    void showChooseAyyahDialog(int field);
    void buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void callbackJumpAyatJuz(int mode, int field, int value);

    void dialogListViewShowed(DialogListView* picker) override;
    void dialogListViewClosed(DialogListView* picker) override;
    void dialogListViewItemChoosed(DialogListView* picker, int index) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    std::string layoutName;
    engine::Node* root = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* fromSurahButton = nullptr;
    engine::ui::Button* fromAyahButton = nullptr;
    engine::ui::Button* toSurahButton = nullptr;
    engine::ui::Button* toAyahButton = nullptr;
    engine::ui::Button* repeatButton = nullptr;
    engine::ui::Button* playButton = nullptr;
    engine::Layer* parentLayer = nullptr;
    AudioPlayerDelegate* delegate = nullptr;
    SurahEntity* fromSurahEntity = nullptr;
    SurahEntity* toSurahEntity = nullptr;
    int fromSurah = 1;
    int fromAyah = 1;
    int toSurah = 1;
    int toAyah = 1;
    bool isListDialogOpen = false;
    DialogJumpAyatJuz* jumpDialog = nullptr;
    std::vector<SurahEntity*> surahEntities;
    std::vector<DialogListViewEntity*> surahRows;
    // The rows of the to-surah picker: the from surah onwards.
    std::vector<DialogListViewEntity*> toSurahRows;
    bool isLandscape = false;

private:
    LayerAudioPlayer() = default;
    bool build(engine::Layer* parent, AudioPlayerDelegate* listener, int surahFrom, int ayahFrom, int surahTo,
               int ayahTo, bool landscape);
    void bindButtons();
    void buildSurahRows();
    void showRange();
    void showRepeat();
    void setButtonsTouchable(bool on);
    void playOnce(const std::string& name, std::function<void()> done);
    void removeFromParent();
    SurahEntity* surahAt(int surah) const;
};
