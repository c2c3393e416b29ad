/*
 * Builds the strings for copying, sharing, reporting and titling an ayah. Each function depends
 * only on its arguments and keeps no state, so they can be called in any order.
 */
#include "reading/AyahShareText.h"

#include "core/Functions.h"
#include "core/JsonText.h"
#include "core/WebServices.h"

namespace ayah_text {

// Surah 2 named "Al-Baqarah" with ayah 255 starts as "2.Al-Baqarah : 255", followed by a blank
// line and the Arabic.
std::string clipboardText(int surah, const std::string& surahName, int ayah, const std::string& arabic,
                          const std::string& translation, const std::string& footer) {
    const std::string text = std::to_string(surah) + "." + surahName + " : " + std::to_string(ayah) + "\n\n" + arabic +
                             "\n\n" + translation + "\n" + "\n\n" + footer;
    // Escaping runs on the joined text, so quotes in the name, the Arabic, the translation and the
    // footer are all covered by one call.
    return Functions::replace(text, "\"", "\\\"");
}

std::string shareLink(std::string_view site, int surah, int ayah) {
    const std::string base = web_services::joinUrl(site, web_services::kAyahShare);
    // Without a base the encoded part alone would be no link, so the caller gets an empty string
    // to test for.
    if (base.empty()) return "";
    // Integers only, so the compact writer gives exactly {"s":S,"a":A,"l":"id"}.
    const std::string object =
        JsonObjectText(JsonObjectText::Layout::Compact).addInt("s", surah).addInt("a", ayah).addString("l", "id").str();
    // The object is encoded as raw bytes with an explicit length; surah 2, ayah 255 encodes
    // {"s":2,"a":255,"l":"id"}.
    return base + Functions::base64encode(reinterpret_cast<const unsigned char*>(object.data()),
                                          static_cast<uint32_t>(object.size()));
}

std::string reportText(const std::string& surahName, const std::string& ayahWord, int ayah, const std::string& footer) {
    return surahName + " " + ayahWord + " " + std::to_string(ayah) + "  " + footer;
}

std::string tafsirTitle(int surah, const std::string& surahName, int ayah) {
    return std::to_string(surah) + ". " + surahName + ":" + std::to_string(ayah);
}

std::string shareTitle(const std::string& surahName, int ayah) {
    return "Share Al-Quran Surah " + surahName + " " + ":" + std::to_string(ayah);
}

// Place 0 with 7 ayahs and the word "Ayat" gives "Makkiyah, 7 Ayat". A place other than 0 or 1
// adds no name, so the text then begins with the comma.
std::string surahDetailText(int revelationPlace, int ayahCount, const std::string& ayahsWord) {
    std::string place;
    if (revelationPlace == 0) place = "Makkiyah";
    if (revelationPlace == 1) place = "Madaniyah";
    return place + ", " + std::to_string(ayahCount) + " " + ayahsWord;
}

std::string prostrationDoaText(bool indonesian) {
    const std::string text =
        indonesian ? "Wajahku bersujud kepada Rabb yang menciptakannya, yang membelah pendengaran dan penglihatannya "
                     "dengan daya dan kekuatan-Nya. maka Maha Suci Allah sebaik-baik Pencipta. "
                   : "My face prostrates itself to Him Who created it and brought forth its hearing and seeing by His "
                     "might and power.";
    return text + "\n\n(HR. Abu Dawud no. 1414, At-Tirmidzi no. 580, An-Nasa'i no. 1129)";
}

}  // namespace ayah_text
