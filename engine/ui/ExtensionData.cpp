#include "engine/ui/ExtensionData.h"

#include "engine/scene/Node.h"

namespace engine {

ExtensionData* getExtensionData(Node* node) { return dynamic_cast<ExtensionData*>(node); }

const ExtensionData* getExtensionData(const Node* node) { return dynamic_cast<const ExtensionData*>(node); }

}  // namespace engine
