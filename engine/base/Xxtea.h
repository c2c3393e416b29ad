#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

using XxteaKey = std::array<uint32_t, 4>;

// The key from a key text: its first 16 bytes as four little-endian words, zero-filled when shorter.
XxteaKey xxteaKeyFromText(std::string_view keyText);

// Corrected Block TEA (Wheeler and Needham), enciphering the words in place. The cipher is only
// defined for two words or more: a shorter block is left as it is and the call returns false.
bool xxteaEncrypt(std::span<uint32_t> words, const XxteaKey& key);
bool xxteaDecrypt(std::span<uint32_t> words, const XxteaKey& key);

// Byte and word views of a buffer, little-endian; a trailing partial word is zero-filled.
std::vector<uint32_t> wordsFromBytes(std::span<const uint8_t> bytes);
std::vector<uint8_t> bytesFromWords(std::span<const uint32_t> words);

}  // namespace engine
