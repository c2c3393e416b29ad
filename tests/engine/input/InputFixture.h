#pragma once

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running 614 by 1024 scene; touches go in through the view in design points.
class InputFixture : public testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        director()->tick(0);
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

    void tap(const engine::Vec2& point) {
        view->touchInput().began(0, point);
        view->touchInput().ended(0, point);
    }

    // A node of the given box that records what its listener hears into `journal` and, when
    // `claims` is set, claims touches that fall inside its content.
    engine::Node* box(const std::string& name, engine::Node* parent, engine::Rect frame, int z = 0, bool swallow = true,
                      bool claims = true) {
        engine::Node* node = engine::Node::create();
        node->setName(name);
        node->setPosition(frame.origin);
        node->setContentSize(frame.size);
        parent->addChild(node, z);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [this, node, claims](engine::Touch* touch, engine::Event*) {
            journal.push_back(node->getName() + " began");
            if (!claims) {
                return false;
            }
            const engine::Vec2 local = node->convertTouchToNodeSpace(touch);
            const engine::Size size = node->getContentSize();
            return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
        };
        listener->onTouchMoved = [this, node](engine::Touch*, engine::Event*) {
            journal.push_back(node->getName() + " moved");
        };
        listener->onTouchEnded = [this, node](engine::Touch*, engine::Event*) {
            journal.push_back(node->getName() + " ended");
        };
        listener->onTouchCancelled = [this, node](engine::Touch*, engine::Event*) {
            journal.push_back(node->getName() + " cancelled");
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return node;
    }

    engine::GLView* view = nullptr;
    engine::Scene* scene = nullptr;
    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;
