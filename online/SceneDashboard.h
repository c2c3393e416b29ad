#pragma once

#include "online/DashboardItem.h"
#include "online/OnlineWaits.h"
#include "ui/dialogs/DialogDelegate.h"

#include "engine/input/Event.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class ActionTimeline;
class HttpResponse;
class Scene;
class Sprite;
namespace ui {
class Button;
class ListView;
class TextWidget;
}  // namespace ui
}  // namespace engine

// The user's dashboard: the account (sign-in and sign-out, name, e-mail, the announcements badge),
// reading statistics, the last-read position, one card per khatam plan, the zakat card and the
// campaign cards, the shop links, the version and the account deletion.
class SceneDashboard : public engine::Layer, private DialogDelegate {
public:
    static constexpr const char* kLayout = "12SceneDashboard.csb";

    SceneDashboard();
    ~SceneDashboard() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void dialogClosed(int dialogId, int button) override;

    void buttonClicked(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void doLogin();
    void updateLogin(float dt);
    void generateKhatam();
    void close();

    // The campaign cards.
    void generateOther();
    void generateNodeOther();
    void downloadNewContent();
    void updateFirstTime(float dt);
    // Builds the campaign cards straight from a reply; nothing sends a request to it.
    void onHttpRequestCompleted(const engine::HttpResponse* response);

    engine::Node* rootNode() const { return root_; }
    engine::ui::ListView* listView() const { return listView_; }
    engine::Node* loadingPanel() const { return loadingPanel_; }
    engine::ui::Button* signInButton() const { return signInButton_; }
    engine::ui::Button* signOutButton() const { return signOutButton_; }
    engine::ui::Button* deleteButton() const { return deleteButton_; }
    engine::ui::Button* zakatButton() const { return zakatButton_; }
    engine::ui::Button* inboxButton() const { return inboxButton_; }
    const std::string& zakatLink() const { return zakatLink_; }
    const std::vector<std::unique_ptr<DashboardItem>>& campaignItems() const { return campaignItems_; }
    // The value label of a row ("NodeUserName", ...).
    engine::ui::TextWidget* valueLabel(const std::string& row) const;

private:
    void bind(engine::ui::Widget* widget);
    void fillValues();
    void showAccountButtons();
    void signOut();
    void askToDelete();
    void deleteAccount();
    void deleteCallback(const engine::HttpResponse* response);
    void showLoading(bool shown);
    void showZakatCard();
    void showFailure(const std::string& key);

    engine::Node* root_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::ActionTimeline* badgeTimeline_ = nullptr;
    engine::ui::Button* backButton_ = nullptr;
    engine::ui::Button* signOutButton_ = nullptr;
    engine::ui::Button* signInButton_ = nullptr;
    engine::ui::Button* inboxButton_ = nullptr;
    engine::ui::Button* deleteButton_ = nullptr;
    engine::ui::Button* zakatButton_ = nullptr;
    engine::ui::TextWidget* zakatCaption_ = nullptr;
    engine::Sprite* zakatPicture_ = nullptr;
    std::string zakatLink_;
    std::array<engine::ui::TextWidget*, 15> valueLabels_{};
    std::array<std::pair<engine::ui::Button*, const char*>, 6> links_{};
    engine::ui::ListView* listView_ = nullptr;
    engine::Node* loadingPanel_ = nullptr;
    std::vector<std::unique_ptr<DashboardItem>> campaignItems_;
    online_waits::CampaignWait campaignWait_;
    online_waits::SignInPoll signInPoll_;
    // Replies that outlive the screen find this expired and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A new scene holding a new dashboard, as the menus open it.
engine::Scene* newDashboardScene();
