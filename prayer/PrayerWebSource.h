#pragma once

#include "engine/base/Clock.h"

#include <functional>
#include <string>

// Where the times of an Indonesian city chosen by hand come from: the city's cached month when it
// covers today, else a request to the web API (at most two per screen visit), else the computed
// times. The caller sends the request and hands the reply back.
class PrayerWebSource {
public:
    static constexpr int kMaxRequests = 2;
    static constexpr const char* kPlaceholder = "00:00,00:00,00:00,00:00,00:00,00:00,00:00";

    enum class Outcome { Cached, Requested, Computed };
    struct Answer {
        Outcome outcome;
        // The day's times; the placeholder while a request runs.
        std::string times;
    };

    // Sends the request for the key with its body; the reply comes back through acceptReply.
    using Sender = std::function<void(const std::string& cityKey, const std::string& body)>;
    using Computer = std::function<std::string()>;

    PrayerWebSource(Sender send, Computer compute) : send_(std::move(send)), compute_(std::move(compute)) {}

    // A key that cannot name a file gives the computed times with no request.
    Answer timesFor(const std::string& cityKey, const engine::LocalDateTime& today);
    // Stores a successful reply when it is valid; false leaves the cache as it was.
    bool acceptReply(const std::string& cityKey, const std::string& text);

    int attempts() const { return attempts_; }

    // {"kabkode":"<key>"}
    static std::string requestBody(const std::string& cityKey);

private:
    Sender send_;
    Computer compute_;
    int attempts_ = 0;
};
