/*
 * Runs the two waits of the share panel and the dragging of its background. Choosing a background
 * and sharing a card both go through startWait, which sets the wait's id and schedules
 * scheduleLoading; that poll reads the status and request id from the preference store until the
 * wait is over. A finished background wait goes on to applyBackground, which swaps the sprites of
 * both cards and turns on backgroundMode_, without which the touch handlers do nothing. Sharing
 * draws the current card into a render texture, and shareSaved passes the written file to the
 * host.
 */
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/i18n.h"
#include "online/SharePictureRules.h"
#include "online/SharePreviewScene.h"
#include "online/SharedPicture.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"

#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace {

// A JNI signature: two strings and a boolean in, nothing back. It has to agree with the text, path
// and flag that shareSaved passes, in that order.
constexpr const char* kShareSignature = "(Ljava/lang/String;Ljava/lang/String;Z)V";
// The same key schedules the poll in startWait and removes it in scheduleLoading.
constexpr const char* kWaitKey = "shareLoading";
constexpr float kSnapSeconds = 0.2f;

// A new id for each wait of this run, so a background of an earlier wait is told apart.
std::string nextWaitId() {
    // Static rather than a member, so a panel opened later goes on counting ("bg-1", then "bg-2")
    // instead of reusing an id whose reply may still be under way.
    static int next = 0;
    return "bg-" + std::to_string(++next);
}

}  // namespace

// A share wait has an empty id and a background wait a fresh one. The fields are set before the
// poll is scheduled, because scheduleLoading compares the stored id with waitId_ and picks its
// ending by waitingForShare_.
void SharePreviewScene::startWait(bool forShare) {
    waitingForShare_ = forShare;
    waitId_ = forShare ? std::string() : nextWaitId();
    waiting_ = true;
    share_background::beginWait();
    playAnimation(2);
    schedule([this](float delta) { scheduleLoading(delta); }, kWaitKey);
}

// startWait has to come first: the request carries waitId_, and in the other order it would go out
// under the previous wait's id.
void SharePreviewScene::selectBackground() {
    startWait(false);
    generateBackground();
}

void SharePreviewScene::generateBackground() {
    if (downloader_ != nullptr) downloader_->request(waitId_);
}

// Draws the current card at its full size into a texture of the same size and saves that. The card
// itself is moved for the drawing, not a copy, so it must be put back before this method returns.
void SharePreviewScene::captureAndShare() {
    engine::Node* preview = isSquare_ ? squareView_ : portraitView_;
    // Checked before startWait, so that no wait begins when there is no card to draw.
    if (preview == nullptr) return;
    startWait(true);
    engine::RenderTexture* target = nullptr;
    if (isSquare_) {
        squareView_->setPositionY(0);
        target = engine::RenderTexture::create(static_cast<int>(share_picture::kSquareSide),
                                               static_cast<int>(share_picture::kSquareSide));
    } else {
        // The portrait card is shown scaled and offset; drawn like that it would not line up with
        // a target of its full size.
        portraitView_->setPosition(0, 0);
        portraitView_->setScale(1);
        target = engine::RenderTexture::create(static_cast<int>(share_picture::kPortraitWidth),
                                               static_cast<int>(share_picture::kPortraitHeight));
    }
    if (target != nullptr) {
        // What is visited between begin and end lands in the texture instead of on the screen.
        target->begin();
        target->visitNode(preview);
        target->end();
    }
    // The reader sees the card where it was while the file is written.
    putPreviewsBack();
    if (target == nullptr) return;
    // The callback uses this, so alive_ goes along: once the panel is destroyed the token has
    // expired and save drops the call.
    shared_picture::save(target, share_picture::sharePictureFile(ayah_->surah, ayah_->ayah), alive_,
                         [this](const std::string& path) { shareSaved(path); });
}

// Undoes what captureAndShare changed: scale and position for the portrait card, just the height
// for the square one. The resting height depends on the screen's orientation.
void SharePreviewScene::putPreviewsBack() {
    const bool landscape = GlobalVariables::getInstance()->isScreenLandScape;
    if (portraitView_ != nullptr) {
        portraitView_->setScale(share_picture::kPortraitScale);
        portraitView_->setPosition(share_picture::kPortraitX, landscape ? 0 : share_picture::kPreviewRestY);
    }
    if (squareView_ != nullptr && !landscape) squareView_->setPositionY(share_picture::kPreviewRestY);
}

void SharePreviewScene::shareSaved(const std::string& path) {
    // The panel can be on its way out while its object, and with it alive_, still exists; the
    // token alone would not stop the share then.
    if (removing_) return;
    // A picture that could not be written is neither counted nor handed to the host.
    if (path.empty()) {
        engine::log("SharePreviewScene: the share picture could not be written");
        return;
    }
    shared_picture::countShare();
    const std::string shareText =
        share_picture::shareText(QuranTables::shared().surahName(ayah_->surah), i18n::getInstance()->getString("ayyah"),
                                 ayah_->ayah, i18n::getInstance()->getString("shared_via_sarvoni"));
    engine::callStaticVoid(host_classes::kHostActivity, "showReportDialog", kShareSignature, shareText, path, true);
}

// The poll behind both kinds of wait. The stored id is read along with the status so that a reply
// to an earlier request does not end the current wait.
void SharePreviewScene::scheduleLoading(float /*delta*/) {
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    const int status = store.getInt(share_background::kStatusKey, 0);
    const std::string writtenId = store.getString(share_background::kRequestIdKey, "");
    switch (share_background::pollWait(status, writtenId, waitId_)) {
        case share_background::WaitStep::KeepWaiting:
            return;
        case share_background::WaitStep::Stale:
            // A late background of an earlier wait: this wait goes on.
            share_background::beginWait();
            return;
        case share_background::WaitStep::Finished:
            break;
    }
    // The poll is removed before the result is handled, so each wait is finished once.
    unschedule(kWaitKey);
    waiting_ = false;
    if (timeline_ != nullptr) timeline_->gotoFrameAndPause(kRestingFrame);
    // A share wait has no background to place; its picture arrives through shareSaved.
    if (waitingForShare_) return;
    // No picture came: the card stays as it was, its tools with it.
    if (!applyBackground() && !backgroundMode_) setShown(disablePanel_, false);
}

// Returns false when there is no usable file, before anything on the cards has changed. If the
// file exists but does not load, the present sprites stay and are fitted and shown again.
bool SharePreviewScene::applyBackground() {
    const std::string path = engine::PreferenceStore::getInstance().getString(share_background::kPictureKey, "");
    // Only the app's own picture folder is read, whatever the preference holds.
    if (!share_background::isKeptPicture(path) || !engine::FileUtils::getInstance().isFileExist(path)) return false;
    // The cache is keyed by path, so an entry left from an earlier picture at this path would hide
    // the new one.
    engine::TextureCache::getInstance().removeTextureForKey(path);
    setShown(backgroundPortrait_, true);
    std::string problem;
    engine::Texture2D* texture = engine::Texture2D::createWithImageFile(path, &problem);
    if (texture != nullptr) {
        // Both cards get the same texture, so switching between square and portrait keeps the
        // background.
        backgroundSquare_ = replaceBackground(backgroundSquare_, texture);
        backgroundPortrait_ = replaceBackground(backgroundPortrait_, texture);
    } else {
        engine::log("SharePreviewScene: the background does not load (%s)", problem.c_str());
    }
    for (bool square : {true, false}) {
        engine::Sprite* sprite = backgroundSprite(square);
        if (sprite == nullptr) continue;
        const engine::Size size = sprite->getContentSize();
        const engine::Size frame = frameOf(square);
        // The scale depends on each card's own frame, so it is worked out per card. With the
        // anchor at the lower left corner, position 0,0 lays the picture's corner on the frame's,
        // and any excess sticks out to the right or the top.
        sprite->setScale(share_picture::coverScale(size.width, size.height, frame.width, frame.height));
        sprite->setPosition(0, 0);
        sprite->setVisible(true);
    }
    backgroundMode_ = true;
    showBackgroundParts(true);
    updateArabicOutlined();
    resposisi();
    return true;
}

// Puts a new sprite in the old one's place, with the same parent and drawing order. The caller
// must store the result, since the old pointer may be dead after the removal.
engine::Sprite* SharePreviewScene::replaceBackground(engine::Sprite* old, engine::Texture2D* texture) {
    if (old == nullptr || old->getParent() == nullptr) return old;
    // Parent and order are read first: removal detaches the old sprite and may free it.
    engine::Node* parent = old->getParent();
    const int z = old->getLocalZOrder();
    old->removeFromParent();
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (sprite == nullptr) return nullptr;
    sprite->setName("Sprite_BG");
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    parent->addChild(sprite, z);
    return sprite;
}

engine::Size SharePreviewScene::frameOf(bool square) const {
    // The picture covers its content frame; both the scale and the drag limit use its real size.
    engine::Sprite* sprite = backgroundSprite(square);
    if (sprite != nullptr && sprite->getParent() != nullptr) {
        const engine::Size size = sprite->getParent()->getContentSize();
        // A parent without a size would give no usable scale or drag limit, so the card's nominal
        // size is used instead.
        if (size.width > 0 && size.height > 0) return size;
    }
    return square ? engine::Size(share_picture::kSquareSide, share_picture::kSquareSide)
                  : engine::Size(share_picture::kPortraitWidth, share_picture::kPortraitHeight);
}

engine::Sprite* SharePreviewScene::draggedPicture() const { return backgroundSprite(isSquare_); }

bool SharePreviewScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    dragging_ = false;
    engine::Sprite* picture = draggedPicture();
    if (!backgroundMode_ || removing_ || picture == nullptr || !picture->isVisible() ||
        picture->getParent() == nullptr) {
        return false;
    }
    touchStart_ = touch->getLocation();
    // The picture moves along one axis only. In a frame 1000 wide, a picture drawn 1500 wide
    // slides sideways; one drawn exactly 1000 wide slides up and down.
    dragHorizontal_ = picture->getContentSize().width * picture->getScaleX() > frameOf(isSquare_).width;
    spriteStart_ = picture->getPosition();
    // The bounding box is in the parent's coordinates, so the touch is converted to that space
    // before the test.
    const engine::Vec2 local = picture->getParent()->convertToNodeSpace(touch->getLocation());
    dragging_ = picture->getBoundingBox().containsPoint(local);
    return dragging_;
}

// The position is computed from the start of the drag each time, so rounding does not add up. With
// the sprite starting at 0 and the finger going from 100 to 70 in card points, the picture ends at
// -30.
void SharePreviewScene::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    engine::Sprite* picture = draggedPicture();
    if (!dragging_ || picture == nullptr) return;
    // The card is drawn scaled in portrait: a finger's move is a move in the card's own points.
    const engine::Vec2 start = picture->getParent()->convertToNodeSpace(touchStart_);
    const engine::Vec2 now = picture->getParent()->convertToNodeSpace(touch->getLocation());
    if (dragHorizontal_) {
        picture->setPositionX(now.x + spriteStart_.x - start.x);
    } else {
        picture->setPositionY(now.y + spriteStart_.y - start.y);
    }
}

// Uses the scaled length along the drag axis, as onTouchBegan did when it chose that axis.
void SharePreviewScene::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    engine::Sprite* picture = draggedPicture();
    if (!dragging_ || picture == nullptr) return;
    dragging_ = false;
    const engine::Size frame = frameOf(isSquare_);
    const engine::Vec2 position = picture->getPosition();
    const std::optional<float> snap =
        dragHorizontal_
            ? share_picture::dragSnap(position.x, picture->getContentSize().width * picture->getScaleX(), frame.width)
            : share_picture::dragSnap(position.y, picture->getContentSize().height * picture->getScaleY(),
                                      frame.height);
    // No snap value means the picture stays where the finger left it.
    if (!snap) return;
    // The other axis is 0 because applyBackground placed it there and the drag never moved it.
    const engine::Vec2 target = dragHorizontal_ ? engine::Vec2(*snap, 0) : engine::Vec2(0, *snap);
    picture->runAction(engine::MoveTo::create(kSnapSeconds, target));
}
