#include "engine/network/UrlPolicy.h"

#include <gtest/gtest.h>

namespace {

struct UrlCase {
    const char* url;
    bool allowed;
};

TEST(UrlPolicyTest, HttpsAnywherePlainHttpOnlyToLoopback) {
    const UrlCase cases[] = {
        {"https://api.sarvoni.invalid/sarvoni/jadwalsholat", true},
        {"HTTPS://api.sarvoni.invalid/", true},
        {"https://203.0.113.7:8443/x", true},
        {"http://127.0.0.1:8080/x", true},
        {"http://127.10.20.30/x", true},
        {"http://localhost:1234/", true},
        {"http://LOCALHOST/", true},
        {"http://[::1]:9000/a", true},
        {"http://api.sarvoni.invalid/x", false},
        {"http://192.0.2.10/x", false},
        {"http://128.0.0.1/x", false},
        {"http://localhost.sarvoni.invalid/x", false},
        {"http://127.0.0.1.sarvoni.invalid/x", false},
        {"http://[::2]/x", false},
        {"http://user@192.0.2.10/x", false},
        {"ftp://127.0.0.1/x", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"not a url", false},
        {"https://", false},
    };
    for (const UrlCase& c : cases) {
        const std::string refusal = engine::urlRefusal(c.url);
        EXPECT_EQ(refusal.empty(), c.allowed) << c.url << " -> " << refusal;
        if (!c.allowed) {
            EXPECT_EQ(refusal.rfind("refused", 0), 0u) << c.url;
        }
    }
}

}  // namespace
