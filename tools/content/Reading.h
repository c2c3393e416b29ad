#pragma once
// How an ayah is read aloud, letter by letter: continuous reading inside the ayah, a stop at its
// end. Shared by the tajweed classes and the transliteration so both agree on what is heard.

#include "tools/content/Letters.h"

#include <vector>

namespace content {

// Unicode characters the rules look at.
namespace ch {
inline constexpr char32_t kFatha = 0x064E, kDamma = 0x064F, kKasra = 0x0650;
inline constexpr char32_t kFathatan = 0x064B, kDammatan = 0x064C, kKasratan = 0x064D;
// The text writes tanwin before idgham and ikhfa with these (open tanwin).
inline constexpr char32_t kOpenFathatan = 0x0657, kOpenDammatan = 0x065E, kOpenKasratan = 0x0656;
inline constexpr char32_t kShadda = 0x0651, kSukun = 0x06E1;
inline constexpr char32_t kSilentSign = 0x0652;       // the round zero: a letter never read
inline constexpr char32_t kSilentInReading = 0x06E0;  // read only at a stop
inline constexpr char32_t kMaddah = 0x0653, kDaggerAlef = 0x0670, kSmallHighYeh = 0x06E7;
inline constexpr char32_t kHamzaAbove = 0x0654, kHamzaBelow = 0x0655;
inline constexpr char32_t kIqlabMeem = 0x06E2, kIqlabLowMeem = 0x06ED;
inline constexpr char32_t kAlef = 0x0627, kAlefWasla = 0x0671, kAlefMaksura = 0x0649;
inline constexpr char32_t kWaw = 0x0648, kYeh = 0x064A, kNoon = 0x0646, kMeem = 0x0645, kLam = 0x0644;
inline constexpr char32_t kBeh = 0x0628, kTatweel = 0x0640, kSmallWaw = 0x06E5, kSmallYeh = 0x06E6;
}  // namespace ch

struct ReadLetter {
    Letter* letter = nullptr;
    int word = 0;  // index of its word in the ayah
    bool wordStart = false, wordEnd = false;
    bool silent = false;       // not heard at all
    bool madd = false;         // a long vowel letter (alef, waw, yeh, alef maksura, small waw/yeh) that is heard
    bool maddMark = false;     // a dagger alef or small high yeh on it is heard as a long vowel
    bool maddDropped = false;  // a long vowel shortened before the next word's alef wasla
    bool last = false;         // the last letter heard in the ayah
    char vowel = 0;            // 'a', 'i', 'u' or 0
    bool tanwin = false, sukun = false, shadda = false;
};

struct Reading {
    std::vector<ReadLetter> letters;  // in reading order across the ayah's words
    // The next heard letter after k, or -1.
    int nextHeard(int k) const;
};

Reading readAyah(Ayah& ayah);

bool isHamzaLetter(const Letter& l);
bool isWaqfSign(char32_t c);

}  // namespace content
