#include "engine/base/Base64.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string asText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// RFC 4648, section 10.
struct Vector {
    const char* plain;
    const char* encoded;
};
constexpr Vector kRfcVectors[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
};

TEST(Base64Test, RfcVectorsBothWays) {
    for (const auto& vector : kRfcVectors) {
        SCOPED_TRACE(vector.plain);
        EXPECT_EQ(engine::base64Encode(std::string_view(vector.plain)), vector.encoded);
        const auto decoded = engine::base64Decode(vector.encoded);
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(asText(*decoded), vector.plain);
    }
}

TEST(Base64Test, EveryByteValueAndTheLastTwoLettersRoundTrip) {
    std::vector<uint8_t> all(256);
    for (int i = 0; i < 256; ++i) {
        all[i] = static_cast<uint8_t>(i);
    }
    for (size_t length : {1u, 2u, 3u, 255u, 256u}) {
        const std::vector<uint8_t> bytes(all.begin(), all.begin() + length);
        const auto decoded = engine::base64Decode(engine::base64Encode(bytes));
        ASSERT_TRUE(decoded.has_value());
        EXPECT_EQ(*decoded, bytes) << length;
    }
    // 0xFB 0xFF 0xBF uses index 62 and 63: "+" and "/".
    EXPECT_EQ(engine::base64Encode(std::vector<uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(Base64Test, BadInputIsRejectedNotGuessed) {
    const char* bad[] = {
        "Zg",        // length not a multiple of four
        "Zg=",       // padding short
        "Zm9v\n",    // line break
        "Zm 9",      // blank
        "Zm-v",      // URL-safe alphabet
        "Zg==Zg==",  // padding in the middle
        "=Zg=",      // padding first
        "Z===",      // three padding characters
        "Zh==",      // unused bits set: not the canonical form of "f"
        "Zm9=",      // unused bits set with one "="
        "Zm9v%3D",   // URL-encoded, never decoded by us
    };
    for (const char* text : bad) {
        EXPECT_FALSE(engine::base64Decode(text).has_value()) << text;
    }
    std::string withZero("Zg==", 4);
    withZero[1] = '\0';
    EXPECT_FALSE(engine::base64Decode(withZero).has_value());
}

}  // namespace
