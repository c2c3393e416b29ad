#pragma once

// Reading rows and mushaf pages on the content the build made, in a running scene of 614 x 1024
// design points with the reading settings of a new install. Shared by the preview program, the
// reading benchmarks and the frame tests that need real glyph pictures.

#include "qurandata/TextModel.h"

#include <string>

class ArabicReadPageNode;
namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace readingshowcase {

constexpr int kWidth = 614;
constexpr int kHeight = 1024;

// Points the file utilities at the built resources (searched before the project's res/), keeps
// preferences in a folder of its own under the temporary folder, loads the glyph sheet and runs an
// empty scene. Null (and a line on stderr) when the sheet is not there.
engine::Scene* start(const std::string& builtRes, const std::string& projectRes, const std::string& dataFolderName);

// Rows show the records they are given without holding them: keep the lists while the rows live.
//
// Rows of the first `count` ayat stacked top-down under a new node of the scene; the node's
// children are the rows. Their total height in `height`.
engine::Node* addAyahRows(engine::Scene* scene, const AyatList& ayat, int count, float& height);
// The rows of one page (0-based index, its ayat as generated for it) in page view, added to the scene.
ArabicReadPageNode* addPageRow(engine::Scene* scene, const AyatList& page, int pageIndex);
// Runs a second of frames, so headers that fade in when filled look as a reader sees them.
void settle();
// Takes the rows out of their list bookkeeping and the scene.
void removeAyahRows(engine::Node* rows);

}  // namespace readingshowcase
