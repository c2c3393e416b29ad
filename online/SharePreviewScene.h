#pragma once

#include "online/ShareBackground.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ArabicReadAyatNode;
class DisplayOverride;
class NewAyat;
class ScreenRegistry;
namespace engine {
class ActionTimeline;
class Label;
class LayerColor;
class RenderTexture;
class Sprite;
namespace ui {
class Button;
class Layout;
class Slider;
class TextWidget;
}  // namespace ui
}  // namespace engine

// The panel that turns the share ayah of GlobalVariables into a picture: a square card and a
// portrait card, the Arabic and the translation switched on and off and sized, the logo, a random
// background from the web API that can be dragged into place, and the share through the host's
// share sheet. The Arabic is laid out once into a picture file that both cards show as a sprite.
// States: 0 opening ("in"), 1 closing ("out", then the panel goes), 2 waiting ("loading", looped;
// frame 10 is the resting frame).
class SharePreviewScene : public engine::Layer {
public:
    static constexpr int kZOrder = 9999;
    static constexpr int kRestingFrame = 10;

    // Opens the panel over `parent` for GlobalVariables::shareAyah (a surah of 1..114); null when
    // there is no ayah to share or the layouts are missing.
    static SharePreviewScene* openShareScene(engine::Layer* parent, std::function<void()> onClose);
    static void registerOpener(ScreenRegistry& registry);

    ~SharePreviewScene() override;

    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void updateArabicOutlined();
    void resposisi();
    void playAnimation(int state);
    void animationFinish();
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void captureAndShare();
    void scheduleLoading(float delta);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void generateBackground();
    // Opens, closes at once, or asks for a background without touching "Panel_Disable".
    void open();
    void closed();
    void selectBackground();

    // What tests and the runner look at.
    engine::Node* rootNode() const { return root_; }
    engine::Node* squareView() const { return squareView_; }
    engine::Node* portraitView() const { return portraitView_; }
    engine::Sprite* arabicSprite(bool square) const { return square ? arabicSquare_ : arabicPortrait_; }
    engine::Sprite* backgroundSprite(bool square) const { return square ? backgroundSquare_ : backgroundPortrait_; }
    engine::Label* translationLabel(bool square) const { return square ? translationSquare_ : translationPortrait_; }
    engine::ActionTimeline* timeline() const { return timeline_; }
    int animationState() const { return animationState_; }
    bool isSquare() const { return isSquare_; }
    bool inBackgroundMode() const { return backgroundMode_; }
    bool isWaiting() const { return waiting_; }
    const std::string& waitId() const { return waitId_; }
    const std::string& surahName(int surah) const;

private:
    explicit SharePreviewScene(engine::Layer* parent);
    bool build();
    bool bindTools();
    void generatePortraitView(const std::string& header, const std::string& translation);
    engine::Label* createTranslationLabel(const std::string& translation) const;
    void fillBackgroundLabels(engine::Node* preview, const std::string& translation);
    void setCheck(engine::ui::Widget* toggle, bool on);
    void onArabicSlider(int type);
    void onTranslationSlider(int type);
    void arabicSaved(const std::string& path);
    void shareSaved(const std::string& path);
    void startWait(bool forShare);
    bool applyBackground();
    void showBackgroundParts(bool shown);
    void putPreviewsBack();
    void removeSoon();
    engine::Sprite* replaceBackground(engine::Sprite* old, engine::Texture2D* texture);
    engine::Sprite* draggedPicture() const;
    engine::Size frameOf(bool square) const;
    void listen(engine::ui::Widget* widget);
    static void setShown(engine::Node* node, bool shown);

    engine::Layer* parent_ = nullptr;
    NewAyat* ayah_ = nullptr;
    engine::LayerColor* backdrop_ = nullptr;
    engine::Node* root_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::Sprite* arabicSquare_ = nullptr;
    engine::Sprite* arabicPortrait_ = nullptr;
    // The slider's zoom shows while the panel lives; the user's setting is never written.
    std::unique_ptr<DisplayOverride> arabicZoom_;
    bool showArabic_ = true;
    bool showTranslation_ = true;
    engine::ui::Widget* backImage_ = nullptr;
    engine::ui::Button* arabicButton_ = nullptr;
    engine::ui::Button* translationButton_ = nullptr;
    engine::ui::Button* portraitButton_ = nullptr;
    engine::ui::Button* squareButton_ = nullptr;
    engine::ui::Button* logoButton_ = nullptr;
    engine::ui::Button* backgroundButton_ = nullptr;
    engine::ui::Button* plainButton_ = nullptr;
    engine::ui::Button* shareButton_ = nullptr;
    engine::ui::Slider* arabicSlider_ = nullptr;
    engine::ui::Slider* translationSlider_ = nullptr;
    engine::ui::TextWidget* arabicSize_ = nullptr;
    engine::ui::TextWidget* translationSize_ = nullptr;
    engine::Node* disablePanel_ = nullptr;
    engine::Node* loadingPanel_ = nullptr;
    engine::Sprite* backgroundSquare_ = nullptr;
    engine::Sprite* backgroundPortrait_ = nullptr;
    engine::Node* squareView_ = nullptr;
    engine::Node* squareLogo_ = nullptr;
    engine::Label* translationSquare_ = nullptr;
    ArabicReadAyatNode* arabicNode_ = nullptr;
    bool showLogo_ = true;
    bool isSquare_ = true;
    engine::Node* portraitView_ = nullptr;
    engine::Node* portraitLogo_ = nullptr;
    engine::Label* translationPortrait_ = nullptr;
    int animationState_ = 0;
    std::function<void()> onClose_;
    bool waitingForShare_ = true;
    // A wait runs until its status arrives; a tap or the back key only stops its animation.
    bool waiting_ = false;
    std::string waitId_;
    // The rest of a touch that stopped the loading animation is not a tap.
    bool swallowTouch_ = false;
    bool dragHorizontal_ = false;
    bool dragging_ = false;
    engine::Vec2 touchStart_;
    engine::Vec2 spriteStart_;
    std::vector<std::string> surahNames_;
    bool backgroundMode_ = false;
    bool removing_ = false;
    std::unique_ptr<share_background::Source> downloader_;
    // Replies and saves that outlive the panel find this expired and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
