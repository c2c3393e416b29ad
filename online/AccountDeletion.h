#pragma once

#include <array>
#include <string>

// The account deletion's rules: when the server's reply counts as done, and what is wiped after.
namespace account_deletion {

// Cloud-store keys of the user's data.
inline constexpr std::array<const char*, 4> kCloudKeys = {"KHATAM_KEY", "bookmark", "fbs_setting", "MEMORIZING_KEY"};

// The deletion is done only when the exchange succeeded with HTTP 200 and the opened reply is an
// object whose integer "status_code" is 200.
bool succeeded(bool exchangeSucceeded, long httpCode, const std::string& openedReply);

// After a deletion: the cloud keys are removed and the host signs out; the whole preference store is
// erased (account, settings, plans, last-read position, counters) but for "app_version", and the app
// counts as opened once ("up_openAppCount" 1). The name and e-mail are not kept. The store is flushed.
void wipeLocalAccount();

}  // namespace account_deletion
