#pragma once

#include "engine/bridge/HostBridge.h"

#include <mutex>
#include <string>
#include <tuple>
#include <vector>

namespace host {

// The host stand-in of the tests. Each scripted method is registered on the engine's bridge and
// records every call (class, method, signature, arguments) in order before it answers. A method
// can be marked absent to exercise the failed-lookup path. On destruction every registration it
// made is taken off the bridge again.
class FakeHost {
public:
    struct Call {
        std::string className;
        std::string methodName;
        std::string signature;
        std::vector<engine::HostValue> arguments;
    };

    FakeHost() = default;
    ~FakeHost();
    FakeHost(const FakeHost&) = delete;
    FakeHost& operator=(const FakeHost&) = delete;

    // The method answers the same value on every call (std::monostate{} for a void method).
    void answer(const std::string& className, const std::string& methodName, const std::string& signature,
                engine::HostValue value);
    // The method answers what the function gives for the arguments of each call.
    void answerWith(const std::string& className, const std::string& methodName, const std::string& signature,
                    engine::HostMethod script);
    // Takes the method off the bridge, so a call to it finds nothing and calls nothing.
    void markAbsent(const std::string& className, const std::string& methodName, const std::string& signature);

    std::vector<Call> calls() const;
    std::vector<Call> callsTo(const std::string& methodName) const;
    void clearCalls();

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    void install(const Key& key, engine::HostMethod script);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
    std::vector<Key> registered_;
};

}  // namespace host
