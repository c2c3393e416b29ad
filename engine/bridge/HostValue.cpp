#include "engine/bridge/HostValue.h"

namespace engine {

namespace {

constexpr std::string_view kStringClass = "java/lang/String";

// Reads one type at the front of text and drops it; nullopt when it is not one we carry.
std::optional<HostType> takeType(std::string_view& text) {
    if (text.empty()) {
        return std::nullopt;
    }
    const char letter = text.front();
    text.remove_prefix(1);
    switch (letter) {
        case 'V':
            return HostType::Void;
        case 'Z':
            return HostType::Bool;
        case 'I':
            return HostType::Int;
        case 'J':
            return HostType::Long;
        case 'F':
            return HostType::Float;
        case 'D':
            return HostType::Double;
        case 'L': {
            const auto end = text.find(';');
            if (end == std::string_view::npos || end == 0) {
                return std::nullopt;
            }
            const std::string_view className = text.substr(0, end);
            text.remove_prefix(end + 1);
            return className == kStringClass ? HostType::String : HostType::Object;
        }
        case '[': {
            auto element = takeType(text);
            if (element == HostType::String) {
                return HostType::StringArray;
            }
            if (element == HostType::Object) {
                return HostType::ObjectArray;
            }
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<HostSignature> parseHostSignature(std::string_view signature) {
    if (signature.empty() || signature.front() != '(') {
        return std::nullopt;
    }
    signature.remove_prefix(1);
    HostSignature parsed;
    while (!signature.empty() && signature.front() != ')') {
        auto type = takeType(signature);
        if (!type || *type == HostType::Void) {
            return std::nullopt;
        }
        parsed.parameters.push_back(*type);
    }
    if (signature.empty()) {
        return std::nullopt;
    }
    signature.remove_prefix(1);
    auto result = takeType(signature);
    if (!result || !signature.empty()) {
        return std::nullopt;
    }
    parsed.result = *result;
    return parsed;
}

bool hostValueMatches(const HostValue& value, HostType type) {
    switch (type) {
        case HostType::Void:
            return std::holds_alternative<std::monostate>(value);
        case HostType::Bool:
            return std::holds_alternative<bool>(value);
        case HostType::Int:
            return std::holds_alternative<int32_t>(value);
        case HostType::Long:
            return std::holds_alternative<int64_t>(value);
        case HostType::Float:
            return std::holds_alternative<float>(value);
        case HostType::Double:
            return std::holds_alternative<double>(value);
        case HostType::String:
            return std::holds_alternative<std::string>(value);
        case HostType::StringArray:
            return std::holds_alternative<std::vector<std::string>>(value);
        case HostType::Object:
            return std::holds_alternative<HostObject>(value);
        case HostType::ObjectArray:
            return std::holds_alternative<std::vector<HostObject>>(value);
    }
    return false;
}

}  // namespace engine
