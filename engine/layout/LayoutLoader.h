#pragma once

#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/LayoutNames.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Node;

// Builds node trees and timelines from layout documents. Code names a layout as "X.csb"; the
// document is read from "layouts/X.json" through the file utilities' search paths and kept parsed,
// so rows built from one file many times read it once.
//
// Each node of a document becomes a widget of its kind (a plain node, a sprite, a panel, a button
// and so on) carrying the document's custom-property text and user string (getExtensionData). A
// File node loads the nested layout and applies its own properties to the nested root.
class LayoutLoader {
public:
    static LayoutLoader& getInstance();

    // The tree of a layout (autoreleased), or null (reported) when the file is missing or invalid.
    Node* createNode(const std::string& layoutName);
    // The timeline of a layout (autoreleased); null (reported) when the file is missing or invalid.
    ActionTimeline* createTimeline(const std::string& layoutName);
    // The parsed document, or null (reported).
    std::shared_ptr<const LayoutDocument> document(const std::string& layoutName);
    // Builds a tree from a document that is already parsed (tests, tools).
    Node* createNodeFromDocument(const LayoutDocument& document, const std::string& layoutName);

    // Forgets parsed documents (after the files changed).
    void purgeCache() { cache_.clear(); }

private:
    LayoutLoader() = default;
    Node* build(const LayoutNodeDesc& desc, const std::string& layoutName, int nesting);

    std::map<std::string, std::shared_ptr<const LayoutDocument>> cache_;
};

// Looks up a node by a path of names from `root` ("Panel_18/Panel_1/Button_Closed"); a missing
// step is reported with the whole path.
Node* seekNodeByPath(Node* root, std::string_view path);
// Depth-first search of the whole tree for a name; reported when absent.
Node* seekNodeByName(Node* root, std::string_view name);

// The same, for a node of an expected kind; a node of another kind is reported too.
template <typename T>
T* seekWidgetByPath(Node* root, std::string_view path) {
    Node* node = seekNodeByPath(root, path);
    if (node == nullptr) {
        return nullptr;
    }
    T* widget = dynamic_cast<T*>(node);
    if (widget == nullptr) {
        reportLayoutMiss("layout: node \"" + std::string(path) + "\" is not of the kind the code expects");
    }
    return widget;
}

template <typename T>
T* seekWidgetByName(Node* root, std::string_view name) {
    Node* node = seekNodeByName(root, name);
    if (node == nullptr) {
        return nullptr;
    }
    T* widget = dynamic_cast<T*>(node);
    if (widget == nullptr) {
        reportLayoutMiss("layout: node \"" + std::string(name) + "\" is not of the kind the code expects");
    }
    return widget;
}

}  // namespace engine
