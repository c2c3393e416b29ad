#pragma once

#include "online/PeloraRequests.h"
#include "online/PeloraWall.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/input/Event.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Widget.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class ActionTimeline;
class HttpResponse;
class Label;
class RenderTexture;
class Scene;
namespace ui {
class Button;
class Layout;
class Slider;
class TextWidget;
}  // namespace ui
}  // namespace engine

// The community prayer wall: one random prayer of another user at a time, amen and report, the
// compose panel, the user's own prayers, and the share picture of a prayer. Reply handlers only
// store into the wall model; two per-frame steps apply it to the widgets.
class PeloraScene : public ZRK_ParentLayer, private DialogDelegate, private engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "19ScenePelora.csb";
    static constexpr const char* kCountFormat = "Diaminkan %d kali.";

    // A new scene holding a new wall.
    static engine::Scene* scene();
    // A prayer's text label as the wall shows it (anchored at its top centre), not yet added.
    static engine::Label* createPrayerLabel(const std::string& text, float width, float height);

    PeloraScene();
    ~PeloraScene() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void dialogClosed(int dialogId, int button) override;
    void editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& text) override;
    void editBoxReturn(engine::ui::EditBox* editBox) override;

    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void playAnimation(int state);
    void back();
    void animationFinish();

    void doGetData();
    void doMine();
    void doAmin();
    void doReport();
    void doDelete();
    void doSubmit();
    void doLogin();

    void showRandom(bool found);
    void showMineData();
    void randomUpdate(float delta);
    void dialogUpdate(float delta);

    // The share panel.
    void setShareText(bool random);
    void captureAndShare();
    void scheduleLoading(float delta);

    const PeloraWall& wall() const { return wall_; }
    engine::Node* rootNode() const { return root_; }
    engine::Label* randomLabel() const { return randomLabel_; }
    engine::Label* mineLabel() const { return mineLabel_; }
    engine::Label* shareLabel() const { return shareLabel_; }
    engine::ui::EditBox* composeBox() const { return editBox_; }

private:
    void bindWidgets();
    void listen(engine::ui::Widget* widget);
    void createPrayerLabels();
    void createEditBox();
    void createLoadingSpinner();
    void setUpSharePanel();
    void fitTallScreen();
    // A new prayer label in place of `old`, under `parent`.
    engine::Label* replacePrayerLabel(engine::Label* old, engine::Node* parent, float width, float height,
                                      const std::string& text);
    void flashArrow(bool right);
    void send(const std::optional<PeloraRequest>& request);
    void receive(PeloraCall call, const engine::HttpResponse* response);
    void showLoading(bool shown);
    void refreshBusyButtons();
    void applyPending();
    void showMineEmpty();
    void showNotice();
    void onSliderEvent(int type);
    void shareSaved(const std::string& path);
    const engine::Label* shareSourceLabel() const;

    PeloraWall wall_;
    PeloraAccount account_;
    // Replies and saves that outlive the screen find this expired and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    engine::Node* root_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::ui::Layout* panelUtama_ = nullptr;
    engine::ui::Layout* panelPelora_ = nullptr;
    engine::ui::Layout* panelCompose_ = nullptr;
    engine::ui::Layout* panelLoading_ = nullptr;
    engine::ui::Layout* flashRight_ = nullptr;
    engine::ui::Layout* flashLeft_ = nullptr;
    engine::ui::Button* backButton_ = nullptr;
    engine::ui::Button* addButton_ = nullptr;
    engine::ui::Button* mineButton_ = nullptr;
    engine::ui::TextWidget* mineCaption_ = nullptr;
    engine::ui::Button* amenButton_ = nullptr;
    engine::ui::Button* reportButton_ = nullptr;
    engine::ui::Button* shareRandomButton_ = nullptr;
    engine::ui::Button* randomRight_ = nullptr;
    engine::ui::Button* randomLeft_ = nullptr;
    engine::ui::TextWidget* randomFrom_ = nullptr;
    engine::ui::TextWidget* randomDate_ = nullptr;
    engine::ui::TextWidget* randomCount_ = nullptr;
    engine::ui::Button* submitButton_ = nullptr;
    engine::ui::TextWidget* counter_ = nullptr;
    engine::ui::Button* deleteButton_ = nullptr;
    engine::ui::Button* shareMineButton_ = nullptr;
    engine::ui::Button* mineRight_ = nullptr;
    engine::ui::Button* mineLeft_ = nullptr;
    engine::ui::TextWidget* mineDate_ = nullptr;
    engine::ui::TextWidget* mineCount_ = nullptr;
    engine::Label* randomLabel_ = nullptr;
    engine::Label* mineLabel_ = nullptr;
    engine::ui::EditBox* editBox_ = nullptr;

    // Share panel.
    bool shareRandom_ = true;
    engine::ui::Layout* sharePreview_ = nullptr;
    engine::ui::TextWidget* shareCredit_ = nullptr;
    engine::ui::Button* shareBack_ = nullptr;
    engine::ui::TextWidget* shareSize_ = nullptr;
    engine::ui::Button* shareButton_ = nullptr;
    engine::ui::Slider* shareSlider_ = nullptr;
    engine::Label* shareLabel_ = nullptr;
    engine::RenderTexture* capture_ = nullptr;
};
