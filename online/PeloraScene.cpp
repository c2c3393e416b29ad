/*
 * Runs the prayer wall screen: a random prayer, the user's own prayers, a compose box and a share
 * panel, all slid in and out by one timeline. The constructor loads the layout and finds the
 * widgets; onEnter checks the account, starts the two per-frame steps and asks for the first data.
 * Button taps and the back key mostly end in playAnimation, which records the current state in
 * wall_, and back() picks the next state from it. The show methods copy what wall_ holds into the
 * widgets. Any widget may be null when the layout lacks it, so code that uses one has to check.
 */
#include "online/PeloraScene.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/ScreenLayout.h"
#include "core/i18n.h"
#include "devotional/DevotionalScreen.h"
#include "online/OnlineWidgets.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Label.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextWidgets.h"

namespace {

using namespace pelora_state;

// playAnimation uses the state number as the index, so this order must follow the state constants,
// and a new state needs its name at the matching place.
constexpr const char* kAnimations[] = {"In",         "Out",      "tambah_in", "tambah_out",    "pelora_in",
                                       "pelora_out", "share_in", "share_out", "share_rand_in", "share_rand_out"};

// Dialog ids.
constexpr int kDialogDelete = 0;
constexpr int kDialogReport = 1;
constexpr int kDialogSignIn = 2;
// Shown without a delegate, since nothing follows the answer; dialogClosed therefore has no branch
// for it.
constexpr int kDialogEmptyPost = 999;

constexpr int kPushMenuPrayerWall = 19;

const engine::Vec2 kLabelPosition{307, 750};
constexpr float kFlashSeconds = 0.5f;

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

// A null root gives null instead of a search, so lookups can be chained on a panel that was not
// found.
template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return root == nullptr ? nullptr : engine::seekWidgetByPath<T>(root, path);
}

using online_widgets::setShown;
using online_widgets::setText;

}  // namespace

engine::Scene* PeloraScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new PeloraScene();
    scene->addChild(layer);
    // The scene holds the layer from addChild on; autorelease gives up the reference that new
    // began with, which leaves the layer's life to its scene.
    layer->autorelease();
    return scene;
}

// The order matters: bindWidgets must come before the labels and the edit box, which are attached
// to the panels it finds, and before the spinner, which goes on the loading panel. Without a
// layout the constructor stops early with root_ null, and onEnter then does nothing beyond the
// base class step.
PeloraScene::PeloraScene() {
    ZRK_ParentLayer::init();
    setKeyboardEnabled(true);
    root_ = devotional::loadScreenLayout(this, kLayout, timeline_, [this] { animationFinish(); });
    if (root_ == nullptr) {
        return;
    }
    SarvoniColors::getInstance()->setStringAndColor(root_);
    bindWidgets();
    createPrayerLabels();
    createEditBox();
    fitTallScreen();
    FirebaseUtils::getInstance()->setAnalyticsEvent("open_menu", "bookmark_menu", "Pelora Scene");
    account_ = PeloraAccount::fromPreferences();
    showLoading(false);
    createLoadingSpinner();
    setUpSharePanel();
    FirebaseUserProperties::getInstance()->updatePeloraSceneCount();
}

// Gives back the references the screen holds itself on the timeline and the capture. Either can be
// null, for instance when the layout did not load or nothing was shared.
PeloraScene::~PeloraScene() {
    *alive_ = false;
    if (timeline_ != nullptr) {
        timeline_->release();
    }
    if (capture_ != nullptr) {
        capture_->release();
    }
}

// Gives the widget the shared handler, which tells the buttons apart by comparing the sender with
// the stored pointers.
void PeloraScene::listen(engine::ui::Widget* widget) {
    if (widget == nullptr) {
        return;
    }
    widget->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
}

// The paths start at Panel_50/Panel_2, apart from the loading panel, which hangs directly under
// the root. A renamed node in the layout simply gives null, and its button then stays without a
// listener.
void PeloraScene::bindWidgets() {
    engine::Node* main = engine::seekNodeByPath(root_, "Panel_50/Panel_2");
    if (main == nullptr) {
        return;
    }
    backButton_ = find<engine::ui::Button>(main, "Panel_Header/Button_4");
    addButton_ = find<engine::ui::Button>(main, "Panel_Header/Button_Tambah");
    panelUtama_ = find<engine::ui::Layout>(main, "Panel_Utama");
    mineButton_ = find<engine::ui::Button>(main, "Panel_Utama/Button_Pelora");
    mineCaption_ = find<engine::ui::TextWidget>(main, "Panel_Utama/Button_Pelora/Label");
    amenButton_ = find<engine::ui::Button>(main, "Panel_Utama/Button_Amin");
    reportButton_ = find<engine::ui::Button>(main, "Panel_Utama/Button_Report");
    shareRandomButton_ = find<engine::ui::Button>(main, "Panel_Utama/Button_Share_Mode");
    randomRight_ = find<engine::ui::Button>(main, "Panel_Utama/Button_kanan");
    randomLeft_ = find<engine::ui::Button>(main, "Panel_Utama/Button_kiri");
    randomFrom_ = find<engine::ui::TextWidget>(main, "Panel_Utama/Label_From");
    randomDate_ = find<engine::ui::TextWidget>(main, "Panel_Utama/Label_date");
    randomCount_ = find<engine::ui::TextWidget>(main, "Panel_Utama/Label_count");
    flashRight_ = find<engine::ui::Layout>(main, "Panel_Kanan");
    flashLeft_ = find<engine::ui::Layout>(main, "Panel_Kiri");
    panelCompose_ = find<engine::ui::Layout>(main, "Panel_tambah_doa");
    submitButton_ = find<engine::ui::Button>(main, "Panel_tambah_doa/Panel_button_baca/Button_2");
    counter_ = find<engine::ui::TextWidget>(main, "Panel_tambah_doa/Label_sisa");
    panelPelora_ = find<engine::ui::Layout>(main, "Panel_Pelora");
    deleteButton_ = find<engine::ui::Button>(main, "Panel_Pelora/Button_delete");
    shareMineButton_ = find<engine::ui::Button>(main, "Panel_Pelora/Button_Share_Mode");
    mineRight_ = find<engine::ui::Button>(main, "Panel_Pelora/Button_kanan");
    mineLeft_ = find<engine::ui::Button>(main, "Panel_Pelora/Button_kiri");
    mineDate_ = find<engine::ui::TextWidget>(main, "Panel_Pelora/Label_date");
    mineCount_ = find<engine::ui::TextWidget>(main, "Panel_Pelora/Label_count");
    for (engine::ui::Button* button :
         {backButton_, addButton_, mineButton_, amenButton_, reportButton_, shareRandomButton_, randomRight_,
          randomLeft_, submitButton_, deleteButton_, shareMineButton_, mineRight_, mineLeft_}) {
        listen(button);
    }
    // The arrow panels start invisible; flashArrow fades them in and out again.
    for (engine::Node* flash : {flashRight_, flashLeft_}) {
        if (flash != nullptr) {
            flash->setOpacity(0);
        }
    }
    panelLoading_ = find<engine::ui::Layout>(root_, "Panel_Loading");
    screen_layout::coverTallScreen(panelLoading_);
}

// The anchor is the top middle, so kLabelPosition fixes the top edge and the text box grows
// downwards: a height of 418 reaches from y 750 to 332. SHRINK makes a long prayer smaller instead
// of letting it spill out of the box.
engine::Label* PeloraScene::createPrayerLabel(const std::string& value, float width, float height) {
    engine::Label* label = engine::Label::createWithTTF(value, GlobalVariables::getInstance()->arabicTtfFont, 30,
                                                        engine::Size(width, height), engine::TextHAlignment::CENTER,
                                                        engine::TextVAlignment::CENTER);
    label->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    label->setPosition(kLabelPosition);
    label->setLineSpacing(5);
    label->setOverflow(engine::Overflow::SHRINK);
    label->setTextColor(engine::Color4B(SarvoniColors::getInstance()->getColor(ColorTextLabel3), 255));
    return label;
}

// Makes a new label because the box size is given at creation and differs between the loading text
// and a prayer. The caller must store the returned pointer over the old one, which may be gone
// after removeFromParent. Without a parent the result is null.
engine::Label* PeloraScene::replacePrayerLabel(engine::Label* old, engine::Node* parent, float width, float height,
                                               const std::string& value) {
    if (old != nullptr) {
        old->removeFromParent();
    }
    if (parent == nullptr) {
        return nullptr;
    }
    engine::Label* label = createPrayerLabel(value, width, height);
    parent->addChild(label);
    return label;
}

void PeloraScene::createPrayerLabels() {
    randomLabel_ = replacePrayerLabel(nullptr, panelUtama_, 1000, 1050, "Loading...");
    mineLabel_ = replacePrayerLabel(nullptr, panelPelora_, 1000, 1050, "Loading...");
}

void PeloraScene::createEditBox() {
    if (panelCompose_ == nullptr) {
        return;
    }
    editBox_ = engine::ui::EditBox::create(engine::Size(500, 555), "button_pilih_surat.png",
                                           engine::ui::TextureResType::PLIST);
    editBox_->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    editBox_->setPosition(engine::Vec2(307, 802.5f));
    editBox_->setFont(GlobalVariables::getInstance()->arabicTtfFont, 25);
    editBox_->setFontColor(engine::Color3B::BLACK);
    editBox_->setPlaceHolder(text("input_doa_note"));
    editBox_->setPlaceholderFont(GlobalVariables::getInstance()->arabicTtfFont, 25);
    editBox_->setPlaceholderFontColor(engine::Color3B::GRAY);
    editBox_->setMaxLength(static_cast<int>(PeloraCompose::kMaxBytes));
    editBox_->setReturnType(engine::ui::EditBox::KeyboardReturnType::DEFAULT);
    editBox_->setInputMode(engine::ui::EditBox::InputMode::ANY);
    // As delegate the screen gets editBoxTextChanged on typing, where the text is trimmed and the
    // counter kept up to date.
    editBox_->setDelegate(this);
    panelCompose_->addChild(editBox_);
}

void PeloraScene::createLoadingSpinner() { online_widgets::addLoadingSpinner(panelLoading_); }

// Hangs the root from the top edge: with its anchor at the top left and an adjusted height of
// 1300, it is placed at y 1301. Needs a loaded layout, because root_ is used unchecked.
void PeloraScene::fitTallScreen() {
    GlobalVariables* state = GlobalVariables::getInstance();
    if (!state->isTallScreen) {
        return;
    }
    root_->setAnchorPoint(engine::Vec2(0, 1));
    root_->setPosition(engine::Vec2(0, state->adjustedSize.height + 1));
    Functions::showBanner(false);
}

void PeloraScene::onEnter() {
    ZRK_ParentLayer::onEnter();
    if (root_ == nullptr) {
        return;
    }
    // Read again because the account may have changed since the constructor ran, for example by
    // signing in.
    account_ = PeloraAccount::fromPreferences();
    // While signed out, no step is scheduled and no data asked for; the dialog's OK leads to
    // doLogin through dialogClosed.
    if (!account_.signedIn) {
        DialogUtils::getInstance()->showDialog(this, this, kDialogSignIn, text("warning"), text("pelora_not_sign_in"),
                                               "OK", "", "");
        return;
    }
    // Entering again (after a screen above it closed) must not schedule twice.
    unschedule("pelora_dialog");
    unschedule("pelora_random");
    const auto schedule = [this] {
        this->schedule([this](float delta) { dialogUpdate(delta); }, "pelora_dialog");
        this->schedule([this](float delta) { randomUpdate(delta); }, "pelora_random");
    };
    // A stored push menu value of 19 opens the screen on the user's own prayers, anything else on
    // the random one. Both ways ask for both kinds of data, so switching panels later finds them
    // requested already.
    if (engine::PreferenceStore::getInstance().getInt("FCM_MENU", -1) == kPushMenuPrayerWall) {
        playAnimation(kMineIn);
        schedule();
        doGetData();
        doMine();
        return;
    }
    playAnimation(kRandomIn);
    doMine();
    doGetData();
    schedule();
}

void PeloraScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        back();
    }
}

// The state is recorded even when nothing can be played. If the back key sets kLeave while another
// animation runs, animationFinish finds it when that animation ends and leaves the screen. The
// range check keeps a state without an animation from indexing outside kAnimations.
void PeloraScene::playAnimation(int state) {
    wall_.state = state;
    if (timeline_ == nullptr || timeline_->isPlaying() || state < 0 || state > kShareRandomOut) {
        return;
    }
    // Composing starts with an empty box each time, and the counter is reset along with it.
    if (state == kComposeIn && editBox_ != nullptr) {
        editBox_->setText("");
        setText(counter_, "0/300");
    }
    // The text is put in before the share panel slides in; the flag is true for the random prayer
    // and false for one of the user's own.
    if (state == kShareMineIn || state == kShareRandomIn) {
        setShareText(state == kShareRandomIn);
    }
    timeline_->play(kAnimations[state], false);
}

// Both per-frame steps stop before the leaving animation starts, so they do not change the widgets
// while the screen slides out.
void PeloraScene::back() {
    const int next = peloraBackState(wall_.state);
    if (next == kLeave) {
        unschedule("pelora_dialog");
        unschedule("pelora_random");
    }
    playAnimation(next);
}

// Handed to loadScreenLayout as the callback for finished animations. Just the kLeave state closes
// the screen; after any other animation the panel stays where it is.
void PeloraScene::animationFinish() {
    if (wall_.state == kLeave) {
        devotional::leaveScreen();
    }
}

// Fades in for 0.5 s and out for 0.5 s. Stopping the old actions and starting from 0 lets a quick
// second tap restart the flash instead of running two fades against each other.
void PeloraScene::flashArrow(bool right) {
    engine::Node* flash = right ? flashRight_ : flashLeft_;
    if (flash == nullptr) {
        return;
    }
    flash->stopAllActions();
    flash->setOpacity(0);
    flash->runAction(
        engine::Sequence::create(engine::FadeTo::create(kFlashSeconds, 255), engine::FadeTo::create(kFlashSeconds, 0)));
}

// Acts on release only, and drops taps while an animation plays, so a tap cannot start a second
// panel change in the middle of a slide. The back key calls back() directly and does not pass this
// check.
void PeloraScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED || timeline_ == nullptr || timeline_->isPlaying()) {
        return;
    }
    auto* dialogs = DialogUtils::getInstance();
    if (sender == backButton_) {
        back();
    } else if (sender == addButton_) {
        playAnimation(kComposeIn);
    } else if (sender == mineButton_) {
        playAnimation(kMineIn);
        doMine();
    } else if (sender == amenButton_) {
        doAmin();
    } else if (sender == reportButton_) {
        dialogs->showDialog(this, this, kDialogReport, text("warning"), text("pel_ora_report_msg"), text("yes"),
                            text("no"), "");
    } else if (sender == deleteButton_) {
        dialogs->showDialog(this, this, kDialogDelete, text("warning"), text("pel_ora_delete_msg"), text("yes"),
                            text("no"), "");
    } else if (sender == randomRight_ || sender == mineRight_ || sender == randomLeft_ || sender == mineLeft_) {
        const bool right = sender == randomRight_ || sender == mineRight_;
        // The wall decides what the move needs: another random prayer has to be asked for, while
        // one of the user's own can be shown at once from the list already held. The arrow flashes
        // even when neither applies.
        const PeloraWall::ArrowStep step = wall_.arrow(right);
        if (step.fetchRandom) {
            doGetData();
        } else if (step.showMine) {
            showMineData();
        }
        flashArrow(right);
    } else if (sender == submitButton_) {
        // peloraSubmitRequest refuses an empty text too, but silently; this check is the one that
        // tells the user.
        if (editBox_ == nullptr || editBox_->getText().empty()) {
            dialogs->showDialogSimple(this, nullptr, kDialogEmptyPost, text("warning"), text("empty_doa_msg"), "OK");
        } else {
            doSubmit();
        }
    } else if (sender == shareMineButton_) {
        playAnimation(kShareMineIn);
    } else if (sender == shareBack_) {
        back();
    } else if (sender == shareButton_) {
        captureAndShare();
    } else if (sender == shareRandomButton_) {
        playAnimation(kShareRandomIn);
    }
}

// Only button 1, the "yes" or "OK", has an effect. Report and delete are started here and not in
// buttonCallback, so neither goes out before the user has confirmed it.
void PeloraScene::dialogClosed(int dialogId, int button) {
    if (button != 1) {
        return;
    }
    if (dialogId == kDialogReport) {
        doReport();
    } else if (dialogId == kDialogDelete) {
        doDelete();
    } else if (dialogId == kDialogSignIn) {
        doLogin();
    }
}

// Hands the sign-in over to the host's activity. The call returns nothing, so its outcome is not
// known here.
void PeloraScene::doLogin() {
    engine::callStaticVoid(host_classes::kHostActivity, "signIn", host_classes::kNoArguments);
}

// The text is written back only when peloraCompose had to cut it; the counter is refreshed on
// every change.
void PeloraScene::editBoxTextChanged(engine::ui::EditBox* editBox, const std::string& value) {
    const PeloraCompose compose = peloraCompose(value);
    if (compose.cut) {
        editBox->setText(compose.text);
    }
    setText(counter_, compose.counter);
}

void PeloraScene::editBoxReturn(engine::ui::EditBox* /*editBox*/) {}

// A found flag without a stored prayer counts as not found. In that case the name, date and count
// keep their old texts, which does no harm to the display because they are hidden together with
// the buttons.
void PeloraScene::showRandom(bool found) {
    const PeloraEntity* prayer = found ? wall_.random.get() : nullptr;
    randomLabel_ = replacePrayerLabel(randomLabel_, panelUtama_, 450, 418, prayer ? prayer->doa : text("noresult"));
    if (prayer != nullptr) {
        setText(randomFrom_, prayer->user_name);
        setText(randomDate_, prayer->time);
        setText(randomCount_, i18n::formatText(kCountFormat, {std::to_string(prayer->amin_count)}));
    }
    // Shown only with a prayer to act on, so amen and report always have one.
    const bool shown = prayer != nullptr;
    for (engine::Node* node :
         {static_cast<engine::Node*>(randomFrom_), static_cast<engine::Node*>(randomDate_),
          static_cast<engine::Node*>(randomCount_), static_cast<engine::Node*>(amenButton_),
          static_cast<engine::Node*>(reportButton_), static_cast<engine::Node*>(shareRandomButton_)}) {
        setShown(node, shown);
    }
}

void PeloraScene::showNotice() {
    // In a label of the prayer's box: the first label is far wider than the screen.
    randomLabel_ = replacePrayerLabel(randomLabel_, panelUtama_, 450, 418, wall_.notice);
}

// Without a prayer to show, the panel stays as it is; the text for an empty list is
// showMineEmpty's part. The box here is 500 x 525, so it reaches from y 750 down to 225.
void PeloraScene::showMineData() {
    const PeloraEntity* prayer = wall_.shownMine();
    if (prayer == nullptr) {
        return;
    }
    mineLabel_ = replacePrayerLabel(mineLabel_, panelPelora_, 500, 525, prayer->doa);
    setText(mineDate_, prayer->time);
    setText(mineCount_, i18n::formatText(kCountFormat, {std::to_string(prayer->amin_count)}));
}

// Delete and share are hidden because there is no prayer for them to act on. The label is kept and
// only its text changes, so it stays in the box size it was last created with.
void PeloraScene::showMineEmpty() {
    setShown(deleteButton_, false);
    setShown(shareMineButton_, false);
    setText(mineCaption_, text("your_doa_none"));
    setText(mineDate_, "");
    setText(mineCount_, "");
    if (mineLabel_ != nullptr) {
        mineLabel_->setString(text("noresult_touch_add"));
    }
}

// The spinner is a child of this panel, so it appears and disappears with it.
void PeloraScene::showLoading(bool shown) { setShown(panelLoading_, shown); }
