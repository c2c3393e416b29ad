#include "ui/dialogs/DialogSimple.h"

#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogLayout.h"
#include "ui/dialogs/DialogPicture.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/dialogs/OverlayLayout.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kPanel = "Panel_surat/Panel_Dialog";

engine::ui::TextWidget* messageWidget(engine::Node* panel) {
    return panel == nullptr ? nullptr : engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "LabelMessage");
}

}  // namespace

DialogSimple* DialogSimple::create(int dialogId, const std::string& title, const std::string& message,
                                   const std::string& buttonText) {
    auto* dialog = new DialogSimple();
    if (!dialog->build(kLayout, dialogId, title, buttonText)) {
        delete dialog;
        return nullptr;
    }
    dialog->placeMessage(message);
    return engine::autoreleased(dialog);
}

DialogImage* DialogImage::create(int dialogId, const std::string& title, const std::string& message,
                                 const std::string& buttonText, const std::string& imagePath) {
    auto* dialog = new DialogImage();
    if (!dialog->build(kLayout, dialogId, title, buttonText)) {
        delete dialog;
        return nullptr;
    }
    dialog->placeMessage(message);
    if (!imagePath.empty()) {
        const std::string file = allowedDialogPicture(imagePath);
        auto* image = engine::seekWidgetByPath<engine::ui::ImageView>(dialog->dialogPanel(), "Image");
        if (image != nullptr && !file.empty()) image->loadTexture(file);
    }
    return engine::autoreleased(dialog);
}

DialogSimple::~DialogSimple() {
    DialogUtils::getInstance()->dialogSimpleGone(this);
    releaseDialogTimeline(timeline);
}

void DialogSimple::onExit() {
    engine::Layer::onExit();
    DialogUtils::getInstance()->dialogSimpleGone(this);
}

engine::Node* DialogSimple::dialogPanel() const {
    return root == nullptr ? nullptr : engine::seekNodeByPath(root, kPanel);
}

bool DialogSimple::build(const std::string& layout, int id, const std::string& title, const std::string& buttonText) {
    if (!init()) return false;
    dialogId = id;
    if (!loadDialogLayout(this, layout, root, timeline, kZOrder)) return false;
    timeline->setLastFrameCallFunc([this] { animationFinish(); });
    SarvoniColors::getInstance()->setStringAndColor(root);

    engine::Node* panel = dialogPanel();
    if (panel == nullptr) return false;
    fitOverlayToWindow(panel->getParent(), panel);
    mainButton = engine::seekWidgetByPath<engine::ui::Button>(panel, "Button_1");
    closeButton = engine::seekWidgetByPath<engine::ui::Button>(panel, "Image_Header/Button_Close_Dialog");
    if (auto* titleText = engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Image_Header/Dialog_Title")) {
        titleText->setString(title);
    }
    if (mainButton != nullptr && !buttonText.empty()) {
        if (auto* caption = engine::seekWidgetByPath<engine::ui::TextWidget>(mainButton, "BitmapFontLabel_1")) {
            caption->setString(buttonText);
        }
    }
    auto listen = [this](engine::ui::Button* button, int code) {
        if (button == nullptr) return;
        button->addTouchEventListener([this, code](engine::Ref*, engine::ui::Widget::TouchEventType type) {
            if (type == engine::ui::Widget::TouchEventType::ENDED) buttonTouched(code);
        });
    };
    listen(mainButton, DialogDelegate::kResultYes);
    listen(closeButton, DialogDelegate::kResultNo);
    return mainButton != nullptr && closeButton != nullptr;
}

void DialogSimple::placeMessage(const std::string& message) {
    engine::ui::TextWidget* label = messageWidget(dialogPanel());
    if (label == nullptr) return;
    label->setString(message);
    label->setPosition(260, 322);
    label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    label->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    label->setLineSpacing(10);
    label->setTextAreaSize(engine::Size(1000, 975));
    label->setOverflow(engine::Overflow::SHRINK);
}

void DialogImage::placeMessage(const std::string& message) {
    if (!message.empty()) {
        DialogSimple::placeMessage(message);
        return;
    }
    engine::ui::TextWidget* label = messageWidget(dialogPanel());
    if (label == nullptr) return;
    // The layout's own text stays, set as a left-aligned block under the picture.
    label->setAnchorPoint(engine::Vec2(0, 1));
    label->setPosition(-31, 420);
    label->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
    label->setTextVerticalAlignment(engine::TextVAlignment::TOP);
    label->setLineSpacing(30);
    label->setTextAreaSize(engine::Size(1300, label->getTextAreaSize().height));
    label->setOverflow(engine::Overflow::SHRINK);
}

void DialogSimple::showDialog() {
    showing = true;
    closing = false;
    timeline->play("In", false);
}

void DialogSimple::closeDialog() {
    if (closing) return;
    closing = true;
    // A close during "In" must end with the closed report, not the shown one.
    showing = false;
    timeline->play("Out", false);
}

void DialogSimple::buttonTouched(int code) {
    if (timeline->isPlaying() || closing) return;
    result = code;
    closeDialog();
}

void DialogSimple::animationFinish() {
    if (showing) {
        showing = false;
        if (delegate != nullptr) delegate->dialogShowed(dialogId);
        return;
    }
    DialogUtils::getInstance()->dialogSimpleGone(this);
    if (delegate != nullptr) delegate->dialogClosed(dialogId, result);
}
