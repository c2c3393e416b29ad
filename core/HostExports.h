#pragma once

// Registers the callbacks this library exports to the host on the engine's bridge:
// "setDictionaryLanguage" (key, text, isIndonesian) and "getStringFinished" (key, value).
// The bridge runs them on the main thread, so they may touch shared state. The launch handler
// calls this once at start-up.
void registerCoreHostExports();
