#pragma once

#include "support/SealedApi.h"
#include "support/StandInServer.h"

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace testsupport {

// The prayer wall's six sealed web-API paths on a stand-in server, over a small prayer store with
// users (seeded with a dozen prayers in Indonesian and English). Every request's signature values
// are checked by the sealed endpoint. A user is known by e-mail; an unknown one is added on first
// use. Each path can be made slow, answer garbage or answer HTTP 500.
class StandInPrayerWall {
public:
    struct Prayer {
        int id;
        int userId;
        std::string doa;
        int aminCount;
        int reportCount;
        std::string userName;
        std::string time;
    };
    enum class Fault { None, Slow, Garbage, Http500 };
    // What getrandom answers while its path has no fault.
    enum class RandomMode { Prayer, Notice403, Error500 };

    // `prefix` goes before each path ("/api" gives "/api/pelora/mine").
    StandInPrayerWall(StandInServer& server, const std::string& prefix, SealedApiSecrets secrets);

    void setFault(const std::string& path, Fault fault, std::chrono::milliseconds slowBy = std::chrono::seconds(2));
    void setRandomMode(RandomMode mode, const std::string& message = "");
    // The account (e-mail) whose prayers "mine" lists; it is added when unknown.
    void addUser(const std::string& email, const std::string& name);

    std::vector<Prayer> prayers() const;
    std::vector<OpenedRequest> opened(const std::string& path) const;
    std::vector<std::string> rejections() const;

private:
    struct State;
    std::shared_ptr<State> state_;
    std::vector<std::unique_ptr<SealedApiEndpoint>> endpoints_;
    std::vector<std::string> paths_;
};

}  // namespace testsupport
