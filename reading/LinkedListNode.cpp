#include "reading/LinkedListNode.h"

LinkedListNode* LinkedListNode::getFirstNode() { return prev != nullptr ? prev->getFirstNode() : this; }

LinkedListNode* LinkedListNode::getLastNode() {
    LinkedListNode* node = this;
    while (node->next != nullptr) {
        node = node->next;
    }
    return node;
}

void LinkedListNode::runJustify(LinkedListNode* start, float slack) {
    size_t nodes = 1;
    for (LinkedListNode* n = start->getLastNode(); n->prev != nullptr && nodes < 4096; n = n->prev) {
        ++nodes;
    }
    // Every node may spend its rounds once per pass of the whole chain.
    size_t budget = static_cast<size_t>(kMaxJustifyRounds + 1) * nodes * (nodes + 1) + 64;
    JustifyStep step{start, slack};
    while (step.node != nullptr && budget-- > 0) {
        step = step.node->justifyStep(step.slack);
    }
}

void LinkedListNode::shiftLeft(float dx) {
    if (static_cast<int>(dx) < 1) {
        return;
    }
    for (LinkedListNode* n = this; n != nullptr; n = n->next) {
        n->setPositionX(n->getPositionX() - dx);
    }
}

void LinkedListNode::unlink() {
    if (prev != nullptr && prev->next == this) prev->next = nullptr;
    if (next != nullptr && next->prev == this) next->prev = nullptr;
    prev = nullptr;
    next = nullptr;
}
