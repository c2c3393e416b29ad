/*
 * Judges the server's reply to a deletion and, as a separate step left to the caller, clears the
 * user's data from the cloud store, the host's sign-in and the preferences.
 */
#include "online/AccountDeletion.h"

#include "core/FirebaseUserProperties.h"
#include "core/FirebaseUtils.h"
#include "core/HostClasses.h"
#include "core/JsonText.h"
#include "online/DashboardFigures.h"

#include "engine/bridge/HostBridge.h"
#include "engine/platform/PreferenceStore.h"

namespace account_deletion {

bool succeeded(bool exchangeSucceeded, long httpCode, const std::string& openedReply) {
    if (!exchangeSucceeded || httpCode != 200) {
        return false;
    }
    rapidjson::Document reply;
    int status = 0;
    return json_read::parseObject(openedReply, reply) && json_read::intMember(reply, "status_code", status) &&
           status == 200;
}

void wipeLocalAccount() {
    for (const char* key : kCloudKeys) {
        FirebaseUtils::getInstance()->removeData(key);
    }
    engine::callStaticVoid(host_classes::kHostActivity, "signOut", host_classes::kNoArguments);
    engine::PreferenceStore& store = engine::PreferenceStore::getInstance();
    // Read before the purge, which would erase it, and written back afterwards. Other keys fall
    // back to their defaults, so "isFirstV5" brings the intro back at the next start.
    const std::string version = store.getString("app_version", dashboard_figures::kDefaultAppVersion);
    store.purge();
    // The counter in memory survives the purge, so it is reset along with its stored copy to keep
    // the two equal.
    FirebaseUserProperties::getInstance()->openAppCount = 1;
    store.setInt(std::string(FirebaseUserProperties::kKeyPrefix) + "openAppCount", 1);
    store.setString("app_version", version);
    store.flush();
}

}  // namespace account_deletion
