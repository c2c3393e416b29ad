#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Node;

// "X.csb" (as code names a layout) to the document that holds it, "layouts/X.json". Names that
// already end in ".json" only gain the folder.
std::string layoutDocumentPath(std::string_view layoutName);

// Reports a layout, node or animation that code asked for and did not get: logs the message and
// passes it to the handler (tests install one that fails the test).
void reportLayoutMiss(const std::string& message);
void setLayoutMissHandler(std::function<void(const std::string& message)> handler);

}  // namespace engine
