/*
 * Checks the rules behind the share panel with plain values: file names and texts, the mapping
 * between sliders and text sizes, where the card's parts stand, and how a background picture is
 * scaled and held in its frame. No director, layout or picture file takes part. The mappings and
 * placements are tables run through one loop, and SCOPED_TRACE names the row in a failure. The
 * expected numbers are written out by hand, so a changed constant in the rules shows up here as a
 * changed size or position.
 */
#include "online/SharePictureRules.h"

#include <gtest/gtest.h>

namespace {

using namespace share_picture;

TEST(SharePictureRulesTest, NamesAndTexts) {
    // The strip with the Arabic and the finished picture differ just by the B before the
    // extension; without it one would overwrite the other.
    EXPECT_EQ(arabicPictureFile(1, 1), "Sarvoni/Share_1-1B.png");
    EXPECT_EQ(sharePictureFile(1, 1), "Sarvoni/Share_1-1.png");
    EXPECT_EQ(sharePictureFile(2, 255), "Sarvoni/Share_2-255.png");
    EXPECT_EQ(headerText("Al-Fātiḥah", "ayat", 1, 1), "Al-Fātiḥah ayat 1  [1:1]");
    EXPECT_EQ(headerText("Al-Baqarah", "ayat", 2, 255), "Al-Baqarah ayat 255  [2:255]");
    // The header is given the name with its marks, as in Al-Fātiḥah, while the caption over a
    // background uses the plain spelling.
    EXPECT_EQ(backgroundCaption(plainSurahName(1), 1), "Al-Fatihah : 1");
    EXPECT_EQ(backgroundCaption(plainSurahName(2), 255), "Al-Baqarah : 255");
    EXPECT_EQ(shareText("Yāsin", "ayat", 9, "dibagikan lewat Sarvoni"),
              "Yāsin ayat 9  dibagikan lewat Sarvoni\n@sarvoniindonesia\n#sarvoni #sarvoniindonesia");
}

TEST(SharePictureRulesTest, EverySurahHasAPlainNameAndNoOtherDoes) {
    for (int surah = 1; surah <= 114; ++surah) {
        const std::string name = plainSurahName(surah);
        EXPECT_FALSE(name.empty()) << surah;
        EXPECT_EQ(name.find(','), std::string::npos) << name;
    }
    EXPECT_EQ(plainSurahName(114), "An-Nas");
    // Numbers on either side of 1 to 114 give an empty string.
    EXPECT_EQ(plainSurahName(0), "");
    EXPECT_EQ(plainSurahName(115), "");
}

TEST(SharePictureRulesTest, ArabicSliderMapping) {
    // The percent is a step from 0 to 22, not a part of a hundred. A step is 1/22 of zoom above
    // 0.3, rounded down: 0.7 gives 0.4 * 22 = 8.8, so step 8. The label starts at 10 and grows by
    // a half for each step: 10 + 8 / 2 = 14.0.
    const struct {
        float zoom;
        int percent;
        const char* label;
    } cases[] = {
        {0.7f, 8, "14.0"},
        {0.3f, 0, "10.0"},
        {1.3f, 22, "21.0"},
        // The settings screen reaches 2.0, past the slider's end; 0.1 lies below its start.
        {2.0f, 22, "21.0"},
        {0.1f, 0, "10.0"},
        {1.0f, 15, "17.5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.zoom);
        EXPECT_EQ(arabicPercentForZoom(c.zoom), c.percent);
        EXPECT_EQ(arabicSizeLabel(arabicPercentForZoom(c.zoom)), c.label);
    }
    EXPECT_FLOAT_EQ(zoomForArabicPercent(22), 1.3f);
    EXPECT_FLOAT_EQ(zoomForArabicPercent(0), 0.3f);
    EXPECT_FLOAT_EQ(zoomForArabicPercent(11), 0.8f);
    // A released percent comes back as the same percent when the panel opens again.
    for (int percent = 0; percent <= kArabicSliderMax; ++percent) {
        // The way back rounds down, so a zoom that lands a hair below its step could come back one
        // step lower. The loop tries each step, both ends included.
        EXPECT_EQ(arabicPercentForZoom(zoomForArabicPercent(percent)), percent);
    }
}

TEST(SharePictureRulesTest, TranslationSliderMapping) {
    // Steps count whole sizes from 10: 25 is step 15, and 25.9 is cut down to the same step. Sizes
    // below 10 and above 40 stay at the ends, 0 and 30.
    const struct {
        float latinZoom;
        int percent;
    } cases[] = {{25, 15}, {10, 0}, {40, 30}, {55, 30}, {8, 0}, {25.9f, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latinZoom);
        EXPECT_EQ(latinPercentForSize(c.latinZoom), c.percent);
    }
    EXPECT_EQ(translationSizeForPercent(15), 25);
    EXPECT_EQ(translationSizeForPercent(30), 40);
}

TEST(SharePictureRulesTest, PlacementOverFormatLogoAndToggles) {
    // translationY is the label's lower edge, arabicY the middle of the Arabic. In the square with
    // logo, 414 units are free above a base of 130: the translation stands at (414 - 100) / 2 +
    // 130 = 287, the Arabic at 414 / 2 + 130 = 337. With both shown, the Arabic's middle lies t +
    // a / 2 above the translation: 157 + 100 + 100 = 357.
    const struct {
        const char* name;
        bool square, logo, arabic, translation;
        Preview preview;
        bool showArabic, showTranslation;
        float translationY, arabicY;
    } cases[] = {
        {"square logo translation t=100", true, true, false, true, Preview::Square, false, true, 287, 0},
        {"portrait no logo Arabic only", false, false, true, false, Preview::Portrait, true, false, 0, 650},
        // H from the current format serves both previews; the base is the preview's own.
        {"portrait no logo Arabic only, square preview", false, false, true, false, Preview::Square, true, false, 0,
         610},
        {"square logo Arabic only", true, true, true, false, Preview::Square, true, false, 0, 337},
        // Both: the pair is centred; t = 100 (portrait 120), a = 200.
        {"square no logo both", true, false, true, true, Preview::Square, true, true, 157, 357},
        {"portrait logo both", false, true, true, true, Preview::Portrait, true, true, 520, 740},
        // Translation only uses the square label's height in both previews.
        {"portrait no logo translation", false, false, false, true, Preview::Portrait, false, true, 600, 0},
        {"neither", true, true, false, false, Preview::Square, false, false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlacementInput input;
        input.square = c.square;
        input.logo = c.logo;
        input.arabic = c.arabic;
        input.translation = c.translation;
        input.arabicHeight = 200;
        input.squareTranslationHeight = 100;
        // The two labels get different heights so that a mix-up shows: translation alone in
        // portrait is expected at 600, and 120 in place of 100 would give 590.
        input.translationHeight = c.preview == Preview::Square ? 100 : 120;
        const PreviewPlacement placement = placePreview(input, c.preview);
        EXPECT_EQ(placement.showArabic, c.showArabic);
        EXPECT_EQ(placement.showTranslation, c.showTranslation);
        // The position of a hidden part is not checked; its zero in the table only fills the
        // field.
        if (c.showTranslation) EXPECT_FLOAT_EQ(placement.translationY, c.translationY);
        if (c.showArabic) EXPECT_FLOAT_EQ(placement.arabicY, c.arabicY);
    }
}

TEST(SharePictureRulesTest, CoverScaleAndDragLimits) {
    // 800 x 600 in the square frame: scaled to its height, dragged sideways.
    const float square = coverScale(800, 600, 614, 614);
    EXPECT_FLOAT_EQ(square, 614.0f / 600.0f);
    // The picture is about 818.7 wide in a frame of 614, so its left edge may lie from -204.7 to
    // 0. Within that range, ends included, dragSnap returns nothing; outside it returns the nearer
    // end.
    const float excess = 800 * square - 614;
    EXPECT_FALSE(dragSnap(-excess / 2, 800 * square, 614).has_value());
    EXPECT_FLOAT_EQ(dragSnap(30, 800 * square, 614).value(), 0);
    EXPECT_FLOAT_EQ(dragSnap(-excess - 10, 800 * square, 614).value(), -excess);
    EXPECT_FALSE(dragSnap(0, 800 * square, 614).has_value());
    EXPECT_FALSE(dragSnap(-excess, 800 * square, 614).has_value());
    // 600 x 1600 in the 720 x 1280 portrait frame: scaled to its width, dragged down to the frame's
    // own height.
    const float portrait = coverScale(600, 1600, 720, 1280);
    // The larger of 720 / 600 = 1.2 and 1280 / 1600 = 0.8 is taken, so the height becomes 1920 and
    // 640 of it can be dragged.
    EXPECT_FLOAT_EQ(portrait, 1.2f);
    EXPECT_FLOAT_EQ(dragSnap(-1000, 1600 * portrait, 1280).value(), -(1600 * 1.2f - 1280));
    EXPECT_FLOAT_EQ(dragSnap(5, 1600 * portrait, 1280).value(), 0);
    // A picture exactly the frame's shape never moves.
    EXPECT_FLOAT_EQ(coverScale(307, 307, 614, 614), 2.0f);
    EXPECT_FLOAT_EQ(dragSnap(-3, 614, 614).value(), 0);
    // A picture without width has no ratio to scale by and gets 1.
    EXPECT_FLOAT_EQ(coverScale(0, 10, 614, 614), 1.0f);
}

TEST(SharePictureRulesTest, ArabicPictureHeightIsKeptOnTheTextureRange) {
    // Heights are cut to whole pixels and held between 1 and 8192. Scaling is for taller layouts:
    // 16384 gives 8192 / 16384 = 0.5. The empty and negative rows keep scale 1 although their
    // height is raised to 1.
    const struct {
        float laidOut;
        int height;
        float scale;
    } cases[] = {{0, 1, 1}, {-5, 1, 1}, {0.6f, 1, 1}, {311.9f, 311, 1}, {8192, 8192, 1}, {16384, 8192, 0.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laidOut);
        const PictureHeight picture = arabicPictureHeight(c.laidOut);
        EXPECT_EQ(picture.height, c.height);
        EXPECT_FLOAT_EQ(picture.scale, c.scale);
    }
}

}  // namespace
