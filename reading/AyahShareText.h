#pragma once

#include <string>
#include <string_view>

// The texts the ayah actions hand to the host: the clipboard text, the share link, the report
// message and the titles of the pop-ups.
namespace ayah_text {

// "S.Name : A\n\n" + Arabic + "\n\n" + translation + "\n\n\n" + footer, every double quote sent as \".
std::string clipboardText(int surah, const std::string& surahName, int ayah, const std::string& arabic,
                          const std::string& translation, const std::string& footer);
// The site, "/Sarvoni/?c=" and the Base64 text of {"s":S,"a":A,"l":"id"}; "" without a site.
std::string shareLink(std::string_view site, int surah, int ayah);
// "Name ayah A  footer".
std::string reportText(const std::string& surahName, const std::string& ayahWord, int ayah, const std::string& footer);
// "S. Name:A".
std::string tafsirTitle(int surah, const std::string& surahName, int ayah);
// "Share Al-Quran Surah Name :A".
std::string shareTitle(const std::string& surahName, int ayah);
// "Makkiyah" or "Madaniyah" (by the revelation place 0 or 1), ", ", the count, " " and the word.
std::string surahDetailText(int revelationPlace, int ayahCount, const std::string& ayahsWord);
// The supplication of the recitation prostration with its source, in Indonesian or English.
std::string prostrationDoaText(bool indonesian);

}  // namespace ayah_text
