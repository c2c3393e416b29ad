#pragma once

#include <string>

namespace engine {
class SpriteFrame;
}

// The older views name pictures that the shared sheet may not carry; they draw with a frame of the
// shared sheet instead, so a missing picture never leaves an empty sprite.
engine::SpriteFrame* legacyFrame(const std::string& name, const std::string& fallback);
