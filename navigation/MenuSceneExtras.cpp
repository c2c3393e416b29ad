// The menu's last-read entry, extra tiles, push registration and the host's refresh.
#include "core/DeploymentSettings.h"
#include "core/FirebaseUserProperties.h"
#include "core/GlobalVariables.h"
#include "core/JsonText.h"
#include "core/MenuItemMy.h"
#include "core/SarvoniApiTools.h"
#include "core/WebServices.h"
#include "core/i18n.h"
#include "navigation/FeatureTiles.h"
#include "navigation/MenuRules.h"
#include "navigation/MenuScene.h"
#include "qurandata/QuranTables.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextWidgets.h"

#include <algorithm>

namespace {

engine::PreferenceStore& store() { return engine::PreferenceStore::getInstance(); }

const QuranTables& tables() { return QuranTables::shared(); }

}  // namespace

// Resets the picker to the stored position with the juz filter off. Both wheels must exist by
// then. The stored surah is clamped to 1..114, so a damaged value still gives a valid table index.
void MenuScene::setLastread() {
    selectedSurah = std::clamp(store().getInt("lastsurah", 1), 1, 114);
    juzWheel->resetMaxValue(30);
    juzWheel->setCenterValue(0);
    juzWheel->setZeroString("All");
    rangeFirstSurah = 1;
    rangeLastSurah = 114;
    // Zero-based row in the list; it equals the surah minus one because the range was just reset
    // to start at 1.
    listIndex = selectedSurah - 1;
    const int storedAyah = store().getInt("lastayyah", 1);
    // The inner max keeps the upper bound from dropping below 1, which std::clamp does not allow.
    // A stored 300 for surah 1, which has 7 ayahs, becomes 7.
    const int ayah = std::clamp(storedAyah, 1, std::max(1, tables().ayahCount(selectedSurah)));
    selectedAyah = ayah;
    // The wheel's range has to fit the new surah before a value is centred on it.
    ayahWheel->resetMaxValue(tables().ayahCount(selectedSurah));
    surahName = tables().surahName(selectedSurah);
    showNeighbours();
    if (ayah > 1) {
        ayahWheel->setCenterValue(ayah);
    }
    // Read back from the wheels, so the selection and the label below match what the wheels really
    // hold.
    selectedJuz = juzWheel->getValue();
    selectedAyah = ayahWheel->getValue();
    if (readLabel != nullptr) {
        readLabel->setString(surahName + " " + i18n::getInstance()->getString("ayyahs") + " " +
                             std::to_string(selectedAyah));
    }
}

// Makes a record for each description first, then a node for each record. A record whose node
// could not be made stays in menuItems, so indexes there need not match those in tileNodes.
void MenuScene::createMenuAll() {
    for (const MenuTileDesc& desc : menuTileDescs()) {
        menuItems.push_back(makeTileRecord(desc, desc.title));
    }
    for (size_t i = 0; i < menuItems.size(); ++i) {
        MenuItemMy* item = menuItems[i];
        // Called for each record, with or without a node, so visits are counted even when the tile
        // cannot be shown.
        const bool badge = countBadgeVisit(*item);
        engine::Node* tile = panelCurrent != nullptr
                                 ? createTileNode(item, i18n::getInstance()->getString(item->title), true,
                                                  [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                                                      buttonCallback(sender, type);
                                                  })
                                 : nullptr;
        if (tile == nullptr) {
            continue;
        }
        // Four columns, 123.5 apart, with the first four tiles in the upper row. Tile 5 is in
        // column 1 of the lower row: x = 60 + 123.5 = 183.5, y = 90.
        tile->setPosition(60 + static_cast<float>(i % 4) * 123.5f, i <= 3 ? 220.0f : 90.0f);
        panelCurrent->addChild(tile);
        tileNodes.push_back(tile);
        // tileBadges is passed along to hold the badge timelines, since the records only borrow
        // them.
        if (item->hasBadge) {
            attachBadge(tile, item, badge, tileBadges);
        }
    }
    store().flush();
}

// Sends the stored id with the user's details. The reply handler captures nothing and calls a
// static method, so it may arrive after this menu is gone.
void MenuScene::registerNotifId() {
    const std::string notifId = store().getString("NOTIF_ID", "");
    const std::string user = store().getString("user", "");
    const std::string userKey = store().getString("user_fid", "");
    JsonObjectText body;
    body.addString("email", user).addString("key", userKey).addString("notif_id", notifId);
    const std::string address = web_services::apiUrl(web_services::kRegisterNotificationId);
    SarvoniApiTools::getInstance()->processPost(
        {user, userKey, notifId}, body.str(), address,
        [](engine::HttpClient*, engine::HttpResponse* response) { registerCallback(response); });
}

void MenuScene::registerCallback(const engine::HttpResponse* response) {
    if (response == nullptr) {
        return;
    }
    engine::log(" == REGISTER NOTIF ID reply %ld", response->getResponseCode());
    // The body is processed only for a successful 200 reply, but failed replies still reach
    // registrationStatus.
    const std::string opened = response->isSucceed() && response->getResponseCode() == 200
                                   ? SarvoniApiTools::getInstance()->processResponse(response)
                                   : "";
    // Without a verdict NOTIF_STATUS keeps its stored value, so an id not yet registered is sent
    // again at the next onEnter.
    if (const auto status = registrationStatus(response->isSucceed(), response->getResponseCode(), opened)) {
        store().setBool("NOTIF_STATUS", *status);
    }
}

// Brings a menu already on screen up to date without playing a clip. Only a completed sign-in is
// handled here; a signed-out state leaves the button as it is until showSignInState runs.
void MenuScene::refreshFromHost() {
    setLastread();
    if (store().getBool("firebase_login", false)) {
        if (signInButton != nullptr) {
            signInButton->setVisible(false);
        }
        FirebaseUserProperties::getInstance()->updateLoginStatus(true);
    }
    updateColor();
    SarvoniColors::getInstance()->setStringAndColor(root);
}
