#include "engine/base/Xxtea.h"

namespace engine {

namespace {

constexpr uint32_t kDelta = 0x9E3779B9;

uint32_t mix(uint32_t sum, uint32_t y, uint32_t z, size_t p, uint32_t e, const XxteaKey& key) {
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ e] ^ z));
}

uint32_t cycles(size_t n) { return static_cast<uint32_t>(6 + 52 / n); }

}  // namespace

XxteaKey xxteaKeyFromText(std::string_view keyText) {
    XxteaKey key{};
    for (size_t i = 0; i < 16 && i < keyText.size(); ++i) {
        key[i / 4] |= uint32_t{static_cast<uint8_t>(keyText[i])} << (8 * (i % 4));
    }
    return key;
}

bool xxteaEncrypt(std::span<uint32_t> v, const XxteaKey& key) {
    const size_t n = v.size();
    if (n < 2) {
        return false;
    }
    uint32_t sum = 0;
    uint32_t z = v[n - 1];
    for (uint32_t round = cycles(n); round > 0; --round) {
        sum += kDelta;
        const uint32_t e = (sum >> 2) & 3;
        for (size_t p = 0; p < n; ++p) {
            const uint32_t y = v[(p + 1) % n];
            z = v[p] += mix(sum, y, z, p, e, key);
        }
    }
    return true;
}

bool xxteaDecrypt(std::span<uint32_t> v, const XxteaKey& key) {
    const size_t n = v.size();
    if (n < 2) {
        return false;
    }
    const uint32_t rounds = cycles(n);
    uint32_t sum = rounds * kDelta;
    uint32_t y = v[0];
    for (uint32_t round = rounds; round > 0; --round) {
        const uint32_t e = (sum >> 2) & 3;
        for (size_t p = n; p-- > 0;) {
            const uint32_t z = v[(p + n - 1) % n];
            y = v[p] -= mix(sum, y, z, p, e, key);
        }
        sum -= kDelta;
    }
    return true;
}

std::vector<uint32_t> wordsFromBytes(std::span<const uint8_t> bytes) {
    std::vector<uint32_t> words((bytes.size() + 3) / 4, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        words[i / 4] |= uint32_t{bytes[i]} << (8 * (i % 4));
    }
    return words;
}

std::vector<uint8_t> bytesFromWords(std::span<const uint32_t> words) {
    std::vector<uint8_t> bytes(words.size() * 4);
    for (size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
    }
    return bytes;
}

}  // namespace engine
