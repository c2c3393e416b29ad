#pragma once

#include "reading/LinkedListNode.h"

#include <functional>
#include <string>

namespace engine {
class Node;
namespace ui {
class Button;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// The ornament with the ayah number that ends an ayah. Its art reaches kReach units (times its
// scale) left of its position, which the line leaves free of words and justification keeps free.
class AyatNumberNode : public LinkedListNode {
public:
    static constexpr float kReach = 120;

    static AyatNumberNode* create();

    void setNumber(int value);
    int getNumber() const { return number; }
    void animate();

    void remove() override;
    void justify(float slack) override { runJustify(this, slack); }
    void moveLeft(float dx) override { shiftLeft(dx); }

    std::string layoutFile = "Nodes/AyatNumberNode.csb";
    engine::Node* root = nullptr;
    engine::ui::TextBMFont* numberLabel = nullptr;
    engine::ui::Button* button = nullptr;
    std::function<void()> onTap;

protected:
    AyatNumberNode() = default;
    bool init() override;
    JustifyStep justifyStep(float slack) override;

private:
    int number = 1;
};

// The prostration marker placed after a sajdah ayah; its art reaches kReach units (times its
// scale) left of its position.
class AyatSajdahNode : public LinkedListNode {
public:
    static constexpr float kReach = 60;

    static AyatSajdahNode* create();

    void remove() override;
    void justify(float slack) override { runJustify(this, slack); }
    void moveLeft(float dx) override { shiftLeft(dx); }

    engine::ui::Button* button = nullptr;
    std::function<void()> onTap;

protected:
    AyatSajdahNode() = default;
    bool init() override;
    JustifyStep justifyStep(float slack) override;
};
