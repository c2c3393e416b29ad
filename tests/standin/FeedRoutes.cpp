#include "core/JsonText.h"
#include "standin/StandInRoutes.h"

#include <rapidjson/document.h>

#include <memory>
#include <string>
#include <vector>

namespace standin {

namespace {

testsupport::CannedReply json(int status, std::string body) {
    testsupport::CannedReply reply = testsupport::CannedReply::with(status, std::move(body));
    reply.contentType = "application/json";
    return reply;
}

// The feed documents' answers, in the order of their names.
enum class FeedReply { Document, Garbage, Late };
const std::vector<std::string> kFeedReplyNames = {"document", "garbage", "late"};
constexpr const char* kGarbage = "<html>not a feed</html>";

// A feed document as the switch has it answered now.
testsupport::CannedReply feedReply(const ReplySwitch& replies, const std::string& document) {
    const auto kind = static_cast<FeedReply>(replies.current());
    testsupport::CannedReply reply = json(200, kind == FeedReply::Garbage ? kGarbage : document);
    if (kind == FeedReply::Late) {
        reply.delay = kLateFeedDelay;
    }
    return reply;
}

void serveFeed(Site& site, const ReplySwitch& replies, const char* path, const std::string& name) {
    site.server().handle("GET", path, [replies, document = site.document(name)](const testsupport::RecordedRequest&) {
        return feedReply(replies, document);
    });
}

std::string memberOf(const std::string& object, const char* name) {
    rapidjson::Document document;
    std::string value;
    if (json_read::parseObject(object, document)) {
        json_read::stringMember(document, name, value);
    }
    return value;
}

// The course feed's last path segment back to the sealed identity: "@@@" stands for "/".
std::string identityOf(const std::string& path) {
    std::string sealed = path.substr(std::string(feed_paths::kCourses).size());
    for (size_t at = sealed.find("@@@"); at != std::string::npos; at = sealed.find("@@@", at + 1)) {
        sealed.replace(at, 3, "/");
    }
    return sealed;
}

// The account deletion answers by the e-mail address, so a test picks the outcome by the user.
testsupport::SealedApiEndpoint::Reply deletionReply(const std::string& json) {
    const std::string email = memberOf(json, "email");
    testsupport::SealedApiEndpoint::Reply reply;
    if (email.rfind(feed_paths::kDeletionHttp500, 0) == 0) {
        reply.reply = testsupport::CannedReply::with(500, "internal error");
        reply.plain = true;
    } else if (email.rfind(feed_paths::kDeletionStatus500, 0) == 0) {
        reply.reply = testsupport::CannedReply::with(200, "{\"status_code\":500,\"message\":\"Gagal menghapus akun\"}");
    } else if (email.empty() || memberOf(json, "key").empty()) {
        reply.reply = testsupport::CannedReply::with(200, "{\"status_code\":400,\"message\":\"no account\"}");
    } else {
        reply.reply = testsupport::CannedReply::with(200, "{\"status_code\":200,\"message\":\"deleted\"}");
    }
    return reply;
}

}  // namespace

void addFeedRoutes(Site& site) {
    site.servePicture("kantiva_1.jpg", 600, 320, 0x2E7D5B);
    site.servePicture("kantiva_2.png", 600, 320, 0xC9A227);
    site.servePicture("course_1.jpg", 600, 320, 0x1F5F8B);
    site.servePicture("course_2.png", 600, 320, 0x8B3A3A);
    site.servePicture("content_1.jpg", 600, 320, 0x3A6B8B);
    site.servePicture("content_2.png", 600, 320, 0x6A3D8F);
    site.servePicture("campaign_1.jpg", 600, 320, 0x2D6A4F);
    site.servePicture("campaign_2.png", 600, 320, 0xB5542D);
    site.servePicture("zakat.png", 200, 200, 0x40916C);
    // "kantiva_missing.jpg" has no route: the server answers 404.

    const ReplySwitch replies(site.server(), feed_paths::kSwitch, kFeedReplyNames);
    serveFeed(site, replies, feed_paths::kCharity, "feeds/charity.json");
    serveFeed(site, replies, feed_paths::kZakat, "feeds/campaign_rumo.json");
    serveFeed(site, replies, feed_paths::kCampaigns, "feeds/campaign_promo.json");

    // The course list only for an identity that opens with the course-list key to {"name","email"}.
    const std::string courses = site.document("feeds/courses.json");
    site.server().handlePrefix("GET", feed_paths::kCourses,
                               [replies, courses](const testsupport::RecordedRequest& request) {
                                   const std::optional<std::string> identity =
                                       testsupport::sealed::openBase64(identityOf(request.path), kStandInCourseListKey);
                                   if (!identity || memberOf(*identity, "email").empty()) {
                                       return json(403, "{\"status_code\":403,\"message\":\"unknown identity\"}");
                                   }
                                   return feedReply(replies, courses);
                               });

    const std::string content = site.document("feeds/content.json");
    site.keep(std::make_unique<testsupport::SealedApiEndpoint>(
        site.server(), feed_paths::kContent, site.secrets(),
        testsupport::SealedApiEndpoint::ReplyAnswer([replies, content](const std::string& json) {
            if (memberOf(json, "email").empty()) {
                return testsupport::SealedApiEndpoint::Reply{
                    testsupport::CannedReply::with(200, "{\"status_code\":500,\"message\":\"Silakan masuk\"}")};
            }
            // Sealed like every reply: a garbage document opens to a text that is not JSON.
            return testsupport::SealedApiEndpoint::Reply{feedReply(replies, content)};
        })));
    // The deletion is signed over the account key alone.
    site.keep(std::make_unique<testsupport::SealedApiEndpoint>(
                  site.server(), feed_paths::kRemoveUser, site.secrets(),
                  testsupport::SealedApiEndpoint::ReplyAnswer(&deletionReply)))
        .signOnly({"key"});
}

}  // namespace standin
