/*
 * Runs the tasbih screen by joining a layout, its animation timeline and a TasbihCounter. Button
 * taps either go straight to the counter or start an animation, and animationFinish does the step
 * that belongs to the animation just ended. Counter results reach the phrase node, label, sound
 * and vibration through apply. animationCode is the shared state: it selects the finishing step
 * and also tells back which panel is up. Touches and the back key are ignored while the timeline
 * plays, which keeps that code in step with the screen.
 */
#include "devotional/TasbihScene.h"

#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "devotional/DevotionalScreen.h"
#include "qurandata/QuranGenerator.h"
#include "reading/ArabicAyatNode.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

// The position in this table is the counter mode: init fills menuButtons in the same order and
// buttonCallback passes the matching index to setMode.
constexpr const char* kMenuButtons[TasbihCounter::kModeCount] = {
    "Button_Zikir", "Button_Subhanallah", "Button_Alhamdulillah", "Button_Laila", "Button_akbar", "Button_Astagfir"};
constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);

}  // namespace

engine::Scene* TasbihScene::createScene() { return devotional::sceneWith<TasbihScene>(); }

TasbihScene* TasbihScene::create() {
    auto* layer = new TasbihScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

TasbihScene::~TasbihScene() {
    // The verse nodes point at the phrases: they go first. The user's mushaf type and zoom come
    // back with the overrides.
    removeAllChildren();
    // The finish callback captures this scene. Clearing it before the release stops a timeline
    // that is still held elsewhere from calling into a destroyed object.
    if (timeline != nullptr) {
        timeline->clearLastFrameCallFunc();
        timeline->release();
    }
}

bool TasbihScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    counter = TasbihCounter();
    setKeyboardEnabled(true);
    rootNode = devotional::loadScreenLayout(this, "21Tasbih.csb", timeline, [this] { animationFinish(); });
    if (rootNode == nullptr) {
        engine::log("== TasbihScene: layout 21Tasbih.csb is missing");
        // init still succeeds, giving an empty screen instead of no scene. If there is no timeline
        // either, the back key still works, since playAnimation(kOut) then calls animationFinish
        // directly.
        return true;
    }
    GlobalVariables* state = GlobalVariables::getInstance();
    if (state->isTallScreen) {
        rootNode->setAnchorPoint(engine::Vec2(0, 1));
        rootNode->setPosition(0, state->adjustedSize.height);
        Functions::showBanner(false);
    }
    const auto bind = [this](engine::ui::Widget* widget) {
        if (widget != nullptr) {
            widget->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                buttonCallback(sender, static_cast<int>(type));
            });
        }
    };
    backButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_2/Panel_Header/Button_Back");
    bind(backButton);
    frontPanel = engine::seekNodeByPath(rootNode, "Panel_2/Panel_depan");
    // Both overrides are in place before buildFrontPanel and showPhrase create verse nodes, so the
    // hadith and the phrases are laid out under the same display values.
    arabicZoom_ = std::make_unique<DisplayOverride>(DisplaySetting::ArabicZoom, kArabicZoom);
    mushafType_ = std::make_unique<DisplayOverride>(DisplaySetting::MushafType, kMushafType);
    buildFrontPanel();
    startButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, "Panel_2/Panel_depan/Button_Mulai");
    bind(startButton);
    for (size_t i = 0; i < menuButtons.size(); ++i) {
        menuButtons[i] = engine::seekWidgetByPath<engine::ui::Button>(
            rootNode, std::string("Panel_2/Panel_Menu/") + kMenuButtons[i]);
        bind(menuButtons[i]);
    }
    countingPanel = engine::seekNodeByPath(rootNode, "Panel_2/Panel_New");
    if (countingPanel != nullptr) {
        finishPanel = engine::seekWidgetByPath<engine::ui::Widget>(countingPanel, "Panel_Finish");
        countButton = engine::seekWidgetByPath<engine::ui::Button>(countingPanel, "Button_trans");
        resetButton = engine::seekWidgetByPath<engine::ui::Button>(countingPanel, "Button_reset");
        counterLabel = engine::seekWidgetByPath<engine::ui::TextAtlas>(countingPanel, "AtlasCounter");
    }
    if (finishPanel != nullptr) {
        finishPanel->setVisible(false);
    }
    bind(countButton);
    bind(resetButton);
    if (counterLabel != nullptr) {
        // A fresh counter holds 1, so that is the first text; prepareStart changes it to 0 before
        // the counting panel slides in.
        counterLabel->setString(std::to_string(counter.countValue()));
    }
    phrases = QuranGenerator::getInstance()->generateDoa("tasbih_all.res");
    showPhrase(counter.phraseIndex(), TasbihCounter::Placement::LeftShifted);
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "tasbih_menu", "Tasbih Scene");
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    return true;
}

void TasbihScene::buildFrontPanel() {
    if (frontPanel == nullptr) {
        return;
    }
    hadithNode = ArabicAyatNode::create(false, kPhraseWidth);
    frontPanel->addChild(hadithNode);
    hadithNode->setPositionY(kHadithY);
    AyatList hadith = QuranGenerator::getInstance()->generateDoa("tasbih_hadist.res");
    float hadithHeight = 0;
    if (!hadith.empty()) {
        // The node keeps the first entry for the screen's life; the others go with the list.
        hadithNode->setAyat(hadith[0], false);
        hadithNode->justify(0);
        hadithHeight = hadithNode->textHeight;
        hadith_ = hadith[0];
    }
    if (auto* meaning = engine::seekWidgetByPath<engine::ui::TextWidget>(frontPanel, "labelArti")) {
        // The taller the hadith, the lower its meaning sits: a height of 300 gives y = 660, and
        // with no hadith it stays at 960.
        meaning->setPositionY(960 - hadithHeight);
        meaning->setTextAreaSize(engine::Size(1600, 0));
        meaning->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    }
}

// Builds a new node for each phrase, so no text or x position carries over from the last one;
// Placement::Kept relies on this. An entry outside the list is logged and leaves the node blank.
void TasbihScene::showPhrase(int entry, TasbihCounter::Placement placement) {
    if (countingPanel == nullptr) {
        return;
    }
    if (phraseNode != nullptr) {
        phraseNode->removeFromParent();
    }
    phraseNode = ArabicAyatNode::create(false, kPhraseWidth);
    countingPanel->addChild(phraseNode);
    phraseNode->setPositionY(kPhraseY);
    if (entry >= 0 && entry < static_cast<int>(phrases.size())) {
        phraseNode->setAyat(phrases[static_cast<size_t>(entry)], false);
        phraseNode->justify(0);
    } else {
        engine::log("== tasbih_all.res holds %zu phrases: phrase %d is not there", phrases.size(), entry);
    }
    // Placement comes last because it reads endX, which depends on the text having been set and
    // justified.
    placePhrase(placement);
}

// Needs a live phraseNode, which showPhrase has just made. With a width of 600 and a line ending
// at 400, HalfCentred gives x = -100 and LeftShifted gives x = -200.
void TasbihScene::placePhrase(TasbihCounter::Placement placement) {
    const float end = phraseNode->endX;
    switch (placement) {
        case TasbihCounter::Placement::HalfCentred:
            phraseNode->setPositionX(-(kPhraseWidth - end) / 2);
            break;
        case TasbihCounter::Placement::LeftShifted:
            phraseNode->setPositionX(end - kPhraseWidth);
            break;
        case TasbihCounter::Placement::Kept:
            break;
    }
}

// Carries out only the parts of the outcome that are set, so an empty one, such as a tap after
// completion, changes nothing. The placement matters only together with a phrase entry.
void TasbihScene::apply(const TasbihCounter::Outcome& outcome) {
    if (outcome.phraseEntry) {
        showPhrase(*outcome.phraseEntry, outcome.placement);
    }
    if (outcome.vibration > 0) {
        engine::Device::vibrate(outcome.vibration);
    }
    if (!outcome.sound.empty()) {
        engine::AudioPlayer::getInstance().playEffect(outcome.sound, false, 1.0f, 0.0f, 1.0f);
    }
    if (outcome.finishPanelShown && finishPanel != nullptr) {
        finishPanel->setVisible(*outcome.finishPanelShown);
    }
    if (outcome.counterText && counterLabel != nullptr) {
        counterLabel->setString(*outcome.counterText);
    }
}

void TasbihScene::tasbihAdd() { apply(counter.add()); }

void TasbihScene::onEnter() {
    engine::log(" == ON ENTER MENU SCENE == ");
    engine::Layer::onEnter();
    playAnimation(kIn);
}

void TasbihScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK && (timeline == nullptr || !timeline->isPlaying())) {
        back();
    }
}

// The last animation code stands for the current panel. The front panel and the counting panel go
// back to the menu; with the menu up, after kIn or kStartToMenu, the screen is left.
void TasbihScene::back() {
    switch (animationCode) {
        case kMenuToFront:
            playAnimation(kIn);
            break;
        case kFullStart:
        case kSingleStart:
            playAnimation(kStartToMenu);
            break;
        default:
            playAnimation(kOut);
            break;
    }
}

void TasbihScene::buttonCallback(engine::Ref* sender, int touchEventType) {
    if (touchEventType != kTouchEnded || (timeline != nullptr && timeline->isPlaying())) {
        return;
    }
    if (sender == backButton) {
        back();
    } else if (sender == startButton) {
        // The front panel is opened by the menu button of mode 0, so the counter is already set to
        // the full sequence.
        playAnimation(kFullStart);
    } else if (sender == countButton) {
        apply(counter.tap());
    } else if (sender == resetButton) {
        apply(counter.reset());
    } else {
        for (int mode = 0; mode < TasbihCounter::kModeCount; ++mode) {
            if (sender == menuButtons[static_cast<size_t>(mode)]) {
                // The mode must be set before the animation, because start reads it when the
                // animation ends.
                counter.setMode(mode);
                playAnimation(mode == TasbihCounter::kFullSequence ? kMenuToFront : kSingleStart);
                return;
            }
        }
    }
}

void TasbihScene::playAnimation(int code) {
    // Stored ahead of the checks below, so a call during a running animation would change which
    // finishing step follows. The button and key handlers therefore test isPlaying first.
    animationCode = code;
    if (timeline == nullptr) {
        // With nothing to play, only leaving still needs its finishing step.
        if (code == kOut) {
            animationFinish();
        }
        return;
    }
    if (timeline->isPlaying()) {
        return;
    }
    // The code is the index into this table, so the names must keep the order of the codes.
    static constexpr const char* kAnimations[] = {"In",           "out",        "menu_to_depan",
                                                  "tasbih_start", "menu_start", "start_menu"};
    if (code < 0 || code > kStartToMenu) {
        return;
    }
    // The count is zeroed before the panel slides in; the phrase and its sound follow from start
    // once it has arrived.
    if (code == kFullStart || code == kSingleStart) {
        apply(counter.prepareStart());
    }
    timeline->play(kAnimations[code], false);
}

void TasbihScene::endDisplayValues() {
    arabicZoom_.reset();
    mushafType_.reset();
}

void TasbihScene::animationFinish() {
    switch (animationCode) {
        case kOut:
            // The overrides end before the screen is left, so the user's own values do not have to
            // wait for this layer's destruction.
            endDisplayValues();
            devotional::leaveScreen();
            break;
        case kMenuToFront:
            tasbihAdd();
            break;
        case kFullStart:
        case kSingleStart:
            apply(counter.start());
            break;
        default:
            break;
    }
}
