#pragma once

#include <string>

// How the prayer share picture fits its text.
namespace pelora_share {

inline constexpr int kSliderMax = 40;
inline constexpr int kSliderStart = 10;
// The text size is the slider's percent plus this.
inline constexpr int kSizeBase = 30;
inline constexpr float kTextWidth = 550;
inline constexpr float kTextHeight = 500;
inline constexpr int kPictureSide = 614;
inline constexpr size_t kCreditMaxBytes = 99;
inline constexpr const char* kPictureFile = "Sarvoni/Share_Doa.png";

// The slider's percent for a prayer of `lines` lines: longer prayers start smaller.
int sliderPercentForLines(int lines);

inline int textSize(int percent) { return percent + kSizeBase; }
inline float textScale(int percent) { return static_cast<float>(textSize(percent)) / 100.0f; }

// The credit line: the dictionary text filled with the name and the amen count as plain text, cut to
// 99 bytes on a character boundary.
std::string creditLine(const std::string& format, const std::string& name, int amenCount);

}  // namespace pelora_share
