/*
 * Turns the picture address in a content element into one local path, so that the code fetching a
 * picture and the code showing it agree on the file.
 */
#include "settings/ContentPictures.h"

#include "core/Functions.h"
#include "core/JsonText.h"

#include "engine/platform/FileUtils.h"

namespace content_pictures {

namespace {

// The app's share pictures ("Share_Doa.png", ...) live in the same folder.
const std::string kOwnPicturePrefix = "Share_";

}  // namespace

std::string pictureAddress(const rapidjson::Value& element) {
    std::string address;
    if (!json_read::stringMember(element, "image_url", address)) {
        json_read::stringMember(element, "image", address);
    }
    return address;
}

// The query is cut before the last segment is taken, since it may hold a slash itself:
// "a/pic.png?from=x/y" gives "pic.png", not "y". The prefix is tested on the cleaned name, the one
// used on disk.
std::string pictureFileName(const std::string& url) {
    const std::string path = url.substr(0, url.find_first_of("?#"));
    const std::string name = Functions::safeFileName(Functions::getFileName(path));
    const bool ownPicture = Functions::stringEquals(name.substr(0, kOwnPicturePrefix.size()), kOwnPicturePrefix);
    return ownPicture ? "" : name;
}

std::string pictureFolder() { return engine::FileUtils::getInstance().writablePath() + "Sarvoni/"; }

std::string picturePath(const std::string& url) {
    // An empty name stays empty; joined to the folder it would look like a usable path.
    const std::string name = pictureFileName(url);
    return name.empty() ? name : pictureFolder() + name;
}

}  // namespace content_pictures
