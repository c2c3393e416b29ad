#pragma once

#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

// A running scene in a fresh director; nodes added to `scene` run their actions at once.
class ActionFixture : public testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
    }
    void TearDown() override { director()->reset(); }
    static engine::Director* director() { return engine::Director::getInstance(); }
    engine::Node* addNode() {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        return node;
    }
    engine::Scene* scene = nullptr;
};
