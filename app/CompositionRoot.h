#pragma once

namespace sarvoni {

// Registers every subsystem's factories and hooks with the shared state, in dependency order.
// Call once at start-up, after the host is installed and the file search paths are set, and
// before the first scene runs. A subsystem that gains a factory or hook registers it here.
void registerSubsystems();

}  // namespace sarvoni
