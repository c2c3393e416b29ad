#include "core/AyahPosition.h"

#include "core/QuranMetadata.h"

namespace {

constexpr int32_t kSurahCount = 114;

}  // namespace

std::optional<AyahPosition> AyahPosition::checked(int32_t surah, int32_t ayah, const QuranMetadata& quran) {
    const AyahPosition position{surah, ayah};
    if (!position.isValid(quran)) return std::nullopt;
    return position;
}

bool AyahPosition::isValid(const QuranMetadata& quran) const {
    return surah >= 1 && surah <= kSurahCount && ayah >= 1 && ayah <= quran.ayahCount(surah);
}

std::optional<AyahPosition> AyahPosition::next(const QuranMetadata& quran) const {
    if (!isValid(quran)) return std::nullopt;
    if (ayah < quran.ayahCount(surah)) return AyahPosition{surah, ayah + 1};
    if (surah < kSurahCount) return AyahPosition{surah + 1, 1};
    return std::nullopt;
}

std::optional<AyahPosition> AyahPosition::previous(const QuranMetadata& quran) const {
    if (!isValid(quran)) return std::nullopt;
    if (ayah > 1) return AyahPosition{surah, ayah - 1};
    if (surah > 1) return AyahPosition{surah - 1, quran.ayahCount(surah - 1)};
    return std::nullopt;
}
