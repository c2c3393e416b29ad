#pragma once

#include "engine/scene/Node.h"

#include <cstdint>

// Everything that sits on a line of Arabic text: words, the ayah-number and sajdah ornaments, and
// ayah nodes. `prev` is the node to the right (earlier in reading order), `next` the one to the
// left. Lengths are scaled units; x decreases from the right edge.
class LinkedListNode : public engine::Node {
public:
    LinkedListNode* prev = nullptr;
    LinkedListNode* next = nullptr;
    float width = 0;
    int32_t justifyRounds = 0;

    // Rounds a node may spend without gaining before it gives up.
    static constexpr int32_t kMaxJustifyRounds = 11;
    // The left margin that justification fills up to.
    static constexpr float kLeftMargin = 30;

    virtual LinkedListNode* getFirstNode();
    LinkedListNode* getLastNode();
    virtual void remove() = 0;
    virtual void justify(float slack) = 0;
    virtual void moveLeft(float dx) = 0;

protected:
    LinkedListNode() = default;

    // What a node asks for after its own share of a justification pass.
    struct JustifyStep {
        LinkedListNode* node = nullptr;  // null ends the pass
        float slack = 0;
    };
    virtual JustifyStep justifyStep(float /*slack*/) { return {}; }
    // Runs the pass from `start` as a loop, not a recursion, and caps its steps: a chain without
    // words (ornaments only) would otherwise pass its slack around for ever.
    static void runJustify(LinkedListNode* start, float slack);
    // Drops both links, and the neighbours' links back to this node.
    void unlink();
    // Shared by words and ornaments: shift this node and those after it.
    void shiftLeft(float dx);
};
