#include "engine/bridge/HostBridge.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"

namespace engine {

HostBridge& HostBridge::getInstance() {
    static HostBridge bridge;
    return bridge;
}

bool HostBridge::registerStaticMethod(const std::string& className, const std::string& methodName,
                                      const std::string& signature, HostMethod method) {
    auto parsed = parseHostSignature(signature);
    if (!parsed || !method) {
        log("HostBridge: cannot register %s.%s %s", className.c_str(), methodName.c_str(), signature.c_str());
        return false;
    }
    std::lock_guard lock(mutex_);
    classes_[className][methodName][signature] =
        Entry{std::move(*parsed), std::make_shared<const HostMethod>(std::move(method))};
    return true;
}

void HostBridge::unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                        const std::string& signature) {
    std::lock_guard lock(mutex_);
    const auto cls = classes_.find(className);
    if (cls == classes_.end()) {
        return;
    }
    const auto method = cls->second.find(methodName);
    if (method == cls->second.end()) {
        return;
    }
    method->second.erase(signature);
    if (method->second.empty()) {
        cls->second.erase(method);
    }
    if (cls->second.empty()) {
        classes_.erase(cls);
    }
}

bool HostBridge::hasStaticMethod(const std::string& className, const std::string& methodName,
                                 const std::string& signature) const {
    std::lock_guard lock(mutex_);
    const auto cls = classes_.find(className);
    if (cls == classes_.end()) {
        return false;
    }
    const auto method = cls->second.find(methodName);
    return method != cls->second.end() && method->second.count(signature) > 0;
}

std::optional<HostBridge::Entry> HostBridge::find(const std::string& className, const std::string& methodName,
                                                  const std::string& signature) const {
    std::lock_guard lock(mutex_);
    const auto cls = classes_.find(className);
    if (cls == classes_.end()) {
        log("HostBridge: class %s not found (calling %s %s)", className.c_str(), methodName.c_str(), signature.c_str());
        return std::nullopt;
    }
    const auto method = cls->second.find(methodName);
    if (method == cls->second.end()) {
        log("HostBridge: method %s.%s not found", className.c_str(), methodName.c_str());
        return std::nullopt;
    }
    const auto entry = method->second.find(signature);
    if (entry == method->second.end()) {
        log("HostBridge: method %s.%s has no signature %s", className.c_str(), methodName.c_str(), signature.c_str());
        return std::nullopt;
    }
    return entry->second;
}

std::optional<HostValue> HostBridge::callStatic(const std::string& className, const std::string& methodName,
                                                const std::string& signature, const std::vector<HostValue>& arguments) {
    const auto entry = find(className, methodName, signature);
    if (!entry) {
        return std::nullopt;
    }
    const auto& parameters = entry->signature.parameters;
    bool fits = parameters.size() == arguments.size();
    for (size_t i = 0; fits && i < parameters.size(); ++i) {
        fits = hostValueMatches(arguments[i], parameters[i]);
    }
    if (!fits) {
        log("HostBridge: arguments do not fit %s.%s %s; not called", className.c_str(), methodName.c_str(),
            signature.c_str());
        return std::nullopt;
    }
    // Called without the lock: a host method may itself register, look up or invoke an export.
    HostValue result = (*entry->method)(arguments);
    if (!hostValueMatches(result, entry->signature.result)) {
        log("HostBridge: %s.%s %s answered with another kind of value", className.c_str(), methodName.c_str(),
            signature.c_str());
        return std::nullopt;
    }
    return result;
}

std::optional<HostValue> HostBridge::callStaticExpecting(HostType expected, const std::string& className,
                                                         const std::string& methodName, const std::string& signature,
                                                         const std::vector<HostValue>& arguments) {
    const auto parsed = parseHostSignature(signature);
    if (!parsed || parsed->result != expected) {
        log("HostBridge: signature %s of %s.%s does not give the asked-for result; not called", signature.c_str(),
            className.c_str(), methodName.c_str());
        return std::nullopt;
    }
    return callStatic(className, methodName, signature, arguments);
}

void HostBridge::registerExport(const std::string& name, HostExport callback) {
    if (!callback) {
        return;
    }
    std::lock_guard lock(mutex_);
    exports_[name] = std::make_shared<const HostExport>(std::move(callback));
}

void HostBridge::unregisterExport(const std::string& name) {
    std::lock_guard lock(mutex_);
    exports_.erase(name);
}

bool HostBridge::invokeExport(const std::string& name, std::vector<HostValue> arguments) {
    std::shared_ptr<const HostExport> callback;
    {
        std::lock_guard lock(mutex_);
        const auto found = exports_.find(name);
        if (found != exports_.end()) {
            callback = found->second;
        }
    }
    if (!callback) {
        log("HostBridge: no export named %s", name.c_str());
        return false;
    }
    MainThreadQueue::instance().post([callback, arguments = std::move(arguments)] { (*callback)(arguments); });
    return true;
}

void HostBridge::clear() {
    std::lock_guard lock(mutex_);
    classes_.clear();
    exports_.clear();
}

}  // namespace engine
