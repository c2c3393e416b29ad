#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Downloader;
class HttpResponse;
struct DownloadTask;
}  // namespace engine

// The random background of the ayah share panel. A request asks the web API for a picture address,
// keeps the picture in "Sarvoni/" and hands the file over through the preferences the panel polls:
// "SHARE_STATUS" 2 with "SHARE_BG" (the file) and "SHARE_BG_ID" (the request's id), flushed
// together. The id lets a wait tell its own background from a late one of an earlier request.
namespace share_background {

inline constexpr const char* kStatusKey = "SHARE_STATUS";
inline constexpr const char* kPictureKey = "SHARE_BG";
inline constexpr const char* kRequestIdKey = "SHARE_BG_ID";
inline constexpr int kWaiting = 1;
inline constexpr int kReady = 2;

// {"email":"<address>"} without blanks.
std::string requestBody(const std::string& email);
// The picture address of an opened answer: its string "image_file"; nothing for anything else.
std::optional<std::string> pictureAddress(const std::string& openedBody);
// Whether a path from "SHARE_BG" names a plain file directly inside "Sarvoni/" of the writable
// folder (the only place backgrounds are kept).
bool isKeptPicture(const std::string& path);

// Starts a wait: "SHARE_STATUS" 1 and no background id, flushed.
void beginWait();
// The picture is ready: status 2, its path and the request's id, one flush.
void markReady(const std::string& path, const std::string& requestId);
// The request gave no picture: its wait ends all the same (status 2 and its id, no path), so the
// panel does not wait for ever.
void markFailed(const std::string& requestId);

enum class WaitStep { KeepWaiting, Finished, Stale };
// One poll of a wait. A share wait (no request id) ends on status 2 written without a background
// id, as the host writes it; a background wait ends on status 2 with its own id. Status 2 with any
// other id is a late background of an earlier request: Stale.
WaitStep pollWait(int status, const std::string& writtenId, const std::string& expectedId);

// One source per panel. Replies that arrive after it is destroyed do nothing, and destroying it
// cancels its downloads without a handler running.
class Source {
public:
    Source();
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    // Asks for a new picture on behalf of the wait `requestId`.
    void request(const std::string& requestId);
    // The web API's answer to the request `requestId`.
    void receive(const std::string& requestId, const engine::HttpResponse* response);
    size_t pendingDownloads() const;

private:
    void downloaded(const engine::DownloadTask& task);

    std::unique_ptr<engine::Downloader> downloader_;
    std::map<uint64_t, std::string> requestIds_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace share_background
