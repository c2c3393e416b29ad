/*
 * Turns the server's theme list into the stored catalogue text and a matching list of preview
 * addresses. fromThemeList parses the list and passes each element to entryOf, which rejects it or
 * returns its rewritten theme. Unusable elements are skipped singly; only an unreadable or
 * non-array list yields no catalogue.
 */
#include "settings/ThemeCatalogue.h"

#include "core/JsonText.h"
#include "settings/ContentDocument.h"
#include "settings/ContentPictures.h"

#include "engine/base/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace theme_catalogue {

namespace {

std::string compactText(const rapidjson::Value& value) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize());
}

// The catalogue entry of one element and its preview's address; false when it is not a theme.
bool entryOf(const rapidjson::Value& element, std::string& entry, std::string& previewAddress) {
    std::string preview;
    if (!element.IsObject() || !json_read::stringMember(element, "image_preview", preview)) {
        return false;
    }
    std::string themeText;
    // The theme is JSON text inside a string, so it needs a parse of its own.
    json_read::stringMember(element, "json", themeText);
    rapidjson::Document theme;
    if (!content_document::parse(themeText, theme) || !theme.IsObject()) {
        return false;
    }
    std::string base;
    // The result is not checked: a missing base does not reject the theme.
    json_read::stringMember(theme, "image_url_base", base);
    previewAddress = base + preview;
    // A server's own "image_new" would be read first and could name any file. Erased, not removed:
    // removal moves the last member into its place.
    while (theme.EraseMember("image_new")) {
    }
    const std::string name = content_pictures::pictureFileName(previewAddress);
    // Added after the erasing, so it is the only "image_new" and comes last.
    theme.AddMember("image_new",
                    rapidjson::Value(name.c_str(), static_cast<rapidjson::SizeType>(name.size()), theme.GetAllocator()),
                    theme.GetAllocator());
    entry = compactText(theme);
    return true;
}

}  // namespace

std::optional<Catalogue> fromThemeList(const std::string& text) {
    rapidjson::Document document;
    if (!content_document::parse(text, document)) {
        return std::nullopt;
    }
    if (!document.IsArray()) {
        engine::log("DownloadApi: the theme list is not a JSON array; the catalogue stays");
        return std::nullopt;
    }
    Catalogue catalogue;
    catalogue.text = "[";
    for (const auto& element : document.GetArray()) {
        std::string entry;
        std::string previewAddress;
        if (!entryOf(element, entry, previewAddress)) {
            continue;
        }
        // Tests the accepted themes, not the position: if the second of three is rejected, the
        // text is "[first,third]" without a stray comma.
        if (!catalogue.previewAddresses.empty()) {
            catalogue.text += ",";
        }
        catalogue.text += entry;
        catalogue.previewAddresses.push_back(previewAddress);
    }
    // An empty array gives "[]" and no addresses, which differs from nullopt.
    catalogue.text += "]";
    return catalogue;
}

}  // namespace theme_catalogue
