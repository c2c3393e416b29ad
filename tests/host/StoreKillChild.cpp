// Saves the preferences, the bookmarks and the cloud store of a data folder in a loop, each with the
// number of the round, until it is killed. Round numbers go on from what the cloud store (saved
// last) holds, and every round saves the stores in that order, so at any moment
// preferences >= bookmarks >= cloud >= preferences - 1.
#include "host/DesktopHostStore.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PreferenceStore.h"

#include <unistd.h>

#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    engine::setLogEcho(false);
    engine::FileUtils::getInstance().setWritablePath(argv[1]);
    auto& preferences = engine::PreferenceStore::getInstance();
    host::DesktopHostStore store(argv[1]);
    // A few kilobytes each, so that a kill often lands inside a write.
    const std::string padding(16 * 1024, 'p');
    const std::string saved = store.cloudValue("round").value_or("0");
    // Started: the killer's clock begins now, however long the start took.
    if (::write(STDOUT_FILENO, "r", 1) != 1) {
        return 3;
    }
    for (int round = std::stoi(saved) + 1;; ++round) {
        preferences.setInt("round", round);
        preferences.setString("padding", padding);
        if (!preferences.flush()) {
            return 1;
        }
        const std::string text = std::to_string(round);
        if (!store.saveBookmarks({text, padding}) || !store.setCloudValue("round", text) ||
            !store.setCloudValue("padding", padding)) {
            return 1;
        }
    }
}
