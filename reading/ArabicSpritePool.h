#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace engine {
class Sprite;
}

// Process-wide store of glyph sprites, one bucket per glyph code and glyph set, so page turns and
// scrolling reuse sprites instead of creating them. The pool keeps one reference to every sprite
// it ever made. Main thread only.
class ArabicSpritePool {
public:
    static constexpr int baseCode = 32;
    static constexpr int kBucketCount = 256;

    static ArabicSpritePool* getInstance();

    // A sprite of `code` in the current glyph set; null (logged once per code) for a code without
    // a bucket.
    engine::Sprite* createArabicSprite(int code);
    // Puts the sprite back in the bucket its code and set name, reset to a fresh state. It stays
    // attached to its parent; the caller detaches it.
    void addToPool(engine::Sprite* sprite);
    // Empties the classic buckets, releasing the idle sprites.
    void clearPool();
    // Empties the buckets of both sets: idle sprites keep the glyph pictures they were made with,
    // so a sheet loaded anew needs fresh ones.
    void clearAllSets();

    static bool isValidCode(int code) { return code >= baseCode && code < baseCode + kBucketCount; }

    // Accounting, for tests and the benchmark.
    size_t created() const { return created_; }
    size_t reused() const { return reused_; }
    size_t idleCount() const;
    size_t idleCount(bool newSet, int code) const;

private:
    ArabicSpritePool() = default;
    using Buckets = std::array<std::vector<engine::Sprite*>, kBucketCount>;

    Buckets oldGlyphBuckets;
    Buckets newGlyphBuckets;
    std::array<bool, 512> reportedCodes_{};
    size_t created_ = 0;
    size_t reused_ = 0;
};
