#include "tools/sheetbuild/Packer.h"

#include <algorithm>
#include <climits>
#include <tuple>

namespace sheetbuild {
namespace {

bool contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

bool intersects(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Splits every free rectangle the used one overlaps into the up to four parts around it.
void splitFree(std::vector<Rect>& free, const Rect& used) {
    std::vector<Rect> next;
    next.reserve(free.size() + 4);
    for (const Rect& f : free) {
        if (!intersects(f, used)) {
            next.push_back(f);
            continue;
        }
        if (used.x > f.x) next.push_back({f.x, f.y, used.x - f.x, f.height});
        if (used.x + used.width < f.x + f.width)
            next.push_back({used.x + used.width, f.y, f.x + f.width - used.x - used.width, f.height});
        if (used.y > f.y) next.push_back({f.x, f.y, f.width, used.y - f.y});
        if (used.y + used.height < f.y + f.height)
            next.push_back({f.x, used.y + used.height, f.width, f.y + f.height - used.y - used.height});
    }
    // Drop rectangles held inside another; of two equal ones keep the first.
    std::vector<Rect> pruned;
    for (std::size_t i = 0; i < next.size(); ++i) {
        bool inside = false;
        for (std::size_t j = 0; j < next.size() && !inside; ++j) {
            if (i == j || !contains(next[j], next[i])) continue;
            inside = !(next[i] == next[j]) || j < i;
        }
        if (!inside) pruned.push_back(next[i]);
    }
    free = std::move(pruned);
}

}  // namespace

bool packInto(std::vector<PackItem>& items, int width, int height) {
    std::vector<Rect> free{{0, 0, width, height}};
    for (PackItem& item : items) {
        int bestShort = INT_MAX, bestLong = INT_MAX;
        Rect best;
        bool found = false;
        for (const Rect& f : free) {
            if (item.width > f.width || item.height > f.height) continue;
            const int dx = f.width - item.width, dy = f.height - item.height;
            const int shortSide = std::min(dx, dy), longSide = std::max(dx, dy);
            // Ties fall to the higher, then the lefter position so the result never depends on list order.
            const auto key = std::make_tuple(shortSide, longSide, f.y, f.x);
            if (!found || key < std::make_tuple(bestShort, bestLong, best.y, best.x)) {
                bestShort = shortSide;
                bestLong = longSide;
                best = {f.x, f.y, item.width, item.height};
                found = true;
            }
        }
        if (!found) return false;
        item.placed = best;
        splitFree(free, best);
    }
    return true;
}

bool packSmallest(std::vector<PackItem>& items, int maxWidth, int maxHeight, int& pageWidth, int& pageHeight,
                  std::string& error) {
    std::sort(items.begin(), items.end(), [](const PackItem& a, const PackItem& b) {
        if (a.height != b.height) return a.height > b.height;
        if (a.width != b.width) return a.width > b.width;
        return a.name < b.name;
    });
    std::vector<std::pair<int, int>> pages;
    for (int w : {512, 1024, 2048, 4096}) {
        for (int h : {512, 1024, 2048, 4096}) {
            if (w <= maxWidth && h <= maxHeight) pages.emplace_back(w, h);
        }
    }
    // Smallest area first; of equal areas the wider page, which keeps sheets landscape.
    std::sort(pages.begin(), pages.end(), [](const auto& a, const auto& b) {
        const long areaA = static_cast<long>(a.first) * a.second, areaB = static_cast<long>(b.first) * b.second;
        if (areaA != areaB) return areaA < areaB;
        return a.first > b.first;
    });
    long total = 0;
    for (const PackItem& item : items)
        total += static_cast<long>(item.width) * item.height;
    for (const auto& [w, h] : pages) {
        if (static_cast<long>(w) * h < total) continue;
        if (packInto(items, w, h)) {
            pageWidth = w;
            pageHeight = h;
            return true;
        }
    }
    error = "the frames do not fit in a page of " + std::to_string(maxWidth) + " x " + std::to_string(maxHeight) +
            " (" + std::to_string(items.size()) + " frames, " + std::to_string(total) + " pixels with padding)";
    return false;
}

}  // namespace sheetbuild
