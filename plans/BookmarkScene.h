#pragma once

#include "core/FreakoutDelegate.h"
#include "navigation/ListScreen.h"
#include "plans/BookmarkGroups.h"
#include "ui/dialogs/DialogDelegate.h"

#include "engine/base/Ref.h"

#include <memory>
#include <string>
#include <vector>

class BookmarkDetailDelegate;
class ScreenRegistry;

namespace engine {
class Scene;
namespace ui {
class TextWidget;
}  // namespace ui
}  // namespace engine

// The bookmarks in their groups (state 0 entering, 1 leaving), a group's bookmarks in a panel that
// slides in (2) and out (3, which reloads the groups from the store), a delete after a
// confirmation, the host's cloud sync with its wait, and ad rows in the panel.
class BookmarkScene : public ListScreen, public DialogDelegate, public FreakoutDelegate {
public:
    static constexpr const char* kLayout = "13Bookmark.csb";
    static constexpr const char* kCallerScreen = "screen_bookmark";
    static constexpr float kGroupClip = 887.0f;
    static constexpr float kDetailClip = 860.0f;
    static constexpr int kAdsAsked = 3;
    enum DialogId : int { kDeleteDialog = 0, kSyncDialog = 1, kLoadingDialog = 12 };

    static engine::Scene* scene();
    static BookmarkScene* create();
    // Makes the registry's bookmark entry this screen.
    static void registerScreen(ScreenRegistry& registry);

    BookmarkScene();
    ~BookmarkScene() override;

    bool init() override;
    void onEnter() override;
    void animationFinish() override;

    // Reloads every bookmark from the store and rebuilds the groups and the group list.
    void reloadBookmarks();
    void buttonDeleteCallback(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The delete confirmation for a row's bookmark (ignored while a dialog is up).
    void askToDelete(BookmarkEntity* bookmark);
    // A detail row's press ended: open the selected bookmark, or report the ad's click.
    void selectedAnimFinish();
    void adsRequestSuccess(std::vector<FreakoutItem*> ads) override;
    void updateBookmark(float dt);

    int numberOfItems(ZRK_ListView* list) override;
    ZRK_ListViewItem* itemForIndex(ZRK_ListView* list, unsigned index) override;
    void listItemClicked(ZRK_ListView* list, ZRK_ListViewItem* item) override;
    void dialogShowed(int dialogId) override;
    void dialogClosed(int dialogId, int result) override;

    // An ad row's title: the ad's title, description and advertiser.
    static std::string adTitle(const FreakoutItem& item);
    std::string surahName(int surah) const;

    bookmarks::Bookmarks allBookmarks;
    bookmarks::Groups groups;
    bookmarks::Bookmarks detailBookmarks;
    // Held: a reload or a delete never frees what a pending tap or confirmation names.
    engine::RetainedPtr<BookmarkEntity> selectedBookmark;
    engine::RetainedPtr<BookmarkGroupEntity> openedGroup;
    ZRK_ListView* detailList = nullptr;
    engine::Node* detailHeader = nullptr;
    engine::ui::Button* syncButton = nullptr;
    engine::ui::TextWidget* hintLabel = nullptr;
    bool dialogOpen = false;
    bool syncRunning = false;
    float syncClock = 0;

protected:
    void back() override;
    // Closing the panel reloads the groups, so their counts follow the deletes.
    void detailHiding() override { reloadBookmarks(); }
    void otherButton(engine::Ref* sender) override;

private:
    void placeForTallScreen();
    void requestAds();
    void deleteSelected();
    void startSync();
    void finishSync(bool succeeded);
    void toast(const std::string& key);

    std::unique_ptr<BookmarkDetailDelegate> detailDelegate_;
};
