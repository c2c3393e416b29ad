#pragma once

#include "standin/StandInSite.h"

namespace standin {

// Every route of the stand-in: one call per feature, each defined in its own source file here.
void addAllRoutes(Site& site);

// GET "/api/sarvonitheme" (three themes, previews in PNG and JPEG) and the content documents the
// content downloader meets: a picture list, an object, a truncated text, a 404, an empty 200 and a
// slow reply (ContentRoutes.cpp).
void addContentRoutes(Site& site);

// The native-ad network: impression and click addresses, one ad-server reply of each kind and the
// first ad's icon (AdRoutes.cpp).
void addAdRoutes(Site& site);

// The prayer wall's six sealed paths under the web API, over a store seeded with a dozen prayers
// (PrayerWallRoutes.cpp).
void addPrayerWallRoutes(Site& site);

// The ministry's prayer times: the sealed "/sarvoni/jadwalsholat" answers {"kabkode": key} with this
// month's days for every key of the ministry file (times computed here, "[]" for another key).
// GET kPrayerTimesSwitch "?reply=KIND" changes what it answers next: "month" (the default), "500",
// "empty", "garbage", "othermonth" (last month) or "slow" (after slowReplyDelay); without a query it
// tells the current kind (PrayerTimeRoutes.cpp).
void addPrayerTimeRoutes(Site& site);
inline constexpr const char* kPrayerTimesSwitch = "/standin/jadwalsholat";

// Recitation files under "/sarvoniV3/<reciter folder>/<surah:3><ayah:3>.mp3" for every reciter and
// the surahs below, each a short sound the build makes (RecitationRoutes.cpp).
inline constexpr int kRecitedSurahs[] = {1, 112};
void addRecitationRoutes(Site& site);

// The share panel's sealed "/sarvoni/randombg" under the web API: the placeholder address picks a
// small JPEG (any address), a number instead of an address ("number"), a 500 ("error") or a picture
// address that gives 404 ("missing") (ShareBackgroundRoutes.cpp).
void addShareBackgroundRoutes(Site& site);

namespace share_background_paths {
inline constexpr const char* kPicture = "backdrop_1.jpg";
inline constexpr const char* kMissingPicture = "backdrop_gone.jpg";
}  // namespace share_background_paths
// The content feeds, the course list, the dashboard's campaigns, the Islamic-content feed and the
// account deletion, with their pictures (one of them missing) (FeedRoutes.cpp). GET
// feed_paths::kSwitch "?reply=KIND" changes how the five feed documents are answered: "document"
// (the default), "garbage" (a 200 that is not JSON; sealed for the Islamic-content feed) or "late"
// (the document after kLateFeedDelay); without a query it tells the current kind.
void addFeedRoutes(Site& site);
inline constexpr std::chrono::milliseconds kLateFeedDelay{7000};

// The course-list key the program's deployment names; the course route opens identities with it.
inline constexpr const char* kStandInCourseListKey = "standInCourseListKey000000000000";

namespace feed_paths {
inline constexpr const char* kCharity = "/kantiva/getall";
inline constexpr const char* kCourses = "/api/sarvoniedu/getall/";
inline constexpr const char* kCampaigns = "/api/campaign/1";
inline constexpr const char* kZakat = "/api/campaign/2";
inline constexpr const char* kContent = "/content/all";
inline constexpr const char* kRemoveUser = "/sarvoni/rmuser";
inline constexpr const char* kSwitch = "/standin/feeds";
// E-mail prefixes that make the deletion fail: an HTTP 500, or status 500 in a 200 reply.
inline constexpr const char* kDeletionHttp500 = "http500";
inline constexpr const char* kDeletionStatus500 = "status500";
}  // namespace feed_paths

// The recitation and translation download API: POST kPath opens the sealed body with the per-day
// key (a client on another day gets 403), checks the headers and the signature and answers the
// file's bytes (short MP3s, made-up translation lines); four more paths answer the same checked
// requests with a 500, an empty 200, a cut-off body and a slow reply. GET kFilePrefix + folder +
// "/" + SSSAAA ".mp3" serves the same MP3s, and GET kTranslationPrefix + id + "/" + SSS ".dat" the
// made-up translation surahs, for the desktop host's jobs (DownloadRoutes.cpp).
void addDownloadRoutes(Site& site);

namespace download_api {
inline constexpr const char* kPath = "/download";
inline constexpr const char* kServerError = "/download/error";
inline constexpr const char* kEmpty = "/download/empty";
inline constexpr const char* kTruncated = "/download/truncated";
inline constexpr const char* kSlow = "/download/slow";
inline constexpr const char* kFilePrefix = "/sarvoniV3/";
inline constexpr const char* kTranslationPrefix = "/translations/";
// Made-up values; no real deployment uses them.
inline constexpr const char* kToken = "standInDownloadToken000000000000";
inline constexpr const char* kSalt = "standInDownloadSalt0000000000000";
}  // namespace download_api

// Paths of the content routes beside the theme list.
namespace content_paths {
inline constexpr const char* kPictureList = "/api/standin/pictures";
inline constexpr const char* kObject = "/api/standin/object";
inline constexpr const char* kTruncated = "/api/standin/truncated";
inline constexpr const char* kMissing = "/api/standin/missing";
inline constexpr const char* kEmpty = "/api/standin/empty";
inline constexpr const char* kSlow = "/api/standin/slow";
}  // namespace content_paths

}  // namespace standin
