#pragma once

#include <optional>
#include <string>
#include <vector>

// A theme list of the content API as the stored theme catalogue "theme_json": "[" and the accepted
// colour-theme objects joined by "," and "]", each written without blanks in the order its members
// came, with "image_new" (its preview's file name) as its last member. An element counts when it is
// an object with a string "image_preview" and a "json" text that parses as an object.
namespace theme_catalogue {

struct Catalogue {
    std::string text;
    // The preview picture of each accepted theme: its "image_url_base" followed by "image_preview".
    std::vector<std::string> previewAddresses;
};

// nullopt when the list does not parse (the "ERROR %d" line is logged) or is not an array.
std::optional<Catalogue> fromThemeList(const std::string& text);

}  // namespace theme_catalogue
