#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(MainThreadQueueTest, WorkFromOtherThreadsRunsOnDrainingThreadInOrder) {
    auto& queue = engine::MainThreadQueue::instance();
    queue.discard();
    const auto mainId = std::this_thread::get_id();
    std::vector<int> order;
    bool allOnMain = true;
    std::thread worker([&] {
        for (int i = 0; i < 5; ++i) {
            queue.post([&, i] {
                order.push_back(i);
                allOnMain = allOnMain && std::this_thread::get_id() == mainId;
            });
        }
    });
    worker.join();
    EXPECT_TRUE(order.empty());
    queue.drain();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnMain);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForNextDrain) {
    auto& queue = engine::MainThreadQueue::instance();
    queue.discard();
    int runs = 0;
    queue.post([&] {
        ++runs;
        queue.post([&] { ++runs; });
    });
    queue.drain();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(queue.pending(), 1u);
    queue.drain();
    EXPECT_EQ(runs, 2);
}

}  // namespace
