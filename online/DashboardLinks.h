#pragma once

// Web pages the dashboard links out to. The addresses are settings of this app.
inline constexpr const char* kPhoneCasesAddress = "https://sarvoni.id/toko/casing-tema";
inline constexpr const char* kArCardsAddress = "https://mitra.sarvoni.id/toko/kartu-4d-wudhu-shalat";
inline constexpr const char* kPartnerOpportunityAddress = "https://mitra.sarvoni.id/peluang-mitra";
inline constexpr const char* kKidsShirtsAddress = "https://mitra.sarvoni.id/toko/kaos-anak-islami";
inline constexpr const char* kDawahShirtsAddress = "https://sarvoni.id/toko/kaos-dakwah";
inline constexpr const char* kOtherAppsAddress = "https://play.google.com/store/apps/dev?id=sarvoni";
// The zakat card's page until the zakat document names another.
inline constexpr const char* kZakatConsultationAddress = "https://galang.sarvoni.id/rumosarvoni";
