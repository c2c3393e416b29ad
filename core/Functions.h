#pragma once

#include <cstdint>
#include <string>
#include <vector>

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
    static std::string removeHtmlTags(const std::string& text);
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
};
