#pragma once

#include <cstdint>

// Number of calls of the global operator new since the program started.
uint64_t allocationsSoFar();
