#include "core/HostExports.h"

#include "core/FirebaseUtils.h"
#include "core/Functions.h"
#include "core/i18n.h"

#include "engine/bridge/HostBridge.h"

#include <variant>

namespace {

std::string textArgument(const std::vector<engine::HostValue>& arguments, size_t index) {
    std::string text;
    if (index < arguments.size()) {
        Functions::GetJStringContent(arguments[index], text);
    }
    return text;
}

bool flagArgument(const std::vector<engine::HostValue>& arguments, size_t index) {
    if (index >= arguments.size()) {
        return false;
    }
    const bool* flag = std::get_if<bool>(&arguments[index]);
    return flag != nullptr && *flag;
}

}  // namespace

void registerCoreHostExports() {
    auto& bridge = engine::HostBridge::getInstance();
    bridge.registerExport("setDictionaryLanguage", [](const std::vector<engine::HostValue>& arguments) {
        i18n::getInstance()->receiveRemoteText(textArgument(arguments, 0), textArgument(arguments, 1),
                                               flagArgument(arguments, 2));
    });
    bridge.registerExport("getStringFinished", [](const std::vector<engine::HostValue>& arguments) {
        FirebaseUtils::getInstance()->setDataRequestSuccess(textArgument(arguments, 0), textArgument(arguments, 1));
    });
}
