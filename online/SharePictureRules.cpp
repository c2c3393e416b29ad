/*
 * Works out the share panel's file names, captions, slider percents, positions and scales from
 * plain numbers and strings. Nothing here keeps state, so calls may come in any order. The results
 * of placePreview count from the anchors the panel gives its nodes: the bottom edge for a
 * translation, the middle for the Arabic.
 */
#include "online/SharePictureRules.h"

#include "navigation/SurahDisplayKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace share_picture {

namespace {

std::string pictureStem(int surah, int ayah) {
    return "Sarvoni/Share_" + std::to_string(surah) + "-" + std::to_string(ayah);
}

std::string ayahWords(const std::string& surahName, const std::string& ayyah, int ayah) {
    return surahName + " " + ayyah + " " + std::to_string(ayah);
}

// A stored float such as 1.3f is a hair below its decimal value; the allowance keeps a released
// percent giving the same percent back when the panel opens again.
constexpr double kStoredFloatAllowance = 1e-4;

// Clamping comes last, so a negative value ends at 0. A zoom of 1.3f works out at about 21.999999,
// which the allowance lifts over 22 before the fraction is cut.
int truncatedPercent(double value, int maximum) {
    return std::clamp(static_cast<int>(std::trunc(value + kStoredFloatAllowance)), 0, maximum);
}

}  // namespace

std::string arabicPictureFile(int surah, int ayah) { return pictureStem(surah, ayah) + "B.png"; }
std::string sharePictureFile(int surah, int ayah) { return pictureStem(surah, ayah) + ".png"; }

std::string headerText(const std::string& surahName, const std::string& ayyah, int surah, int ayah) {
    return ayahWords(surahName, ayyah, ayah) + "  [" + std::to_string(surah) + ":" + std::to_string(ayah) + "]";
}

std::string backgroundCaption(const std::string& plainName, int ayah) {
    return plainName + " : " + std::to_string(ayah);
}

std::string shareText(const std::string& surahName, const std::string& ayyah, int ayah, const std::string& via) {
    return ayahWords(surahName, ayyah, ayah) + "  " + via + "\n@sarvoniindonesia\n#sarvoni #sarvoniindonesia";
}

std::string plainSurahName(int surah) {
    const std::vector<std::string>& keys = surahDisplayKeys();
    if (surah < 1 || static_cast<size_t>(surah) > keys.size()) return {};
    // The search keys start with the Latin name; the common spellings follow after ", ".
    const std::string& key = keys[static_cast<size_t>(surah) - 1];
    // Without a ", " find gives npos, and substr then keeps the whole key.
    return key.substr(0, key.find(", "));
}

int arabicPercentForZoom(float zoom) {
    return truncatedPercent((static_cast<double>(zoom) - 0.3) * 22.0, kArabicSliderMax);
}

std::string arabicSizeLabel(int percent) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", percent * 0.5 + 10);
    return text;
}

float zoomForArabicPercent(int percent) { return static_cast<float>(percent) / 22.0f + 0.3f; }

int latinPercentForSize(float latinZoom) {
    return truncatedPercent(static_cast<double>(latinZoom) - 10.0, kLatinSliderMax);
}

PreviewPlacement placePreview(const PlacementInput& input, Preview preview) {
    PreviewPlacement placement;
    // The free height follows the chosen shape, the base the preview being placed. Arabic alone on
    // the square sits at 80 + 227 = 307 without the logo and at 130 + 207 = 337 with it.
    const int freeHeight = (input.square ? 454 : 1060) - (input.logo ? 40 : 0);
    const float base = (preview == Preview::Square ? 80.0f : 120.0f) + (input.logo ? 50.0f : 0.0f);
    const float h = static_cast<float>(freeHeight);
    placement.showArabic = input.arabic;
    placement.showTranslation = input.translation;
    if (input.arabic && input.translation) {
        const float t = input.translationHeight;
        const float a = input.arabicHeight;
        // On the square with the logo, a translation of 100 and an Arabic of 200 give 57 + 130 =
        // 187 here and 187 + 100 + 100 = 387 for the Arabic.
        placement.translationY = (h - (t + a)) * 0.5f + base;
        placement.arabicY = placement.translationY + t + a * 0.5f;
    } else if (input.arabic) {
        placement.arabicY = base + static_cast<float>(freeHeight / 2);
    } else if (input.translation) {
        placement.translationY = (h - input.squareTranslationHeight) * 0.5f + base;
    }
    return placement;
}

float coverScale(float width, float height, float frameWidth, float frameHeight) {
    if (width <= 0 || height <= 0) return 1;
    // The larger of the two ratios wins: 1000 x 500 in a 614 square gives 614 / 500 = 1.228, so
    // the width overhangs and can be dragged.
    return width / height < frameWidth / frameHeight ? frameWidth / width : frameHeight / height;
}

std::optional<float> dragSnap(float position, float extent, float frame) {
    std::optional<float> target;
    if (position > 0) target = 0.0f;
    const float excess = extent - frame;
    if (position < -excess) target = -excess;
    return target;
}

PictureHeight arabicPictureHeight(float laidOutHeight) {
    PictureHeight picture;
    // Infinity and NaN count as 0 and end as height 1. A height of 16384 gives 8192 with scale
    // 0.5.
    const double truncated = std::isfinite(laidOutHeight) ? std::trunc(laidOutHeight) : 0;
    if (truncated > kMaxPictureSide) {
        picture.height = kMaxPictureSide;
        picture.scale = static_cast<float>(kMaxPictureSide / truncated);
    } else {
        picture.height = std::max(1, static_cast<int>(truncated));
    }
    return picture;
}

}  // namespace share_picture
