#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class RenderTexture;
}

// What the share pictures of the online screens have in common.
namespace shared_picture {

// One more share in the usage counters, and the settings mirrored to the cloud when signed in.
void countShare();

// Writes what was drawn into `target` as a PNG at `file` (under the writable folder, whose
// "Sarvoni/" is made first). `done` runs on a later frame with the full path, "" when it could not
// be written, unless `alive` has expired meanwhile. False when the save was refused.
bool save(engine::RenderTexture* target, const std::string& file, std::weak_ptr<bool> alive,
          std::function<void(const std::string&)> done);

}  // namespace shared_picture
