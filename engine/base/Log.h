#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// printf-style diagnostic line; the text is written as the caller gives it (prefixes included).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// As log, but only in debug builds: for lines that carry whole user records or received values.
#ifdef NDEBUG
inline void logDetail(const char*, ...) __attribute__((format(printf, 1, 2)));
inline void logDetail(const char*, ...) {}
#else
void logDetail(const char* format, ...) __attribute__((format(printf, 1, 2)));
#endif

// Writes a text as it stands, never as a format (texts from outside go here).
void logText(const std::string& line);

// While alive, every logged line is also kept here (tests read them). Captures nest.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines() const;
    bool contains(const std::string& fragment) const;
    int count(const std::string& fragment) const;
    void clear();

private:
    friend void logText(const std::string& line);
    void append(const std::string& line);
    struct State;
    State* state_;
};

// Silences the standard-error echo (benchmarks and noisy tests); capture still works.
void setLogEcho(bool echo);

}  // namespace engine
