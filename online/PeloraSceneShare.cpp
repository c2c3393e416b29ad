/*
 * Prepares the share panel, draws its preview into a picture and passes the saved file to the
 * host. setUpSharePanel() finds the widgets, and setShareText() then fills them from the random
 * prayer or the user's own, a choice kept in shareRandom_ for the later steps. The slider alters
 * the text size until captureAndShare() draws the preview and starts the save. shareSaved()
 * continues when the file is done, so the host call happens there and not at the capture.
 */
#include "core/Functions.h"
#include "core/HostClasses.h"
#include "core/i18n.h"
#include "online/OnlineWidgets.h"
#include "online/PeloraScene.h"
#include "online/PeloraShare.h"
#include "online/SharedPicture.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

namespace {

// Two strings and a boolean, returning nothing: it must match the arguments that shareSaved()
// passes to showReportDialog.
constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Z)V";
constexpr float kPreviewRestY = 410;

// The label's scale and, for a released slider, the box that keeps 550 x 500 on screen.
void fitShareLabel(engine::Label* label, int percent, bool fixedHeight) {
    // The box is divided by the scale because scaling shrinks it again. At 10 percent the text
    // size is 40 and the scale 0.4, so the box is 1375 x 1250 and appears as 550 x 500. A height
    // of 0 sets no fixed height, so the text decides it.
    const float scale = pelora_share::textScale(percent);
    label->setScale(scale);
    label->setDimensions(pelora_share::kTextWidth / scale, fixedHeight ? pelora_share::kTextHeight / scale : 0);
}

}  // namespace

// Widgets that are not found stay null, and the other share methods test for that before using
// them.
void PeloraScene::setUpSharePanel() {
    engine::Node* panel = engine::seekNodeByPath(root_, "Panel_50/Panel_2/Panel_Share");
    if (panel == nullptr) {
        return;
    }
    sharePreview_ = engine::seekWidgetByPath<engine::ui::Layout>(panel, "Panel_Preview");
    shareCredit_ = engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Panel_Preview/Panel_Konten/Label_From");
    shareBack_ = engine::seekWidgetByPath<engine::ui::Button>(panel, "Button_Back");
    shareSize_ = engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Panel_Tools/Size_Doa");
    shareButton_ = engine::seekWidgetByPath<engine::ui::Button>(panel, "Panel_Tools/Button_Share");
    shareSlider_ = engine::seekWidgetByPath<engine::ui::Slider>(panel, "Panel_Tools/Slider_Doa");
    listen(shareBack_);
    listen(shareButton_);
    if (shareSlider_ != nullptr) {
        shareSlider_->setMaxPercent(pelora_share::kSliderMax);
        shareSlider_->setPercent(pelora_share::kSliderStart);
        shareSlider_->addEventListener(
            [this](engine::Ref*, engine::ui::Slider::EventType type) { onSliderEvent(static_cast<int>(type)); });
    }
    engine::Node* content = engine::seekNodeByPath(panel, "Panel_Preview/Panel_Konten");
    if (content == nullptr) {
        return;
    }
    shareLabel_ = engine::Label::createWithSystemFont("Loading...", "Arial", 42, engine::Size::ZERO,
                                                      engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    shareLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    shareLabel_->setPosition(engine::Vec2(307, 272));
    shareLabel_->setLineSpacing(10);
    shareLabel_->setTextColor(engine::Color4B(SarvoniColors::getInstance()->getColor(ColorTextLabel3), 255));
    content->addChild(shareLabel_);
    // Starts from the same percent as the slider, so label and slider agree before a prayer is
    // chosen.
    fitShareLabel(shareLabel_, pelora_share::kSliderStart, true);
}

// The text is read from the label on the wall, so the picture and the shared text carry what that
// label holds.
const engine::Label* PeloraScene::shareSourceLabel() const { return shareRandom_ ? randomLabel_ : mineLabel_; }

// Stores the choice first, since shareSourceLabel() depends on it and shareSaved() asks again
// later.
void PeloraScene::setShareText(bool random) {
    shareRandom_ = random;
    const engine::Label* source = shareSourceLabel();
    if (shareSlider_ == nullptr || shareLabel_ == nullptr || source == nullptr) {
        return;
    }
    shareSlider_->setPercent(pelora_share::sliderPercentForLines(source->getStringNumLines()));
    // Size text and label both use the percent read back from the slider, so they follow what it
    // really holds. A prayer of 9 lines asks for 20, which gives size 50, scale 0.5 and a box 1100
    // wide.
    const int percent = shareSlider_->getPercent();
    online_widgets::setText(shareSize_, std::to_string(pelora_share::textSize(percent)));
    fitShareLabel(shareLabel_, percent, false);
    shareLabel_->setString(source->getString());

    const std::string format = i18n::getInstance()->getString("oleh_x_diaminkan_x_kali");
    // A prayer of another user carries its own name, while the user's own takes the name from the
    // preferences. With no matching prayer the credit line keeps its former text.
    if (random && wall_.random != nullptr) {
        online_widgets::setText(shareCredit_,
                                pelora_share::creditLine(format, wall_.random->user_name, wall_.random->amin_count));
    } else if (!random && wall_.shownMine() != nullptr) {
        const std::string name = engine::PreferenceStore::getInstance().getString("user_name", "");
        online_widgets::setText(shareCredit_, pelora_share::creditLine(format, name, wall_.shownMine()->amin_count));
    }
}

// The type arrives as an int because the header only forward declares Slider and so cannot name
// its nested enum. Dragging changes just the size number; the label is fitted again when the
// slider is released.
void PeloraScene::onSliderEvent(int type) {
    if (shareSlider_ == nullptr) {
        return;
    }
    const int percent = shareSlider_->getPercent();
    if (type == static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        online_widgets::setText(shareSize_, std::to_string(pelora_share::textSize(percent)));
    } else if (type == static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP) && shareLabel_ != nullptr) {
        fitShareLabel(shareLabel_, percent, true);
    }
}

void PeloraScene::captureAndShare() {
    if (sharePreview_ == nullptr) {
        return;
    }
    // The preview stands at height 0 for the capture only. It returns to kPreviewRestY if no
    // texture is made, if the save is refused, or in shareSaved().
    sharePreview_->setPositionY(0);
    engine::RenderTexture* texture =
        engine::RenderTexture::create(pelora_share::kPictureSide, pelora_share::kPictureSide);
    if (texture == nullptr) {
        sharePreview_->setPositionY(kPreviewRestY);
        return;
    }
    texture->begin();
    texture->visitNode(sharePreview_);
    texture->end();
    // The picture lives until its file is written; a new share replaces it.
    if (capture_ != nullptr) {
        capture_->release();
    }
    capture_ = texture;
    // The scene needs its own reference because the save finishes through a callback, after this
    // method may have returned. The release above balances the retain of the previous share.
    capture_->retain();
    // The first share of a fresh install has no folder to write into yet.
    Functions::createDirectoryInPath("Sarvoni/");
    std::weak_ptr<bool> alive = alive_;
    const bool accepted = texture->saveToFile(pelora_share::kPictureFile, true,
                                              [this, alive](engine::RenderTexture*, const std::string& path) {
                                                  if (!alive.expired()) {
                                                      shareSaved(path);
                                                  }
                                              });
    if (!accepted) {
        sharePreview_->setPositionY(kPreviewRestY);
    }
}

// The preview goes back before the path is tested, so a failed write restores it too. An empty
// path means failure, and such a share is not counted.
void PeloraScene::shareSaved(const std::string& path) {
    if (sharePreview_ != nullptr) {
        sharePreview_->setPositionY(kPreviewRestY);
    }
    // A picture that could not be written is not offered to the share sheet.
    if (path.empty()) {
        engine::log("PeloraScene: the share picture could not be written");
        return;
    }
    shared_picture::countShare();
    const engine::Label* source = shareSourceLabel();
    const std::string shareText = i18n::formatText(i18n::getInstance()->getString("share_desk"),
                                                   {source != nullptr ? source->getString() : std::string()});
    engine::callStaticVoid(host_classes::kHostActivity, "showReportDialog", kShareSignature, shareText, path, true);
}

// Meant to be called repeatedly: it does nothing until SHARE_STATUS reads 2, then removes its own
// schedule by key and stops the timeline at frame 10. The key must match the one it was scheduled
// under.
void PeloraScene::scheduleLoading(float /*delta*/) {
    if (engine::PreferenceStore::getInstance().getInt("SHARE_STATUS", 0) != 2) {
        return;
    }
    unschedule("pelora_share_loading");
    if (timeline_ != nullptr) {
        timeline_->gotoFrameAndPause(10);
    }
}
