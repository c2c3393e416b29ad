#pragma once

#include "engine/bridge/HostValue.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine {

using HostMethod = std::function<HostValue(const std::vector<HostValue>& arguments)>;
using HostExport = std::function<void(const std::vector<HostValue>& arguments)>;

// The registry between the app and its host. The host fills it at start-up with static methods
// keyed by class, method name and signature; the app calls them through the typed helpers below.
// A failed lookup calls nothing, logs one line and gives false, 0, "" or an empty array. The other
// way, the host invokes exported callbacks by name from any thread; they run on the main thread.
class HostBridge {
public:
    static HostBridge& getInstance();

    // False (and nothing registered) when the signature names a type the bridge does not carry.
    bool registerStaticMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                              HostMethod method);
    void unregisterStaticMethod(const std::string& className, const std::string& methodName,
                                const std::string& signature);
    bool hasStaticMethod(const std::string& className, const std::string& methodName,
                         const std::string& signature) const;

    // The general call. nullopt when the method is not there, the arguments do not fit the
    // signature, or the host answered with a value of another kind than the signature's result.
    std::optional<HostValue> callStatic(const std::string& className, const std::string& methodName,
                                        const std::string& signature, const std::vector<HostValue>& arguments);
    // As callStatic, but also refuses (calling nothing) when the signature's result is not `expected`.
    std::optional<HostValue> callStaticExpecting(HostType expected, const std::string& className,
                                                 const std::string& methodName, const std::string& signature,
                                                 const std::vector<HostValue>& arguments);

    void registerExport(const std::string& name, HostExport callback);
    void unregisterExport(const std::string& name);
    // Safe from any thread: the arguments are handed over as they are and the callback runs when
    // the main thread next drains MainThreadQueue. False (nothing posted) for an unknown name.
    bool invokeExport(const std::string& name, std::vector<HostValue> arguments);

    // Forgets every method and export (tests, shutdown).
    void clear();

private:
    HostBridge() = default;

    struct Entry {
        HostSignature signature;
        std::shared_ptr<const HostMethod> method;
    };
    // class -> method -> signature -> entry, so a failed lookup can say which part was missing.
    using Signatures = std::map<std::string, Entry>;
    using Methods = std::map<std::string, Signatures>;

    std::optional<Entry> find(const std::string& className, const std::string& methodName,
                              const std::string& signature) const;

    mutable std::mutex mutex_;
    std::map<std::string, Methods> classes_;
    std::map<std::string, std::shared_ptr<const HostExport>> exports_;
};

namespace bridge_detail {

inline HostValue toHostValue(bool value) { return value; }
inline HostValue toHostValue(int32_t value) { return value; }
inline HostValue toHostValue(int64_t value) { return value; }
inline HostValue toHostValue(float value) { return value; }
inline HostValue toHostValue(double value) { return value; }
inline HostValue toHostValue(const char* value) { return std::string(value ? value : ""); }
inline HostValue toHostValue(std::string value) { return value; }
inline HostValue toHostValue(std::string_view value) { return std::string(value); }
inline HostValue toHostValue(std::vector<std::string> value) { return value; }
inline HostValue toHostValue(HostObject value) { return value; }
inline HostValue toHostValue(std::vector<HostObject> value) { return value; }

template <typename... Arguments>
std::vector<HostValue> pack(Arguments&&... arguments) {
    return {toHostValue(std::forward<Arguments>(arguments))...};
}

template <typename Result>
Result callTyped(HostType type, const Result& fallback, const std::string& className, const std::string& methodName,
                 const std::string& signature, std::vector<HostValue> arguments) {
    auto result = HostBridge::getInstance().callStaticExpecting(type, className, methodName, signature, arguments);
    if (!result) {
        return fallback;
    }
    const Result* value = std::get_if<Result>(&*result);
    return value ? *value : fallback;
}

}  // namespace bridge_detail

// True when the method was found and called.
template <typename... Arguments>
bool callStaticVoid(const std::string& className, const std::string& methodName, const std::string& signature,
                    Arguments&&... arguments) {
    return HostBridge::getInstance()
        .callStaticExpecting(HostType::Void, className, methodName, signature,
                             bridge_detail::pack(std::forward<Arguments>(arguments)...))
        .has_value();
}

template <typename... Arguments>
bool callStaticBool(const std::string& className, const std::string& methodName, const std::string& signature,
                    Arguments&&... arguments) {
    return bridge_detail::callTyped<bool>(HostType::Bool, false, className, methodName, signature,
                                          bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
int32_t callStaticInt(const std::string& className, const std::string& methodName, const std::string& signature,
                      Arguments&&... arguments) {
    return bridge_detail::callTyped<int32_t>(HostType::Int, 0, className, methodName, signature,
                                             bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
int64_t callStaticLong(const std::string& className, const std::string& methodName, const std::string& signature,
                       Arguments&&... arguments) {
    return bridge_detail::callTyped<int64_t>(HostType::Long, 0, className, methodName, signature,
                                             bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
float callStaticFloat(const std::string& className, const std::string& methodName, const std::string& signature,
                      Arguments&&... arguments) {
    return bridge_detail::callTyped<float>(HostType::Float, 0.0f, className, methodName, signature,
                                           bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
double callStaticDouble(const std::string& className, const std::string& methodName, const std::string& signature,
                        Arguments&&... arguments) {
    return bridge_detail::callTyped<double>(HostType::Double, 0.0, className, methodName, signature,
                                            bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
std::string callStaticString(const std::string& className, const std::string& methodName, const std::string& signature,
                             Arguments&&... arguments) {
    return bridge_detail::callTyped<std::string>(HostType::String, std::string(), className, methodName, signature,
                                                 bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
std::vector<std::string> callStaticStringArray(const std::string& className, const std::string& methodName,
                                               const std::string& signature, Arguments&&... arguments) {
    return bridge_detail::callTyped<std::vector<std::string>>(
        HostType::StringArray, {}, className, methodName, signature,
        bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
HostObject callStaticObject(const std::string& className, const std::string& methodName, const std::string& signature,
                            Arguments&&... arguments) {
    return bridge_detail::callTyped<HostObject>(HostType::Object, HostObject{}, className, methodName, signature,
                                                bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

template <typename... Arguments>
std::vector<HostObject> callStaticObjectArray(const std::string& className, const std::string& methodName,
                                              const std::string& signature, Arguments&&... arguments) {
    return bridge_detail::callTyped<std::vector<HostObject>>(
        HostType::ObjectArray, {}, className, methodName, signature,
        bridge_detail::pack(std::forward<Arguments>(arguments)...));
}

}  // namespace engine
