#pragma once

#include <string>

// Web pages the menus open. The addresses are settings of this app; the content website can be
// replaced remotely through the preference "islamic_content_url", but only by an https address.
inline constexpr const char* kContentWebsiteAddress = "https://sarvoni.id/konten-islami";
inline constexpr const char* kPartnerPageAddress = "https://sarvoni.id/mitra";
inline constexpr const char* kHelpPageAddress = "https://sarvoni.id/bantuan";
inline constexpr const char* kStorePageAddress = "https://play.google.com/store/apps/details?id=";
inline constexpr const char* kFaqPageAddress = "https://sarvoni.id/faq";
inline constexpr const char* kFacebookPageAddress = "https://www.facebook.com/sarvoni.id";
inline constexpr const char* kInstagramAddress = "https://www.instagram.com/sarvoni.id";
inline constexpr const char* kWebsiteAddress = "https://sarvoni.id";
inline constexpr const char* kWelcomeArticleAddress = "https://sarvoni.id/artikel/tips-memulai";
inline constexpr const char* kMapServiceAddress = "https://www.google.com/maps/search/mosque/@";

// The stored content website when it is an https address with a host, else the built-in one.
std::string contentWebsiteAddress();
// Opens the app's store listing (the host's package name; an empty one still opens the page).
void openStorePage();
// Whether a text is an https address with a host (what a remote setting may name).
bool isHttpsAddress(const std::string& address);
// The map search for mosques around a point, numbers in the stream's default float form.
std::string mosqueMapAddress(float latitude, float longitude);

// Opens what a tile code names outside the app's screens: the content website (17), the partner
// page (20), the mosque map with the host's toast first (23), or a host screen (21 live stream,
// 22 revelation contexts, 24 ad reports, 25 zakat, 27 TV). A host method that is missing does
// nothing. False for every other code.
bool openPageOrHostFeature(int code);
