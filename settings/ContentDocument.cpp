/*
 * Parses downloaded text into the caller's document and logs a failure; a true result says nothing
 * about the root's type, which callers check themselves.
 */
#include "settings/ContentDocument.h"

#include "engine/base/Log.h"

namespace content_document {

bool parse(const std::string& text, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    if (document.HasParseError()) {
        engine::log("ERROR %d", static_cast<int>(document.GetParseError()));
        return false;
    }
    return true;
}

}  // namespace content_document
