#pragma once

#include <rapidjson/document.h>

#include <string>

namespace content_document {

// Parses a document of the content services iteratively, so deep nesting cannot exhaust the stack.
// False, with the line "ERROR <parser's code>", when it does not parse.
bool parse(const std::string& text, rapidjson::Document& document);

}  // namespace content_document
