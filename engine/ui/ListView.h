#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

// A scroll view that stacks its items (its children, in the order they were added or inserted)
// from the top down, or from the left, with a margin between them. Items are found by name like any
// child. The list lays itself out again whenever items come or go; after an item changed its size
// the owner calls doLayout(). Hidden items keep their place.
class ListView : public ScrollView {
public:
    enum class Gravity { LEFT = 0, RIGHT = 1, CENTER_HORIZONTAL = 2, TOP = 3, BOTTOM = 4, CENTER_VERTICAL = 5 };

    static ListView* create();
    bool init() override;

    void pushBackCustomItem(Node* item);
    void insertCustomItem(Node* item, size_t index);
    void removeItem(size_t index);
    void removeLastItem();
    void removeAllItems();
    Node* getItem(size_t index) const;
    const std::vector<Node*>& getItems() const { return items_; }
    // The item's index, or -1.
    int getIndex(const Node* item) const;

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return gravity_; }

    // Places every item again and sizes the inner area to hold them.
    void doLayout();
    void requestDoLayout() { doLayout(); }
    void forceDoLayout() { doLayout(); }

    using ScrollView::addChild;
    void addChild(Node* child, int localZOrder) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void setContentSize(const Size& size) override;

protected:
    ListView() = default;
    void shiftChildren(const Vec2& delta) override;
    void placeAddedChild(Node* child) override;

private:
    std::vector<Node*> items_;  // the children, in list order (the children hold the references)
    float margin_ = 0.0f;
    Gravity gravity_ = Gravity::CENTER_HORIZONTAL;
    size_t pendingInsert_ = SIZE_MAX;
    bool layingOut_ = false;
};

}  // namespace engine::ui
