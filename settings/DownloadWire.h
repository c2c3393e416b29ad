#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What came back for one transfer of the recitation and translation downloads.
struct WireReply {
    bool succeeded = false;  // a whole reply with a 2xx status arrived
    long status = 0;         // 0 when no reply arrived
    std::vector<char> body;  // a POST's reply body; empty for a file fetch
    bool writeFailed = false;
    std::string error;
};

// The transfers the download manager makes, so its walks and replies can be driven by a queue in
// tests. Every `done` runs once, on the main thread, on a later frame than the call.
class DownloadWire {
public:
    using Done = std::function<void(const WireReply&)>;

    virtual ~DownloadWire() = default;
    // A POST with these "Name:value" header lines and body.
    virtual void post(const std::string& url, const std::vector<std::string>& headers, const std::string& body,
                      Done done) = 0;
    // A plain GET into the file at `targetPath`, which appears only after a complete 200 reply with
    // a body (an older file there stays otherwise).
    virtual void fetchFile(const std::string& url, const std::string& targetPath, Done done) = 0;
};

// The engine's HTTP client for the POSTs and its downloader for the files.
std::unique_ptr<DownloadWire> makeEngineDownloadWire();
