// Feeds arbitrary opened reply bodies of the push-id registration to the reply check, with the
// HTTP outcome taken from the first byte, and checks that only HTTP 200 can count.
#include "navigation/MenuRules.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const bool succeeded = (data[0] & 1) != 0;
    const long code = (data[0] & 2) != 0 ? 200 : 404;
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    const auto status = registrationStatus(succeeded, code, body);
    if (status && (!succeeded || code != 200)) {
        std::abort();
    }
    return 0;
}
