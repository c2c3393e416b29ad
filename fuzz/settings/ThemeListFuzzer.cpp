// Reads arbitrary bytes as a theme list of the content API, the way the content downloader turns it
// into the stored theme catalogue. Whatever arrives, the catalogue is a JSON array of objects, one
// per preview, each ending in exactly one "image_new" that is a safe file name (or empty) of its
// preview address.
#include "core/Functions.h"
#include "settings/ContentPictures.h"
#include "settings/ThemeCatalogue.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogEcho(false);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto catalogue = theme_catalogue::fromThemeList(text);
    if (!catalogue) {
        return 0;
    }
    rapidjson::Document stored;
    stored.Parse<rapidjson::kParseIterativeFlag>(catalogue->text.c_str(), catalogue->text.size());
    check(!stored.HasParseError() && stored.IsArray());
    check(stored.Size() == catalogue->previewAddresses.size());
    for (rapidjson::SizeType i = 0; i < stored.Size(); ++i) {
        const rapidjson::Value& theme = stored[i];
        check(theme.IsObject() && theme.MemberCount() > 0);
        int names = 0;
        for (const auto& member : theme.GetObject()) {
            names += std::string(member.name.GetString(), member.name.GetStringLength()) == "image_new" ? 1 : 0;
        }
        check(names == 1);
        const rapidjson::Value& last = (theme.MemberEnd() - 1)->name;
        check(std::string(last.GetString(), last.GetStringLength()) == "image_new");
        const rapidjson::Value& name = (theme.MemberEnd() - 1)->value;
        check(name.IsString());
        const std::string picture(name.GetString(), name.GetStringLength());
        check(picture == content_pictures::pictureFileName(catalogue->previewAddresses[i]));
        check(picture.empty() || Functions::safeFileName(picture) == picture);
    }
    return 0;
}
