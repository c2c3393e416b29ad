#pragma once

#include <string>

namespace engine {

// Which addresses the network services may reach: https anywhere, plain http only to this machine
// (the tests' local servers). Returns "" when allowed, else the reason.
std::string urlRefusal(const std::string& url);

// True for "localhost", 127.0.0.0/8 and ::1 (with or without brackets).
bool isLoopbackHost(const std::string& host);

}  // namespace engine
