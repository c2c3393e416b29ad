/*
 * Sets up routes on a server that the caller owns and that must outlive the site. Documents are
 * read and pictures drawn when their route is registered, so a document changed on disk later is
 * not picked up. ReplySwitch instead decides on each request, from state that its copies and its
 * route handler share.
 */
#include "standin/StandInSite.h"

#include "support/TestPictures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace standin {

Site::Site(testsupport::StandInServer& server, testsupport::SealedApiSecrets secrets)
    : server_(server), secrets_(std::move(secrets)) {}

std::string Site::baseUrl() const {
    std::string base = server_.url("/");
    base.pop_back();
    return base;
}

std::string Site::document(const std::string& name) const {
    const std::string path = std::string(SARVONI_STANDIN_DOCUMENTS) + "/" + name;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("stand-in document missing: " + name);
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string body = text.str();
    const std::string marker = "${BASE}";
    const std::string base = baseUrl();
    // The search goes on after the inserted address, so inserted text is not scanned again. With a
    // marker at 10 and an address of 22 characters it resumes at 32.
    for (size_t at = body.find(marker); at != std::string::npos; at = body.find(marker, at + base.size())) {
        body.replace(at, marker.size(), base);
    }
    return body;
}

void Site::serveDocument(const std::string& path, const std::string& name) {
    testsupport::CannedReply reply = testsupport::CannedReply::with(200, document(name));
    reply.contentType = "application/json";
    server_.reply("GET", path, reply);
}

ReplySwitch::ReplySwitch(testsupport::StandInServer& server, const std::string& path, std::vector<std::string> kinds)
    : state_(std::make_shared<State>()) {
    // At least one kind is needed, since index 0 is read before any switch.
    state_->kinds = std::move(kinds);
    server.handle("GET", path, [state = state_](const testsupport::RecordedRequest& request) {
        const std::string prefix = "reply=";
        // Only a query that starts with the prefix switches: "reply=slow" looks for "slow", while
        // "x=1&reply=slow" just reports the current kind.
        if (request.query.rfind(prefix, 0) == 0) {
            const std::string wanted = request.query.substr(prefix.size());
            size_t index = 0;
            while (index < state->kinds.size() && state->kinds[index] != wanted) {
                ++index;
            }
            if (index == state->kinds.size()) {
                return testsupport::CannedReply::with(400, "unknown reply kind\n");
            }
            state->current = index;
        }
        return testsupport::CannedReply::with(200, state->kinds[state->current.load()] + "\n");
    });
}

std::string Site::servePicture(const std::string& name, int width, int height, uint32_t color) {
    // The ending is matched with its case, and a bare ".png" counts as a JPEG because something
    // must stand before it.
    const bool png = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
    testsupport::CannedReply reply = testsupport::CannedReply::with(
        200, png ? testsupport::drawPng(width, height, color) : testsupport::drawJpeg(width, height, color));
    reply.contentType = png ? "image/png" : "image/jpeg";
    const std::string path = "/pictures/" + name;
    server_.reply("GET", path, reply);
    return baseUrl() + path;
}

testsupport::SealedApiEndpoint& Site::sealedEndpoint(const std::string& path,
                                                     testsupport::SealedApiEndpoint::Answer answer) {
    endpoints_.push_back(std::make_unique<testsupport::SealedApiEndpoint>(server_, path, secrets_, std::move(answer)));
    // The vector holds pointers, so this reference stays valid when later endpoints make it grow.
    return *endpoints_.back();
}

testsupport::SealedApiSecrets madeUpSecrets() {
    return {"standInSignatureSecret0000000000", "standInRequestKey" + std::string(111, 'r'),
            "standInBearerToken00000000000000", "standInResponseKey" + std::string(110, 's')};
}

}  // namespace standin
