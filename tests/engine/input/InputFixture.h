#pragma once

#include "support/RunningScene.h"

#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchInput.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running scene on the real clock, with nodes whose listeners write what they hear.
class InputFixture : public RunningScene {
protected:
    InputFixture() : RunningScene(false) {}

    static engine::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }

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

    std::vector<std::string> journal;
};

using Journal = std::vector<std::string>;
