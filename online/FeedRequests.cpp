/*
 * Builds the texts that tell the feeds who is signed in: a sealed identity that goes into an
 * address, and a plain JSON body.
 */
#include "online/FeedRequests.h"

#include "core/JsonText.h"
#include "core/SealedText.h"

namespace feed_requests {

std::string courseIdentity(const std::string& name, const std::string& email, const std::string& courseListKey) {
    if (courseListKey.empty()) {
        return "";
    }
    JsonObjectText identity(JsonObjectText::Layout::Compact);
    identity.addString("name", name).addString("email", email);
    const std::string sealed = sealed_text::sealBase64(identity.str(), courseListKey);
    std::string address;
    address.reserve(sealed.size() + 16);
    for (const char c : sealed) {
        // A slash would split the address path. "@" is not in the Base64 alphabet, so "ab/c"
        // becomes "ab@@@c" and can be turned back.
        if (c == '/') {
            address += "@@@";
        } else {
            address += c;
        }
    }
    return address;
}

std::string accountBody(const std::string& email, const std::string& accountKey) {
    JsonObjectText body(JsonObjectText::Layout::Compact);
    body.addString("email", email).addString("key", accountKey);
    return body.str();
}

}  // namespace feed_requests
