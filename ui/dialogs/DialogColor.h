#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class DialogDelegate;

// A palette with a marker the finger drags; its button only sets the result. No screen opens it
// yet and it reports nothing.
class DialogColor : public engine::Layer {
public:
    static constexpr const char* kLayout = "Dialog_ColorChange.csb";
    static constexpr int kZOrder = 9;

    static DialogColor* create(DialogDelegate* delegate, int dialogId);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* root = nullptr;
    engine::Node* palette = nullptr;
    engine::Node* marker = nullptr;
    DialogDelegate* delegate = nullptr;
    int dialogId = 0;
    int result = 0;

private:
    DialogColor() = default;
    bool build(DialogDelegate* listener, int id);
    bool dragging = false;
    engine::Vec2 lastPoint;
};
