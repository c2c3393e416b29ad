#pragma once

#include <array>
#include <string>

// The account deletion's rules: when the server's reply counts as done, and what is wiped after.
namespace account_deletion {

// Cloud-store keys of the user's data.
inline constexpr std::array<const char*, 4> kCloudKeys = {"KHATAM_KEY", "bookmark", "fbs_setting", "MEMORIZING_KEY"};

// This library's keys of the account and of the user's own data, removed after a deletion. The
// host's keys and the app's settings stay.
inline constexpr std::array<const char*, 17> kLocalKeys = {
    "user",           "user_name",     "user_fid",           "firebase_login",    "KHATAM_KEY",     "KHATAM_KEY_WIDGET",
    "MEMORIZING_KEY", "bookmark",      "fbs_setting",        "lastsurah",         "lastayyah",      "lastIndex",
    "last_time_date", "LOGIN_PROCESS", "konten_islami_json", "sar_voni_edu_json", "pengumuman_show"};

// The deletion is done only when the exchange succeeded with HTTP 200 and the opened reply is an
// object whose integer "status_code" is 200.
bool succeeded(bool exchangeSucceeded, long httpCode, const std::string& openedReply);

// After a deletion: the cloud keys and the local keys are removed, the host signs out, the app
// counts as opened once ("up_openAppCount" 1), and the store is flushed.
void wipeLocalAccount();

}  // namespace account_deletion
