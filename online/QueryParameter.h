#pragma once

#include <string>
#include <string_view>

// `url` with name=value added to its query: after "?" when it has none, after "&" when it has one,
// with nothing between when the query already ends in "?" or "&". The value is URL-encoded; a
// fragment ("#...") stays at the end.
std::string withQueryParameter(std::string_view url, std::string_view name, std::string_view value);
