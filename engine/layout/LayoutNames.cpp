#include "engine/layout/LayoutNames.h"

#include "engine/base/Log.h"

namespace engine {

namespace {
std::function<void(const std::string&)>& missHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}
}  // namespace

std::string layoutDocumentPath(std::string_view layoutName) {
    std::string name(layoutName);
    if (name.ends_with(".csb")) {
        name.replace(name.size() - 4, 4, ".json");
    } else if (!name.ends_with(".json")) {
        name += ".json";
    }
    return "layouts/" + name;
}

void reportLayoutMiss(const std::string& message) {
    logText(message);
    if (missHandler()) {
        // A copy: the handler may replace itself.
        const auto handler = missHandler();
        handler(message);
    }
}

void setLayoutMissHandler(std::function<void(const std::string& message)> handler) {
    missHandler() = std::move(handler);
}

}  // namespace engine
