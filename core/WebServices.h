#pragma once

#include "core/DeploymentSettings.h"

#include <string>
#include <string_view>

// The maker's two services: the web API (sealed POSTs through `SarvoniApiTools`, bodies written
// with `JsonObjectText::Layout::Compact`) and the content API (plain GETs of JSON documents).
// Their addresses come from the deployment settings; the paths are fixed here.
namespace web_services {

// Web API.
inline constexpr std::string_view kPrayerWallMine = "/pelora/mine";
inline constexpr std::string_view kPrayerWallRandom = "/pelora/getrandom";
inline constexpr std::string_view kPrayerWallAmen = "/pelora/amin";
inline constexpr std::string_view kPrayerWallReport = "/pelora/report";
inline constexpr std::string_view kPrayerWallDelete = "/pelora/delete";
inline constexpr std::string_view kPrayerWallSubmit = "/pelora/submit";
inline constexpr std::string_view kContentFeed = "/content/all";
inline constexpr std::string_view kRemoveUser = "/sarvoni/rmuser";
inline constexpr std::string_view kRandomBackground = "/sarvoni/randombg";
inline constexpr std::string_view kPrayerTimes = "/sarvoni/jadwalsholat";
inline constexpr std::string_view kRegisterNotificationId = "/sarvoni/registernotifid";
// A plain document on the web API's host.
inline constexpr std::string_view kCharityFeed = "/kantiva/getall";

// The web page of an ayah: followed by the Base64 text of its position.
inline constexpr std::string_view kAyahShare = "/Sarvoni/?c=";

// Content API.
inline constexpr std::string_view kThemes = "/api/sarvonitheme";
// Followed by the sealed identity.
inline constexpr std::string_view kCourseFeedPrefix = "/api/sarvoniedu/getall/";
inline constexpr std::string_view kCampaigns = "/api/campaign/1";
inline constexpr std::string_view kZakatCampaign = "/api/campaign/2";

// `base` and `path` joined by exactly one "/", whether or not `base` ends with one; "" when there is
// no base (nothing configured: the caller's request is then refused like any bad address).
std::string joinUrl(std::string_view base, std::string_view path);

std::string apiUrl(const DeploymentSettings& settings, std::string_view path);
std::string contentUrl(const DeploymentSettings& settings, std::string_view path);
// The same from the deployment settings of the engine's writable path.
std::string apiUrl(std::string_view path);
std::string contentUrl(std::string_view path);

}  // namespace web_services
