#include "navigation/FeatureTiles.h"

#include "core/MenuItemMy.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/TextWidgets.h"

namespace {

constexpr const char* kTileLayout = "Nodes/LayerMenu.csb";

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

// A tile's badge: the tile node's own timeline, kept alive by whoever built the tile.
class TileBadge : public BadgeTimeline, public engine::Ref {
public:
    explicit TileBadge(engine::ActionTimeline* timeline) : timeline_(timeline) { timeline_->retain(); }
    ~TileBadge() override { timeline_->release(); }
    void gotoFrameAndPause(int frame) override { timeline_->gotoFrameAndPause(frame); }

private:
    engine::ActionTimeline* timeline_;
};

}  // namespace

MenuItemMy* makeTileRecord(const MenuTileDesc& desc, std::string title) {
    const bool counted = desc.countKey[0] != '\0';
    MenuItemMy* item =
        counted ? new MenuItemMy(std::move(title), desc.icon, desc.type, desc.usageKey, desc.countKey, desc.targetKey)
                : new MenuItemMy(std::move(title), desc.icon, desc.type, desc.usageKey);
    item->hasBadge = counted;
    return item;
}

bool countBadgeVisit(const MenuItemMy& item) {
    if (!item.hasBadge) {
        return false;
    }
    const int count = store().getInt(item.seenKey, 0);
    const int target = store().getInt(item.notifyKey, kDefaultBadgeTarget);
    const BadgeDecision decision =
        decideBadge(item.type, true, count, target, store().getBool("pengumuman_show", false));
    if (decision.newCount) {
        store().setInt(item.seenKey, *decision.newCount);
        engine::log("=== FIREBASE %s %d:%d", item.notifyKey.c_str(), target, *decision.newCount);
    }
    return decision.badge;
}

engine::Node* createTileNode(MenuItemMy* item, const std::string& title, bool swallow,
                             std::function<void(engine::Ref*, engine::ui::Widget::TouchEventType)> onTouch) {
    engine::Node* tile = engine::LayoutLoader::getInstance().createNode(kTileLayout);
    if (tile == nullptr) {
        return nullptr;
    }
    tile->setScale(0.75f);
    if (auto* label = engine::seekWidgetByPath<engine::ui::TextWidget>(tile, "Node_Label")) {
        label->setString(title);
    }
    if (auto* icon = engine::seekWidgetByPath<engine::ui::ImageView>(tile, "Image_Icon")) {
        icon->loadTexture(item->icon, engine::ui::TextureResType::PLIST);
    }
    if (auto* button = engine::seekWidgetByPath<engine::ui::Button>(tile, "Button")) {
        button->setUserObject(item);
        button->setSwallowTouches(swallow);
        button->addTouchEventListener(std::move(onTouch));
    }
    return tile;
}

void attachBadge(engine::Node* tile, MenuItemMy* item, bool show, engine::RefVector<engine::Ref>& keep) {
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(kTileLayout);
    if (timeline == nullptr) {
        return;
    }
    tile->runAction(timeline);
    auto* badge = new TileBadge(timeline);
    keep.pushBack(badge);
    badge->release();
    item->gridBadge = badge;
    if (show) {
        timeline->play("anim1", true);
    } else {
        timeline->gotoFrameAndPause(0);
    }
}
