#include "engine/network/HttpRequest.h"

#include <strings.h>

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_ != nullptr) {
        request_->retain();
    }
}

HttpResponse::~HttpResponse() { safeRelease(request_); }

std::string HttpResponse::getResponseHeader(const std::string& name) const {
    for (const std::string& line : headers_) {
        if (line.size() > name.size() && line[name.size()] == ':' &&
            strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
            const size_t start = line.find_first_not_of(" \t", name.size() + 1);
            if (start == std::string::npos) {
                return "";
            }
            const size_t end = line.find_last_not_of(" \t");
            return line.substr(start, end - start + 1);
        }
    }
    return "";
}

}  // namespace engine
