#pragma once

#include <optional>
#include <string>

namespace engine {

// Where a picture the app saves may go: a name relative to the writable folder, or a full path
// inside it. Names that climb out of it ("..") are refused. The file's folder is created.
std::optional<std::string> picturePathInWritableFolder(const std::string& name);

}  // namespace engine
