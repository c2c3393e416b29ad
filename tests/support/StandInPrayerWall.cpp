/*
 * Plays a small prayer service in memory, so that a client can list, draw, submit, support, report
 * and delete prayers through sealed requests. Each path gets its own sealed endpoint, whose
 * handler takes the lock of the shared store, looks up the path's fault and, unless that replaces
 * the reply, lets the store answer the opened JSON. The setters and the store's readers use the
 * same lock, so a test may change behaviour while requests are running. Refusals by the store
 * travel as a status code inside the body, while the HTTP status stays 200.
 */
#include "support/StandInPrayerWall.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <map>
#include <optional>

namespace testsupport {

namespace {

// Each path here needs its own branch in State::answer: whatever matches none of them there ends
// up in the delete code. The order also decides the order of rejections().
constexpr const char* kPaths[] = {"/pelora/mine",   "/pelora/getrandom", "/pelora/amin",
                                  "/pelora/report", "/pelora/delete",    "/pelora/submit"};

// The status is only a JSON member; the caller decides the HTTP status separately.
std::string statusText(int status, const std::string& message) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("status_code");
    writer.Int(status);
    writer.Key("message");
    writer.String(message.c_str(), static_cast<rapidjson::SizeType>(message.size()));
    writer.EndObject();
    return buffer.GetString();
}

// Writes into the caller's writer, so one prayer can be an array element for "mine" or the whole
// document for "getrandom".
void writePrayer(rapidjson::Writer<rapidjson::StringBuffer>& writer, const StandInPrayerWall::Prayer& prayer) {
    writer.StartObject();
    writer.Key("id");
    writer.Int(prayer.id);
    writer.Key("user_id");
    writer.Int(prayer.userId);
    writer.Key("doa");
    writer.String(prayer.doa.c_str(), static_cast<rapidjson::SizeType>(prayer.doa.size()));
    writer.Key("amin_count");
    writer.Int(prayer.aminCount);
    writer.Key("report_count");
    writer.Int(prayer.reportCount);
    writer.Key("status");
    writer.Int(1);
    writer.Key("user_name");
    writer.String(prayer.userName.c_str(), static_cast<rapidjson::SizeType>(prayer.userName.size()));
    writer.Key("time");
    writer.String(prayer.time.c_str(), static_cast<rapidjson::SizeType>(prayer.time.size()));
    writer.EndObject();
}

}  // namespace

// The store behind all the paths. Its methods take no lock themselves: the caller must hold the
// mutex, which is not recursive, so locking again inside them would deadlock.
struct StandInPrayerWall::State {
    struct User {
        int id;
        std::string name;
    };
    mutable std::mutex mutex;
    std::map<std::string, User> users;  // by e-mail
    std::vector<Prayer> prayers;
    std::map<std::string, Fault> faults;
    std::map<std::string, std::chrono::milliseconds> delays;
    RandomMode randomMode = RandomMode::Prayer;
    std::string randomMessage;
    size_t nextRandom = 0;
    // Ids only count up, so a deleted prayer's id is not handed out again.
    int nextId = 100;

    // Finds the user or adds one. The new id is the map's size before the insertion plus one, and
    // users are never removed, so ids stay unique: after the four seeded users the next one gets
    // 5. The name is the part before "@"; an empty one falls back to the fixed name. The returned
    // reference survives later insertions, as std::map does not move its elements.
    User& user(const std::string& email) {
        auto found = users.find(email);
        if (found == users.end()) {
            const std::string name = email.substr(0, email.find('@'));
            found = users.emplace(email, User{static_cast<int>(users.size()) + 1, name.empty() ? "Hamba Allah" : name})
                        .first;
        }
        return found->second;
    }

    // Runs one request against the store and returns the reply's JSON. The request must be a JSON
    // object, since HasMember needs one; the endpoint's signature check already demands that.
    std::string answer(const std::string& path, const rapidjson::Document& request) {
        const std::string email =
            request.HasMember("email") && request["email"].IsString() ? request["email"].GetString() : std::string();
        // Done before the path is looked at, so any request that gets here registers its e-mail,
        // even one that is then refused.
        User& caller = user(email);
        // Prayer ids start at 100, so -1 for a missing or non-integer id matches none and leads to
        // the 404 below.
        const int doaId = request.HasMember("doaid") && request["doaid"].IsInt() ? request["doaid"].GetInt() : -1;
        const auto prayer =
            std::find_if(prayers.begin(), prayers.end(), [&](const Prayer& p) { return p.id == doaId; });
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        if (path == "/pelora/mine") {
            writer.StartArray();
            for (const Prayer& own : prayers) {
                if (own.userId == caller.id) {
                    writePrayer(writer, own);
                }
            }
            writer.EndArray();
            return buffer.GetString();
        }
        if (path == "/pelora/getrandom") {
            // These notices come before the search for a prayer, so they leave the rotation where
            // it was.
            if (randomMode == RandomMode::Notice403) {
                return statusText(403, randomMessage);
            }
            if (randomMode == RandomMode::Error500) {
                return statusText(500, randomMessage);
            }
            std::vector<const Prayer*> others;
            for (const Prayer& other : prayers) {
                if (other.userId != caller.id) {
                    others.push_back(&other);
                }
            }
            if (others.empty()) {
                return statusText(404, "Belum ada doa");
            }
            // Goes round the other users' prayers in store order. With the seeded store, the first
            // user's draws start at id 101, skip the user's own 104 and 108, and return to 101 on
            // the tenth draw. The counter is shared by all callers.
            writePrayer(writer, *others[nextRandom++ % others.size()]);
            return buffer.GetString();
        }
        if (path == "/pelora/submit") {
            const std::string encoded =
                request.HasMember("doa") && request["doa"].IsString() ? request["doa"].GetString() : std::string();
            // The text is form-encoded inside the JSON, so "a+b" is stored as "a b". Emptiness is
            // tested after decoding.
            const std::string text = sealed::formDecode(encoded);
            if (text.empty()) {
                return statusText(400, "Doa kosong");
            }
            // This may move the vector's storage and invalidate the iterator `prayer`, so the
            // branch must return without using it.
            prayers.push_back(Prayer{nextId++, caller.id, text, 0, 0, caller.name, "31 Desember 2026"});
            return statusText(200, "Doa Anda sudah terkirim");
        }
        // From here on the paths work on an existing prayer, and the code below relies on this
        // check to dereference the iterator.
        if (prayer == prayers.end()) {
            return statusText(404, "Doa tidak ditemukan");
        }
        if (path == "/pelora/amin") {
            // Neither the caller nor earlier calls are checked, so repeated requests count again.
            ++prayer->aminCount;
            return statusText(200, "Aamiin");
        }
        if (path == "/pelora/report") {
            ++prayer->reportCount;
            return statusText(200, "Terima kasih, laporan Anda kami terima");
        }
        // Only deletion is left here, and it is the one action reserved for the prayer's owner.
        if (prayer->userId != caller.id) {
            return statusText(403, "Bukan doa Anda");
        }
        prayers.erase(prayer);
        return statusText(200, "Doa dihapus");
    }
};

StandInPrayerWall::StandInPrayerWall(StandInServer& server, const std::string& prefix, SealedApiSecrets secrets)
    : state_(std::make_shared<State>()) {
    const struct {
        const char* email;
        const char* name;
    } seededUsers[] = {{"aisyah@example.com", "Aisyah"},
                       {"budi@example.com", "Budi"},
                       {"sarah@example.com", "Sarah"},
                       {"yusuf@example.com", "Yusuf"}};
    for (const auto& seeded : seededUsers) {
        // The size is read before the insertion, so the seeded users get ids 1 to 4 in this order.
        state_->users.emplace(seeded.email, State::User{static_cast<int>(state_->users.size()) + 1, seeded.name});
    }
    const char* seededPrayers[] = {
        "Ya Allah, sembuhkanlah ibu saya yang sedang sakit.",
        "Semoga ujian skripsi saya minggu depan dimudahkan.",
        "Ya Allah, lapangkanlah rezeki keluarga kami.",
        "Semoga anak-anak kami menjadi penghafal Al-Qur'an.",
        "Mohon doanya agar perjalanan mudik kami selamat.",
        "Ya Allah, ampunilah dosa-dosa ayah kami yang telah wafat.",
        "May Allah grant my father a full recovery.",
        "Please pray that I find steady work this year.",
        "O Allah, make the Quran the light of our home.",
        "May our family be reunited in Jannah.",
        "Pray for the people affected by the floods.",
        "O Allah, guide my brother back to the prayer.",
    };
    int index = 0;
    for (const char* doa : seededPrayers) {
        // Owners take turns: index 5 belongs to the second user, gets id 105 and starts with 3 * 5
        // + 1 = 16 amins.
        const auto& seeded = seededUsers[index % 4];
        state_->prayers.push_back(Prayer{state_->nextId++, state_->users[seeded.email].id, doa, 3 * index + 1, 0,
                                         seeded.name, "3" + std::to_string(index % 10) + " Desember 2026"});
        ++index;
    }
    for (const char* path : kPaths) {
        // paths_ and endpoints_ must grow together, because opened() uses one index for both.
        paths_.push_back(path);
        std::weak_ptr<State> weak = state_;
        const std::string route = path;
        endpoints_.push_back(std::make_unique<SealedApiEndpoint>(
            server, prefix + path, secrets, SealedApiEndpoint::ReplyAnswer([weak, route](const std::string& json) {
                // The handler does not keep the store alive. Once the wall is gone it answers 503
                // unsealed. `state` is declared before the lock so that the mutex is released
                // before the store can be freed.
                auto state = weak.lock();
                if (!state) {
                    return SealedApiEndpoint::Reply{CannedReply::with(503, "gone"), true};
                }
                std::lock_guard lock(state->mutex);
                // A path without an entry gets a value-initialised Fault, which is None. The key
                // is the path without the prefix.
                const Fault fault = state->faults[route];
                if (fault == Fault::Http500) {
                    return SealedApiEndpoint::Reply{CannedReply::with(500, "<html>Internal Server Error</html>"), true};
                }
                if (fault == Fault::Garbage) {
                    // Cut-off JSON, but properly sealed, so the client opens it and fails only at
                    // parsing. Like Http500, this leaves the store untouched.
                    return SealedApiEndpoint::Reply{CannedReply::with(200, "{\"status_code\":2"), false};
                }
                rapidjson::Document request;
                request.Parse(json.c_str(), json.size());
                SealedApiEndpoint::Reply reply{CannedReply::with(200, state->answer(route, request)), false};
                if (fault == Fault::Slow) {
                    // The delay is only noted in the reply, so the lock is not held while it runs.
                    // The store has already changed by then.
                    reply.reply.delay = state->delays[route];
                }
                return reply;
            })));
    }
}

// Holds until the next call for the path, and Fault::None ends it. `slowBy` is stored for every
// fault but read only for Slow.
void StandInPrayerWall::setFault(const std::string& path, Fault fault, std::chrono::milliseconds slowBy) {
    std::lock_guard lock(state_->mutex);
    state_->faults[path] = fault;
    state_->delays[path] = slowBy;
}

void StandInPrayerWall::setRandomMode(RandomMode mode, const std::string& message) {
    std::lock_guard lock(state_->mutex);
    state_->randomMode = mode;
    state_->randomMessage = message;
}

void StandInPrayerWall::addUser(const std::string& email, const std::string& name) {
    std::lock_guard lock(state_->mutex);
    // Renames a known user and keeps the id. Prayers already stored keep the name copied into
    // them.
    state_->user(email).name = name;
}

std::vector<StandInPrayerWall::Prayer> StandInPrayerWall::prayers() const {
    std::lock_guard lock(state_->mutex);
    return state_->prayers;
}

std::vector<OpenedRequest> StandInPrayerWall::opened(const std::string& path) const {
    for (size_t i = 0; i < paths_.size(); ++i) {
        if (paths_[i] == path) {
            return endpoints_[i]->opened();
        }
    }
    return {};
}

// Grouped by path in the order of kPaths, not by time across paths.
std::vector<std::string> StandInPrayerWall::rejections() const {
    std::vector<std::string> all;
    for (const auto& endpoint : endpoints_) {
        const auto some = endpoint->rejections();
        all.insert(all.end(), some.begin(), some.end());
    }
    return all;
}

}  // namespace testsupport
