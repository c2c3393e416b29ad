#include "host/KhatamRecord.h"

namespace host {

namespace {

using engine::HostValue;
using Arguments = std::vector<HostValue>;

constexpr const char* kClass = "KhatamEntity";

KhatamRecord* mutableRecordOf(const Arguments& arguments) {
    if (arguments.empty()) {
        return nullptr;
    }
    const auto* object = std::get_if<engine::HostObject>(&arguments[0]);
    return object != nullptr ? const_cast<KhatamRecord*>(khatamRecordOf(*object)) : nullptr;
}

template <typename T>
T argument(const Arguments& arguments, size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    return value != nullptr ? *value : T{};
}

}  // namespace

engine::HostObject makeKhatamObject(KhatamRecord record) {
    return engine::HostObject{std::make_shared<KhatamRecord>(std::move(record)), kClass};
}

const KhatamRecord* khatamRecordOf(const engine::HostObject& object) {
    return object.className == kClass ? static_cast<const KhatamRecord*>(object.handle.get()) : nullptr;
}

void addKhatamEntityMethods(const MethodAdder& add) {
    add(kClass, "create", "(ILjava/lang/String;Ljava/lang/String;)LKhatamEntity;", [](const Arguments& arguments) {
        return HostValue{makeKhatamObject({argument<int32_t>(arguments, 0),
                                           argument<std::string>(arguments, 1),
                                           argument<std::string>(arguments, 2),
                                           {}})};
    });
    add(kClass, "getGroupId", "(LKhatamEntity;)I", [](const Arguments& arguments) {
        const KhatamRecord* record = mutableRecordOf(arguments);
        return HostValue{record != nullptr ? record->groupId : int32_t{0}};
    });
    add(kClass, "getGroupType", "(LKhatamEntity;)Ljava/lang/String;", [](const Arguments& arguments) {
        const KhatamRecord* record = mutableRecordOf(arguments);
        return HostValue{record != nullptr ? record->groupType : std::string()};
    });
    add(kClass, "getGroupName", "(LKhatamEntity;)Ljava/lang/String;", [](const Arguments& arguments) {
        const KhatamRecord* record = mutableRecordOf(arguments);
        return HostValue{record != nullptr ? record->groupName : std::string()};
    });
    add(kClass, "getEntity", "(LKhatamEntity;)[Ljava/lang/String;", [](const Arguments& arguments) {
        const KhatamRecord* record = mutableRecordOf(arguments);
        return HostValue{record != nullptr ? record->entities : std::vector<std::string>()};
    });
    add(kClass, "setEntityList", "(LKhatamEntity;[Ljava/lang/String;)V", [](const Arguments& arguments) {
        if (KhatamRecord* record = mutableRecordOf(arguments)) {
            record->entities = argument<std::vector<std::string>>(arguments, 1);
        }
        return HostValue{};
    });
}

}  // namespace host
