#pragma once

#include "online/PeloraEntity.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The prayer wall's six calls of the maker's web API.
enum class PeloraCall { Mine, Random, Amen, Report, Delete, Submit };

// Who asks: the signed-in account's e-mail and key.
struct PeloraAccount {
    bool signedIn = false;
    std::string email;
    std::string key;

    // "firebase_login", "user" and "user_fid" of the preference store.
    static PeloraAccount fromPreferences();
};

// One sealed request: the path under the web API, the compact JSON body and the values its
// signature covers, in order.
struct PeloraRequest {
    PeloraCall call;
    std::string_view path;
    std::string body;
    std::vector<std::string> signature;
};

std::string_view peloraPath(PeloraCall call);

// Mine or Random; nothing while signed out.
std::optional<PeloraRequest> peloraListRequest(PeloraCall call, const PeloraAccount& account);
// Amen, Report or Delete of `prayer`; nothing while signed out or without a prayer.
std::optional<PeloraRequest> peloraPrayerRequest(PeloraCall call, const PeloraAccount& account,
                                                 const PeloraEntity* prayer);
// A new prayer: the text goes percent-encoded into "doa", as the server decodes it; nothing while
// signed out or for an empty text.
std::optional<PeloraRequest> peloraSubmitRequest(const PeloraAccount& account, std::string_view text);
