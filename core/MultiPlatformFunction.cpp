#include "core/MultiPlatformFunction.h"

#include "core/HostClasses.h"

#include "engine/bridge/HostBridge.h"

MultiPlatformFunction* MultiPlatformFunction::getInstance() {
    static MultiPlatformFunction instance;
    return &instance;
}

void MultiPlatformFunction::showShareDialog(const std::string& subject, const std::string& text) {
    engine::callStaticVoid(host_classes::kHostActivity, "shareDialog", host_classes::kTakesTwoStrings, subject, text);
}
