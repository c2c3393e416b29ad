// Feeds arbitrary texts to the ad readers, as a server reply or as the host's cached ads (first
// byte), and checks what comes back: at most the bound of items, each flagged with its source and
// each giving a JSON text that parses back to an object.
#include "core/JsonText.h"
#include "online/FreakoutReply.h"

#include <rapidjson/document.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool fromServer = (data[0] & 1) != 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto source = fromServer ? freakout_reply::Source::Server : freakout_reply::Source::HostCache;
    const auto items = freakout_reply::readItems(text, source);
    if (items.size() > freakout_reply::kMaxItemsPerText) {
        std::abort();
    }
    for (FreakoutItem* item : items) {
        rapidjson::Document document;
        if (item->fromServer != fromServer || !json_read::parseObject(item->getJsonString(), document)) {
            std::abort();
        }
    }
    return 0;
}
