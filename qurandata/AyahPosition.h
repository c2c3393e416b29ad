#pragma once

#include <compare>
#include <cstdint>

// One ayah of the Quran; positions order by surah, then by ayah.
struct AyahPosition {
    int32_t surah = 0;
    int32_t ayah = 0;

    friend constexpr auto operator<=>(const AyahPosition&, const AyahPosition&) = default;
};
