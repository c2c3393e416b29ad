/*
 * Runs the makhraj lesson screen: a menu, its topic panels and a list of letters that expand and
 * play a sound. Touches and the back key become lesson_panels codes, which playAnimation turns
 * into timeline animations, and animationFinish does the work that has to wait for an animation's
 * end. The scene owns the letter records, while the list rows only point at them and are refilled
 * through setEntity as they are reused. Because the open flag lives in the record, a letter keeps
 * its state when its row shows another one.
 */
#include "devotional/MakhrojScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "devotional/DevotionalScreen.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kBackButton = "Panel_50/Panel_2/Panel_5_0/Button_4";
constexpr const char* kMakhrajButton = "Panel_50/Panel_2/Panel_Menu/Button_Makhraj";
constexpr const char* kTajweedButton = "Panel_50/Panel_2/Panel_Menu/Button_Tajwid";
constexpr const char* kWaqafButton = "Panel_50/Panel_2/Panel_Menu/Button_Waqaf";
constexpr const char* kListParent = "Panel_50/Panel_2/Panel_List";
constexpr const char* kTajweedList = "Panel_50/Panel_2/Panel_Tajweed/ListView_1";
// Same order as the codes array in setEntity: initial, medial, final, isolated. The two are
// matched by index.
constexpr const char* kFormBoxes[] = {"Image_Awal", "Image_Tengah", "Image_Akhir", "Image_Sendiri"};
constexpr int kTouchEnded = static_cast<int>(engine::ui::Widget::TouchEventType::ENDED);

// Hands the touch type on as an int, the form buttonCallback compares with kTouchEnded.
template <typename Handler>
void bindTouch(engine::ui::Widget* widget, Handler handler) {
    widget->addTouchEventListener([handler](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
        handler(sender, static_cast<int>(type));
    });
}

}  // namespace

MakhrojList::MakhrojList(MakhrojScene* screen) : owner(screen) {}

// Finds the row's widgets once and creates its sprites, so that setEntity only has to change their
// content. It returns false as soon as a required node is missing, and itemForIndex then deletes
// the half-built row. Only the captions under the letter forms are optional.
bool MakhrojList::build() {
    if (!loadRowLayout("list_item_makhraj.csb")) {
        return false;
    }
    SarvoniColors* colors = SarvoniColors::getInstance();
    colors->setStringAndColor(rootNode);
    const engine::Color3B text = colors->getColor(ColorThemeIndex::ColorTextLabel1);
    engine::Node* card = engine::seekNodeByPath(rootNode, "Image_1/Image_3");
    engine::Node* bar = engine::seekNodeByPath(rootNode, "Button_1");
    if (card == nullptr || bar == nullptr) {
        return false;
    }
    // Keeps a colour set on the card from tinting its children, which get their own colours below.
    card->setCascadeColorEnabled(false);
    descriptionLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(card, "BitmapFontLabel_5");
    pictureView = engine::seekWidgetByPath<engine::ui::ImageView>(card, "Image_3");
    numberLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(bar, "Image_2_0/Image_2/BitmapFontLabel_1");
    nameLabel = engine::seekWidgetByPath<engine::ui::TextWidget>(bar, "Label_Title");
    playButton = engine::seekWidgetByPath<engine::ui::Button>(bar, "Image_1/Button_1");
    if (descriptionLabel == nullptr || pictureView == nullptr || numberLabel == nullptr || nameLabel == nullptr ||
        playButton == nullptr) {
        return false;
    }
    descriptionLabel->setColor(text);
    descriptionLabel->setTextAreaSize(engine::Size(kDescriptionWidth, descriptionLabel->getTextAreaSize().height));
    descriptionLabel->setTextHorizontalAlignment(engine::TextHAlignment::CENTER);
    for (size_t i = 0; i < formSprites.size(); ++i) {
        engine::Node* box = engine::seekNodeByPath(card, kFormBoxes[i]);
        if (box == nullptr) {
            return false;
        }
        // The first isolated glyph is only a placeholder for creating the sprite; setEntity swaps
        // in the letter's own frame.
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(glyphFrame(kIsolatedGlyphs[0]));
        sprite->setPosition(kFormGlyphPosition, kFormGlyphPosition);
        sprite->setColor(text);
        box->addChild(sprite);
        formSprites[i] = sprite;
        if (auto* caption = engine::seekWidgetByPath<engine::ui::TextWidget>(box, "BitmapFontLabel_1")) {
            caption->setColor(text);
        }
    }
    largeGlyph = engine::Sprite::createWithSpriteFrameName(glyphFrame(kIsolatedGlyphs[0]));
    largeGlyph->setPositionX(kLargeGlyphX);
    largeGlyph->setColor(colors->getColor(ColorThemeIndex::ColorTextLabelListItemHeader));
    bar->addChild(largeGlyph);
    // The row forwards the press to the screen, which finds the letter through the button's user
    // data. The owner pointer is not retained, so the screen has to outlive its rows.
    bindTouch(playButton, [screen = owner](engine::Ref* sender, int type) { screen->buttonCallback(sender, type); });
    height = kClosedHeight;
    return true;
}

// Must overwrite everything that depends on the letter, because a reused row still shows its
// previous one. The row borrows the record and does not own it.
void MakhrojList::setEntity(MakhrajEntity* letter) {
    entity = letter;
    // buttonCallback casts this pointer back to a MakhrajEntity, so nothing else may be stored
    // here.
    playButton->setUserData(letter);
    const LetterForms forms = formsOfRow(letter->glyphRow);
    largeGlyph->setSpriteFrame(glyphFrame(forms.isolated));
    largeGlyph->setScale(kLargeGlyphScale);
    largeGlyph->setPositionY(static_cast<float>(letter->glyphOffset) + 29);
    numberLabel->setString(std::to_string(letter->number));
    nameLabel->setString(letter->name);
    pictureView->loadTexture(letter->picture, engine::ui::TextureResType::PLIST);
    descriptionLabel->setString(letter->description);
    const int codes[] = {forms.initial, forms.medial, forms.final, forms.isolated};
    for (size_t i = 0; i < formSprites.size(); ++i) {
        formSprites[i]->setSpriteFrame(glyphFrame(codes[i]));
    }
    // The height and the animation both come from the record's flag, so a reused row takes the
    // open or closed look of its new letter.
    height = letter->isOpen ? kOpenHeight : kClosedHeight;
    timeline->play(letter->isOpen ? "clik_in" : "in", false);
}

// A touch on the play button does not count as a click on the row; otherwise playing a sound would
// also open or close the letter.
bool MakhrojList::isClicked(engine::Vec2 point) {
    if (playButton != nullptr && playButton->hitTest(point)) {
        return false;
    }
    return TimelineRow::isClicked(point);
}

engine::Scene* MakhrojScene::createScene() { return devotional::sceneWith<MakhrojScene>(); }

// Returns null when init fails; on success the layer is autoreleased, so a caller that keeps it
// must retain it or add it to a parent.
MakhrojScene* MakhrojScene::create() {
    auto* layer = new MakhrojScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    return engine::autoreleased(layer);
}

MakhrojScene::~MakhrojScene() {
    // The verse nodes point at the rules' verses and the rows at the letters: they go first. The
    // user's zoom comes back with arabicZoom_.
    removeAllChildren();
    // The last-frame callback captures this scene, so it is cleared before the scene drops its
    // reference to the timeline.
    if (timeline != nullptr) {
        timeline->clearLastFrameCallFunc();
        timeline->release();
    }
}

// Accepts null, so a button absent from the layout is simply left unbound.
void MakhrojScene::bindButton(engine::ui::Button* button) {
    if (button != nullptr) {
        bindTouch(button, [this](engine::Ref* sender, int type) { buttonCallback(sender, type); });
    }
}

// The order of the steps matters: the letters exist before the list gets its data source, and both
// lists exist before fitTallScreen resizes them.
bool MakhrojScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    setKeyboardEnabled(true);
    rootNode = devotional::loadScreenLayout(this, "6makhraj.csb", timeline, [this] { animationFinish(); });
    // Still returns true, since false would make create delete the layer and return null. The
    // keyboard is already enabled, so the back key keeps working.
    if (rootNode == nullptr) {
        engine::log("== MakhrojScene: layout 6makhraj.csb is missing");
        return true;
    }
    backButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kBackButton);
    makhrajButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kMakhrajButton);
    tajweedButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kTajweedButton);
    waqafButton = engine::seekWidgetByPath<engine::ui::Button>(rootNode, kWaqafButton);
    for (engine::ui::Button* button : {backButton, makhrajButton, tajweedButton, waqafButton}) {
        bindButton(button);
    }
    engine::Node* listParent = engine::seekNodeByPath(rootNode, kListParent);
    generateMakhroj();
    letterList = ZRK_ListView::create();
    letterList->setClippingRegion(engine::Rect(0, 0, 614, kListHeight));
    letterList->setDelegate(this);
    letterList->setDataSource(this);
    (listParent != nullptr ? listParent : rootNode)->addChild(letterList);
    tajweedList = engine::seekWidgetByPath<engine::ui::ListView>(rootNode, kTajweedList);
    // Comes before updateContent so that the rows are laid out against the final clipping region.
    fitTallScreen();
    letterList->updateContent();
    generateTajweed();
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "makhraj_menu", "Makhraj Scene");
    FirebaseUserProperties::getInstance()->updateMakhrojSceneCount();
    SarvoniColors::getInstance()->setStringAndColor(rootNode);
    return true;
}

// Pins the layout to the top of a tall screen and gives the added height to the lists. With a
// height of 1280, extra is 256: the clipping region starts at y -256 and is 256 taller, so its top
// edge stays at kListHeight while its bottom moves down.
void MakhrojScene::fitTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    const float height = state->adjustedSize.height;
    rootNode->setAnchorPoint(engine::Vec2(0, 1));
    rootNode->setPosition(0, height);
    Functions::showBanner(false);
    const float extra = height - 1024;
    letterList->setClippingRegion(engine::Rect(0, -extra, 614, kListHeight + extra));
    if (tajweedList != nullptr) {
        tajweedList->setContentSize(engine::Size(614, kListHeight + extra));
        tajweedList->setPositionY(-extra);
    }
}

// Rows and play buttons hold raw pointers into these records, so replacing the vector while rows
// exist would leave them dangling.
void MakhrojScene::generateMakhroj() { letters = makeMakhrajRecords(*i18n::getInstance()); }

void MakhrojScene::onEnter() {
    engine::log(" == ON ENTER MENU SCENE == ");
    engine::Layer::onEnter();
    playAnimation(lesson_panels::kMenuIn);
}

void MakhrojScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        back();
    }
}

// Shared by the back key and the back button. An open panel returns to the menu; from the menu the
// leaving animation starts, and the screen closes when it ends.
void MakhrojScene::back() {
    const bool busy = timeline != nullptr && timeline->isPlaying();
    if (const auto code = lesson_panels::codeFor(panels, lesson_panels::Input::Back, busy)) {
        playAnimation(*code);
    }
}

// Serves the four screen buttons and the play button of each letter row. The screen buttons are
// told apart by pointer, and any other node counts as a play button if it carries user data. Only
// the end of a touch acts, so one tap gives one action.
void MakhrojScene::buttonCallback(engine::Ref* sender, int touchEventType) {
    if (touchEventType != kTouchEnded) {
        return;
    }
    if (sender == backButton) {
        back();
        return;
    }
    const bool busy = timeline != nullptr && timeline->isPlaying();
    std::optional<int> code;
    if (sender == makhrajButton) {
        code = lesson_panels::codeFor(panels, lesson_panels::Input::Makhraj, busy);
    } else if (sender == tajweedButton) {
        code = lesson_panels::codeFor(panels, lesson_panels::Input::Tajweed, busy);
    } else if (sender == waqafButton) {
        code = lesson_panels::codeFor(panels, lesson_panels::Input::Waqaf, busy);
    } else if (auto* node = dynamic_cast<engine::Node*>(sender); node != nullptr && node->getUserData() != nullptr) {
        // A letter's sound is also ignored while a panel animation runs, as the topic buttons are.
        if (busy) {
            return;
        }
        const auto* letter = static_cast<const MakhrajEntity*>(node->getUserData());
        engine::log("== CLIKED %s", letter->name.c_str());
        doPlay(letter->audioFile);
        return;
    }
    if (code) {
        playAnimation(*code);
    }
}

// Letters play on the single background music channel, so a new letter cuts off the one still
// sounding. The false argument plays the file once, without looping.
void MakhrojScene::doPlay(const std::string& file) {
    engine::AudioPlayer& audio = engine::AudioPlayer::getInstance();
    if (audio.isBackgroundMusicPlaying()) {
        audio.stopBackgroundMusic();
    }
    audio.playBackgroundMusic(kSoundFolder + file, false);
}

// Stores the new state before deciding whether anything plays, because animationFinish reads
// panels.code to know which animation has ended.
void MakhrojScene::playAnimation(int code) {
    const bool busy = timeline != nullptr && timeline->isPlaying();
    const lesson_panels::Step step = lesson_panels::play(panels, code, busy);
    panels = step.state;
    // Without a timeline no last-frame callback will come, so leaving is finished here directly;
    // other codes only change the state.
    if (timeline == nullptr) {
        if (code == lesson_panels::kMenuOut) {
            animationFinish();
        }
        return;
    }
    if (step.animation.empty()) {
        return;
    }
    if (step.rowsOut && letterList != nullptr) {
        // The cast holds because itemForIndex, the list's data source, creates only MakhrojList
        // rows.
        for (ZRK_ListViewItem* item : letterList->getVisibleItems()) {
            static_cast<MakhrojList*>(item)->timeline->play("out", false);
        }
    }
    timeline->play(std::string(step.animation), false);
}

// Acts on two codes only: menu out leaves the screen and makhraj in resets the letter list. The
// zoom is given back before leaveScreen instead of waiting for the destructor.
void MakhrojScene::animationFinish() {
    if (panels.code == lesson_panels::kMenuOut) {
        arabicZoom_.reset();
        devotional::leaveScreen();
    } else if (panels.code == lesson_panels::kMakhrajIn && letterList != nullptr) {
        letterList->resetListView();
    }
}

int MakhrojScene::numberOfItems(ZRK_ListView* /*list*/) { return static_cast<int>(letters.size()); }

// Reuses a row when the list offers one and builds a new one otherwise. Null is returned for an
// index past the letters or when the row layout cannot be built.
ZRK_ListViewItem* MakhrojScene::itemForIndex(ZRK_ListView* list, unsigned index) {
    if (letters.empty() || index >= letters.size()) {
        return nullptr;
    }
    auto* row = static_cast<MakhrojList*>(list->getReuseNode());
    if (row == nullptr) {
        row = new MakhrojList(this);
        if (!row->build()) {
            delete row;
            return nullptr;
        }
        // Autoreleased only after build succeeds, so the delete on the failure path is the row's
        // sole release.
        row->autorelease();
    }
    row->setEntity(letters[index].get());
    return row;
}

// Toggles the clicked letter alone, so several letters can be open at once. The flag is set before
// the list is reset, because setEntity reads it to choose the row's height and animation.
void MakhrojScene::listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) {
    auto* row = static_cast<MakhrojList*>(item);
    if (row == nullptr || row->entity == nullptr) {
        return;
    }
    engine::log("== CLICKED %s", row->entity->name.c_str());
    row->entity->isOpen = !row->entity->isOpen;
    list->resetListView();
}
