#pragma once

// Names of the host's classes and the signatures of its static methods, as the bridge keys them.
namespace host_classes {

inline constexpr const char* kHostActivity = "HostActivity";
inline constexpr const char* kEngineActivity = "EngineActivity";
inline constexpr const char* kEngineHelper = "EngineHelper";

inline constexpr const char* kReturnsString = "()Ljava/lang/String;";
inline constexpr const char* kNoArguments = "()V";
inline constexpr const char* kTakesBool = "(Z)V";
inline constexpr const char* kTakesInt = "(I)V";
inline constexpr const char* kTakesString = "(Ljava/lang/String;)V";
inline constexpr const char* kTakesTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kTakesThreeStrings = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
inline constexpr const char* kStringToInt = "(Ljava/lang/String;)I";

}  // namespace host_classes

// The host's plan records: "KhatamEntity" objects, whose operations are static methods of the
// record class taking the record first.
namespace host_classes {

inline constexpr const char* kKhatamEntity = "KhatamEntity";
inline constexpr const char* kReturnsTextArray = "()[Ljava/lang/String;";
inline constexpr const char* kTakesTextArray = "([Ljava/lang/String;)V";
inline constexpr const char* kReturnsKhatamArray = "()[LKhatamEntity;";
inline constexpr const char* kTakesKhatamArray = "([LKhatamEntity;)V";
inline constexpr const char* kReturnsKhatam = "()LKhatamEntity;";
inline constexpr const char* kKhatamConstructor = "(ILjava/lang/String;Ljava/lang/String;)LKhatamEntity;";
inline constexpr const char* kKhatamToInt = "(LKhatamEntity;)I";
inline constexpr const char* kKhatamToText = "(LKhatamEntity;)Ljava/lang/String;";
inline constexpr const char* kKhatamToTextArray = "(LKhatamEntity;)[Ljava/lang/String;";
inline constexpr const char* kKhatamTakesTextArray = "(LKhatamEntity;[Ljava/lang/String;)V";

}  // namespace host_classes
