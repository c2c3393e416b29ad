// Feeds arbitrary reply bodies to the web-API client's opening step, and checks that sealing any
// text opens back to it.
#include "core/SarvoniApiTools.h"
#include "core/SealedText.h"

#include "engine/network/HttpRequest.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Made-up key; the seeds are sealed with it.
const std::string kResponseKey = "respKeyForTests9876543210ZYXWVUTSRQPONMLKJIHGFEDCBA";

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static SarvoniApiTools tools([] {
        DeploymentSettings settings;
        settings.responseKey = kResponseKey;
        return settings;
    }());

    engine::HttpResponse response(nullptr);
    response.setResponseData(std::vector<char>(data, data + size));
    const std::string opened = tools.processResponse(&response);
    if (opened.size() > size) {
        std::abort();  // an opened text is always shorter than its Base64
    }

    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string plain = text.substr(0, text.find('\0'));
    const std::string sealed = sealed_text::seal(text, kResponseKey);
    if (sealed_text::open(percentDecoded(sealed), kResponseKey) != plain) {
        std::abort();
    }
    return 0;
}
