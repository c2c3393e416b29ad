#pragma once
// MaxRects packing (best short side fit, no rotation) and the choice of the smallest page.

#include "tools/sheetbuild/Image.h"

#include <string>
#include <vector>

namespace sheetbuild {

struct PackItem {
    std::string name;
    int width = 0;  // the cell: frame plus padding and extrusion
    int height = 0;
    Rect placed;  // filled in by the packer
};

// Places every item in a width x height page in the order given. False when one does not fit.
bool packInto(std::vector<PackItem>& items, int width, int height);

// Sorts by height, then width (both descending), then name, and packs into the smallest page
// whose sides are each 512, 1024, 2048 or 4096 and no larger than the maxima. False with
// `error` when no allowed page holds them.
bool packSmallest(std::vector<PackItem>& items, int maxWidth, int maxHeight, int& pageWidth, int& pageHeight,
                  std::string& error);

}  // namespace sheetbuild
