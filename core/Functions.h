#pragma once

#include "engine/bridge/HostValue.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class TaskGroupEntity;

// Small exact helpers on texts, numbers, clock texts, encodings and paths. Texts are byte strings;
// only ASCII letters take part in case rules.
class Functions {
public:
    // Texts
    static std::string upper_string(const std::string& text);
    static int64_t find_str_ci(const std::string& text, const std::string& part);
    static bool findString(const std::string& text, const std::string& part);
    static bool stringEquals(const std::string& left, const std::string& right);
    static bool isNumber(const std::string& text);
    static std::string replace(const std::string& text, const std::string& search, const std::string& replacement);
    // Drops every "<...>" (an unclosed one to the end) and every carriage return.
    static std::string removeHtmlTags(std::string_view text);
    static std::string escape(const char* text, const std::string& escapedBytes, char escapeByte);
    // Keeps empty pieces except after a final separator.
    static std::vector<std::string> splitString(const std::string& text, char separator);
    // Reads exactly `length` bytes and drops every empty piece.
    static std::vector<std::string> splitString(const unsigned char* bytes, int32_t length, char separator);
    static std::vector<std::string> splitString(const char* bytes, int32_t length, char separator);

    // Numbers and clock texts
    static int32_t stringToInt(const char* text);
    static std::string zeroPad(const std::string& text, int width);
    static std::string zeroPad(int32_t number, int width);
    static float stringToSecond(const std::string& clockText);
    static std::string secondToString(float seconds);
    static int64_t getMilisecond();
    static std::string getTimeInString();
    static std::string getDateInString();

    // Encodings
    static std::string urlEncode(const std::string& text);
    static std::string base64encode(const unsigned char* bytes, uint32_t length);

    // Paths
    static std::string getFileName(const std::string& pathOrUrl);
    // A file name from outside (a server reply, a URL) as it may be used inside a folder: letters,
    // digits, ".", "_" and "-" only, at most kMaxSafeFileName bytes, never "." or "..". Anything else
    // gives "".
    static constexpr size_t kMaxSafeFileName = 100;
    static std::string safeFileName(const std::string& name);

    // The writable path followed directly by the argument, through the engine's file utilities;
    // reports nothing. A path that is absolute or climbs out with ".." is not created.
    static void createDirectoryInPath(const std::string& relativePath);

    // Host calls through the engine's bridge; a host method that cannot be found gives "", 0 or
    // nothing (FunctionsHost.cpp).
    static std::string getWriteablePathExternal();
    // "Sarvoni/" under the external root, where downloaded content lives; empty when the host gives
    // no absolute root (a relative one would be looked up among the app's own assets).
    static std::string getSarvoniPathExternal();
    // Files in that folder as the host counts them; 0 when the folder is missing or the host has no
    // count.
    static int32_t getFileCountInFolder(const std::string& folder);
    static std::string getPackageNameJava();
    static void closeActivity();
    static void showBanner(bool show);
    static void requestPermission(int code);
    static std::string getUUID();
    // Opens only http and https links.
    static void openURL(const std::string& url);
    // Only the (class, method) pairs of a fixed allow-list are called; any other gives 0.
    static int32_t getIntegerWithParamJava(const std::string& className, const std::string& methodName,
                                           const std::string& text);
    // A host string into `out`; anything that is not a host string (null) empties it.
    static void GetJStringContent(const engine::HostValue& hostString, std::string& out);

    // Reading plans: the wrapper document {"taskGroupAll":[...]} of a list of groups, and back.
    // The caller owns the groups returned (one reference each). The reader takes at most
    // task_limits' counts and drops tasks outside surahs 1..114; `refused` (when given) counts what
    // it left out, a whole document over the size bound counting once.
    static std::string taskGroupToJsonString(const std::vector<TaskGroupEntity*>& groups);
    static std::vector<TaskGroupEntity*> stringToTaskGroup(const std::string& text, int* refused = nullptr);
};
