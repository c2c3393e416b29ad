#include "engine/base/ObjectPool.h"

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

namespace {

class Pooled : public engine::Ref {
public:
    ENGINE_POOLED_ALLOCATION(Pooled)
    explicit Pooled(int v = 0) : value(v) {}
    int value;
};

// Larger than its base: must not take a block of the base's size.
class PooledDerived : public Pooled {
public:
    char extra[64] = {};
};

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolActive = false;
#else
constexpr bool kPoolActive = true;
#endif

TEST(ObjectPoolTest, BlocksAreReusedAndChunksGoBackWhenTheLastObjectGoes) {
    if (!kPoolActive) {
        GTEST_SKIP() << "the pool steps aside under AddressSanitizer";
    }
    using Pool = engine::ObjectPool<Pooled>;
    ASSERT_EQ(Pool::blocksInUse(), 0u);
    std::vector<Pooled*> objects;
    for (int i = 0; i < 10000; ++i) {  // more than one chunk
        objects.push_back(new Pooled(i));
    }
    EXPECT_EQ(Pool::blocksInUse(), 10000u);
    std::set<Pooled*> distinct(objects.begin(), objects.end());
    EXPECT_EQ(distinct.size(), objects.size());
    for (int i = 0; i < 10000; ++i) {
        EXPECT_EQ(objects[i]->value, i);
    }

    Pooled* freed = objects.back();
    objects.pop_back();
    freed->release();
    Pooled* again = new Pooled(7);
    EXPECT_EQ(again, freed);  // the block just given back
    objects.push_back(again);

    auto* derived = new PooledDerived();
    EXPECT_EQ(Pool::blocksInUse(), 10000u);
    derived->release();

    for (Pooled* object : objects) {
        object->release();
    }
    EXPECT_EQ(Pool::blocksInUse(), 0u);
    EXPECT_FALSE(Pool::holdsChunks());
}

TEST(ObjectPoolTest, EachThreadHasItsOwnPool) {
    if (!kPoolActive) {
        GTEST_SKIP() << "the pool steps aside under AddressSanitizer";
    }
    Pooled* mine = new Pooled(1);
    size_t inUseThere = 99;
    std::thread other([&] {
        Pooled* theirs = new Pooled(2);
        inUseThere = engine::ObjectPool<Pooled>::blocksInUse();
        theirs->release();
    });
    other.join();
    EXPECT_EQ(inUseThere, 1u);
    EXPECT_EQ(engine::ObjectPool<Pooled>::blocksInUse(), 1u);
    mine->release();
}

TEST(ObjectPoolTest, PooledVectorsKeepTheirElementsThroughGrowth) {
    using Vector = engine::RefVector<Pooled, engine::PooledVectorAllocator<Pooled*>>;
    Vector vector;
    for (int i = 0; i < 40; ++i) {  // through both pooled sizes and past them
        auto* object = new Pooled(i);
        vector.pushBack(object);
        object->release();
    }
    ASSERT_EQ(vector.size(), 40u);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(vector[i]->value, i);
        EXPECT_EQ(vector[i]->getReferenceCount(), 1u);
    }
    Vector copy = vector;
    EXPECT_EQ(copy[39]->getReferenceCount(), 2u);
    vector.clear();
    EXPECT_EQ(copy[39]->value, 39);
}

}  // namespace
