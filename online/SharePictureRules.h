#pragma once

#include <optional>
#include <string>

// The arithmetic of the ayah share panel, kept apart from its widgets: file names, texts, the size
// sliders, where the Arabic and the translation sit in each preview, and how a background picture
// covers and is dragged inside its frame.
namespace share_picture {

inline constexpr float kSquareSide = 614;
inline constexpr float kPortraitWidth = 720;
inline constexpr float kPortraitHeight = 1280;
inline constexpr float kPortraitScale = 0.48f;
inline constexpr float kPortraitX = 124;
inline constexpr float kPreviewRestY = 410;
inline constexpr int kArabicSliderMax = 22;
inline constexpr int kLatinSliderMax = 30;
// The Arabic picture's largest height; taller layouts are drawn scaled down to it.
inline constexpr int kMaxPictureSide = 8192;

// "Sarvoni/Share_<surah>-<ayah>B.png" and "Sarvoni/Share_<surah>-<ayah>.png", relative to the
// writable folder.
std::string arabicPictureFile(int surah, int ayah);
std::string sharePictureFile(int surah, int ayah);

// "<name> <ayyah> <ayah>  [<surah>:<ayah>]".
std::string headerText(const std::string& surahName, const std::string& ayyah, int surah, int ayah);
// "<plain name> : <ayah>".
std::string backgroundCaption(const std::string& plainName, int ayah);
// "<name> <ayyah> <ayah>  <via>\n@sarvoniindonesia\n#sarvoni #sarvoniindonesia".
std::string shareText(const std::string& surahName, const std::string& ayyah, int ayah, const std::string& via);
// The panel's plain Latin name of a surah of 1..114; "" outside.
std::string plainSurahName(int surah);

// The Arabic size slider: its percent for a zoom (kept on the slider's 0..22), its label and the
// zoom a released percent stands for.
int arabicPercentForZoom(float zoom);
std::string arabicSizeLabel(int percent);
float zoomForArabicPercent(int percent);
// The translation size slider: its percent for a Latin size (kept on 0..30), and the label size.
int latinPercentForSize(float latinZoom);
inline int translationSizeForPercent(int percent) { return percent + 10; }

// What resposisi decides for one preview.
struct PreviewPlacement {
    bool showArabic = false;
    bool showTranslation = false;
    float translationY = 0;
    float arabicY = 0;
};
struct PlacementInput {
    bool square = true;
    bool logo = true;
    bool arabic = true;
    bool translation = true;
    float arabicHeight = 0;
    // This preview's translation label height, and the square one's (translation-only uses it).
    float translationHeight = 0;
    float squareTranslationHeight = 0;
};
enum class Preview { Square, Portrait };
// The Arabic and the translation of one preview, centred in the card's free height above its base.
PreviewPlacement placePreview(const PlacementInput& input, Preview preview);

// The scale that makes a w x h picture cover a frame of frameWidth x frameHeight.
float coverScale(float width, float height, float frameWidth, float frameHeight);
// Where a dragged picture snaps back to on one axis: its offset may run from -(extent - frame) to
// 0; nothing when it lies inside.
std::optional<float> dragSnap(float position, float extent, float frame);

// The height the Arabic picture is rendered at and the scale its node is drawn with: a laid-out
// height is kept on 1..8192 and a taller one is drawn scaled down to fit.
struct PictureHeight {
    int height = 1;
    float scale = 1;
};
PictureHeight arabicPictureHeight(float laidOutHeight);

}  // namespace share_picture
