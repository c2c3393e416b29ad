#include "core/JsonText.h"
#include "standin/StandInRoutes.h"

#include <string>

namespace standin {

namespace {

struct ThemeEntry {
    int index;
    const char* preview;  // below the theme's picture base
    uint32_t color;       // of the preview
};

// Indexes from 5 up, after the five shipped themes; the previews in both formats. Theme 8's page
// is a "javascript:" link, which its preview button must not open.
constexpr ThemeEntry kThemes[] = {
    {5, "theme_5.png", 0xB5542D},
    {6, "theme_6.jpg", 0x1F5F8B},
    {7, "theme_7.jpg", 0x6A3D8F},
    {8, "theme_8.png", 0x55702F},
};

// The theme list as the content API sends it: each theme's colour object as a JSON text inside
// "json", its preview picture's path beside it.
std::string themeList(Site& site) {
    std::string list = "[";
    for (const ThemeEntry& theme : kThemes) {
        if (list.size() > 1) list += ",";
        list += "{\"image_preview\":";
        appendJsonString(list, theme.preview);
        list += ",\"json\":";
        appendJsonString(list, site.document("themes/" + std::to_string(theme.index) + ".json"));
        list += "}";
    }
    // A theme whose colour text is cut short: left out of the catalogue, its picture never fetched.
    list += R"(,{"image_preview":"theme_9.png","json":"{\"index\":9,\"name\":"})";
    return list + "]";
}

testsupport::CannedReply json(int status, std::string body) {
    testsupport::CannedReply reply = testsupport::CannedReply::with(status, std::move(body));
    reply.contentType = "application/json";
    return reply;
}

}  // namespace

void addContentRoutes(Site& site) {
    for (const ThemeEntry& theme : kThemes) {
        site.servePicture(theme.preview, 300, 180, theme.color);
    }
    site.server().reply("GET", "/api/sarvonitheme", json(200, themeList(site)));

    site.servePicture("card_1.jpg", 320, 180, 0x2E7D5B);
    site.servePicture("card_1_old.jpg", 320, 180, 0x777777);
    site.servePicture("card_2.png", 320, 180, 0xC9A227);
    site.servePicture("card_3.jpg", 320, 180, 0x8B3A3A);
    const std::string pictures = site.document("pictures.json");
    site.server().reply("GET", content_paths::kPictureList, json(200, pictures));
    site.serveDocument(content_paths::kObject, "object.json");
    site.server().reply("GET", content_paths::kTruncated, json(200, pictures.substr(0, pictures.size() / 2)));
    site.server().reply("GET", content_paths::kMissing, json(404, "{\"status_code\":404,\"message\":\"not found\"}"));
    site.server().reply("GET", content_paths::kEmpty, json(200, ""));
    testsupport::CannedReply slow = json(200, pictures);
    slow.delay = site.slowReplyDelay;
    site.server().reply("GET", content_paths::kSlow, slow);
}

}  // namespace standin
