/*
 * Shows notices over the app: a card with title and text, a picture above the card, and a thin bar
 * that joins brief lines. The show methods set their content and lay it out at once; advance()
 * counts the times down and has to be called with the time passed, or nothing goes away by itself.
 * The bar sits on top of the card, so a change of the card's size or visibility is followed by
 * layoutBrief().
 */
#include "app/NoticeOverlay.h"

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"

#include <algorithm>

namespace {

constexpr float kMargin = 16;
constexpr float kMaxTextHeight = 200;
constexpr float kTitleSize = 22;
constexpr float kTextSize = 17;
constexpr float kBriefSize = 13;
constexpr float kBriefPadding = 3;
// Low enough to stay under the buttons screens keep at their bottom edge.
constexpr float kBriefBottom = 2;
// A fourth brief line pushes out the oldest, even if its time isn't up.
constexpr size_t kBriefLinesShown = 3;

}  // namespace

NoticeOverlay* NoticeOverlay::create() {
    auto* overlay = new NoticeOverlay();
    if (!overlay->build()) {
        delete overlay;
        return nullptr;
    }
    return engine::autoreleased(overlay);
}

bool NoticeOverlay::build() {
    if (!init()) return false;
    card_ = engine::LayerColor::create(engine::Color4B(32, 36, 40, 235));
    titleLabel_ = engine::Label::createWithSystemFont("", "Sans", kTitleSize);
    textLabel_ = engine::Label::createWithSystemFont("", "Sans", kTextSize);
    if (card_ == nullptr || titleLabel_ == nullptr || textLabel_ == nullptr) return false;
    for (engine::Label* label : {titleLabel_, textLabel_}) {
        // Anchored at the top left, so layout() places each label by its upper edge.
        label->setAnchorPoint(engine::Vec2(0, 1));
        label->setColor(engine::Color3B::WHITE);
        card_->addChild(label);
    }
    textLabel_->setOverflow(engine::Overflow::CLAMP);
    card_->setVisible(false);
    addChild(card_);
    // See-through, so what it lies over still reads.
    bar_ = engine::LayerColor::create(engine::Color4B(32, 36, 40, 170));
    barLabel_ = engine::Label::createWithSystemFont("", "Sans", kBriefSize);
    if (bar_ == nullptr || barLabel_ == nullptr) return false;
    barLabel_->setAnchorPoint(engine::Vec2(0, 0));
    barLabel_->setColor(engine::Color3B::WHITE);
    barLabel_->setOverflow(engine::Overflow::CLAMP);
    bar_->addChild(barLabel_);
    bar_->setVisible(false);
    addChild(bar_);
    layout();
    return true;
}

bool NoticeOverlay::isShowing() const { return card_ != nullptr && card_->isVisible(); }

bool NoticeOverlay::isShowingBrief() const { return bar_ != nullptr && bar_->isVisible(); }

std::string NoticeOverlay::briefText() const { return barLabel_ == nullptr ? "" : barLabel_->getString(); }

engine::Rect NoticeOverlay::briefBox() const {
    if (bar_ == nullptr) return engine::Rect();
    return engine::Rect(bar_->getPosition(), bar_->getContentSize());
}

void NoticeOverlay::showBrief(const std::string& line) {
    briefLines_.push_back({line, kBriefSeconds});
    if (briefLines_.size() > kBriefLinesShown) briefLines_.erase(briefLines_.begin());
    layoutBrief();
}

// One line as wide as its text, centred a little above the bottom edge, or above the card when
// one shows.
void NoticeOverlay::layoutBrief() {
    if (briefLines_.empty()) {
        bar_->setVisible(false);
        return;
    }
    std::string text;
    for (const BriefLine& line : briefLines_) {
        text += (text.empty() ? "" : "  \u00b7  ") + line.text;
    }
    const float maxTextWidth = width_ - 2 * kMargin - 2 * kBriefPadding;
    // Zero dimensions lift the box of the last call, so the label measures its natural size. The
    // box then gets at most maxTextWidth, and CLAMP cuts what is longer. At width_ 640 that is 640
    // - 32 - 6 = 602.
    barLabel_->setDimensions(0, 0);
    barLabel_->setString(text);
    const float textWidth = std::min(barLabel_->getContentSize().width, maxTextWidth);
    const float lineHeight = barLabel_->getContentSize().height;
    barLabel_->setDimensions(textWidth, lineHeight);
    const engine::Size size(textWidth + 2 * kBriefPadding, lineHeight + 2 * kBriefPadding);
    const float bottom =
        isShowing() ? card_->getPositionY() + card_->getContentSize().height + kBriefPadding : kBriefPadding;
    bar_->setContentSize(size);
    bar_->setPosition(engine::Vec2((width_ - size.width) / 2, bottom));
    barLabel_->setPosition(engine::Vec2(kBriefPadding, kBriefPadding));
    bar_->setVisible(true);
}

void NoticeOverlay::fit(float designWidth, float designHeight) {
    // Cheap to call every frame, as the layout only runs for a new size.
    if (designWidth == width_ && designHeight == height_) return;
    width_ = designWidth;
    height_ = designHeight;
    layout();
}

// The card is as high as its text needs, up to a few lines more than the title.
void NoticeOverlay::layout() {
    const float cardWidth = width_ - 2 * kMargin;
    const float textWidth = cardWidth - 2 * kMargin;
    // Height 0 lets a label wrap at textWidth and report the height it needs; the text is then
    // capped at 200. At width_ 640 the card is 608 wide and the text 576. With a title 26 high and
    // a text of 300, the card gets 32 + 26 + 8 + 200 = 266, the title's top is at 250 and the
    // text's at 216, so the text ends 16 above the card's lower edge.
    titleLabel_->setDimensions(textWidth, 0);
    textLabel_->setDimensions(textWidth, 0);
    const float titleHeight = titleLabel_->getContentSize().height;
    const float textHeight = std::min(textLabel_->getContentSize().height, kMaxTextHeight);
    textLabel_->setDimensions(textWidth, textHeight);
    const float cardHeight = 2 * kMargin + titleHeight + (textHeight > 0 ? kMargin / 2 + textHeight : 0);
    card_->setContentSize(engine::Size(cardWidth, cardHeight));
    card_->setPosition(engine::Vec2(kMargin, kMargin));
    titleLabel_->setPosition(engine::Vec2(kMargin, cardHeight - kMargin));
    textLabel_->setPosition(engine::Vec2(kMargin, cardHeight - kMargin - titleHeight - kMargin / 2));
    placePicture();
    layoutBrief();
}

void NoticeOverlay::setTexts(const std::string& title, const std::string& text) {
    removePicture();
    title_ = title;
    titleLabel_->setString(title);
    textLabel_->setString(text);
    layout();
    card_->setVisible(true);
    // layout() placed the bar while the card could still be hidden; now that it shows, the bar has
    // to move above it.
    layoutBrief();
}

void NoticeOverlay::show(const std::string& title, const std::string& text, bool untilClosed) {
    // The drawer's texts are kept so advance() can put them back after a passing notice. A
    // remaining_ of 0 means no countdown, and a passing notice leaves drawer_ as it is.
    if (untilClosed) {
        drawer_ = true;
        drawerTitle_ = title;
        drawerText_ = text;
    }
    remaining_ = untilClosed ? 0 : kShowSeconds;
    setTexts(title, text);
}

void NoticeOverlay::closeDrawer() {
    drawer_ = false;
    // A passing notice over the drawer keeps the card until its own time is up.
    if (remaining_ <= 0) card_->setVisible(false);
    layoutBrief();
}

void NoticeOverlay::advance(float dt) {
    const size_t briefBefore = briefLines_.size();
    for (BriefLine& line : briefLines_)
        line.remaining -= dt;
    std::erase_if(briefLines_, [](const BriefLine& line) { return line.remaining <= 0; });
    if (briefLines_.size() != briefBefore) layoutBrief();
    if (remaining_ <= 0) return;
    remaining_ -= dt;
    if (remaining_ > 0) return;
    // A passing notice over an open drawer gives the drawer back.
    if (drawer_) {
        setTexts(drawerTitle_, drawerText_);
    } else {
        card_->setVisible(false);
        removePicture();
        layoutBrief();
    }
}

// Call it after show(), whose setTexts() removes the picture. If no sprite can be made from the
// file, picture_ stays null and the card stands alone.
void NoticeOverlay::showPicture(const std::string& path) {
    removePicture();
    // The file was just written under a name used before.
    engine::TextureCache::getInstance().removeTextureForKey(path);
    picture_ = engine::Sprite::create(path);
    if (picture_ == nullptr) return;
    picture_->setAnchorPoint(engine::Vec2(0.5f, 0));
    addChild(picture_);
    placePicture();
}

void NoticeOverlay::removePicture() {
    if (picture_ == nullptr) return;
    picture_->removeFromParent();
    picture_ = nullptr;
}

// Centred above the card, as large as the room over it allows.
void NoticeOverlay::placePicture() {
    if (picture_ == nullptr) return;
    const engine::Size size = picture_->getContentSize();
    if (size.width <= 0 || size.height <= 0) return;
    const float bottom = card_->getPositionY() + card_->getContentSize().height + kMargin;
    const float roomWidth = width_ - 2 * kMargin;
    const float roomHeight = std::max(0.0f, height_ - bottom - kMargin);
    // The 1 keeps small pictures at their size. At 640x960 with a card 266 high, bottom is 298 and
    // the room 608x646, so a picture of 1216x646 gets scale 0.5. With no room left the scale is 0.
    picture_->setScale(std::min({roomWidth / size.width, roomHeight / size.height, 1.0f}));
    picture_->setPosition(engine::Vec2(width_ / 2, bottom));
}
