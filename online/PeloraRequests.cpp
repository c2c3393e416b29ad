/*
 * Builds the prayer wall's requests from the account and a prayer or text, without sending them.
 * Each builder first checks what its call needs and returns nothing when that is lacking;
 * otherwise it starts from accountBody and appends its own member. The signature must list the
 * same values in the same order as the body, so a member added to one has to be added to the
 * other.
 */
#include "online/PeloraRequests.h"

#include "core/Functions.h"
#include "core/JsonText.h"
#include "core/WebServices.h"

#include "engine/platform/PreferenceStore.h"

#include <string>

// Reads the store afresh on each call; absent keys give a signed-out account with empty texts.
PeloraAccount PeloraAccount::fromPreferences() {
    auto& store = engine::PreferenceStore::getInstance();
    PeloraAccount account;
    account.signedIn = store.getBool("firebase_login", false);
    account.email = store.getString("user", "");
    account.key = store.getString("user_fid", "");
    return account;
}

std::string_view peloraPath(PeloraCall call) {
    switch (call) {
        case PeloraCall::Mine:
            return web_services::kPrayerWallMine;
        case PeloraCall::Random:
            return web_services::kPrayerWallRandom;
        case PeloraCall::Amen:
            return web_services::kPrayerWallAmen;
        case PeloraCall::Report:
            return web_services::kPrayerWallReport;
        case PeloraCall::Delete:
            return web_services::kPrayerWallDelete;
        case PeloraCall::Submit:
            return web_services::kPrayerWallSubmit;
    }
    // Reached only by a value outside the enum, which gets an empty path.
    return {};
}

namespace {

JsonObjectText accountBody(const PeloraAccount& account) {
    JsonObjectText body(JsonObjectText::Layout::Compact);
    body.addString("email", account.email).addString("key", account.key);
    return body;
}

}  // namespace

std::optional<PeloraRequest> peloraListRequest(PeloraCall call, const PeloraAccount& account) {
    // Refusing the other calls here keeps an Amen or Delete from going out without its prayer id.
    if (!account.signedIn || (call != PeloraCall::Mine && call != PeloraCall::Random)) {
        return std::nullopt;
    }
    return PeloraRequest{call, peloraPath(call), accountBody(account).str(), {account.email, account.key}};
}

std::optional<PeloraRequest> peloraPrayerRequest(PeloraCall call, const PeloraAccount& account,
                                                 const PeloraEntity* prayer) {
    const bool prayerCall = call == PeloraCall::Amen || call == PeloraCall::Report || call == PeloraCall::Delete;
    if (!account.signedIn || prayer == nullptr || !prayerCall) {
        return std::nullopt;
    }
    JsonObjectText body = accountBody(account);
    body.addInt("doaid", prayer->id);
    // For prayer 7 the body ends with doaid as the number 7, and the third signed value is its
    // text form "7".
    return PeloraRequest{call, peloraPath(call), body.str(), {account.email, account.key, std::to_string(prayer->id)}};
}

std::optional<PeloraRequest> peloraSubmitRequest(const PeloraAccount& account, std::string_view text) {
    if (!account.signedIn || text.empty()) {
        return std::nullopt;
    }
    // Encoded once and used for both the body and the signature; signing the raw text would cover
    // a different value from the one sent.
    const std::string encoded = Functions::urlEncode(std::string(text));
    JsonObjectText body = accountBody(account);
    body.addString("doa", encoded);
    return PeloraRequest{
        PeloraCall::Submit, peloraPath(PeloraCall::Submit), body.str(), {account.email, account.key, encoded}};
}
