/*
 * Builds a text box just below the window and runs it through one timed sequence: up to the
 * middle, a pause, down again, removal. create() does the building, with the label measured first
 * because the box takes its size from the wrapped text. The motion starts in onEnter(), so a toast
 * without a parent stays still until it is added to a running scene.
 */
#include "ui/dialogs/Toast.h"

#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/director/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

#include <algorithm>

namespace {

constexpr float kLabelScale = 0.4f;
constexpr float kTrueTypeSize = 60;
constexpr const char* kEdgeFrame = "toast_edge.png";

bool isBitmapFontName(const std::string& font) {
    // The length test keeps size() - 4 from wrapping round on short names. The match is
    // case-sensitive, so "a.FNT" counts as TrueType.
    return font.size() >= 4 && font.compare(font.size() - 4, 4, ".fnt") == 0;
}

}  // namespace

Toast* Toast::create(engine::Node* parentNode, float duration, const std::string& font, const std::string& text,
                     float scale) {
    auto* toast = new Toast();
    toast->init();
    toast->build(parentNode, duration, font, text, scale);
    return engine::autoreleased(toast);
}

void Toast::build(engine::Node* parent, float seconds, const std::string& font, const std::string& text, float scale) {
    parentNode = parent;
    duration = seconds;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float labelScale = scale * kLabelScale;
    // Wrap widths are in the label's own units; on screen the text wraps at two thirds of the
    // window (plus the margin) or at its own width when shorter.
    const float screenWrap = win.width * 2 / 3 + 40;
    if (isBitmapFontName(font)) {
        label = engine::Label::createWithBMFont(font, text, engine::TextHAlignment::CENTER);
    } else {
        label =
            engine::Label::createWithTTF(text, font, kTrueTypeSize, engine::Size::ZERO, engine::TextHAlignment::CENTER);
    }
    label->setColor(SarvoniColors::getInstance()->getColor(ColorTextLabel1, false));
    label->setScale(labelScale);
    const float naturalWidth = label->getContentSize().width * labelScale;
    // With a 600 wide window and a label scale of 0.4, text 1500 units long would show 600 wide;
    // it is held to 440, so the wrap width is 440 / 0.4 = 1100. The test avoids dividing by a zero
    // scale.
    if (labelScale > 0) label->setWidth(std::min(screenWrap, naturalWidth) / labelScale);

    const float shownWidth = label->getContentSize().width * labelScale;
    const float shownHeight = label->getContentSize().height * labelScale;
    box = engine::Scale9Sprite::createWithSpriteFrameName("image_kotak_scene.png");
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The height never falls below 80: text 39 high gives 80, text 60 high gives 100.
    box->setPreferredSize(engine::Size(shownWidth + 40, shownHeight < 40 ? 80 : shownHeight + 40));
    // The white box would vanish on a white card: the theme's stroke colour outlines it, inside its bounds.
    if (auto* edge = engine::Scale9Sprite::createWithSpriteFrameName(kEdgeFrame)) {
        edge->setPreferredSize(box->getContentSize());
        edge->setAnchorPoint(engine::Vec2(0, 0));
        edge->setColor(SarvoniColors::getInstance()->getColor(ColorButtonStroke, false));
        box->addChild(edge);
    }
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
    box->addChild(label);
    addChild(box);
    // The start position is set before the toast joins its parent, so an onEnter() caused by
    // joining finds the box, the duration and the start point ready.
    setPosition(win.width / 2, -box->getContentSize().height);
    if (parent != nullptr) parent->addChild(this, kZOrder);
}

void Toast::onEnter() {
    engine::Node::onEnter();
    // Entering again while the sequence is still held would otherwise stack a second one on top of
    // it.
    if (getNumberOfRunningActions() > 0) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float boxHeight = box->getContentSize().height;
    runAction(
        engine::Sequence::create(engine::MoveTo::create(kMoveSeconds, engine::Vec2(win.width / 2, win.height / 2)),
                                 engine::DelayTime::create(duration),
                                 engine::MoveTo::create(kMoveSeconds, engine::Vec2(win.width / 2, -40 - boxHeight)),
                                 engine::CallFunc::create([this] { removeFromParentAndCleanup(true); })));
}
