/*
 * Cuts the address at its first "#", extends the part before it and puts the fragment back last.
 */
#include "online/QueryParameter.h"

#include "core/Functions.h"

std::string withQueryParameter(std::string_view url, std::string_view name, std::string_view value) {
    const size_t fragmentStart = url.find('#');
    const std::string_view base = url.substr(0, fragmentStart);
    const std::string_view fragment = fragmentStart == std::string_view::npos ? "" : url.substr(fragmentStart);

    std::string result(base);
    if (base.find('?') == std::string_view::npos) {
        result += '?';
    } else if (base.back() != '?' && base.back() != '&') {
        result += '&';
    }
    // Only the value is encoded; the name goes in as given, so it must already suit a query.
    result += name;
    result += '=';
    result += Functions::urlEncode(std::string(value));
    result += fragment;
    return result;
}
