#pragma once

#include "engine/director/Director.h"
#include "engine/director/GLView.h"

#include <gtest/gtest.h>

// Every test starts and ends with a fresh director holding a 614 by 1024 view.
class DirectorFixture : public testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        auto* view = engine::GLView::create("test", engine::Size(614, 1024));
        view->setDesignResolutionSize(614, 1024, engine::ResolutionPolicy::SHOW_ALL);
        director()->setOpenGLView(view);
    }
    void TearDown() override { director()->reset(); }
    static engine::Director* director() { return engine::Director::getInstance(); }
};
