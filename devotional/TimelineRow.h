#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include <string>

namespace engine {
class ActionTimeline;
}

// A list row built from a row layout with its own timeline: the layout's root hangs from the row's
// top centre (307, 0) with tag 0, and the timeline runs on it for the row's whole life.
class TimelineRow : public ZRK_ListViewItem {
public:
    ~TimelineRow() override;

    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;

protected:
    TimelineRow() = default;
    // Sets up the row and loads the layout; false when the file or its timeline is missing.
    bool loadRowLayout(const std::string& layout);
};
