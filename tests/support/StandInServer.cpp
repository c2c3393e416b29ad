/*
 * Runs a real HTTP or HTTPS server on a background thread and answers from routes that tests
 * register. Every path of the handled methods leads to State::answer, which records the request,
 * picks a reply maker, waits out the delay and sends the body whole or in slices. Handlers run on
 * the server library's threads, so routes, records and counters share one mutex, which is let go
 * while a reply is made or sent. Stopping first wakes all waits and then joins the thread, so the
 * handlers never outlive the state they refer to.
 */
#include "support/StandInServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <strings.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace testsupport {

std::string RecordedRequest::header(const std::string& name) const {
    const auto values = headerValues(name);
    return values.empty() ? "" : values.front();
}

std::vector<std::string> RecordedRequest::headerValues(const std::string& name) const {
    std::vector<std::string> values;
    for (const auto& [key, value] : headers) {
        // Header names are case-insensitive in HTTP, so "user-agent" also finds "User-Agent".
        if (strcasecmp(key.c_str(), name.c_str()) == 0) {
            values.push_back(value);
        }
    }
    return values;
}

// The handlers hold a plain reference to this state, so it must stay in place until stop() has
// joined the thread. `port` and `tls` are set during construction and read without the lock.
struct StandInServer::State {
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    int port = 0;
    bool tls = false;

    mutable std::mutex mutex;
    std::condition_variable stopped;
    bool stopping = false;
    std::map<std::pair<std::string, std::string>, ReplyMaker> routes;
    std::map<std::pair<std::string, std::string>, ReplyMaker> prefixRoutes;
    std::vector<RecordedRequest> recorded;
    // Counts requests from their recording until their delay is over; sending the body is not
    // included.
    int inFlight = 0;
    int peakInFlight = 0;

    // Sleeps unless the server stops first; false when it stopped.
    bool pause(std::chrono::milliseconds duration) {
        if (duration.count() <= 0) {
            return true;
        }
        std::unique_lock lock(mutex);
        // The wait releases the mutex, so other requests go on meanwhile. The condition is tested
        // before sleeping too, so a pause begun after the stop ends at once.
        return !stopped.wait_for(lock, duration, [this] { return stopping; });
    }

    void answer(const httplib::Request& request, httplib::Response& response);
};

namespace {

// Names the server's parser adds to the header map itself.
bool isServerAddedHeader(const std::string& name) {
    return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

}  // namespace

void StandInServer::State::answer(const httplib::Request& request, httplib::Response& response) {
    RecordedRequest record;
    record.method = request.method;
    record.path = request.path;
    // The query comes from the raw target, so its percent-encoding is kept: "/a?x=%20" records
    // "x=%20".
    const size_t question = request.target.find('?');
    if (question != std::string::npos) {
        record.query = request.target.substr(question + 1);
    }
    for (const auto& [name, value] : request.headers) {
        if (!isServerAddedHeader(name)) {
            record.headers.emplace_back(name, value);
        }
    }
    record.body = request.body;

    ReplyMaker maker;
    {
        // Recording and route lookup share one lock. The maker is copied out and called after the
        // lock is released, so it may itself call requests() or handle() without a deadlock.
        std::lock_guard lock(mutex);
        recorded.push_back(record);
        if (auto found = routes.find({request.method, request.path}); found != routes.end()) {
            maker = found->second;
        } else {
            // The longest prefix wins: the last one in order that the path starts with.
            for (const auto& [route, prefixMaker] : prefixRoutes) {
                // A string sorts before its own extensions, so for "/files/a/b" the prefix
                // "/files/" is met first and "/files/a/" then replaces it.
                if (route.first == request.method && request.path.rfind(route.second, 0) == 0) {
                    maker = prefixMaker;
                }
            }
        }
        peakInFlight = std::max(peakInFlight, ++inFlight);
    }
    CannedReply canned;
    if (maker) {
        canned = maker(record);
    } else {
        canned.status = 404;
        canned.body = "no route";
    }
    // The result is not needed: if the server stops, the wait just ends early and the reply is
    // still filled in.
    pause(canned.delay);
    {
        std::lock_guard lock(mutex);
        --inFlight;
    }

    response.status = canned.status;
    for (const auto& [name, value] : canned.headers) {
        response.set_header(name, value);
    }
    const bool streamed = canned.sliceBytes > 0 || canned.cutAfterBytes || canned.chunked;
    if (!streamed) {
        response.set_content(canned.body, canned.contentType);
        return;
    }
    // The library calls the content provider after this function has returned, so the body must be
    // shared with the lambdas instead of staying in the local reply.
    auto body = std::make_shared<std::string>(canned.body);
    const size_t slice = canned.sliceBytes > 0 ? canned.sliceBytes : body->size();
    // With 10 body bytes, slices of 3 and a cut after 4, the writes are 3 bytes and then 1; the
    // call at offset 4 returns false. A cut beyond the body's end changes nothing.
    const size_t limit = std::min(body->size(), canned.cutAfterBytes.value_or(body->size()));
    const auto slicePause = canned.slicePause;
    // Writes one slice per call; returning false makes the server drop the connection.
    auto writeSlice = [this, body, slice, limit, slicePause](size_t offset, httplib::DataSink& sink) {
        if (offset >= limit) {
            return false;
        }
        const size_t length = std::min(slice, limit - offset);
        if (!sink.write(body->data() + offset, length)) {
            return false;
        }
        // No pause follows the last slice. A pause broken off by a stop returns false and so drops
        // the connection.
        return offset + length >= body->size() || pause(slicePause);
    };
    if (canned.chunked) {
        response.set_chunked_content_provider(canned.contentType,
                                              [writeSlice, body](size_t offset, httplib::DataSink& sink) {
                                                  // The end must be caught before writeSlice, which
                                                  // would return false there and drop the connection
                                                  // instead of finishing the chunked body.
                                                  if (offset >= body->size()) {
                                                      sink.done();
                                                      return true;
                                                  }
                                                  return writeSlice(offset, sink);
                                              });
    } else {
        // The full size is announced even when the body is cut, so the client sees a connection
        // that ends too early.
        response.set_content_provider(
            body->size(), canned.contentType,
            [writeSlice](size_t offset, size_t, httplib::DataSink& sink) { return writeSlice(offset, sink); });
    }
}

namespace {

// Turns an OpenSSL free function into a unique_ptr deleter type, so the objects below are released
// on every way out, including the throw.
template <auto Free>
struct Deleter {
    template <typename T>
    void operator()(T* object) const {
        Free(object);
    }
};

// The BIOs read the PEM text in place without copying it, so `identity` must stay valid until both
// parses are done.
std::unique_ptr<httplib::Server> makeTlsServer(const TlsIdentity& identity) {
    std::unique_ptr<BIO, Deleter<BIO_free>> certBio(
        BIO_new_mem_buf(identity.certificatePem.data(), static_cast<int>(identity.certificatePem.size())));
    std::unique_ptr<BIO, Deleter<BIO_free>> keyBio(
        BIO_new_mem_buf(identity.privateKeyPem.data(), static_cast<int>(identity.privateKeyPem.size())));
    std::unique_ptr<X509, Deleter<X509_free>> cert(PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr));
    std::unique_ptr<EVP_PKEY, Deleter<EVP_PKEY_free>> key(
        PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr));
    if (!cert || !key) {
        throw std::runtime_error("stand-in server: unreadable TLS identity");
    }
    // The server takes its own references to both.
    return std::make_unique<httplib::SSLServer>(cert.get(), key.get());
}

}  // namespace

StandInServer::StandInServer() : state_(std::make_unique<State>()) {
    state_->server = std::make_unique<httplib::Server>();
    startServer();
}

StandInServer::StandInServer(const TlsIdentity& identity) : state_(std::make_unique<State>()) {
    state_->server = makeTlsServer(identity);
    state_->tls = true;
    startServer();
}

// Binds before the thread starts, so the port is known to port() and url() as soon as the
// constructor returns.
void StandInServer::startServer() {
    State& state = *state_;
    httplib::Server& server = *state.server;
    // One request per connection, so stopping never waits for an idle kept-alive connection.
    server.set_keep_alive_max_count(1);
    auto handler = [&state](const httplib::Request& request, httplib::Response& response) {
        state.answer(request, response);
    };
    // The pattern matches every path and the real lookup happens in State::answer, so routes can
    // be added while the server runs.
    server.Get(".*", handler);
    server.Post(".*", handler);
    server.Put(".*", handler);
    server.Delete(".*", handler);
    state.port = server.bind_to_any_port("127.0.0.1");
    if (state.port <= 0) {
        throw std::runtime_error("stand-in server: cannot bind a loopback port");
    }
    // The socket already listens, so requests sent before the loop runs wait in its backlog.
    state.thread = std::thread([&server] { server.listen_after_bind(); });
    // A stop that came before the loop runs would be missed and the join would hang, so the
    // server is handed out only once its loop is running.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!server.is_running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

StandInServer::~StandInServer() { stop(); }

// May be called more than once: the destructor calls it again, and by then the thread is no longer
// joinable. Recorded requests stay readable afterwards.
void StandInServer::stop() {
    {
        // The flag is set under the mutex so that a pause cannot miss it between testing the
        // condition and falling asleep. Waking the pauses must come before the join, which would
        // otherwise wait for them.
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stopped.notify_all();
    state_->server->stop();
    if (state_->thread.joinable()) {
        state_->thread.join();
    }
}

void StandInServer::reply(const std::string& method, const std::string& path, CannedReply canned) {
    handle(method, path, [canned](const RecordedRequest&) { return canned; });
}

void StandInServer::handlePrefix(const std::string& method, const std::string& prefix, ReplyMaker maker) {
    std::lock_guard lock(state_->mutex);
    state_->prefixRoutes[{method, prefix}] = std::move(maker);
}

void StandInServer::handle(const std::string& method, const std::string& path, ReplyMaker maker) {
    std::lock_guard lock(state_->mutex);
    // A second call for the same pair replaces the first. A request that has already copied the
    // old maker still finishes with it.
    state_->routes[{method, path}] = std::move(maker);
}

int StandInServer::port() const { return state_->port; }

// `path` is appended unchanged, so it needs its leading slash and any encoding.
std::string StandInServer::url(const std::string& path) const {
    return std::string(state_->tls ? "https" : "http") + "://127.0.0.1:" + std::to_string(state_->port) + path;
}

std::vector<RecordedRequest> StandInServer::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->recorded;
}

std::vector<RecordedRequest> StandInServer::requestsTo(const std::string& path) const {
    std::vector<RecordedRequest> matching;
    // requests() returns a copy, so the matches can be moved out of it and the lock is not held
    // while filtering. `path` is compared without the query.
    for (RecordedRequest& request : requests()) {
        if (request.path == path) {
            matching.push_back(std::move(request));
        }
    }
    return matching;
}

int StandInServer::peakConcurrentRequests() const {
    std::lock_guard lock(state_->mutex);
    return state_->peakInFlight;
}

}  // namespace testsupport
