#pragma once

#include <string>

namespace engine {
class ActionTimeline;
class Node;
}  // namespace engine

// The set-up every dialog shares: its layout loaded, the root added to the dialog (at `zOrder`)
// and the layout's timeline retained and running on the root. False, with nothing added, when the
// layout or its timeline is missing.
bool loadDialogLayout(engine::Node* dialog, const std::string& layout, engine::Node*& root,
                      engine::ActionTimeline*& timeline, int zOrder = 0);

// Lets go of a timeline taken by loadDialogLayout: its last-frame callback first, so that a frame
// still on its way cannot call into a dialog that is going.
void releaseDialogTimeline(engine::ActionTimeline*& timeline);
