// Parses arbitrary bytes as a layout document: a failure says why and gives nothing, and a
// document that parses keeps every promise the loader relies on (finite numbers, no negative
// sizes, bounded nesting, ascending key frames, sound animations).
#include "engine/layout/LayoutDocument.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

using namespace engine;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void checkFinite(float value) { check(std::isfinite(value)); }

void checkVec(const std::optional<Vec2>& point) {
    if (point) {
        checkFinite(point->x);
        checkFinite(point->y);
    }
}

void checkSize(const Size& size) {
    checkFinite(size.width);
    checkFinite(size.height);
    check(size.width >= 0 && size.height >= 0);
}

void checkProps(const LayoutWidgetProps& props) {
    for (const float inset : props.capInsets) {
        checkFinite(inset);
        check(inset >= 0);
    }
    checkFinite(props.fontSize);
    checkFinite(props.titleFontSize);
    checkFinite(props.itemMargin);
    checkSize(props.areaSize);
    if (props.innerSize) {
        checkSize(*props.innerSize);
    }
    check(props.maxLength >= 0 && props.itemWidth >= 0 && props.itemHeight >= 0);
    check(props.percent >= 0 && props.maxPercent >= 1);
}

void checkNode(const LayoutNodeDesc& node, int depth) {
    check(depth <= 65);
    checkVec(node.position);
    checkVec(node.anchor);
    checkVec(node.scale);
    if (node.size) {
        checkSize(*node.size);
    }
    if (node.rotation) {
        checkFinite(*node.rotation);
    }
    check(layoutNodeKindFromName(layoutNodeKindName(node.kind)) == node.kind);
    if (node.kind == LayoutNodeKind::File) {
        check(!node.file.empty() && node.children.empty());
    }
    checkProps(node.props);
    for (const auto& child : node.children) {
        checkNode(child, depth + 1);
    }
}

void checkTimeline(const TimelineDesc& timeline) {
    check(timeline.frameRate > 0 && timeline.frameRate <= 1000);
    const int last = timeline.lastFrame();
    std::set<std::string> names;
    for (const auto& animation : timeline.animations) {
        check(!animation.name.empty() && names.insert(animation.name).second);
        check(animation.startFrame >= 0 && animation.startFrame <= animation.endFrame && animation.endFrame <= last);
    }
    for (const auto& track : timeline.tracks) {
        check(!track.keys.empty() && track.keys.back().frame <= last);
        for (size_t i = 0; i < track.keys.size(); ++i) {
            const TimelineKey& key = track.keys[i];
            check(key.frame >= 0 && (i == 0 || track.keys[i - 1].frame < key.frame));
            for (const float part : key.value) {
                checkFinite(part);
            }
            if (track.property == TimelineProperty::Opacity || track.property == TimelineProperty::Color) {
                check(std::all_of(key.value.begin(), key.value.end(), [](float v) { return v >= 0 && v <= 255; }));
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view json(reinterpret_cast<const char*>(data), size);
    std::string error = "left over";
    const auto document = parseLayoutDocument(json, error);
    if (!document) {
        check(!error.empty() && error != "left over");
        return 0;
    }
    check(error.empty());
    checkNode(document->root, 0);
    checkTimeline(document->timeline);
    return 0;
}
