#include "host/FakeHost.h"

#include <algorithm>

namespace host {

FakeHost::~FakeHost() {
    auto& bridge = engine::HostBridge::getInstance();
    for (const auto& [className, methodName, signature] : registered_) {
        bridge.unregisterStaticMethod(className, methodName, signature);
    }
}

void FakeHost::answer(const std::string& className, const std::string& methodName, const std::string& signature,
                      engine::HostValue value) {
    install({className, methodName, signature},
            [value = std::move(value)](const std::vector<engine::HostValue>&) { return value; });
}

void FakeHost::answerWith(const std::string& className, const std::string& methodName, const std::string& signature,
                          engine::HostMethod script) {
    install({className, methodName, signature}, std::move(script));
}

void FakeHost::install(const Key& key, engine::HostMethod script) {
    const auto& [className, methodName, signature] = key;
    const bool registered = engine::HostBridge::getInstance().registerStaticMethod(
        className, methodName, signature,
        [this, key, script = std::move(script)](const std::vector<engine::HostValue>& arguments) {
            {
                std::lock_guard lock(mutex_);
                calls_.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), arguments});
            }
            return script(arguments);
        });
    std::lock_guard lock(mutex_);
    if (registered && std::find(registered_.begin(), registered_.end(), key) == registered_.end()) {
        registered_.push_back(key);
    }
}

void FakeHost::markAbsent(const std::string& className, const std::string& methodName, const std::string& signature) {
    engine::HostBridge::getInstance().unregisterStaticMethod(className, methodName, signature);
    std::lock_guard lock(mutex_);
    std::erase(registered_, Key{className, methodName, signature});
}

std::vector<FakeHost::Call> FakeHost::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<FakeHost::Call> FakeHost::callsTo(const std::string& methodName) const {
    std::lock_guard lock(mutex_);
    std::vector<Call> matching;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(matching),
                 [&](const Call& call) { return call.methodName == methodName; });
    return matching;
}

void FakeHost::clearCalls() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

}  // namespace host
