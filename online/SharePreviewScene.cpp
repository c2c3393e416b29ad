/*
 * Builds the ayah share panel, with a square and a portrait preview of the same ayah, and drives
 * it from opening to removal. openShareScene builds it hidden and then plays "in"; buttons,
 * sliders and the back key change a few flags, and resposisi turns those flags into what is shown
 * and where. The Arabic takes a longer path: the row is drawn into a picture, saved to a file and
 * loaded again as one sprite per preview. Closing plays "out", whose last frame leads to closed
 * and to removal a frame later.
 */
#include "online/SharePreviewScene.h"

#include "core/DisplayOverride.h"
#include "core/GlobalVariables.h"
#include "core/ScreenRegistry.h"
#include "core/i18n.h"
#include "online/SharePictureRules.h"
#include "online/SharedPicture.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "reading/ArabicReadAyatNode.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kPortraitLayout = "Nodes/LayerSharePreview_0.csb";
constexpr const char* kLandscapeLayout = "Nodes/LayerSharePreview_Land.csb";
constexpr const char* kPortraitCard = "Nodes/LayerSharePortrait_0.csb";
// The index is the state given to playAnimation and kept in animationState_: 0 opens, 1 closes, 2
// loops while loading. The order must match the cases of animationFinish.
constexpr const char* kAnimations[] = {"in", "out", "loading"};
constexpr int kLayoutZOrder = 9;
constexpr int kArabicNodeZOrder = 99;
// This order counts among the children of the layout root, while the two above count among the
// children of the panel itself.
constexpr int kPortraitZOrder = 999;
constexpr float kArabicNodeRestY = 650;

std::string text(const char* key) { return i18n::getInstance()->getString(key); }

// A null root gives null, so a lookup below a part the layout lacks fails quietly and the caller
// needs just one check on the result.
template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return root != nullptr ? engine::seekWidgetByPath<T>(root, path) : nullptr;
}

}  // namespace

// Gives null, and never calls onClose, when there is no parent, no ayah or a surah outside 1..114,
// or when a required layout part is missing. The panel takes its ayah from the global state, so
// shareAyah must be set before the call.
SharePreviewScene* SharePreviewScene::openShareScene(engine::Layer* parent, std::function<void()> onClose) {
    GlobalVariables* state = GlobalVariables::getInstance();
    NewAyat* ayah = state->shareAyah;
    if (parent == nullptr || ayah == nullptr || ayah->surah < 1 || ayah->surah > 114) return nullptr;
    auto* panel = new SharePreviewScene(parent);
    // The panel joins the autorelease pool only after a successful build, so a failed one is still
    // owned here alone and can be deleted directly.
    if (!panel->build()) {
        delete panel;
        return nullptr;
    }
    engine::autoreleased(panel);
    parent->addChild(panel, kZOrder);
    // Lifts the 1024-high panel to the top of a taller portrait screen: an adjusted height of 1365
    // gives y = 341.
    if (state->isTallScreen && !state->isScreenLandScape) {
        panel->setPosition(0, state->adjustedSize.height - 1024);
    }
    panel->onClose_ = std::move(onClose);
    panel->open();
    return panel;
}

// The opener drops the returned pointer, so code that opens the panel through the registry hears
// from it through onClose alone.
void SharePreviewScene::registerOpener(ScreenRegistry& registry) {
    registry.setShareSceneOpener(
        [](engine::Layer* parent, std::function<void()> onClose) { openShareScene(parent, std::move(onClose)); });
}

SharePreviewScene::SharePreviewScene(engine::Layer* parent) : parent_(parent) {}

// The flag is cleared first: the picture save shares it, and its callback holds a bare pointer to
// this panel. The two releases balance the retains in build, and the null checks cover a build
// that stopped before reaching them.
SharePreviewScene::~SharePreviewScene() {
    *alive_ = false;
    if (timeline_ != nullptr) timeline_->release();
    if (ayah_ != nullptr) ayah_->release();
}

// The previews are placed before "in" starts. If the Arabic sprite is not there yet, resposisi
// does nothing here and arabicSaved calls it again.
void SharePreviewScene::open() {
    setVisible(true);
    resposisi();
    playAnimation(0);
}

// The order matters: bindTools finds the square preview that the later steps fill, and both
// previews must exist before the first Arabic picture is made. False means the panel cannot be
// used, and the caller deletes it.
bool SharePreviewScene::build() {
    if (!engine::Layer::init()) return false;
    GlobalVariables* g = GlobalVariables::getInstance();
    ayah_ = g->shareAyah;
    // Held for the panel's whole life, because the global shareAyah may be pointed at another ayah
    // while the panel is open.
    ayah_->retain();
    backdrop_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 255), 1024, 1024);
    addChild(backdrop_);
    const char* layout = g->isScreenLandScape ? kLandscapeLayout : kPortraitLayout;
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    root_ = loader.createNode(layout);
    timeline_ = loader.createTimeline(layout);
    if (root_ == nullptr || timeline_ == nullptr) {
        engine::log("SharePreviewScene: layout %s is missing", layout);
        return false;
    }
    addChild(root_, kLayoutZOrder);
    timeline_->retain();
    root_->runAction(timeline_);
    // This callback is what carries the panel from one state to the next: animationFinish enables
    // the back key after "in" and closes the panel after "out".
    timeline_->setLastFrameCallFunc([this] { animationFinish(); });
    if (!bindTools()) return false;

    const std::string header = share_picture::headerText(QuranTables::shared().surahName(ayah_->surah), text("ayyah"),
                                                         ayah_->surah, ayah_->ayah);
    auto* headerLabel = find<engine::ui::TextWidget>(squareView_, "Header/LabelNamaSurah");
    if (headerLabel != nullptr) headerLabel->setString(header);
    backgroundSquare_ = find<engine::Sprite>(squareView_, "Panel_Konten/Sprite_BG");
    squareLogo_ = engine::seekNodeByPath(squareView_, "Panel_Logo");

    arabicNode_ = ArabicReadAyatNode::create(false, true);
    arabicNode_->setAnchorPoint(engine::Vec2(0, 0));
    arabicNode_->setAyatAndTranslation(ayah_, "", "", false);
    arabicNode_->invalidate();
    arabicNode_->setPositionY(kArabicNodeRestY);
    addChild(arabicNode_, kArabicNodeZOrder);

    // The portrait card joins the layout root here, so the pass over root_ on the next line
    // reaches it as well.
    generatePortraitView(header, ayah_->translation);
    SarvoniColors::getInstance()->setStringAndColor(root_);
    // Set after the pass over root_, so that this caption is the one that stays.
    if (auto* logoCaption = find<engine::ui::TextWidget>(logoButton_, "BitmapFontLabel_47")) {
        logoCaption->setString(text("show_logo"));
    }
    fillBackgroundLabels(squareView_, ayah_->translation);
    fillBackgroundLabels(engine::seekNodeByPath(portraitView_, "Panel_Preview"), ayah_->translation);

    translationSquare_ = createTranslationLabel(ayah_->translation);
    translationSquare_->setPositionX(share_picture::kSquareSide / 2);
    if (engine::Node* content = engine::seekNodeByPath(squareView_, "Panel_Konten")) {
        content->addChild(translationSquare_);
    }

    // Hidden until open, so the panel is not seen half built.
    setVisible(false);
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Touches are passed on as well as handled, so dragging a background does not keep them from
    // the buttons.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    if (engine::Node* touchPanel = engine::seekNodeByPath(root_, "Panel_Touch")) {
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                      touchPanel);
    }

    // Needs both previews in place, since arabicSaved hangs a sprite in each of them.
    updateArabicOutlined();
    downloader_ = std::make_unique<share_background::Source>();
    // The list is filled before the caption below, because surahName reads from it and gives an
    // empty name for anything it does not hold.
    surahNames_.reserve(114);
    for (int surah = 1; surah <= 114; ++surah)
        surahNames_.push_back(share_picture::plainSurahName(surah));
    const std::string caption = share_picture::backgroundCaption(surahName(ayah_->surah), ayah_->ayah);
    for (engine::Node* preview : {squareView_, engine::seekNodeByPath(portraitView_, "Panel_Preview")}) {
        if (auto* label = find<engine::ui::TextWidget>(preview, "LabelSurahNameBG")) label->setString(caption);
    }
    return true;
}

// Surah 1 is at index 0. Any number outside the list gives a static empty string, so the returned
// reference is valid in both cases.
const std::string& SharePreviewScene::surahName(int surah) const {
    static const std::string none;
    return surah >= 1 && static_cast<size_t>(surah) <= surahNames_.size() ? surahNames_[surah - 1] : none;
}

void SharePreviewScene::setShown(engine::Node* node, bool shown) {
    if (node != nullptr) node->setVisible(shown);
}

// All buttons share one callback, which tells them apart by comparing the sender with the stored
// pointers. A new button therefore needs both a call here and a branch in buttonCallback.
void SharePreviewScene::listen(engine::ui::Widget* widget) {
    if (widget == nullptr) return;
    widget->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
}

bool SharePreviewScene::bindTools() {
    engine::Node* panel = engine::seekNodeByPath(root_, "Panel_1");
    engine::Node* tools = engine::seekNodeByPath(panel, "Panel_Tools");
    squareView_ = engine::seekNodeByPath(panel, "Panel_Preview");
    // Only these three nodes are required. Each control looked up below may be missing from a
    // layout; its pointer is then null, and the code that uses it has to check.
    if (panel == nullptr || tools == nullptr || squareView_ == nullptr) {
        engine::log("SharePreviewScene: the layout has no tools or no preview");
        return false;
    }
    backImage_ = find<engine::ui::Widget>(panel, "Image_Back");
    arabicButton_ = find<engine::ui::Button>(tools, "Button_Arabic");
    translationButton_ = find<engine::ui::Button>(tools, "Button_Terjemahan");
    portraitButton_ = find<engine::ui::Button>(tools, "Button_Portrait");
    squareButton_ = find<engine::ui::Button>(tools, "Button_Kotak");
    logoButton_ = find<engine::ui::Button>(tools, "Button_Logo");
    backgroundButton_ = find<engine::ui::Button>(tools, "Button_BG");
    plainButton_ = find<engine::ui::Button>(tools, "Button_Rem_BG");
    shareButton_ = find<engine::ui::Button>(tools, "Button_Share");
    arabicSlider_ = find<engine::ui::Slider>(tools, "Slider_Arab");
    translationSlider_ = find<engine::ui::Slider>(tools, "Slider_Trans");
    arabicSize_ = find<engine::ui::TextWidget>(tools, "Size_Arab");
    translationSize_ = find<engine::ui::TextWidget>(tools, "Size_Trans");
    disablePanel_ = engine::seekNodeByPath(tools, "Panel_Disable");
    loadingPanel_ = engine::seekNodeByPath(root_, "Panel_Loading");
    listen(backImage_);
    for (engine::ui::Button* button : {arabicButton_, translationButton_, portraitButton_, squareButton_, logoButton_,
                                       backgroundButton_, plainButton_, shareButton_}) {
        listen(button);
    }
    setCheck(portraitButton_, false);
    GlobalVariables* g = GlobalVariables::getInstance();
    if (arabicSlider_ != nullptr) {
        // The range is set before the percent, so that the percent is read on 0..22. The label is
        // then taken from the slider's own percent and agrees with the knob: 22 shows as 21.0.
        arabicSlider_->setMaxPercent(share_picture::kArabicSliderMax);
        arabicSlider_->setPercent(share_picture::arabicPercentForZoom(g->arabiczoom));
        arabicSlider_->addEventListener(
            [this](engine::Ref*, engine::ui::Slider::EventType type) { onArabicSlider(static_cast<int>(type)); });
        if (arabicSize_ != nullptr) arabicSize_->setString(share_picture::arabicSizeLabel(arabicSlider_->getPercent()));
    }
    if (translationSlider_ != nullptr) {
        translationSlider_->setMaxPercent(share_picture::kLatinSliderMax);
        translationSlider_->setPercent(share_picture::latinPercentForSize(g->latinzoom));
        translationSlider_->addEventListener(
            [this](engine::Ref*, engine::ui::Slider::EventType type) { onTranslationSlider(static_cast<int>(type)); });
        if (translationSize_ != nullptr) {
            translationSize_->setString(
                std::to_string(share_picture::translationSizeForPercent(translationSlider_->getPercent())));
        }
    }
    return true;
}

// The width is fixed at 600, which leaves 7 on either side of the 614 square, and the height of 0
// lets the text decide how tall the label gets. resposisi measures that height. The anchor is the
// bottom edge, because placePreview gives the translation's lower end.
engine::Label* SharePreviewScene::createTranslationLabel(const std::string& translation) const {
    engine::Label* label = engine::Label::createWithSystemFont(
        translation, "Arial", GlobalVariables::getInstance()->latinzoom, engine::Size(600, 0),
        engine::TextHAlignment::CENTER, engine::TextVAlignment::TOP);
    label->setAnchorPoint(engine::Vec2(0.5f, 0));
    const bool night = SarvoniColors::getInstance()->isNightMode();
    label->setTextColor(night ? engine::Color4B(255, 255, 255, 255) : engine::Color4B(0, 0, 0, 255));
    return label;
}

// Fills the labels used over a background picture and hides them at once; showBackgroundParts
// brings them out. A long translation is shrunk to fit 900 x 455 instead of being cut off.
void SharePreviewScene::fillBackgroundLabels(engine::Node* preview, const std::string& translation) {
    if (auto* label = find<engine::ui::TextWidget>(preview, "LabelTerjemahBG")) {
        label->setTextAreaSize(engine::Size(900, 455));
        label->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
        label->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
        label->setOverflow(engine::Overflow::SHRINK);
        label->setString(translation);
    }
    for (const char* path : {"LabelSurahNameBG", "LabelTerjemahBG", "Panel_Logo/LabelBG1", "Panel_Logo/LabelBG2"}) {
        setShown(engine::seekNodeByPath(preview, path), false);
    }
}

void SharePreviewScene::generatePortraitView(const std::string& header, const std::string& translation) {
    portraitView_ = engine::LayoutLoader::getInstance().createNode(kPortraitCard);
    if (portraitView_ == nullptr) {
        engine::log("SharePreviewScene: layout %s is missing", kPortraitCard);
        // An empty node stands in for a missing card, so portraitView_ is not null from here on.
        // The parts looked up inside it are null then.
        portraitView_ = engine::Node::create();
    }
    engine::Node* preview = engine::seekNodeByPath(portraitView_, "Panel_Preview");
    backgroundPortrait_ = find<engine::Sprite>(preview, "Panel_Konten/Sprite_BG");
    if (auto* headerLabel = find<engine::ui::TextWidget>(preview, "Header/LabelNamaSurah")) {
        headerLabel->setString(header);
    }
    portraitLogo_ = engine::seekNodeByPath(preview, "Panel_Logo");
    translationPortrait_ = createTranslationLabel(translation);
    translationPortrait_->setPositionX(share_picture::kPortraitWidth / 2);
    // Order 12 keeps the translation in front of the Arabic sprite, which arabicSaved adds to the
    // same card with order 1.
    portraitView_->addChild(translationPortrait_, 12);
    root_->addChild(portraitView_, kPortraitZOrder);
    putPreviewsBack();
    portraitView_->setVisible(false);
}

void SharePreviewScene::setCheck(engine::ui::Widget* toggle, bool on) {
    if (toggle != nullptr) setShown(engine::seekNodeByPath(toggle, "Image_Check"), on);
}

// Draws the Arabic row into a picture at the current zoom and saves it; arabicSaved then swaps it
// into the previews. It has to run again after each change of zoom, because the previews show the
// saved picture and not the row.
void SharePreviewScene::updateArabicOutlined() {
    if (arabicNode_ == nullptr) return;
    // A hidden node draws nothing, so the row is shown for the length of the drawing and hidden
    // again afterwards.
    arabicNode_->setVisible(true);
    arabicNode_->setAyatAndTranslation(ayah_, "", "", false);
    arabicNode_->invalidate();
    const float laidOut = arabicNode_->ayatNode != nullptr ? arabicNode_->ayatNode->textHeight : 0;
    const share_picture::PictureHeight picture = share_picture::arabicPictureHeight(laidOut);
    // A row scaled down to the largest picture stays centred across the card.
    arabicNode_->setScale(picture.scale);
    // The row's origin goes to the top edge of the picture. For a layout 16384 high the scale is
    // 0.5 and x is 614 * 0.5 / 2 = 153.5, which centres the half-width row.
    arabicNode_->setPosition(share_picture::kSquareSide * (1 - picture.scale) / 2, static_cast<float>(picture.height));
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(share_picture::kSquareSide), picture.height);
    // Without a target nothing is saved, and the previews keep the Arabic sprites they already
    // have.
    if (target == nullptr) {
        arabicNode_->setVisible(false);
        return;
    }
    target->begin();
    target->visitNode(arabicNode_);
    target->end();
    // The picture shows through its sprites; the row itself stays out of sight.
    arabicNode_->setVisible(false);
    arabicNode_->setScale(1);
    arabicNode_->setPosition(0, kArabicNodeRestY);
    shared_picture::save(target, share_picture::arabicPictureFile(ayah_->surah, ayah_->ayah), alive_,
                         [this](const std::string& path) { arabicSaved(path); });
}

// An empty path means the save failed; the sprites of the last good picture then stay in place.
void SharePreviewScene::arabicSaved(const std::string& path) {
    if (path.empty()) {
        engine::log("SharePreviewScene: the Arabic picture could not be written");
        return;
    }
    // The file name depends on surah and ayah alone, so a new size overwrites the same path.
    // Without this the sprites would be made from the cached texture of the old size.
    engine::TextureCache::getInstance().removeTextureForKey(path);
    // The slots are pointers to the members, so one loop replaces both sprites: x 307 in the
    // square's content, x 360 on the portrait card.
    for (auto [slot, parent, x, z] :
         {std::tuple{&arabicSquare_, engine::seekNodeByPath(squareView_, "Panel_Konten"),
                     share_picture::kSquareSide / 2, 0},
          std::tuple{&arabicPortrait_, portraitView_, share_picture::kPortraitWidth / 2, 1}}) {
        if (*slot != nullptr) {
            (*slot)->removeFromParent();
            *slot = nullptr;
        }
        if (parent == nullptr) continue;
        engine::Sprite* sprite = engine::Sprite::create(path);
        if (sprite == nullptr) continue;
        // The middle is the anchor because placePreview gives the centre of the Arabic, not its
        // lower edge.
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPositionX(x);
        parent->addChild(sprite, z);
        *slot = sprite;
    }
    // The new picture can have another height, so everything that depends on it is placed again.
    resposisi();
}

// Brings both previews in line with the flags, so it must follow each change of shape, logo, text
// choice, text size or background mode. Until the square's Arabic sprite exists there is no height
// to work with, and nothing is moved.
void SharePreviewScene::resposisi() {
    if (arabicSquare_ == nullptr) return;
    // Over a background the normal texts give way to the background labels, so all four are hidden
    // and placePreview is not asked.
    if (backgroundMode_) {
        for (engine::Node* node :
             {static_cast<engine::Node*>(translationSquare_), static_cast<engine::Node*>(translationPortrait_),
              static_cast<engine::Node*>(arabicSquare_), static_cast<engine::Node*>(arabicPortrait_)}) {
            setShown(node, false);
        }
        engine::Node* caption = engine::seekNodeByPath(squareView_, "LabelSurahNameBG");
        engine::Node* translation = engine::seekNodeByPath(squareView_, "LabelTerjemahBG");
        if (caption != nullptr && translation != nullptr) {
            // Keeps the caption 25 above the translation's upper edge: a translation centred at
            // 300 and 200 high puts it at 300 + 100 + 25 = 425.
            caption->setPositionY(translation->getPositionY() + translation->getBoundingBox().size.height * 0.5f + 25);
        }
        return;
    }
    share_picture::PlacementInput input;
    input.square = isSquare_;
    input.logo = showLogo_;
    input.arabic = showArabic_;
    input.translation = showTranslation_;
    // One height serves both previews, since their two sprites are made from the same file.
    input.arabicHeight = arabicSquare_->getContentSize().height;
    input.squareTranslationHeight =
        translationSquare_ != nullptr ? translationSquare_->getBoundingBox().size.height : 0;
    const struct {
        share_picture::Preview preview;
        engine::Label* translation;
        engine::Sprite* arabic;
    } previews[] = {{share_picture::Preview::Square, translationSquare_, arabicSquare_},
                    {share_picture::Preview::Portrait, translationPortrait_, arabicPortrait_}};
    for (const auto& p : previews) {
        // Each preview brings its own translation height; the other inputs are shared by both.
        input.translationHeight = p.translation != nullptr ? p.translation->getContentSize().height : 0;
        const share_picture::PreviewPlacement placement = share_picture::placePreview(input, p.preview);
        setShown(p.translation, placement.showTranslation);
        setShown(p.arabic, placement.showArabic);
        if (p.translation != nullptr && placement.showTranslation) p.translation->setPositionY(placement.translationY);
        if (p.arabic != nullptr && placement.showArabic) p.arabic->setPositionY(placement.arabicY);
    }
}

// Acts on a finished touch only, and only while no animation plays. The loading loop is the
// exception: a touch stops it, and the rest of that touch is ignored.
void SharePreviewScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    using Type = engine::ui::Widget::TouchEventType;
    if (removing_ || timeline_ == nullptr) return;
    if (timeline_->isPlaying() && animationState_ == 2) {
        timeline_->gotoFrameAndPause(kRestingFrame);
        // After a touch that has just begun, its end is still to come and must not press the
        // button as well. If the stopping event is itself the end, nothing follows, and the flag
        // stays off so that the next tap counts.
        swallowTouch_ = type != Type::ENDED && type != Type::CANCELED;
        return;
    }
    if (type == Type::ENDED || type == Type::CANCELED) {
        if (swallowTouch_) {
            swallowTouch_ = false;
            return;
        }
    }
    if (type != Type::ENDED || timeline_->isPlaying()) return;
    if (sender == shareButton_) {
        captureAndShare();
    } else if (sender == arabicButton_) {
        showArabic_ = !showArabic_;
        setCheck(arabicButton_, showArabic_);
        resposisi();
    } else if (sender == translationButton_) {
        showTranslation_ = !showTranslation_;
        setCheck(translationButton_, showTranslation_);
        resposisi();
    } else if (sender == backImage_) {
        // This only starts "out". The panel is closed from animationFinish when the last frame is
        // reached.
        playAnimation(1);
    } else if (sender == logoButton_) {
        showLogo_ = !showLogo_;
        setCheck(logoButton_, showLogo_);
        setShown(squareLogo_, showLogo_);
        setShown(portraitLogo_, showLogo_);
        // The logo changes the room for the texts as well as its own visibility: on either card
        // their centre moves up by 30 when it appears.
        resposisi();
    } else if (sender == squareButton_ || sender == portraitButton_) {
        // One flag drives both checks and both views, so exactly one shape is chosen, and tapping
        // the chosen one again changes nothing.
        isSquare_ = sender == squareButton_;
        setCheck(squareButton_, isSquare_);
        setCheck(portraitButton_, !isSquare_);
        setShown(portraitView_, !isSquare_);
        setShown(squareView_, isSquare_);
        resposisi();
    } else if (sender == backgroundButton_) {
        setShown(disablePanel_, true);
        selectBackground();
    } else if (sender == plainButton_) {
        setShown(disablePanel_, false);
        // Must be off before resposisi runs, or it would take the background branch and hide the
        // Arabic and the translation again.
        backgroundMode_ = false;
        setShown(backgroundSquare_, false);
        setShown(backgroundPortrait_, false);
        showBackgroundParts(false);
        resposisi();
    }
}

// Swaps the card's own header, footer and logo label for the background labels, or back. The
// background sprites, the Arabic and the translation are not touched here: callers handle the
// sprites, and resposisi the texts.
void SharePreviewScene::showBackgroundParts(bool shown) {
    for (engine::Node* preview : {squareView_, engine::seekNodeByPath(portraitView_, "Panel_Preview")}) {
        setShown(engine::seekNodeByPath(preview, "Header"), !shown);
        setShown(engine::seekNodeByPath(preview, "Footer"), !shown);
        // The same four paths that fillBackgroundLabels hides at the start; a label added to one
        // list belongs in the other too.
        for (const char* path : {"LabelSurahNameBG", "LabelTerjemahBG", "Panel_Logo/LabelBG1", "Panel_Logo/LabelBG2"}) {
            setShown(engine::seekNodeByPath(preview, path), shown);
        }
        // The logo's own caption and picture give way to the white background labels.
        setShown(engine::seekNodeByPath(preview, "Panel_Logo/LabelLogo"), !shown);
    }
}

// Dragging updates just the number beside the slider. The picture is drawn and saved once, on
// release: percent 11 reads 15.5 while dragging and sets a zoom of 11 / 22 + 0.3 = 0.8.
void SharePreviewScene::onArabicSlider(int type) {
    if (arabicSlider_ == nullptr) return;
    const int percent = arabicSlider_->getPercent();
    if (type == static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        if (arabicSize_ != nullptr) arabicSize_->setString(share_picture::arabicSizeLabel(percent));
    } else if (type == static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP)) {
        arabicZoom_ =
            std::make_unique<DisplayOverride>(DisplaySetting::ArabicZoom, share_picture::zoomForArabicPercent(percent));
        // Comes after the override, because the row has to be laid out with the new zoom.
        updateArabicOutlined();
    }
}

// The size goes straight to the two labels and leaves the global Latin size alone. Percent 15
// gives size 25. No new picture is needed, but the labels' heights change, so resposisi follows on
// release.
void SharePreviewScene::onTranslationSlider(int type) {
    if (translationSlider_ == nullptr) return;
    const int size = share_picture::translationSizeForPercent(translationSlider_->getPercent());
    if (type == static_cast<int>(engine::ui::Slider::EventType::ON_PERCENTAGE_CHANGED)) {
        if (translationSize_ != nullptr) translationSize_->setString(std::to_string(size));
    } else if (type == static_cast<int>(engine::ui::Slider::EventType::ON_SLIDEBALL_UP)) {
        for (engine::Label* label : {translationSquare_, translationPortrait_}) {
            if (label != nullptr) label->setFontSize(static_cast<float>(size));
        }
        resposisi();
    }
}

void SharePreviewScene::playAnimation(int state) {
    // The state is stored even when nothing starts, and animationFinish acts on the stored value.
    // That is why the button and back key handlers check isPlaying before they ask for "out".
    animationState_ = state;
    if (timeline_ == nullptr || timeline_->isPlaying() || state < 0 || state > 2) return;
    timeline_->play(kAnimations[state], state == 2);
}

void SharePreviewScene::animationFinish() {
    switch (animationState_) {
        case 0:
            timeline_->pause();
            // The back key works only from here on, so it cannot interrupt the opening.
            setKeyboardEnabled(true);
            break;
        case 1:
            timeline_->pause();
            closed();
            break;
        default:
            break;
    }
}

void SharePreviewScene::closed() {
    if (removing_) return;
    // Set before anything else runs, so a second call returns at once and buttons and keys are
    // ignored from now on.
    removing_ = true;
    setKeyboardEnabled(false);
    // The user's zoom comes back with the override; the Latin size was never changed.
    arabicZoom_.reset();
    if (onClose_) {
        // The callback is moved out and the member emptied before the call, so it cannot run twice
        // even if it leads back into this panel.
        const std::function<void()> onClose = std::move(onClose_);
        onClose_ = nullptr;
        onClose();
    }
    removeSoon();
}

void SharePreviewScene::removeSoon() {
    // Removed a frame later: closing runs inside the panel's own timeline.
    retain();
    // The pointer's deleter gives back the retain above. The release thus happens whether the
    // scheduled call runs, is dropped with its host, or is never made because there is no host.
    std::shared_ptr<SharePreviewScene> self(this, [](SharePreviewScene* panel) { panel->release(); });
    // The host runs the timer rather than the panel, which is the node being taken away.
    engine::Node* host = getParent() != nullptr ? getParent() : parent_;
    if (host == nullptr) return;
    host->scheduleOnce([self](float) { self->removeFromParent(); }, 0, "closeSharePreview");
}

// The back key first stops a running loading loop without closing the panel; a second press then
// closes it. During "in" or "out" it does nothing.
void SharePreviewScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode != engine::EventKeyboard::KeyCode::KEY_BACK || timeline_ == nullptr || removing_) return;
    if (timeline_->isPlaying()) {
        if (animationState_ == 2) timeline_->gotoFrameAndPause(kRestingFrame);
        return;
    }
    playAnimation(1);
}
