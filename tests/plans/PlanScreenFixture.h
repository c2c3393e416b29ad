#pragma once

#include "plans/PlansScreens.h"
#include "plans/TaskStoreFixture.h"
#include "ui/AppScreenTest.h"

// A plan screen with the plan stores on the fake host.
class PlanScreenTest : public AppScreenTest {
protected:
    void installHost(host::FakeHost& host) override { stores.install(host); }
    void registerScreens(ScreenRegistry& registry) override { plans::registerScreens(registry); }

    ScriptedPlanStores stores;
};
