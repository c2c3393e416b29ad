#include "core/Functions.h"
#include "core/TaskEntity.h"
#include "plans/KhatamConversion.h"
#include "plans/KhatamSchedule.h"
#include "plans/QuranFixture.h"

#include "engine/base/Log.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Ten plans of 544 days each: the largest the khatam screen makes, ten times over.
std::vector<TaskGroupEntity*> tenLongPlans() {
    const KhatamSchedule schedule(QuranFixture::kRukuEnds, QuranFixture::kAyahCounts);
    std::vector<TaskGroupEntity*> groups;
    for (int plan = 0; plan < 10; ++plan) {
        groups.push_back(toTaskGroup(schedule.newPlan(plan, "Khatam \"" + std::to_string(plan) + "\"", 544, 1, 1)));
    }
    return groups;
}

void releaseAll(std::vector<TaskGroupEntity*>& groups) {
    for (TaskGroupEntity* group : groups) {
        group->release();
    }
    groups.clear();
}

void BM_TaskGroupWrapperWrite(benchmark::State& state) {
    engine::setLogEcho(false);
    std::vector<TaskGroupEntity*> groups = tenLongPlans();
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Functions::taskGroupToJsonString(groups);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    releaseAll(groups);
}
BENCHMARK(BM_TaskGroupWrapperWrite)->Unit(benchmark::kMillisecond);

void BM_TaskGroupWrapperRead(benchmark::State& state) {
    engine::setLogEcho(false);
    std::vector<TaskGroupEntity*> groups = tenLongPlans();
    const std::string text = Functions::taskGroupToJsonString(groups);
    releaseAll(groups);
    for (auto _ : state) {
        std::vector<TaskGroupEntity*> back = Functions::stringToTaskGroup(text);
        benchmark::DoNotOptimize(back.data());
        releaseAll(back);
    }
}
BENCHMARK(BM_TaskGroupWrapperRead)->Unit(benchmark::kMillisecond);

}  // namespace
