/*
 * Shows one of three feeds as a list of cards, always from the copy kept in the preference store.
 * When the entry animation ends, generateContent asks for a fresh copy and builds cards from the
 * kept one; without a kept copy it polls until one is stored and then runs again. Pictures arrive
 * separately, so a second scheduled step puts them into the cards as their files appear. Cards and
 * sprites hold bare pointers to the items the scene owns, so those items must stay in place while
 * the cards can be touched.
 */
#include "online/KantivaScene.h"

#include "core/DeploymentSettings.h"
#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/JsonText.h"
#include "core/SarvoniApiTools.h"
#include "core/ScreenLayout.h"
#include "core/WebServices.h"
#include "core/i18n.h"
#include "online/FeedRequests.h"
#include "online/OnlineWidgets.h"
#include "settings/ContentPictures.h"
#include "settings/DownloadApi.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

#include <rapidjson/document.h>

namespace {

using online_widgets::setShown;
using online_widgets::setText;

struct Feed {
    const char* key;       // the kept copy
    const char* titleKey;  // of the header
    void (FirebaseUserProperties::*countVisit)();
};

// Indexed by mode, so the order of the rows must match the kMode constants: mode 1 takes the
// second row and with it the copy under "sar_voni_edu_json".
constexpr Feed kFeeds[] = {
    {"dashboard_json", "kan_tiva_title", &FirebaseUserProperties::updateKantivaSceneCount},
    {"sar_voni_edu_json", "sarvoni_edu_title", &FirebaseUserProperties::updateSarvoniEduSceneCount},
    {"konten_islami_json", "konten_islami_title", &FirebaseUserProperties::updateKontenIslamiSceneCount},
};

constexpr int kModeCharity = 0;
constexpr int kModeCourses = 1;
constexpr int kModeContent = 2;

constexpr int kDialogConnectFail = 1;
constexpr int kDialogSignIn = 2;

constexpr int kStateEnter = 0;
constexpr int kStateLeave = 1;

// Where the pictures of the cards sit in the layouts, and the list's height below the header.
const engine::Size kPictureBox{534, 200};
constexpr float kListHeight = 937;

// The invite address of the maker's chat group, when no other is stored.
constexpr const char* kDefaultChatGroupUrl = "https://t.me/sarvoni_edu";

// A mode outside 0 to 2 falls back to the first row, so 7 gives the same feed as 0.
const Feed& feedOf(int mode) { return kFeeds[mode >= 0 && mode <= kModeContent ? mode : kModeCharity]; }

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// A text shrunk into its box; a centred one is centred both ways.
void fitText(engine::ui::TextWidget* label, const std::string& value, const engine::Size& box,
             engine::TextHAlignment alignment) {
    // Callers pass the result of a path lookup straight in, so a layout without that label is
    // simply left as it is.
    if (label == nullptr) {
        return;
    }
    label->setTextAreaSize(box);
    label->setTextHorizontalAlignment(alignment);
    if (alignment == engine::TextHAlignment::CENTER) {
        label->setTextVerticalAlignment(engine::TextVAlignment::CENTER);
    }
    label->setOverflow(engine::Overflow::SHRINK);
    label->setString(value);
}

DashboardItem* itemOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // User data is an untyped pointer, so the cast holds only for nodes whose user data was set to
    // a DashboardItem. A node without user data gives null, which callers take as nothing to do.
    return node == nullptr ? nullptr : static_cast<DashboardItem*>(node->getUserData());
}

}  // namespace

engine::Scene* KantivaScene::scene(int mode) {
    engine::Scene* scene = engine::Scene::create();
    auto* layer = new KantivaScene(mode);
    scene->addChild(layer);
    // Comes after addChild, when the scene has its own reference; this gives up the one from new.
    layer->autorelease();
    return scene;
}

// Limited here in the same way as in feedOf, so the later comparisons with mode_ agree with the
// feed row in use.
KantivaScene::KantivaScene(int mode) : mode_(mode >= kModeCharity && mode <= kModeContent ? mode : kModeCharity) {
    ZRK_ParentLayer::init();
    setKeyboardEnabled(true);
    rootNode_ = screen_layout::loadScreenLayout(this, kLayout, timeline_, [this] { animationFinish(); });
    if (rootNode_ == nullptr) {
        return;
    }
    SarvoniColors::getInstance()->setStringAndColor(this);
    buttonBack_ = engine::seekWidgetByPath<engine::ui::Button>(rootNode_, "Panel_50/Panel_2/Panel_5/Button_4");
    if (buttonBack_ != nullptr) {
        buttonBack_->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
    }
    listView_ = engine::seekWidgetByPath<engine::ui::ListView>(rootNode_, "Panel_50/Panel_2/ListView");
    screen_layout::fitTallScreen(rootNode_, listView_, kListHeight,
                                 static_cast<float>(store().getInt("IOS_NOTCH_BOTTOM", 0)));
    const Feed& feed = feedOf(mode_);
    setText(engine::seekWidgetByPath<engine::ui::TextWidget>(rootNode_, "Panel_50/Panel_2/Panel_5/BitmapFontLabel_9"),
            text(feed.titleKey));
    (FirebaseUserProperties::getInstance()->*feed.countVisit)();
    SarvoniColors::getInstance()->setStringAndColor(rootNode_);
    panelLoading_ = engine::seekNodeByPath(rootNode_, "Panel_Loading");
    showLoading(false);
    online_widgets::addLoadingSpinner(panelLoading_);
    screen_layout::coverTallScreen(panelLoading_);
}

KantivaScene::~KantivaScene() {
    *alive_ = false;
    // The timeline is held by a reference of the scene's own, given back here.
    if (timeline_ != nullptr) {
        timeline_->release();
    }
}

void KantivaScene::onEnter() {
    ZRK_ParentLayer::onEnter();
    playAnimation(kStateEnter);
}

void KantivaScene::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        playAnimation(kStateLeave);
    }
}

void KantivaScene::playAnimation(int state) {
    // The state is taken even while an animation plays: back during the entry leaves once it ends.
    animationState_ = state;
    // Only the recorded state changes while an animation runs; animationFinish reads it when that
    // animation ends.
    if (timeline_ == nullptr || timeline_->isPlaying()) {
        return;
    }
    timeline_->play(state == kStateEnter ? "animation0" : "animation1", false);
}

void KantivaScene::animationFinish() {
    // The state is read now, not when the animation began. If back was pressed during the entry it
    // is already kStateLeave, so the screen closes without building cards and without playing
    // "animation1".
    if (animationState_ == kStateEnter) {
        generateContent();
    } else {
        screen_layout::leaveScreen();
    }
}

std::string KantivaScene::keptCopy() const { return store().getString(feedOf(mode_).key, ""); }

// The waits are known by these names alone, so the strings here must match those given to schedule
// and unschedule.
bool KantivaScene::waitingForCopy() const { return isScheduled("updateFirstTime"); }

bool KantivaScene::waitingForPictures() const { return isScheduled("updateDownloadedImage"); }

void KantivaScene::showLoading(bool shown) { setShown(panelLoading_, shown); }

void KantivaScene::generateContent() {
    // Checked before anything is requested, because the content feed's body is made from the
    // stored user and key. The other two modes go on without a sign-in.
    if (mode_ == kModeContent && !store().getBool("firebase_login", false)) {
        DialogUtils::getInstance()->showDialog(this, this, kDialogSignIn, text("warning"), text("pelora_not_sign_in"),
                                               "OK", "", "");
        return;
    }
    const std::string copy = keptCopy();
    // First visit: there is nothing to show yet, so the request goes out and updateFirstTime
    // watches the store for the copy. No cards are built on this pass.
    if (copy.empty()) {
        downloadNewContent();
        showLoading(true);
        // Reset so that a new wait does not carry over the state of an earlier one.
        firstWait_ = {};
        schedule([this](float dt) { updateFirstTime(dt); }, "updateFirstTime");
        return;
    }
    // The copy to show was already read into a local string, so whatever this request brings does
    // not change the cards built below. It is sent before the parse, so an unreadable copy still
    // gets replaced.
    downloadNewContent();
    std::optional<std::vector<DashboardItem>> items =
        dashboard_items::readShownItems(copy, dashboard_items::Source::Feed);
    // Only a text that fails to parse or is no array stops here. An empty array goes on and gives
    // a list without item cards; in course mode the chat button is still added.
    if (!items) {
        engine::log("=== %s: the kept copy does not parse; the fresh one serves the next visit", feedOf(mode_).key);
        return;
    }
    items_.clear();
    for (DashboardItem& item : *items) {
        // Each item gets its own allocation, so its address stays the same while items_ grows.
        // Cards and sprites keep that address.
        items_.push_back(std::make_unique<DashboardItem>(std::move(item)));
    }
    pictureSprites_.clear();
    if (mode_ == kModeCourses) {
        // Added before the loop so that it is the first entry of the list.
        addChatGroupButton();
    }
    for (const std::unique_ptr<DashboardItem>& item : items_) {
        if (mode_ == kModeContent) {
            addContentCard(*item);
        } else {
            addItemCard(*item);
        }
    }
    if (listView_ != nullptr) {
        listView_->forceDoLayout();
    }
    pictureWait_ = {};
    schedule([this](float dt) { updateDownloadedImage(dt); }, "updateDownloadedImage");
}

void KantivaScene::downloadNewContent() {
    if (mode_ == kModeCharity) {
        // The store key goes along with the address; it is the same key that keptCopy and
        // updateFirstTime read.
        DownloadApi::getInstance()->downloadApiVesk(web_services::apiUrl(web_services::kCharityFeed),
                                                    feedOf(mode_).key);
    } else if (mode_ == kModeCourses) {
        const std::string identity =
            feed_requests::courseIdentity(store().getString("user_name", ""), store().getString("user", ""),
                                          DeploymentSettings::loadFromWritablePath().courseListKey);
        // Nothing is requested in this case, so on a first visit no copy arrives from here and
        // updateFirstTime is left to end the wait.
        if (identity.empty()) {
            engine::log("=== course feed: no course-list key configured; nothing asked for");
            return;
        }
        // The address carries the user's identity: it is never logged.
        DownloadApi::getInstance()->downloadApiVesk(
            web_services::contentUrl(std::string(web_services::kCourseFeedPrefix) + identity), feedOf(mode_).key);
    } else {
        requestContentFeed();
    }
}

void KantivaScene::updateFirstTime(float dt) {
    const online_waits::Outcome outcome = firstWait_.step(dt, online_waits::storedTextPresent(feedOf(mode_).key));
    if (outcome == online_waits::Outcome::Waiting) {
        return;
    }
    // Unscheduled before generateContent runs, since that method may schedule a wait under the
    // same name; the other order would cancel the new one.
    unschedule("updateFirstTime");
    showLoading(false);
    if (outcome == online_waits::Outcome::Done) {
        // The copy is now in the store, so this second pass takes the branch that builds cards. It
        // also sends the request once more.
        generateContent();
    } else {
        DialogUtils::getInstance()->showDialog(this, this, kDialogConnectFail, text("warning"), text("connect_fail"),
                                               "OK", "", "");
    }
}

void KantivaScene::addCard(engine::Node* card) {
    SarvoniColors::getInstance()->setStringAndColor(card);
    // The card is still owned by the layout file's root. The extra reference keeps it alive
    // between leaving that parent and joining the list, and is given back at the end.
    card->retain();
    // Passing false detaches the card without the cleanup step, since it is about to be used again
    // under a new parent.
    card->removeFromParentAndCleanup(false);
    if (listView_ != nullptr) {
        listView_->pushBackCustomItem(card);
    }
    card->release();
}

void KantivaScene::watchPicture(engine::Sprite* sprite, DashboardItem& item) {
    if (sprite == nullptr) {
        return;
    }
    sprite->setUserData(&item);
    // Tag 0 marks a sprite that still waits for its picture; updateDownloadedImage skips those
    // with another tag.
    sprite->setTag(0);
    pictureSprites_.push_back(sprite);
}

void KantivaScene::addItemCard(DashboardItem& item) {
    engine::Node* file = engine::LayoutLoader::getInstance().createNode("Nodes/NodeDashboard_new.csb");
    engine::Node* card = file == nullptr ? nullptr : file->getChildByName("Panel_Dashboard");
    if (card == nullptr) {
        return;
    }
    if (auto* button = engine::seekWidgetByPath<engine::ui::Button>(card, "Button_Store")) {
        // The button carries the item, and buttonCallback reads the address from it when tapped.
        // The item must therefore outlive the card.
        button->setUserData(&item);
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
        fitText(engine::seekWidgetByPath<engine::ui::TextWidget>(button, "Label"), item.cta_button,
                engine::Size(1143, 150), engine::TextHAlignment::CENTER);
    }
    watchPicture(engine::seekWidgetByPath<engine::Sprite>(card, "Panel_Content/ImageBG"), item);
    fitText(engine::seekWidgetByPath<engine::ui::TextWidget>(card, "Panel_Content/Panel_1/LabelTitle"), item.title,
            engine::Size(1248, 100), engine::TextHAlignment::CENTER);
    if (auto* description = engine::seekWidgetByPath<engine::ui::TextWidget>(card, "Panel_Content/LabelDesc")) {
        description->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        fitText(description, item.short_desc, engine::Size(1550, 371.42856f), engine::TextHAlignment::LEFT);
    }
    addCard(card);
}

void KantivaScene::addChatGroupButton() {
    engine::Node* file = engine::LayoutLoader::getInstance().createNode("Nodes/Node_Button_inList.csb");
    engine::Node* card = file == nullptr ? nullptr : file->getChildByName("Panel_Dashboard");
    if (card == nullptr) {
        return;
    }
    // Not part of the feed, so it is owned apart from items_. Only the address is filled in, which
    // is all buttonCallback needs.
    chatGroupItem_ = std::make_unique<DashboardItem>();
    chatGroupItem_->url = store().getString("edu_telegram_url", kDefaultChatGroupUrl);
    if (auto* button = engine::seekWidgetByPath<engine::ui::Button>(card, "Button_Store")) {
        button->setUserData(chatGroupItem_.get());
        button->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonCallback(sender, type); });
        setText(engine::seekWidgetByPath<engine::ui::TextWidget>(button, "Label"), kChatGroupCaption);
    }
    addCard(card);
}

void KantivaScene::addContentCard(DashboardItem& item) {
    engine::Node* file = engine::LayoutLoader::getInstance().createNode("Nodes/NodeKontentIslami.csb");
    engine::Node* card = file == nullptr ? nullptr : file->getChildByName("Panel_Dashboard");
    if (card == nullptr) {
        return;
    }
    auto* pageShare = engine::seekWidgetByPath<engine::ui::Button>(card, "Button_Share_2");
    auto* pictureShare = engine::seekWidgetByPath<engine::ui::Button>(card, "Button_Share_1");
    // An item with an address shares its page through Button_Share_2; one without shares its
    // picture through Button_Share_1. The button not chosen is hidden, so a card offers one way of
    // sharing.
    const bool sharesPage = !item.url.empty();
    setShown(sharesPage ? pictureShare : pageShare, false);
    engine::ui::Button* share = sharesPage ? pageShare : pictureShare;
    auto* open = engine::seekWidgetByPath<engine::ui::Button>(card, "Button_Open");
    // Both buttons use one callback, which tells them apart by tag: 0 shares, 1 opens. Changing a
    // tag here means changing the test in buttonKontenIslamCallback.
    for (auto [button, tag] : {std::pair{share, 0}, std::pair{open, 1}}) {
        if (button == nullptr) {
            continue;
        }
        button->setVisible(true);
        button->setTag(tag);
        button->setUserData(&item);
        button->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            buttonKontenIslamCallback(sender, type);
        });
    }
    watchPicture(engine::seekWidgetByPath<engine::Sprite>(card, "Panel_Content/ImageBG"), item);
    fitText(engine::seekWidgetByPath<engine::ui::TextWidget>(card, "Panel_Content/Panel_1/LabelTitle"), item.title,
            engine::Size(1149, 130), engine::TextHAlignment::CENTER);
    setText(engine::seekWidgetByPath<engine::ui::TextWidget>(card, "Panel_Content/LabelDesc"), item.short_desc);
    addCard(card);
}

// Reads the item without a null check, so the caller must have skipped sprites without user data.
// On false the old sprite stays in place with tag 0 and is tried again on a later step.
bool KantivaScene::putPicture(size_t index) {
    engine::Sprite* sprite = pictureSprites_[index];
    const auto* item = static_cast<const DashboardItem*>(sprite->getUserData());
    engine::Texture2D* texture = online_widgets::loadPicture(item->local_image_path);
    if (texture == nullptr) {
        return false;
    }
    if (mode_ != kModeContent) {
        online_widgets::showPicture(sprite, texture, kPictureBox);
        sprite->setTag(1);
        return true;
    }
    // The content cards take a new sprite behind the card's other children.
    engine::Node* parent = sprite->getParent();
    engine::Sprite* replacement = engine::Sprite::createWithTexture(texture);
    if (parent == nullptr || replacement == nullptr) {
        return false;
    }
    // Position and user data are copied before the old sprite leaves its parent, because that may
    // destroy it.
    replacement->setPosition(sprite->getPosition());
    replacement->setUserData(sprite->getUserData());
    sprite->removeFromParent();
    // The remaining children are numbered from 1, so three of them get 1, 2 and 3, and the new
    // sprite added at 0 is drawn behind them all.
    int order = 1;
    for (engine::Node* child : parent->getChildren()) {
        child->setLocalZOrder(order++);
    }
    online_widgets::showPicture(replacement, texture, kPictureBox);
    // The last argument is the tag: 1 marks the picture as set, as setTag does for the other
    // modes.
    parent->addChild(replacement, 0, 1);
    // The list must point at the new sprite from here on, since the old pointer may no longer be
    // valid.
    pictureSprites_[index] = replacement;
    return true;
}

void KantivaScene::updateDownloadedImage(float dt) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    bool missing = false;
    // Walked by index because putPicture may replace the entry at i; the length of the vector does
    // not change.
    for (size_t i = 0; i < pictureSprites_.size(); ++i) {
        engine::Sprite* sprite = pictureSprites_[i];
        const auto* item = static_cast<const DashboardItem*>(sprite->getUserData());
        // An address that names no file is never fetched, so nothing is waited for.
        if (sprite->getTag() != 0 || item == nullptr || item->local_image_path.empty()) {
            continue;
        }
        // Only the presence of the file is tested here. One that exists but cannot be loaded is
        // not counted as missing.
        if (files.isFileExist(item->local_image_path)) {
            putPicture(i);
        } else {
            missing = true;
        }
    }
    const online_waits::Outcome outcome = pictureWait_.step(dt, missing);
    if (outcome == online_waits::Outcome::Waiting) {
        return;
    }
    engine::log(outcome == online_waits::Outcome::Done ? "FINISH SET IMAGE"
                                                       : "=== pictures still missing; not waited for");
    unschedule("updateDownloadedImage");
}

void KantivaScene::buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // Only the end of a touch counts, so one tap acts once. Taps during an animation are dropped,
    // which keeps a link from opening while the screen enters or leaves.
    if (type != engine::ui::Widget::TouchEventType::ENDED || (timeline_ != nullptr && timeline_->isPlaying())) {
        return;
    }
    if (sender == buttonBack_) {
        playAnimation(kStateLeave);
    } else if (const DashboardItem* item = itemOf(sender)) {
        Functions::openURL(item->url);
    }
}

void KantivaScene::buttonKontenIslamCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED || (timeline_ != nullptr && timeline_->isPlaying())) {
        return;
    }
    const DashboardItem* item = itemOf(sender);
    if (item == nullptr) {
        return;
    }
    // itemOf returned an item, so the sender is known to be a Node and the static cast holds.
    if (static_cast<engine::Node*>(sender)->getTag() == 1) {
        Functions::openURL(item->url);
        return;
    }
    // Server texts only fill the dictionary's format; they are never formats themselves.
    if (!item->url.empty()) {
        const std::string shared =
            i18n::formatText(text("konten_islami_shared"), {item->url, item->title, item->short_desc});
        // The host method takes two strings, and the same text is given for both.
        engine::callStaticVoid(host_classes::kHostActivity, "shareUrl", host_classes::kTakesTwoStrings, shared, shared);
    } else {
        const std::string shared =
            i18n::formatText(text("konten_islami_shared_image"), {item->title, item->short_desc});
        const std::string picture = content_pictures::picturePath(item->image_url);
        // The signature must match the arguments in number and order: two strings, then a boolean
        // (Z), with no result (V).
        engine::callStaticVoid(host_classes::kHostActivity, "showReportDialog",
                               "(Ljava/lang/String;Ljava/lang/String;Z)V", shared, picture, true);
    }
}

void KantivaScene::requestContentFeed() {
    const std::string email = store().getString("user", "");
    const std::string key = store().getString("user_fid", "");
    showLoading(true);
    // The user may leave before the answer comes. The callback holds a bare this, so it first
    // checks this weak pointer, which expires along with the scene, and touches no member
    // otherwise.
    std::weak_ptr<bool> alive = alive_;
    SarvoniApiTools::getInstance()->processPost({email, key}, feed_requests::accountBody(email, key),
                                                web_services::apiUrl(web_services::kContentFeed),
                                                [this, alive](engine::HttpClient*, engine::HttpResponse* response) {
                                                    if (!alive.expired()) {
                                                        contentFeedArrived(response);
                                                    }
                                                });
}

void KantivaScene::contentFeedArrived(const engine::HttpResponse* response) {
    // Hidden before the reply is judged, so that none of the returns below leaves the loading
    // panel up.
    showLoading(false);
    if (response == nullptr || !response->isSucceed() || response->getResponseCode() != 200) {
        DialogUtils::getInstance()->showToast(this, 1.0f, GlobalVariables::getInstance()->toastFont,
                                              text("connect_fail"), 1.0f);
        return;
    }
    const std::string opened = SarvoniApiTools::getInstance()->processResponse(response);
    rapidjson::Document reply;
    // The iterative parser does not recurse, so a deeply nested reply cannot exhaust the stack.
    reply.Parse<rapidjson::kParseIterativeFlag>(opened.c_str(), opened.size());
    if (reply.HasParseError()) {
        return;
    }
    // Only an array counts as a feed and replaces the kept copy. The opened text is stored, not
    // the raw reply, because readShownItems parses it as it stands. Cards already on screen stay
    // unchanged; a running first wait picks the text up.
    if (reply.IsArray()) {
        DownloadApi::getInstance()->downloadImage(opened);
        store().setString(feedOf(kModeContent).key, opened);
        store().flush();
        return;
    }
    int status = 0;
    std::string message;
    // A message is shown only for an integer status_code of 500 with a string message. Other
    // objects end silently, and the kept copy stays.
    if (json_read::intMember(reply, "status_code", status) && status == 500 &&
        json_read::stringMember(reply, "message", message)) {
        DialogUtils::getInstance()->showToast(this, 1.0f, GlobalVariables::getInstance()->toastFont, message, 1.0f);
    }
}

void KantivaScene::dialogShowed(int /*dialogId*/) {}

void KantivaScene::dialogClosed(int dialogId, int button) {
    // Only button 1 of the sign-in dialog leads on; closing the connection dialog does nothing
    // further.
    if (dialogId == kDialogSignIn && button == 1) {
        doLogin();
    }
}

void KantivaScene::doLogin() {
    // This only hands over to the host's sign-in; the feed is not requested here.
    engine::callStaticVoid(host_classes::kHostActivity, "signIn", host_classes::kNoArguments);
}
