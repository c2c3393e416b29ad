#pragma once
// Frames of a sheet, trimming, the packed page and the property list and sources table.

#include "tools/sheetbuild/Image.h"

#include <string>
#include <vector>

namespace sheetbuild {

// Where a frame's pixels come from, for the attribution. package "-" marks our own drawing.
struct SourceRef {
    std::string package = "-";
    std::string version = "-";
    std::string file = "-";
    std::string licence = "-";
};

struct Frame {
    std::string name;
    Image image;  // the pixels that go into the page
    int sourceWidth = 0;
    int sourceHeight = 0;
    int offsetX = 0;  // top-left of `image` inside the source box (y down); may lie outside it
    int offsetY = 0;
    bool trim = false;
    SourceRef source;
};

struct PlacedFrame {
    const Frame* frame;
    Rect rect;  // texture rectangle in the page
};

// Cuts transparent borders off, keeping the picture's place in its source box. A picture with
// no visible pixel keeps one clear pixel at the origin.
void trimFrame(Frame& frame);

// Frames in name order with their texture rectangles.
struct Sheet {
    int width = 0;
    int height = 0;
    std::vector<PlacedFrame> frames;
};

// Packs the frames into the smallest allowed page; `padding` is the gap between two frames and
// holds their extruded edges.
bool packSheet(const std::vector<Frame>& frames, int padding, int maxWidth, int maxHeight, Sheet& sheet,
               std::string& error);
// The page picture with every frame copied in and its edges extruded.
Image composePage(const Sheet& sheet, int extrude);
std::string plistText(const Sheet& sheet, const std::string& textureFileName);

struct SourceRow {
    std::string frame;
    SourceRef source;
};
// Tab-separated: frame, package, version, file, licence; rows in frame-name order.
std::string sourcesText(std::vector<SourceRow> rows);
bool parseSources(const std::string& text, std::vector<SourceRow>& rows, std::string& error);

}  // namespace sheetbuild
