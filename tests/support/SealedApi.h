#pragma once

#include "support/StandInServer.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// The server side of the web API's sealed format, written apart from the app's client so that a
// round trip checks one against the other.
namespace sealed {

// Base64 of the enciphered words (no percent-encoding); empty for an empty text.
std::string sealToBase64(const std::string& text, const std::string& keyText);
// nullopt when the Base64 is bad, there are fewer than two words, or the length word is off.
std::optional<std::string> openBase64(const std::string& base64, const std::string& keyText);
// Decodes %XX and "+" of a form field.
std::string formDecode(const std::string& field);
// The decoded value of a field of a form body, nullopt when it is absent.
std::optional<std::string> formField(const std::string& body, const std::string& name);

}  // namespace sealed

struct SealedApiSecrets {
    std::string signatureSecret;
    std::string requestKey;
    std::string bearerToken;
    std::string responseKey;
};

// What the endpoint opened from one request.
struct OpenedRequest {
    std::string json;
    std::string signature;
    std::string userAgent;
    std::string authorization;
};

// A web-API endpoint on the stand-in server. It checks the two headers, opens both form fields
// with the request key, checks the signature against the JSON's top-level member values in
// order (strings as they stand, numbers in decimal), and answers with `answer(json)` sealed with
// the response key. A request that fails a check gets 400 (unreadable) or 401 (wrong headers or
// signature) with a plain body, so the client's failure paths can be seen.
class SealedApiEndpoint {
public:
    using Answer = std::function<std::string(const std::string& json)>;
    // A whole reply for a request that passed the checks: its body is sealed with the response key
    // unless `plain` is set (an HTTP error page, garbage), and its delay and status are kept.
    struct Reply {
        CannedReply reply;
        bool plain = false;
    };
    using ReplyAnswer = std::function<Reply(const std::string& json)>;

    SealedApiEndpoint(StandInServer& server, const std::string& path, SealedApiSecrets secrets, Answer answer);
    SealedApiEndpoint(StandInServer& server, const std::string& path, SealedApiSecrets secrets, ReplyAnswer answer);

    std::vector<OpenedRequest> opened() const;
    std::vector<std::string> rejections() const;

    // Signed over these members of the JSON, in this order, instead of all of them.
    void signOnly(std::vector<std::string> members);

    // The signature the server expects for a JSON object text (over `members` when given); nullopt
    // when it is not an object or lacks one of them.
    static std::optional<std::string> expectedSignature(const std::string& json, const std::string& secret,
                                                        const std::vector<std::string>& members = {});

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace testsupport
