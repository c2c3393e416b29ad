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
