#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"

#include <new>
#include <string>

// A new screen layer set up by its init (autoreleased), or null when the set-up failed.
template <typename Screen>
Screen* createScreen() {
    auto* screen = new (std::nothrow) Screen();
    if (screen == nullptr) {
        return nullptr;
    }
    if (!screen->init()) {
        delete screen;
        return nullptr;
    }
    return engine::autoreleased(screen);
}

// A new scene holding a new screen layer (both autoreleased), or null when the screen failed.
template <typename Screen>
engine::Scene* sceneWithScreen() {
    Screen* screen = createScreen<Screen>();
    if (screen == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}

// The reading state of a reading by surah from (surah, ayah), with no plan task and the caller's tag.
void setReadingBySurah(int surah, int ayah, const std::string& caller);
