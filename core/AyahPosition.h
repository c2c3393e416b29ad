#pragma once

#include <compare>
#include <cstdint>
#include <optional>

class QuranMetadata;

// One ayah of the Quran; positions order by surah, then by ayah. The fields stay public so that
// tables of positions can be constant data; a position from outside (a stored bookmark, a screen's
// choice) is made with checked(), which knows the surahs and their lengths.
struct AyahPosition {
    int32_t surah = 0;
    int32_t ayah = 0;

    // The position when the Quran has it (surah 1..114, ayah 1..the surah's count), else nullopt.
    static std::optional<AyahPosition> checked(int32_t surah, int32_t ayah, const QuranMetadata& quran);
    bool isValid(const QuranMetadata& quran) const;

    // The ayah after this one in Quran order, on into the next surah; nullopt after the last ayah
    // of the Quran or for a position the Quran does not have.
    std::optional<AyahPosition> next(const QuranMetadata& quran) const;
    // The ayah before this one, back into the previous surah's last ayah; nullopt before 1:1.
    std::optional<AyahPosition> previous(const QuranMetadata& quran) const;

    friend constexpr auto operator<=>(const AyahPosition&, const AyahPosition&) = default;
};
