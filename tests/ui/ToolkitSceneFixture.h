/*
 * Joins a running scene, from the base class, with a theme environment held as a member, so the
 * environment is set up after the base part and torn down before it.
 */
#pragma once

#include "ThemeTestEnvironment.h"
#include "support/RunningScene.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TouchInput.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// A running scene with the theme store.
class ToolkitSceneFixture : public RunningScene {
protected:
    ThemeTestEnvironment theme;
};
