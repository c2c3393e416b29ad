/*
 * Plays the server's side of a sealed web API. A POST carries two form fields; each is
 * form-decoded, base64-decoded and decrypted with the request key, then the signature is computed
 * again from the JSON and compared, and the answer normally goes back encrypted with the response
 * key. The endpoint object and its route handler share one State, whose mutex guards what tests
 * read or change while requests are served.
 */
#include "support/SealedApi.h"

#include <openssl/evp.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <mutex>

namespace testsupport {

namespace sealed {

namespace {

// The block cipher as its authors published it, on a word array.
void btea(uint32_t* v, int n, const uint32_t key[4]) {
    const uint32_t delta = 0x9e3779b9;
    uint32_t y, z, sum;
    unsigned p, rounds, e;
#define SEALED_MX (((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z)))
    // The sign of n picks the direction: positive encrypts, negative decrypts, and fewer than two
    // words are left as they are. Short inputs get more rounds, 32 for 2 words and 6 from 53 words
    // on.
    if (n > 1) {
        rounds = 6 + 52 / n;
        sum = 0;
        z = v[n - 1];
        do {
            sum += delta;
            e = (sum >> 2) & 3;
            for (p = 0; p < static_cast<unsigned>(n - 1); p++) {
                y = v[p + 1];
                z = v[p] += SEALED_MX;
            }
            y = v[0];
            // The macro also reads p, which has left the loop as n - 1, the index of this last
            // word.
            z = v[n - 1] += SEALED_MX;
        } while (--rounds);
    } else if (n < -1) {
        n = -n;
        rounds = 6 + 52 / n;
        // The sum that encryption ended with, wrapped to 32 bits; counting down from it undoes the
        // rounds in reverse order.
        sum = rounds * delta;
        y = v[0];
        do {
            e = (sum >> 2) & 3;
            for (p = static_cast<unsigned>(n - 1); p > 0; p--) {
                z = v[p - 1];
                y = v[p] -= SEALED_MX;
            }
            z = v[n - 1];
            y = v[0] -= SEALED_MX;
            sum -= delta;
        } while (--rounds);
    }
#undef SEALED_MX
}

// Only the first 16 bytes of the key text count, and a shorter one is filled up with zeros. Words
// are little-endian: "abcd" becomes 0x64636261.
void keyWords(const std::string& keyText, uint32_t key[4]) {
    unsigned char bytes[16] = {};
    for (size_t i = 0; i < 16 && i < keyText.size(); ++i) {
        bytes[i] = static_cast<unsigned char>(keyText[i]);
    }
    for (int i = 0; i < 4; ++i) {
        key[i] = uint32_t{bytes[4 * i]} | uint32_t{bytes[4 * i + 1]} << 8 | uint32_t{bytes[4 * i + 2]} << 16 |
                 uint32_t{bytes[4 * i + 3]} << 24;
    }
}

std::string toBase64(const std::vector<unsigned char>& bytes) {
    // One byte more than the text, because EVP_EncodeBlock also writes a terminating zero: 12
    // bytes need 16 characters and 17 bytes of room.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(written));
    return out;
}

std::optional<std::vector<unsigned char>> fromBase64(const std::string& text) {
    if (text.empty() || text.size() % 4 != 0) {
        return std::nullopt;
    }
    std::vector<unsigned char> out(text.size() / 4 * 3);
    const int written =
        EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (written < 0) {
        return std::nullopt;
    }
    // EVP_DecodeBlock keeps the pad bytes; take them off again.
    size_t size = static_cast<size_t>(written);
    // Each "=" at the end stands for one byte too many: "QUI=" decodes to 3 bytes, of which 2 are
    // kept.
    for (size_t i = text.size(); i > 0 && text[i - 1] == '=' && size > 0; --i) {
        --size;
    }
    out.resize(size);
    return out;
}

}  // namespace

// Packs the text into little-endian words, adds its byte length as a last word and encrypts them
// together. 5 bytes make 2 data words and 1 length word, so 12 bytes or 16 characters. The length
// word also gives the shortest text the two words the cipher needs. Empty text stays empty, and
// openBase64 does not open that.
std::string sealToBase64(const std::string& text, const std::string& keyText) {
    if (text.empty()) {
        return "";
    }
    const size_t dataWords = (text.size() + 3) / 4;
    std::vector<uint32_t> words(dataWords + 1, 0);
    for (size_t i = 0; i < text.size(); ++i) {
        words[i / 4] |= uint32_t{static_cast<unsigned char>(text[i])} << (8 * (i % 4));
    }
    words[dataWords] = static_cast<uint32_t>(text.size());
    uint32_t key[4];
    keyWords(keyText, key);
    btea(words.data(), static_cast<int>(words.size()), key);
    std::vector<unsigned char> bytes;
    for (uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) {
            bytes.push_back(static_cast<unsigned char>(word >> shift));
        }
    }
    return toBase64(bytes);
}

std::optional<std::string> openBase64(const std::string& base64, const std::string& keyText) {
    const auto bytes = fromBase64(base64);
    if (!bytes || bytes->size() < 8) {
        return std::nullopt;
    }
    std::vector<uint32_t> words((bytes->size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes->size(); ++i) {
        words[i / 4] |= uint32_t{(*bytes)[i]} << (8 * (i % 4));
    }
    uint32_t key[4];
    keyWords(keyText, key);
    btea(words.data(), -static_cast<int>(words.size()), key);
    const size_t room = 4 * (words.size() - 1);
    const size_t length = words.back();
    // The length must end in the last data word: with room 8, lengths 5 to 8 pass and 4 or 9 fail.
    // A wrong key usually shows up here, since it garbles the length word.
    if (length > room || length + 3 < room) {
        return std::nullopt;
    }
    std::string text;
    for (size_t i = 0; i < length; ++i) {
        text.push_back(static_cast<char>(words[i / 4] >> (8 * (i % 4))));
    }
    return text;
}

// Broken escapes such as "%zz", or "%2" at the end, are kept as they are. A "+" becomes a space,
// so base64 text must arrive with its plus signs written as %2B, or it no longer decodes.
std::string formDecode(const std::string& field) {
    const auto hexValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '+') {
            out.push_back(' ');
        } else if (field[i] == '%' && i + 2 < field.size() && hexValue(field[i + 1]) >= 0 &&
                   hexValue(field[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(field[i + 1]) * 16 + hexValue(field[i + 2])));
            i += 2;
        } else {
            out.push_back(field[i]);
        }
    }
    return out;
}

}  // namespace sealed

// The secrets and the answer are set before the route is registered and not changed afterwards, so
// they are read without a lock; the lists are used under the mutex.
struct SealedApiEndpoint::State {
    SealedApiSecrets secrets;
    ReplyAnswer answer;
    std::vector<std::string> signedMembers;
    mutable std::mutex mutex;
    std::vector<OpenedRequest> opened;
    std::vector<std::string> rejections;

    CannedReply reject(int status, const std::string& reason) {
        // Takes the mutex itself, so a caller must not hold it: std::mutex cannot be locked twice
        // by one thread.
        std::lock_guard lock(mutex);
        rejections.push_back(reason);
        return CannedReply::with(status, reason);
    }
};

// Walks the pairs between "&" signs and decodes the first whose name matches. In "a=x&r=y",
// looking for r passes over the first pair, goes on at 4 and returns "y". A field that is present
// but empty gives an empty string, a missing one nullopt.
std::optional<std::string> sealed::formField(const std::string& body, const std::string& name) {
    size_t start = 0;
    while (start <= body.size()) {
        size_t end = body.find('&', start);
        if (end == std::string::npos) {
            end = body.size();
        }
        const std::string pair = body.substr(start, end - start);
        if (pair.compare(0, name.size() + 1, name + "=") == 0) {
            return sealed::formDecode(pair.substr(name.size() + 1));
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Joins the values in document order, or in the order of the given members, and puts the secret
// after the first, third, fifth and so on. With secret S, {"x":"u","n":5,"m":"k"} gives uS5kS.
// Only strings and 64-bit signed integers can be signed; another type, a missing member or broken
// JSON gives nullopt.
std::optional<std::string> SealedApiEndpoint::expectedSignature(const std::string& json, const std::string& secret,
                                                                const std::vector<std::string>& members) {
    rapidjson::Document document;
    document.Parse(json.c_str(), json.size());
    if (document.HasParseError() || !document.IsObject()) {
        return std::nullopt;
    }
    std::vector<const rapidjson::Value*> values;
    if (members.empty()) {
        for (auto member = document.MemberBegin(); member != document.MemberEnd(); ++member) {
            values.push_back(&member->value);
        }
    } else {
        for (const std::string& name : members) {
            const auto member = document.FindMember(name.c_str());
            if (member == document.MemberEnd()) {
                return std::nullopt;
            }
            values.push_back(&member->value);
        }
    }
    std::string signature;
    size_t index = 0;
    for (const rapidjson::Value* value : values) {
        if (value->IsString()) {
            signature.append(value->GetString(), value->GetStringLength());
        } else if (value->IsInt64()) {
            signature += std::to_string(value->GetInt64());
        } else {
            return std::nullopt;
        }
        if (index % 2 == 0) {
            signature += secret;
        }
        ++index;
    }
    return signature;
}

void SealedApiEndpoint::signOnly(std::vector<std::string> members) {
    std::lock_guard lock(state_->mutex);
    state_->signedMembers = std::move(members);
}

SealedApiEndpoint::SealedApiEndpoint(StandInServer& server, const std::string& path, SealedApiSecrets secrets,
                                     Answer answer)
    : SealedApiEndpoint(server, path, std::move(secrets),
                        ReplyAnswer([answer = std::move(answer)](const std::string& json) {
                            return Reply{CannedReply::with(200, answer(json)), false};
                        })) {}

SealedApiEndpoint::SealedApiEndpoint(StandInServer& server, const std::string& path, SealedApiSecrets secrets,
                                     ReplyAnswer answer)
    : state_(std::make_shared<State>()) {
    state_->secrets = std::move(secrets);
    state_->answer = std::move(answer);
    // The route can outlast the endpoint. A weak pointer lets State go with its owner, and later
    // requests get 503; the pointer locked in the handler keeps State alive while one request is
    // served.
    std::weak_ptr<State> weak = state_;
    server.handle("POST", path, [weak](const RecordedRequest& request) {
        auto state = weak.lock();
        if (!state) {
            return CannedReply::with(503, "endpoint gone");
        }
        const auto& secrets = state->secrets;
        OpenedRequest opened;
        opened.userAgent = request.header("User-Agent");
        opened.authorization = request.header("Authorization");
        const auto sealedJson = sealed::formField(request.body, "a");
        const auto sealedSignature = sealed::formField(request.body, "r");
        if (!sealedJson || !sealedSignature) {
            return state->reject(400, "form fields a and r expected");
        }
        const auto json = sealed::openBase64(*sealedJson, secrets.requestKey);
        const auto signature = sealed::openBase64(*sealedSignature, secrets.requestKey);
        if (!json || !signature) {
            return state->reject(400, "fields do not open with the request key");
        }
        opened.json = *json;
        opened.signature = *signature;
        {
            std::lock_guard lock(state->mutex);
            // Noted before the checks below, so opened() also lists requests that then get 401,
            // but not those that failed to open.
            state->opened.push_back(opened);
        }
        if (opened.userAgent != "tveskAPI" || opened.authorization != "Bearer " + secrets.bearerToken) {
            return state->reject(401, "wrong user agent or bearer token");
        }
        std::vector<std::string> signedMembers;
        {
            std::lock_guard lock(state->mutex);
            signedMembers = state->signedMembers;
        }
        // JSON that cannot be signed gives nullopt, which differs from any string, so it is
        // rejected here as well.
        if (expectedSignature(*json, secrets.signatureSecret, signedMembers) != *signature) {
            return state->reject(401, "signature does not match");
        }
        // Called without the mutex held, so an answer may itself call opened() or signOnly().
        Reply reply = state->answer(*json);
        if (!reply.plain) {
            reply.reply.body = sealed::sealToBase64(reply.reply.body, secrets.responseKey);
        }
        return reply.reply;
    });
}

std::vector<OpenedRequest> SealedApiEndpoint::opened() const {
    std::lock_guard lock(state_->mutex);
    return state_->opened;
}

std::vector<std::string> SealedApiEndpoint::rejections() const {
    std::lock_guard lock(state_->mutex);
    return state_->rejections;
}

}  // namespace testsupport
