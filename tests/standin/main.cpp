// The stand-in of the maker's web services for the desktop program: serves every stand-in route on
// a free loopback port and writes a deployment file that points the app at it.
#include "core/JsonText.h"
#include "standin/StandInRoutes.h"

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: sarvoni_standin DATA_DIR\n"
                 "Serves the stand-in web services on a free loopback port until stopped and writes\n"
                 "DATA_DIR/deployment.json (made-up secrets, every address on that port).\n";
    return 2;
}

// The port is known only from the running server, so the web addresses here all grow from one
// baseUrl(). The secrets are read from the site, which gives its sealed endpoints the same ones,
// so each side can open what the other seals.
std::string deploymentText(const standin::Site& site) {
    const std::string base = site.baseUrl();
    const testsupport::SealedApiSecrets& secrets = site.secrets();
    JsonObjectText text;
    text.addString("signatureSecret", secrets.signatureSecret)
        .addString("requestKey", secrets.requestKey)
        .addString("bearerToken", secrets.bearerToken)
        .addString("responseKey", secrets.responseKey)
        .addString("apiBaseUrl", base)
        .addString("contentBaseUrl", base)
        .addString("courseListKey", standin::kStandInCourseListKey)
        .addString("downloadApiBaseUrl", base + standin::download_api::kPath)
        .addString("downloadApiToken", standin::download_api::kToken)
        .addString("downloadApiSalt", standin::download_api::kSalt)
        .addString("downloadFileBaseUrl", base)
        .addString("placeholderEmail", "standin@example.org")
        .addString("storeUrl", base + "/store")
        .addString("webPageUrl", base + "/web")
        .addString("partnerShopUrl", base + "/shop")
        .addString("helpUrl", base + "/help");
    return text.str() + "\n";
}

// Written beside its place and renamed, so the app never reads half a file.
bool writeDeployment(const std::filesystem::path& folder, const std::string& text) {
    // With the error code passed in, these filesystem failures do not throw. A folder that cannot
    // be made is noticed below, when the stream fails to open and the flush reports it.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const std::filesystem::path target = folder / "deployment.json";
    const std::filesystem::path temporary = folder / "deployment.json.standin-tmp";
    {
        // The block closes the file before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushing brings out a write error while an earlier deployment.json is still in place.
        if (!out.flush()) return false;
    }
    std::filesystem::rename(temporary, target, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv) {
    // A leading dash is taken as an option, so "--help" prints the usage and does not become a
    // folder name.
    if (argc != 2 || std::string(argv[1]).rfind("-", 0) == 0) {
        return usage();
    }
    // Blocked before the server's threads start, so only sigwait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    testsupport::StandInServer server;
    standin::Site site(server, standin::madeUpSecrets());
    // Routes come before the deployment file, so an app that finds the file finds them answering.
    standin::addAllRoutes(site);

    const std::filesystem::path folder = std::filesystem::absolute(argv[1]);
    if (!writeDeployment(folder, deploymentText(site))) {
        std::cerr << "sarvoni_standin: cannot write " << (folder / "deployment.json").string() << "\n";
        return 1;
    }
    // The flush matters when the output goes to a pipe: sigwait blocks next, and buffered lines
    // would stay unseen.
    std::cout << "stand-in web services on " << site.baseUrl() << "\n"
              << "deployment settings in " << (folder / "deployment.json").string() << "\n"
              << "run: bash scripts/run.sh --data-dir " << folder.string() << "\n"
              << std::flush;

    int received = 0;
    sigwait(&stopSignals, &received);
    std::cout << "stopped\n";
    // Stopped while the site still exists: locals go in reverse order, so the site and its
    // endpoints are destroyed before the server.
    server.stop();
    return 0;
}
