#include "engine/base/Log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
std::mutex& logMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<LogCapture*>& captures() {
    static std::vector<LogCapture*> list;
    return list;
}
bool& echoEnabled() {
    static bool echo = true;
    return echo;
}
}  // namespace

struct LogCapture::State {
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

LogCapture::LogCapture() : state_(new State) {
    std::lock_guard lock(logMutex());
    captures().push_back(this);
}

LogCapture::~LogCapture() {
    {
        std::lock_guard lock(logMutex());
        auto& list = captures();
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    delete state_;
}

void LogCapture::append(const std::string& line) {
    std::lock_guard lock(state_->mutex);
    state_->lines.push_back(line);
}

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard lock(state_->mutex);
    return state_->lines;
}

bool LogCapture::contains(const std::string& fragment) const { return count(fragment) > 0; }

int LogCapture::count(const std::string& fragment) const {
    std::lock_guard lock(state_->mutex);
    return static_cast<int>(std::count_if(state_->lines.begin(), state_->lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

void LogCapture::clear() {
    std::lock_guard lock(state_->mutex);
    state_->lines.clear();
}

void setLogEcho(bool echo) {
    std::lock_guard lock(logMutex());
    echoEnabled() = echo;
}

void logText(const std::string& line) {
    std::lock_guard lock(logMutex());
    if (echoEnabled()) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    for (LogCapture* capture : captures()) {
        capture->append(line);
    }
}

namespace {

void logArguments(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line;
    if (length > 0) {
        line.resize(static_cast<size_t>(length));
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    logText(line);
}

}  // namespace

#ifndef NDEBUG
void logDetail(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logArguments(format, args);
    va_end(args);
}
#endif

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logArguments(format, args);
    va_end(args);
}

}  // namespace engine
