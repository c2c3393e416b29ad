/*
 * Sorts one finished exchange of the prayer wall into the changes a PeloraReply can ask for. A
 * failed exchange gives only the connection text, a random prayer goes through randomReply, the
 * user's own prayers come as an array, and the remaining calls are judged by their status_code. It
 * touches no widget and keeps no state, so the result depends on the arguments alone.
 */
#include "online/PeloraReply.h"

#include "core/JsonText.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdio>

namespace {

constexpr int kStatusOk = 200;
constexpr int kStatusNotice = 403;
constexpr int kStatusServerError = 500;

// Iterative parsing keeps nesting off the call stack, so a deeply nested reply cannot overflow it.
constexpr unsigned kParseFlags = rapidjson::kParseIterativeFlag;

// The integer "status_code" of an object reply and its "message".
struct StatusReply {
    int status = 0;
    std::string message;
};

std::optional<StatusReply> statusOf(const rapidjson::Value& root) {
    StatusReply reply;
    if (!root.IsObject() || !json_read::intMember(root, "status_code", reply.status)) {
        return std::nullopt;
    }
    json_read::stringMember(root, "message", reply.message);
    return reply;
}

PeloraReply randomReply(const rapidjson::Document& document) {
    PeloraReply reply;
    reply.clearsRandom = true;
    if (document.HasParseError() || !document.IsObject()) {
        std::printf("jsonErr %d\n", static_cast<int>(document.GetParseError()));
        reply.found = false;
        reply.pendingAction = 4;
        return reply;
    }
    // A prayer comes as a bare object without status_code, so the absence of a status is the
    // success case here. A 403 passes its message on as a notice, a 500 as a toast, and any other
    // status leaves just clearsRandom set.
    const auto status = statusOf(document);
    if (!status) {
        reply.prayer.emplace(document);
        reply.found = true;
        reply.pendingAction = 4;
    } else if (status->status == kStatusNotice) {
        reply.notice = status->message;
        reply.pendingAction = 4;
    } else if (status->status == kStatusServerError) {
        reply.toast = status->message;
    }
    return reply;
}

}  // namespace

PeloraReply classifyPeloraReply(PeloraCall call, bool succeeded, long responseCode, const std::string& opened,
                                const std::string& connectFail) {
    if (!succeeded || responseCode != kStatusOk) {
        PeloraReply reply;
        reply.clearsRandom = call == PeloraCall::Random;
        reply.toast = connectFail;
        return reply;
    }
    rapidjson::Document document;
    document.Parse<kParseFlags>(opened.c_str(), opened.size());
    if (call == PeloraCall::Random) {
        return randomReply(document);
    }
    PeloraReply reply;
    if (document.HasParseError()) {
        return reply;
    }
    // An empty array still sets mine, to an empty list with action 6, while a reply that is not an
    // array leaves mine unset, so "no prayers" and "no usable answer" stay distinct.
    if (call == PeloraCall::Mine) {
        if (document.IsArray()) {
            std::vector<PeloraEntity> list;
            for (const auto& element : document.GetArray()) {
                list.emplace_back(element);
            }
            reply.mine = std::move(list);
            reply.pendingAction = 6;
        }
        return reply;
    }
    const auto status = statusOf(document);
    if (!status) {
        return reply;
    }
    // The server's message is shown for success and refusal alike. composeSent follows the 200
    // alone, so a refused prayer's text is not marked for emptying.
    reply.toast = status->message;
    const bool ok = status->status == kStatusOk;
    switch (call) {
        case PeloraCall::Amen:
        case PeloraCall::Report:
            reply.pendingAction = ok ? 1 : 0;
            break;
        case PeloraCall::Submit:
            reply.pendingAction = ok ? 2 : 0;
            reply.composeSent = ok;
            break;
        case PeloraCall::Delete:
            reply.pendingAction = 5;
            break;
        default:
            break;
    }
    return reply;
}
