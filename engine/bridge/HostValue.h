#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A host object the native side only hands back and forth (the host decides what it holds). The
// host names its class, so a host method can tell its own records from other objects.
struct HostObject {
    std::shared_ptr<void> handle;
    std::string className;
    bool operator==(const HostObject&) const = default;
};

// One argument or result of a host call. std::monostate is the result of a void method.
using HostValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string,
                               std::vector<std::string>, HostObject, std::vector<HostObject>>;

// The kinds a method signature can name, in the host's type letters:
// V void, Z bool, I int, J long, F float, D double, Ljava/lang/String; text,
// [Ljava/lang/String; text array, any other L...; an object, [L...; an array of objects.
// Objects carry no methods: a host record's operations are static methods of its class that take
// the object as their first argument.
enum class HostType { Void, Bool, Int, Long, Float, Double, String, StringArray, Object, ObjectArray };

struct HostSignature {
    std::vector<HostType> parameters;
    HostType result = HostType::Void;
};

// Parses "(Ljava/lang/String;Z)V" and the like; nullopt for anything malformed or for a type this
// bridge does not carry (byte, char, short, arrays of numbers, arrays of arrays).
std::optional<HostSignature> parseHostSignature(std::string_view signature);

// Whether a value is of the kind a signature letter names (void takes only std::monostate).
bool hostValueMatches(const HostValue& value, HostType type);

}  // namespace engine
