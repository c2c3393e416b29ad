#pragma once

#include <string>

namespace engine {

class Node;

// What the layout editor keeps on a node beside its properties: the custom-property text (screens
// read it to colour and label the tree) and the user string. Widgets and every node a layout file
// creates carry it; nodes made in code do not.
class ExtensionData {
public:
    virtual ~ExtensionData() = default;

    const std::string& getCustomProperty() const { return customProperty_; }
    void setCustomProperty(const std::string& text) { customProperty_ = text; }
    const std::string& getUserString() const { return userString_; }
    void setUserString(const std::string& text) { userString_ = text; }

private:
    std::string customProperty_;
    std::string userString_;
};

// The node's extension data, or null when it has none.
ExtensionData* getExtensionData(Node* node);
const ExtensionData* getExtensionData(const Node* node);

}  // namespace engine
