#include "engine/base/Ref.h"

#include "engine/base/RefContainers.h"

#include <gtest/gtest.h>

namespace {

// Counts live instances so a leak or a double delete shows up.
struct Tracked : engine::Ref {
    static inline int alive = 0;
    Tracked() { ++alive; }
    ~Tracked() override { --alive; }
};

class RefTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::AutoreleasePool::instance().drain();
        Tracked::alive = 0;
    }
};

TEST_F(RefTest, AutoreleasedObjectLivesUntilDrainUnlessRetained) {
    auto* kept = engine::autoreleased(new Tracked());
    auto* dropped = engine::autoreleased(new Tracked());
    kept->retain();
    EXPECT_EQ(Tracked::alive, 2);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(Tracked::alive, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    (void)dropped;
    kept->release();
    EXPECT_EQ(Tracked::alive, 0);
}

// The holder keeps what it holds alive after its creator let go, and frees what it replaces.
TEST_F(RefTest, RetainedPtrHoldsWhatItPointsToAndReleasesWhatItReplaces) {
    auto* first = new Tracked();
    auto* second = new Tracked();
    {
        engine::RetainedPtr<Tracked> held;
        held = first;
        first->release();  // the creator lets go; the holder keeps it
        EXPECT_EQ(Tracked::alive, 2);
        EXPECT_EQ(held.get(), first);
        held = held.get();  // the same object again neither frees nor leaks it
        EXPECT_EQ(first->getReferenceCount(), 1u);
        held = second;
        EXPECT_EQ(Tracked::alive, 1);
        EXPECT_EQ(second->getReferenceCount(), 2u);
        held = nullptr;
        EXPECT_EQ(second->getReferenceCount(), 1u);
        held = second;
    }
    EXPECT_EQ(second->getReferenceCount(), 1u);
    second->release();
    EXPECT_EQ(Tracked::alive, 0);
}

TEST_F(RefTest, ContainersHoldOneReferenceEach) {
    auto* first = new Tracked();
    auto* second = new Tracked();
    {
        engine::RefVector<Tracked> list;
        list.pushBack(first);
        list.pushBack(second);
        engine::RefVector<Tracked> copy = list;
        EXPECT_EQ(first->getReferenceCount(), 3u);
        copy.eraseObject(first);
        EXPECT_EQ(first->getReferenceCount(), 2u);

        engine::RefMap<int, Tracked> map;
        map.insert(7, first);
        map.insert(7, second);  // replacing releases the older value
        EXPECT_EQ(first->getReferenceCount(), 2u);
        EXPECT_EQ(map.at(7), second);
        EXPECT_EQ(map.at(8), nullptr);
    }
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
    EXPECT_EQ(Tracked::alive, 0);
}

}  // namespace
