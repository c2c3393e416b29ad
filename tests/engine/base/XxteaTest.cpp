#include "engine/base/Xxtea.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Words = std::vector<uint32_t>;

// Vectors computed with a separate plain-JavaScript implementation of the corrected block cipher
// (node, unsigned arithmetic through ">>> 0"), written apart from this one from the algorithm's
// description; it also deciphered each back to the plain words.
struct Vector {
    engine::XxteaKey key;
    Words plain;
    Words cipher;
};

const Vector kVectors[] = {
    {{0, 0, 0, 0}, {0, 0}, {0x053704ab, 0x575d8c80}},
    {{0, 0, 0, 0}, {1, 2}, {0xdf7106c6, 0x19444e64}},
    {{0x08040201, 0x80402010, 0xf8fcfeff, 0x80c0e0f0}, {0, 0}, {0xe28be7d1, 0x8a7246c7}},
    {{0xffffffff, 0xffffffff, 0xffffffff, 0xffffffff},
     {0xffffffff, 0xffffffff, 0xffffffff},
     {0xb36e89ad, 0x738770b0, 0x93158ac3}},
    {{0x01234567, 0x89abcdef, 0xfedcba98, 0x76543210},
     {0x11111111, 0x22222222, 0x33333333, 0x44444444, 0x55555555},
     {0x848d23eb, 0xf2f9f385, 0x4b856c79, 0xe9b5cc84, 0xd409ba69}},
    // 14 words: 6 + 52 / 14 = 9 cycles, where the integer division matters.
    {{0x9e3779b9, 0x9e3779b9, 0x9e3779b9, 0x9e3779b9},
     {0x00000000, 0x01010101, 0x02020202, 0x03030303, 0x04040404, 0x05050505, 0x06060606, 0x07070707, 0x08080808,
      0x09090909, 0x0a0a0a0a, 0x0b0b0b0b, 0x0c0c0c0c, 0x0d0d0d0d},
     {0x22d83517, 0x335d9bfb, 0x9f0aebd5, 0x781c2285, 0x42e79832, 0xc2074597, 0xd2163c58, 0xe2305f3a, 0x6305c22d,
      0x969886c8, 0xa6697b17, 0x0564758f, 0x430bb14a, 0x4bd01364}},
};

TEST(XxteaTest, KnownVectorsBothWays) {
    for (size_t i = 0; i < std::size(kVectors); ++i) {
        SCOPED_TRACE(i);
        const auto& vector = kVectors[i];
        Words words = vector.plain;
        ASSERT_TRUE(engine::xxteaEncrypt(words, vector.key));
        EXPECT_EQ(words, vector.cipher);
        ASSERT_TRUE(engine::xxteaDecrypt(words, vector.key));
        EXPECT_EQ(words, vector.plain);
    }
}

TEST(XxteaTest, RoundTripsOfManyLengthsAndKeySensitivity) {
    const auto key = engine::xxteaKeyFromText("0123456789abcdefIGNORED");
    const auto otherKey = engine::xxteaKeyFromText("0123456789abcdeF");
    for (size_t count : {2u, 3u, 4u, 7u, 13u, 52u, 53u, 200u}) {
        SCOPED_TRACE(count);
        Words plain(count);
        for (size_t i = 0; i < count; ++i) {
            plain[i] = static_cast<uint32_t>(i * 2654435761u + 17);
        }
        Words words = plain;
        ASSERT_TRUE(engine::xxteaEncrypt(words, key));
        EXPECT_NE(words, plain);
        Words wrong = words;
        engine::xxteaDecrypt(wrong, otherKey);
        EXPECT_NE(wrong, plain);
        ASSERT_TRUE(engine::xxteaDecrypt(words, key));
        EXPECT_EQ(words, plain);
    }
}

TEST(XxteaTest, BlocksShorterThanTwoWordsAreLeftAlone) {
    const auto key = engine::xxteaKeyFromText("key");
    Words none;
    Words one = {0x12345678};
    EXPECT_FALSE(engine::xxteaEncrypt(none, key));
    EXPECT_FALSE(engine::xxteaEncrypt(one, key));
    EXPECT_FALSE(engine::xxteaDecrypt(one, key));
    EXPECT_EQ(one, Words{0x12345678});
}

TEST(XxteaTest, KeyTextAndByteWordViewsAreLittleEndian) {
    EXPECT_EQ(engine::xxteaKeyFromText("ABCDEFGHIJKLMNOPQRST"),
              (engine::XxteaKey{0x44434241, 0x48474645, 0x4c4b4a49, 0x504f4e4d}));
    // A short key text is zero-filled.
    EXPECT_EQ(engine::xxteaKeyFromText("AB"), (engine::XxteaKey{0x00004241, 0, 0, 0}));

    const std::vector<uint8_t> bytes = {0x01, 0x02, 0x03, 0x04, 0x05};
    const auto words = engine::wordsFromBytes(bytes);
    EXPECT_EQ(words, (Words{0x04030201, 0x00000005}));
    EXPECT_EQ(engine::bytesFromWords(words), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0}));
    EXPECT_TRUE(engine::wordsFromBytes({}).empty());
}

}  // namespace
