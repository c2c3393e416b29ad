#pragma once

#include "core/FreakoutDelegate.h"
#include "online/DashboardItem.h"
#include "online/OnlineWaits.h"
#include "ui/dialogs/DialogDelegate.h"
#include "ui/widgets/ZRK_ParentLayer.h"

#include "engine/input/Event.h"
#include "engine/ui/Widget.h"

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
}  // namespace ui
}  // namespace engine

// A content feed as a list of cards, each with its picture, title, text and a button to its page:
// mode 0 charity campaigns, mode 1 courses (with the chat-group button first), mode 2 Islamic
// content for a signed-in user (with share buttons; no screen opens it). The cards show the copy
// the preference store keeps, and a fresh copy is asked for the next visit.
class KantivaScene : public ZRK_ParentLayer, private DialogDelegate, public FreakoutDelegate {
public:
    static constexpr const char* kLayout = "17SceneKantiva.csb";
    static constexpr const char* kChatGroupCaption = "Join Group Telegram";

    static engine::Scene* scene(int mode);

    explicit KantivaScene(int mode);
    ~KantivaScene() override;

    void onEnter() override;
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;
    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int button) override;

    void playAnimation(int state);
    void animationFinish();
    void generateContent();
    void downloadNewContent();
    void updateFirstTime(float dt);
    void updateDownloadedImage(float dt);
    void buttonCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void buttonKontenIslamCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void doLogin();

    int mode() const { return mode_; }
    engine::Node* rootNode() const { return rootNode_; }
    engine::ui::ListView* listView() const { return listView_; }
    engine::Node* panelLoading() const { return panelLoading_; }
    const std::vector<std::unique_ptr<DashboardItem>>& items() const { return items_; }
    const std::vector<engine::Sprite*>& pictureSprites() const { return pictureSprites_; }
    bool waitingForCopy() const;
    bool waitingForPictures() const;

private:
    void addItemCard(DashboardItem& item);
    void addContentCard(DashboardItem& item);
    void addChatGroupButton();
    void addCard(engine::Node* card);
    void watchPicture(engine::Sprite* sprite, DashboardItem& item);
    bool putPicture(size_t index);
    void requestContentFeed();
    void contentFeedArrived(const engine::HttpResponse* response);
    void showLoading(bool shown);
    std::string keptCopy() const;

    int mode_ = 0;
    int animationState_ = 0;
    engine::Node* rootNode_ = nullptr;
    engine::ActionTimeline* timeline_ = nullptr;
    engine::ui::Button* buttonBack_ = nullptr;
    engine::ui::ListView* listView_ = nullptr;
    engine::Node* panelLoading_ = nullptr;
    std::vector<std::unique_ptr<DashboardItem>> items_;
    std::unique_ptr<DashboardItem> chatGroupItem_;
    std::vector<engine::Sprite*> pictureSprites_;
    online_waits::FirstCopyWait firstWait_;
    online_waits::PictureWait pictureWait_;
    // Replies that outlive the screen find this expired and do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
