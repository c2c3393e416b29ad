/*
 * Builds the whole dashboard in the constructor, then reacts to taps, scheduled polls and the
 * reply to an account deletion. The preference store is the meeting point: sign-in progress,
 * reading plans and campaign texts are read from it, so waiting means polling its keys. The
 * constructor looks up the widgets first, fills them next and starts the campaign cards last,
 * because that step may bring the loading panel back. Campaign buttons carry bare pointers into
 * campaignItems_, so the cards are rebuilt whenever that list changes.
 */
#include "online/SceneDashboard.h"

#include "core/FirebaseUserProperties.h"
#include "core/Functions.h"
#include "core/GlobalVariables.h"
#include "core/HostClasses.h"
#include "core/JsonText.h"
#include "core/SarvoniApiTools.h"
#include "core/ScreenLayout.h"
#include "core/TaskEntity.h"
#include "core/WebServices.h"
#include "core/i18n.h"
#include "online/AccountDeletion.h"
#include "online/DashboardFigures.h"
#include "online/DashboardLinks.h"
#include "online/FeedRequests.h"
#include "online/OnlineWidgets.h"
#include "qurandata/QuranTables.h"
#include "settings/ContentPictures.h"
#include "settings/DownloadApi.h"
#include "ui/dialogs/DialogUtils.h"
#include "ui/theme/SarvoniColors.h"
#include "ui/widgets/ProgressRing.h"

#include "engine/base/Log.h"
#include "engine/bridge/HostBridge.h"
#include "engine/director/Director.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/network/HttpRequest.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

namespace {

using online_widgets::setShown;
using online_widgets::setText;

// Dialog ids.
constexpr int kDialogSignInFailed = 0;
// dialogClosed acts on this id alone; answers to the other dialogs change nothing here.
constexpr int kDialogDelete = 1;
constexpr int kDialogConnectFail = 2;

constexpr float kListHeight = 937;
// Sets both the height of the campaign panel and the step from one card to the next, so the two
// stay in agreement.
constexpr float kCardHeight = 425;
constexpr float kPanelWidth = 614;
const engine::Size kCardPicture{534, 180};
const engine::Size kZakatPicture{120, 120};
const engine::Vec2 kRingPosition{415, 85};
constexpr float kRingScale = 0.77f;
constexpr const char* kDefaultZakatTitle = "Konsultasi & Bayar Zakat\nvia Whatsapp";

// The link rows and the pages they open.
constexpr std::pair<const char*, const char*> kLinkRows[] = {
    {"NodeCase", kPhoneCasesAddress},
    {"NodeAr", kArCardsAddress},
    {"NodePeluang", kPartnerOpportunityAddress},
    {"NodeKaos", kKidsShirtsAddress},
    {"NodeKaosDakwah", kDawahShirtsAddress},
    {"NodeAppLain", kOtherAppsAddress},
};

std::string text(const std::string& key) { return i18n::getInstance()->getString(key); }

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// Takes a null root, so lookups can be chained: a missing zakat button simply gives a null caption
// and a null picture.
template <typename T>
T* find(engine::Node* root, std::string_view path) {
    return root == nullptr ? nullptr : engine::seekWidgetByPath<T>(root, path);
}

// A card node of a loaded file, moved out of it.
engine::Node* loadCard(const std::string& file, const std::string& child) {
    // The child still hangs on the loaded root when it is returned, so the caller has to detach it
    // before adding it elsewhere.
    engine::Node* loaded = engine::LayoutLoader::getInstance().createNode(file);
    return loaded == nullptr ? nullptr : loaded->getChildByName(child);
}

// The extra reference keeps the node alive between leaving its old parent, which may hold the last
// one, and joining the new one. Both arguments must be non-null.
void moveInto(engine::Node* node, engine::Node* parent) {
    node->retain();
    node->removeFromParentAndCleanup(false);
    parent->addChild(node);
    node->release();
}

}  // namespace

engine::Scene* newDashboardScene() {
    engine::Scene* scene = engine::Scene::create();
    auto* dashboard = new SceneDashboard();
    scene->addChild(dashboard);
    // The scene has taken its own reference by now, so the one that came from new is given up and
    // the dashboard lives as long as its scene needs it.
    dashboard->autorelease();
    return scene;
}

SceneDashboard::SceneDashboard() {
    init();
    root_ = screen_layout::loadScreenLayout(this, kLayout, timeline_, [] {});
    // Without a layout the widget pointers stay null and no download or poll is started.
    if (root_ == nullptr) {
        return;
    }
    backButton_ = find<engine::ui::Button>(root_, "Panel_2/Panel_5/Button_Back");
    listView_ = find<engine::ui::ListView>(root_, "Panel_2/ListView_1");
    bind(backButton_);
    GlobalVariables* state = GlobalVariables::getInstance();
    if (state->isTallScreen) {
        // This difference is only logged; fitTallScreen below does the actual fitting.
        const float extra = state->adjustedSize.height - state->designSize.height;
        engine::log("== DIFF == HEIGHT = %.2f : %.2f", static_cast<double>(state->adjustedSize.height),
                    static_cast<double>(extra));
    }
    screen_layout::fitTallScreen(root_, listView_, kListHeight,
                                 static_cast<float>(store().getInt("IOS_NOTCH_BOTTOM", 0)));

    signOutButton_ = find<engine::ui::Button>(listView_, "NodeLogOut/Image_Logout");
    signInButton_ = find<engine::ui::Button>(listView_, "NodeLogOut/Image_Login");
    bind(signOutButton_);
    bind(signInButton_);
    // Needs both account buttons looked up, since it shows one and hides the other.
    showAccountButtons();

    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    engine::Node* badge = loader.createNode("Nodes/NotifNode.csb");
    engine::Node* accountRow = engine::seekNodeByPath(listView_, "NodeLogOut");
    if (badge != nullptr && accountRow != nullptr) {
        badge->setScale(0.9f);
        badge->setPosition(engine::Vec2(70, 20));
        accountRow->addChild(badge);
        badgeTimeline_ = loader.createTimeline("Nodes/NotifNode.csb");
        if (badgeTimeline_ != nullptr) {
            // Kept because the inbox tap plays it again much later; the destructor gives this
            // reference back.
            badgeTimeline_->retain();
            badge->runAction(badgeTimeline_);
            const bool unread = store().getBool("pengumuman_show", false);
            badgeTimeline_->play(unread ? "anim1" : "anim2", unread);
        }
        // The inbox button belongs to the badge, not to the list's own layout, so it stays null
        // when the badge could not be added.
        inboxButton_ = find<engine::ui::Button>(badge, "Panel_Notifikasi/Panel_Content/Button_20");
        bind(inboxButton_);
    }

    // Slot i holds the label of row i, and fillValues writes text i into it, so the order of
    // kValueRows must match that of valueTexts and must not exceed the 15 slots.
    for (size_t i = 0; i < dashboard_figures::kValueRows.size(); ++i) {
        valueLabels_[i] = valueLabel(dashboard_figures::kValueRows[i]);
    }
    zakatButton_ = find<engine::ui::Button>(listView_, "NodeRumo/Button_Store");
    bind(zakatButton_);
    deleteButton_ = find<engine::ui::Button>(listView_, "NodeDeleteUser/Button_Delete");
    bind(deleteButton_);
    zakatCaption_ = find<engine::ui::TextWidget>(zakatButton_, "Label");
    if (zakatCaption_ != nullptr) {
        zakatCaption_->setTextAreaSize(engine::Size(785, 120));
        zakatCaption_->setOverflow(engine::Overflow::SHRINK);
    }
    zakatPicture_ = find<engine::Sprite>(zakatButton_, "Sprite_1");
    // The fallback target of the zakat button; showZakatCard replaces it once a stored card can be
    // read.
    zakatLink_ = kZakatConsultationAddress;
    // Runs over the six slots of links_, so kLinkRows must keep at least as many entries.
    for (size_t i = 0; i < links_.size(); ++i) {
        links_[i] = {find<engine::ui::Button>(listView_, std::string(kLinkRows[i].first) + "/Button_Store"),
                     kLinkRows[i].second};
        bind(links_[i].first);
    }
    fillValues();
    setText(zakatCaption_, store().getString("rumo_title", kDefaultZakatTitle));
    loadingPanel_ = engine::seekNodeByPath(root_, "Panel_Loading");
    // Has to come before generateOther, which shows the panel again when it must wait for a first
    // download.
    showLoading(false);
    online_widgets::addLoadingSpinner(loadingPanel_);
    screen_layout::coverTallScreen(loadingPanel_);
    generateKhatam();
    // Comes after generateKhatam, which gives its cards no such pass of their own; campaign cards
    // get theirs in generateNodeOther.
    SarvoniColors::getInstance()->setStringAndColor(this);
    generateOther();
    FirebaseUserProperties::getInstance()->updateDashboardSceneCount();
    setKeyboardEnabled(true);
}

SceneDashboard::~SceneDashboard() {
    *alive_ = false;
    for (engine::ActionTimeline* timeline : {timeline_, badgeTimeline_}) {
        if (timeline != nullptr) {
            timeline->release();
        }
    }
}

engine::ui::TextWidget* SceneDashboard::valueLabel(const std::string& row) const {
    return find<engine::ui::TextWidget>(listView_, row + "/LabelValue");
}

void SceneDashboard::bind(engine::ui::Widget* widget) {
    if (widget == nullptr) {
        return;
    }
    // All buttons share one handler, which tells them apart by comparing the sender with the
    // stored pointers.
    widget->addTouchEventListener(
        [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { buttonClicked(sender, type); });
}

void SceneDashboard::onEnter() {
    engine::Layer::onEnter();
    if (timeline_ != nullptr) {
        timeline_->play("In", false);
    }
}

void SceneDashboard::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* /*event*/) {
    if (keyCode == engine::EventKeyboard::KeyCode::KEY_BACK) {
        close();
    }
}

void SceneDashboard::close() { screen_layout::leaveScreen(); }

void SceneDashboard::fillValues() {
    // The fixed size of 15 equals that of valueLabels_, so one index serves both arrays without a
    // further check.
    const std::array<std::string, 15> values = dashboard_figures::valueTexts(QuranTables::shared());
    for (size_t i = 0; i < values.size(); ++i) {
        setText(valueLabels_[i], values[i]);
    }
}

void SceneDashboard::showAccountButtons() {
    // A missing flag counts as signed out. signOut does not clear this flag, which is why it sets
    // the two buttons itself instead of calling this method.
    const bool signedIn = store().getBool("firebase_login", false);
    setShown(signOutButton_, signedIn);
    setShown(signInButton_, !signedIn);
}

void SceneDashboard::showLoading(bool shown) { setShown(loadingPanel_, shown); }

void SceneDashboard::buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    // A touch reports several phases; acting on the last one alone makes a tap count once. The
    // null test matters for the comparisons below: a button whose lookup failed is null too, and
    // would otherwise match a null sender.
    if (type != engine::ui::Widget::TouchEventType::ENDED || sender == nullptr) {
        return;
    }
    if (sender == backButton_) {
        close();
    } else if (sender == signOutButton_) {
        signOut();
    } else if (sender == signInButton_) {
        doLogin();
    } else if (sender == inboxButton_) {
        engine::log("== INBOX CLICKED ==");
        if (badgeTimeline_ != nullptr) {
            badgeTimeline_->play("anim2", false);
        }
        engine::callStaticVoid(host_classes::kHostActivity, "openPengumuman", host_classes::kNoArguments);
    } else if (sender == zakatButton_) {
        Functions::openURL(zakatLink_);
    } else if (sender == deleteButton_) {
        askToDelete();
    } else {
        for (const auto& [button, address] : links_) {
            if (sender == button) {
                Functions::openURL(address);
                return;
            }
        }
        // What remains are campaign buttons, which are not stored in members. Their user data
        // points to the item they show, so any other widget bound to this handler must leave its
        // user data null or point it to a DashboardItem.
        auto* node = dynamic_cast<engine::Node*>(sender);
        if (const auto* item = node == nullptr ? nullptr : static_cast<const DashboardItem*>(node->getUserData())) {
            engine::logText(" CLICK URL == " + item->url);
            Functions::openURL(item->url);
        }
    }
}

void SceneDashboard::doLogin() {
    // Reset before the host is called, so that a result left by an earlier sign-in cannot end the
    // new poll at once.
    store().setInt("LOGIN_PROCESS", 0);
    showLoading(true);
    signInPoll_ = {};
    engine::callStaticVoid(host_classes::kHostActivity, "signIn", host_classes::kNoArguments);
    schedule([this](float dt) { updateLogin(dt); }, "updateLogin");
}

// Repeats until signInPoll_ reports something other than Waiting. The poll is then stopped and the
// panel hidden before the outcome is looked at, so giving up and succeeding both leave the screen
// usable.
void SceneDashboard::updateLogin(float dt) {
    const int process = store().getInt("LOGIN_PROCESS", 0);
    engine::log("LOGIN PROCESS = %d", process);
    const online_waits::Outcome outcome = signInPoll_.step(dt, process);
    if (outcome == online_waits::Outcome::Waiting) {
        return;
    }
    unschedule("updateLogin");
    showLoading(false);
    if (outcome == online_waits::Outcome::GaveUp) {
        DialogUtils::getInstance()->showDialog(this, this, kDialogSignInFailed, text("warning"), text("login_msg"),
                                               text("yes"), text("no"), "");
        return;
    }
    SarvoniColors::getInstance()->setStringAndColor(root_);
    showAccountButtons();
    // The account rows were filled when the screen was built, so the new name and address are read
    // from the store again here.
    setText(valueLabel("NodeUserName"), store().getString("user_name", ""));
    setText(valueLabel("NodeUserMail"), store().getString("user", ""));
}

void SceneDashboard::signOut() {
    engine::log("== LOGOUT CLICKED ==");
    engine::callStaticVoid(host_classes::kHostActivity, "signOut", host_classes::kNoArguments);
    // Removes the reading plans, bookmark and memorizing data along with the identity; other
    // stored settings stay as they are.
    for (const char* key : {"KHATAM_KEY", "bookmark", "MEMORIZING_KEY", "user_name", "user", "user_fid"}) {
        store().removeKey(key);
    }
    store().flush();
    setText(valueLabel("NodeUserName"), "-");
    setText(valueLabel("NodeUserMail"), "-");
    SarvoniColors::getInstance()->setCurrentTheme(0);
    SarvoniColors::getInstance()->setStringAndColor(this);
    // Signed out whatever the host writes later: the sign-in button comes back.
    setShown(signOutButton_, false);
    setShown(signInButton_, true);
}

// Adds one card per stored plan at the end of the list. It clears no earlier cards, so it expects
// a list that has none yet.
void SceneDashboard::generateKhatam() {
    if (listView_ == nullptr) {
        return;
    }
    // The delete row is lifted out and put back after the cards, so it stays the last row. The
    // retain keeps it, and the pointer in deleteButton_, valid while it has no parent.
    engine::Node* deleteRow = engine::seekNodeByPath(listView_, "NodeDeleteUser");
    if (deleteRow != nullptr) {
        deleteRow->retain();
        listView_->removeChild(deleteRow, false);
    }
    const std::vector<TaskGroupEntity*> plans = Functions::stringToTaskGroup(store().getString("KHATAM_KEY", ""));
    for (TaskGroupEntity* plan : plans) {
        const std::optional<dashboard_figures::KhatamCard> figures =
            dashboard_figures::khatamCard(*plan, QuranTables::shared());
        // A plan without figures gets no card, so a non-null card also proves that figures holds a
        // value in the lines below.
        engine::Node* card = figures ? loadCard("Nodes/NodeKhatam.csb", "Panel_6") : nullptr;
        if (card == nullptr) {
            continue;
        }
        setText(find<engine::ui::TextWidget>(card, "LabelNamaKhatam"), figures->name);
        setText(find<engine::ui::TextWidget>(card, "Percent"), figures->percentText);
        setText(find<engine::ui::TextWidget>(card, "Label_Ayyah"),
                figures->finished ? text("finished_khatam") : figures->positionText);
        if (ProgressRing* ring = ProgressRing::create("image_bulat_stroke_besar.png")) {
            ring->setColor(SarvoniColors::getInstance()->getColor(ColorButtonStroke));
            ring->setScale(kRingScale);
            ring->setPosition(kRingPosition);
            ring->setPercentage(figures->percent);
            card->addChild(ring);
        }
        // Same handover as in moveInto, but the list takes the card through its own call so that
        // it becomes a list item.
        card->retain();
        card->removeFromParentAndCleanup(false);
        listView_->pushBackCustomItem(card);
        card->release();
    }
    if (!plans.empty()) {
        if (engine::Node* empty = engine::seekNodeByPath(listView_, "NodeKhatamKosong")) {
            // The "no plans" row is flattened to a height of 1 and its label hidden, rather than
            // removed from the list.
            empty->setContentSize(engine::Size(100, 1));
            setShown(empty->getChildByName("Label"), false);
        }
    }
    // Released only now because khatamCard reads the plans in the loop above; plans that got no
    // card are released as well.
    for (TaskGroupEntity* plan : plans) {
        plan->release();
    }
    if (deleteRow != nullptr) {
        listView_->pushBackCustomItem(deleteRow);
        deleteRow->release();
    }
    listView_->doLayout();
}

void SceneDashboard::askToDelete() {
    DialogUtils::getInstance()->showDialog(this, kDialogDelete, text("warning"), text("delete_user_msg"), true, true,
                                           false, this);
}

void SceneDashboard::dialogClosed(int dialogId, int button) {
    // Deletion needs both this dialog and button 1; any other combination falls through without
    // effect.
    if (dialogId == kDialogDelete && button == 1) {
        deleteAccount();
    }
}

void SceneDashboard::deleteAccount() {
    const std::string accountKey = store().getString("user_fid", "");
    const std::string email = store().getString("user", "");
    // The reply may come after the screen is gone. The screen holds the shared pointer and the
    // callback only a weak one, so expiry tells it that "this" must not be touched.
    std::weak_ptr<bool> alive = alive_;
    SarvoniApiTools::getInstance()->processPost({accountKey}, feed_requests::accountBody(email, accountKey),
                                                web_services::apiUrl(web_services::kRemoveUser),
                                                [this, alive](engine::HttpClient*, engine::HttpResponse* response) {
                                                    if (!alive.expired()) {
                                                        deleteCallback(response);
                                                    }
                                                });
}

void SceneDashboard::deleteCallback(const engine::HttpResponse* response) {
    const bool exchanged = response != nullptr && response->isSucceed();
    // No response at all is treated as code 0, which takes the failure path unless
    // account_deletion::succeeded accepts it.
    const long code = response != nullptr ? response->getResponseCode() : 0;
    // The body is opened only for a completed exchange with code 200; in other cases succeeded
    // gets an empty text to judge.
    const std::string opened =
        exchanged && code == 200 ? SarvoniApiTools::getInstance()->processResponse(response) : std::string();
    // On failure the local account stays untouched, so the user is still signed in and can try
    // again.
    if (!account_deletion::succeeded(exchanged, code, opened)) {
        engine::log("== ERROR CALLBACK COde = %ld", code);
        DialogUtils::getInstance()->showToast(this, 1.0f, GlobalVariables::getInstance()->toastFont,
                                              text("connect_fail"), 1.0f);
        return;
    }
    // The reply names the account: only its code is logged.
    engine::log("DeleteCallback SUCCESS RESPONSE %ld", code);
    // Wiped before the new scene is made, because the constructor of the new dashboard reads the
    // same store straight away.
    account_deletion::wipeLocalAccount();
    engine::Director* director = engine::Director::getInstance();
    // Replaces the scene only while this dashboard is the one running; if the user has moved on,
    // the screen now showing stays. The null test stops two missing scenes from counting as equal.
    if (director->getRunningScene() != nullptr && director->getRunningScene() == getScene()) {
        director->replaceScene(newDashboardScene());
    }
}

// Takes a translation key, not the finished message.
void SceneDashboard::showFailure(const std::string& key) {
    DialogUtils::getInstance()->showDialog(this, this, kDialogConnectFail, text("warning"), text(key), "OK", "", "");
}

// Works in two ways. If either stored text is missing, it starts the downloads, shows the loading
// panel and lets updateFirstTime call it again once both are there. Otherwise it fills the cards
// from the stored texts at once and starts the downloads as a refresh, without waiting for them.
void SceneDashboard::generateOther() {
    const std::string zakat = store().getString("dashboard_rumo", "");
    const std::string campaigns = store().getString("dashboard_promo", "");
    if (zakat.empty() || campaigns.empty()) {
        downloadNewContent();
        showLoading(true);
        campaignWait_ = {};
        schedule([this](float dt) { updateFirstTime(dt); }, "updateFirstTime");
        return;
    }
    downloadNewContent();
    showZakatCard();
    engine::log(" ==== campaign document of %zu bytes", campaigns.size());
    std::optional<std::vector<DashboardItem>> items =
        dashboard_items::readShownItems(campaigns, dashboard_items::Source::Campaign);
    // An unreadable document leaves the present cards alone, whereas a readable one with no items
    // goes on and empties the panel.
    if (!items) {
        return;
    }
    // This frees the items that existing buttons point to, so generateNodeOther has to replace
    // those buttons before control returns to the event loop.
    campaignItems_.clear();
    for (DashboardItem& item : *items) {
        campaignItems_.push_back(std::make_unique<DashboardItem>(std::move(item)));
    }
    engine::log("== FINISHED LOADED NEW ");
    generateNodeOther();
}

void SceneDashboard::showZakatCard() {
    const std::optional<ZakatCard> card = dashboard_items::readZakatCard(store().getString("dashboard_rumo", ""));
    // Without a readable card the button keeps the link and caption the constructor gave it.
    if (!card) {
        return;
    }
    zakatLink_ = card->url;
    setText(zakatCaption_, card->title);
    engine::logText(" ==== RUMO TITLE " + card->title);
    online_widgets::showPicture(
        zakatPicture_, online_widgets::loadPicture(content_pictures::picturePath(card->image_url)), kZakatPicture);
}

void SceneDashboard::generateNodeOther() {
    engine::Node* panel = engine::seekNodeByPath(listView_, "Panel_Other");
    if (panel == nullptr) {
        return;
    }
    panel->removeAllChildren();
    // Height and offsets both count items: three items give a panel of 1275 with cards at 0, 425
    // and 850. If one card fails to load, its slot stays blank and the others keep their places.
    panel->setContentSize(engine::Size(kPanelWidth, kCardHeight * static_cast<float>(campaignItems_.size())));
    for (size_t i = 0; i < campaignItems_.size(); ++i) {
        DashboardItem& item = *campaignItems_[i];
        engine::Node* card = loadCard("Nodes/NodeDashboard.csb", "Panel_Dashboard");
        if (card == nullptr) {
            continue;
        }
        if (auto* button = find<engine::ui::Button>(card, "Button_Store")) {
            bind(button);
            // The item is owned by campaignItems_ through a unique_ptr, so its address stays the
            // same even when the vector grows.
            button->setUserData(&item);
            setText(find<engine::ui::TextWidget>(button, "Label"), item.cta_button);
        }
        engine::logText(" === Theme Image Path = " + item.local_image_path);
        online_widgets::showPicture(find<engine::Sprite>(card, "Panel_Content/ImageBG"),
                                    online_widgets::loadPicture(item.local_image_path), kCardPicture);
        setText(find<engine::ui::TextWidget>(card, "Panel_1/LabelTitle"), item.title);
        if (auto* description = find<engine::ui::TextWidget>(card, "Panel_Content/LabelDesc")) {
            // Only the width is fixed here; the height set in the layout is kept.
            description->setTextAreaSize(engine::Size(1524, description->getTextAreaSize().height));
            description->setTextHorizontalAlignment(engine::TextHAlignment::LEFT);
            description->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            description->setString(item.short_desc);
        }
        card->setPositionY(kCardHeight * static_cast<float>(i));
        SarvoniColors::getInstance()->setStringAndColor(card);
        moveInto(card, panel);
    }
    if (listView_ != nullptr) {
        listView_->doLayout();
    }
}

// Both keys must be the ones updateFirstTime looks for. The wait is reset here, so its time starts
// with the new downloads.
void SceneDashboard::downloadNewContent() {
    DownloadApi::getInstance()->downloadApiVesk(web_services::contentUrl(web_services::kZakatCampaign),
                                                "dashboard_rumo");
    DownloadApi::getInstance()->downloadApiVesk(web_services::contentUrl(web_services::kCampaigns), "dashboard_promo");
    campaignWait_ = {};
}

void SceneDashboard::updateFirstTime(float dt) {
    // One text alone is not enough, since generateOther would find the other one empty and start
    // the downloads over.
    const bool both =
        online_waits::storedTextPresent("dashboard_rumo") && online_waits::storedTextPresent("dashboard_promo");
    const online_waits::Outcome outcome = campaignWait_.step(dt, both);
    if (outcome == online_waits::Outcome::Waiting) {
        return;
    }
    // Stopped and hidden before generateOther runs: that call may schedule the same name and show
    // the panel again, and doing this afterwards would cancel the new wait.
    unschedule("updateFirstTime");
    showLoading(false);
    if (outcome == online_waits::Outcome::Done) {
        generateOther();
    } else {
        showFailure("connect_fail");
    }
}

void SceneDashboard::onHttpRequestCompleted(const engine::HttpResponse* response) {
    if (response == nullptr || response->getResponseCode() != 200) {
        engine::log("%s", "Error in request");
        return;
    }
    const std::vector<char>& body = response->getResponseData();
    rapidjson::Document document;
    // The body has no terminating zero, so its length is passed along. The iterative parser keeps
    // deep nesting off the call stack.
    document.Parse<rapidjson::kParseIterativeFlag>(body.data(), body.size());
    if (document.HasParseError() || !document.IsArray()) {
        return;
    }
    for (const rapidjson::Value& element : document.GetArray()) {
        // Elements that cannot be read are skipped one by one. The rest join the items already
        // held, unlike in generateOther, which starts from an empty list.
        if (std::optional<DashboardItem> item = dashboard_items::readItem(element, dashboard_items::Source::Campaign)) {
            campaignItems_.push_back(std::make_unique<DashboardItem>(std::move(*item)));
        }
    }
    engine::log("== FINISHED LOADED NEW ");
    generateNodeOther();
}
