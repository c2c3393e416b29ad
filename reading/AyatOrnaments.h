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

// The ornament with the ayah number that ends an ayah. Its art reaches about 65 units left of its
// position, which justification leaves free.
class AyatNumberNode : public LinkedListNode {
public:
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

// The prostration marker placed after a sajdah ayah; its art reaches about 40 units left.
class AyatSajdahNode : public LinkedListNode {
public:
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
