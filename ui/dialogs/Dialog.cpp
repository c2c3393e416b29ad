/*
 * Shows a modal box with up to four buttons and an optional picture, and tells a delegate how it
 * ended. create builds the whole layer but does not add it to the parent; that is the caller's
 * step, and onEnter then announces the dialog. A finished touch stores a result and calls
 * closeDialog, which slides the frame out and ends in closeDialogFinish, where the delegate hears
 * the result and the dialog removes itself. The flags `closing` and `finished` let each of these
 * two stages run once.
 */
#include "ui/dialogs/Dialog.h"

#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/dialogs/DialogPicture.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"
#include "ui/widgets/ZRK_ClickSprite.h"

#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/Touch.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

#include <cmath>

namespace {

// 187 of 255, so the screen behind stays about a quarter visible.
constexpr uint8_t kDimAlpha = 187;
// A starting colour; the end of build replaces it with the theme's text colour.
const engine::Color3B kTextGrey(77, 77, 77);

}  // namespace

// Returns null when build fails. On success the dialog is autoreleased, so the caller must add it
// to a node or retain it. A failed dialog is deleted directly, as it has not reached the
// autorelease pool.
Dialog* Dialog::create(engine::Layer* parentLayer, int dialogId, const std::string& title, const std::string& message,
                       bool showYes, bool showNo, bool showCancel, DialogDelegate* delegate, const std::string& adImage,
                       bool showRate) {
    auto* dialog = new Dialog();
    if (!dialog->build(parentLayer, dialogId, title, message, showYes, showNo, showCancel, delegate, adImage,
                       showRate)) {
        delete dialog;
        return nullptr;
    }
    return engine::autoreleased(dialog);
}

// dialogGone can arrive several times for one dialog: from closeDialogFinish, from onExit and from
// here. It has to tolerate repeats.
Dialog::~Dialog() { DialogUtils::getInstance()->dialogGone(this); }

// Needs `frame` to exist, since the button becomes its child. `key` is a translation key, not the
// text shown.
ZRK_ClickSprite* Dialog::makeButton(const std::string& key) {
    ZRK_ClickSprite* button =
        ZRK_ClickSprite::createWithScale9SpriteOK("button_buy.png", engine::Size(kButtonWidth, kButtonHeight));
    button->addTextLabel(i18n::getInstance()->getString(key), GlobalVariables::getInstance()->toastFont,
                         engine::Color3B::WHITE);
    if (button->background != nullptr) {
        button->background->setColor(SarvoniColors::getInstance()->getColor(ColorButton2));
    }
    frame->addChild(button);
    return button;
}

bool Dialog::build(engine::Layer* parent, int id, const std::string& title, const std::string& message, bool showYes,
                   bool showNo, bool showCancel, DialogDelegate* listener, const std::string& adPicture,
                   bool showRate) {
    if (!init()) return false;
    parentLayer = parent;
    delegate = listener;
    dialogId = id;
    result = 0;
    setTouchEnabled(true);
    // Together with onTouchBegan returning true, this keeps touches from reaching the layers
    // below.
    setSwallowsTouches(true);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float w = win.width;
    const float h = win.height;
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, kDimAlpha), w, h));

    frame = engine::Scale9Sprite::createWithSpriteFrameName("image dialog box.png");
    frame->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const std::string& font = GlobalVariables::getInstance()->toastFont;
    // The width is divided by the 0.6 scale set below: on a screen 720 wide it is 600, which shows
    // as 360, half the screen.
    titleLabel = engine::Label::createWithBMFont(font, title, engine::TextHAlignment::CENTER, w * 2 * 0.25f / 0.6f);
    titleLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
    titleLabel->setColor(kTextGrey);
    titleLabel->setScale(0.6f);
    const float frameWidth = 0.75f * w + 40;
    // Doubled to make up for the 0.5 scale: at 720 the frame is 580, so the text gets (580 - 80) *
    // 2 = 1000 and shows 500 wide, with 40 free on either side.
    messageLabel =
        engine::Label::createWithBMFont(font, message, engine::TextHAlignment::CENTER, (frameWidth - 80) * 2);
    messageLabel->setAnchorPoint(engine::Vec2(0.5f, 1));
    messageLabel->setColor(kTextGrey);
    messageLabel->setScale(0.5f);
    frame->addChild(titleLabel);
    frame->addChild(messageLabel);

    // All four are made whatever the flags say; unwanted ones are hidden later. So the layout can
    // rely on the yes button's height, and onTouchEnded needs no null tests.
    yesButton = makeButton("yes");
    noButton = makeButton("no");
    cancelButton = makeButton("cancel");
    rateButton = makeButton("rate");

    const float t = titleLabel->getContentSize().height;
    const float m = messageLabel->getContentSize().height;
    const float b = yesButton->getContentSize().height;
    // The message counts at half height because it is drawn at half scale. With t = 60, m = 200
    // and b = 80 this is 90 + 115 + 110 + 60 = 375; a cancel row adds 95.
    float height = (t + 30) + (m * 0.5f + 15) + (b + 30) + 60;
    if (showCancel) height += b + 15;
    if (!adPicture.empty()) {
        engine::log("ads Image : %s", adPicture.c_str());
        // An empty answer means no picture; the dialog is still built without one.
        const std::string file = allowedDialogPicture(adPicture);
        if (!file.empty()) adImage = ZRK_ClickSprite::create(file.c_str());
        if (adImage != nullptr) {
            frame->addChild(adImage);
            height += adImage->getContentSize().height;
        }
    }
    // Kept for closeDialog, which needs it to move the frame fully off the screen.
    frameHeight = height;
    frame->setPreferredSize(engine::Size(frameWidth, height));

    const float titleY = height - 30;
    titleLabel->setPosition(frameWidth / 2, titleY);
    const float messageY = titleY - t - 30;
    messageLabel->setPosition(frameWidth / 2, messageY);
    if (adImage != nullptr) {
        adImage->setPosition(frameWidth / 2, messageY - m - adImage->getContentSize().height / 2);
    }
    // Cancel has the lowest row to itself and pushes the others up. With b = 80 the low row is at
    // 40 + 30 = 70 and the upper one at 80 + 15 + 70 = 165. Truncating keeps the rows on whole
    // coordinates.
    const float lowRow = std::trunc(b * 0.5f + 30);
    const float row = showCancel ? std::trunc(b + 15 + lowRow) : lowRow;
    // A lone yes button gets k = 0 and sits at 1/2, the centre. Otherwise k = 2 puts yes at 3/4
    // and no at 1/4, which leaves the middle for the rate button.
    const float k = (showNo || showCancel || showRate) ? 2 : 0;
    yesButton->setPosition(frameWidth * (k + 1) / (k + 2), row);
    noButton->setPosition(frameWidth / (k + 2), row);
    rateButton->setPosition(frameWidth / 2, row);
    cancelButton->setPosition(frameWidth / 2, lowRow);
    yesButton->setVisible(showYes);
    noButton->setVisible(showNo);
    cancelButton->setVisible(showCancel);
    rateButton->setVisible(showRate);

    SarvoniColors* colors = SarvoniColors::getInstance();
    frame->setColor(colors->getColor(ColorBackgroundDialog));
    titleLabel->setColor(colors->getColor(ColorTextLabel2));
    messageLabel->setColor(colors->getColor(ColorTextLabel2));

    addChild(frame);
    // The anchor is the frame's centre, so at h + height its lower edge is still half a frame
    // above the screen.
    frame->setPosition(w / 2, h + height);
    frame->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, engine::Vec2(w / 2, h / 2))));
    return true;
}

void Dialog::onEnter() {
    engine::Layer::onEnter();
    if (delegate != nullptr) delegate->dialogShowed(dialogId);
}

// Also covers a dialog taken off the scene without being closed; the delegate gets no dialogClosed
// from here.
void Dialog::onExit() {
    engine::Layer::onExit();
    DialogUtils::getInstance()->dialogGone(this);
}

// Claims the touch wherever it lands, so that onTouchEnded follows.
bool Dialog::onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) { return true; }

void Dialog::onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) {}

void Dialog::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // Ignores taps while the frame slides out, so the stored result cannot change any more.
    if (closing) return;
    const engine::Vec2 point = touch->getLocation();
    const std::pair<ZRK_ClickSprite*, int> buttons[] = {
        {yesButton, DialogDelegate::kResultYes},
        {noButton, DialogDelegate::kResultNo},
        {cancelButton, DialogDelegate::kResultCancel},
        {rateButton, DialogDelegate::kResultRate},
    };
    bool hit = false;
    for (const auto& [button, code] : buttons) {
        if (button->isClicked(point)) {
            result = code;
            hit = true;
            break;
        }
    }
    // A tap on the picture reports kResultAdImage at once. closeDialogFinish later calls
    // dialogClosed again with `result`, still 0, so the delegate must expect two calls.
    if (!hit && adImage != nullptr && adImage->isClicked(point) && delegate != nullptr) {
        delegate->dialogClosed(dialogId, DialogDelegate::kResultAdImage);
    }
    // Reached for a tap anywhere, even beside the frame; without a button hit the result stays 0.
    closeDialog();
}

void Dialog::closeDialog() {
    if (closing) return;
    closing = true;
    setTouchEnabled(false);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Ends a slide-in that is still running; otherwise two moves would set the frame's position at
    // once.
    frame->stopAllActions();
    // The delay leaves a short pause before the slide. The callback comes last in the sequence, so
    // the delegate hears the result after the frame has left the screen.
    frame->runAction(
        engine::Sequence::create(engine::DelayTime::create(kCloseDelay),
                                 engine::EaseBackIn::create(engine::MoveTo::create(
                                     kSlideSeconds, engine::Vec2(win.width / 2, win.height + frameHeight))),
                                 engine::CallFunc::create([this] { closeDialogFinish(); })));
}

void Dialog::closeDialogFinish() {
    if (finished) return;
    finished = true;
    // The delegate may drop its last reference to us; stay alive until the clean-up is done.
    retain();
    // Called while the dialog is still in the scene, before the removal below.
    if (delegate != nullptr) delegate->dialogClosed(dialogId, result);
    DialogUtils::getInstance()->dialogGone(this);
    engine::Layer* parent = parentLayer;
    removeFromParentAndCleanup(true);
    // Comes after the removal, so the parent takes touches again once the dialog is gone. build
    // does not switch them off; whoever opens the dialog does that if needed. `parentLayer` is a
    // plain pointer, so the parent must outlive the dialog.
    if (parent != nullptr) parent->setTouchEnabled(true);
    // May delete this object, so nothing may touch a member after it.
    release();
}
