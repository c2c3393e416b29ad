#include "core/JsonText.h"
#include "core/WebServices.h"
#include "standin/StandInRoutes.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>

namespace standin {

namespace {

// The web API's base is the site's address itself, as for the prayer wall.
// The placeholder address of the request picks the answer, so a deployment file or a test can ask
// for each case.
std::string answerFor(const std::string& email, const std::string& pictureUrl, const std::string& missingUrl) {
    if (email.find("number") != std::string::npos) return "{\"image_file\":42}";
    const std::string& url = email.find("missing") != std::string::npos ? missingUrl : pictureUrl;
    return JsonObjectText(JsonObjectText::Layout::Compact).addString("image_file", url).str();
}

std::string emailOf(const std::string& json) {
    rapidjson::Document document;
    std::string email;
    if (json_read::parseObject(json, document)) json_read::stringMember(document, "email", email);
    return email;
}

}  // namespace

void addShareBackgroundRoutes(Site& site) {
    const std::string pictureUrl = site.servePicture(share_background_paths::kPicture, 160, 120, 0x3B6E8F);
    const std::string missingUrl = site.baseUrl() + "/pictures/" + share_background_paths::kMissingPicture;
    site.server().reply("GET", std::string("/pictures/") + share_background_paths::kMissingPicture,
                        testsupport::CannedReply::with(404, "not found"));
    testsupport::SealedApiEndpoint::ReplyAnswer answer =
        [pictureUrl, missingUrl](const std::string& json) -> testsupport::SealedApiEndpoint::Reply {
        const std::string email = emailOf(json);
        if (email.find("error") != std::string::npos) {
            return {testsupport::CannedReply::with(500, "server error"), true};
        }
        return {testsupport::CannedReply::with(200, answerFor(email, pictureUrl, missingUrl)), false};
    };
    site.keep(std::make_unique<testsupport::SealedApiEndpoint>(
        site.server(), std::string(web_services::kRandomBackground), site.secrets(), std::move(answer)));
}

}  // namespace standin
