#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

ListView* ListView::create() {
    auto* list = new ListView();
    if (!list->init()) {
        delete list;
        return nullptr;
    }
    return autoreleased(list);
}

bool ListView::init() {
    if (!ScrollView::init()) {
        return false;
    }
    setDirection(Direction::VERTICAL);
    return true;
}

void ListView::pushBackCustomItem(Node* item) { addChild(item); }

void ListView::insertCustomItem(Node* item, size_t index) {
    pendingInsert_ = std::min(index, items_.size());
    addChild(item);
    pendingInsert_ = SIZE_MAX;
}

void ListView::addChild(Node* child, int localZOrder) {
    const bool accepted = child != nullptr && child->getParent() == nullptr && child != this;
    ScrollView::addChild(child, localZOrder);
    if (!accepted || child->getParent() != this) {
        return;
    }
    const size_t at = pendingInsert_ == SIZE_MAX ? items_.size() : pendingInsert_;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), child);
    doLayout();
}

void ListView::removeChild(Node* child, bool cleanup) {
    const auto found = std::find(items_.begin(), items_.end(), child);
    if (found != items_.end()) {
        items_.erase(found);
    }
    ScrollView::removeChild(child, cleanup);
    doLayout();
}

void ListView::removeItem(size_t index) {
    if (index < items_.size()) {
        removeChild(items_[index], true);
    }
}

void ListView::removeLastItem() {
    if (!items_.empty()) {
        removeItem(items_.size() - 1);
    }
}

void ListView::removeAllItems() {
    const std::vector<Node*> items = items_;
    for (Node* item : items) {
        ScrollView::removeChild(item, true);
    }
    items_.clear();
    doLayout();
}

Node* ListView::getItem(size_t index) const { return index < items_.size() ? items_[index] : nullptr; }

int ListView::getIndex(const Node* item) const {
    const auto found = std::find(items_.begin(), items_.end(), item);
    return found == items_.end() ? -1 : static_cast<int>(found - items_.begin());
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    doLayout();
}

void ListView::setGravity(Gravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    doLayout();
}

// The list places its items itself, so scrolling and adding only ask for a new layout.
void ListView::shiftChildren(const Vec2& /*delta*/) {
    if (!layingOut_) {
        doLayout();
    }
}

void ListView::placeAddedChild(Node* /*child*/) {}

void ListView::doLayout() {
    if (layingOut_) {
        return;
    }
    layingOut_ = true;
    const bool vertical = getDirection() != Direction::HORIZONTAL;
    float total = 0;
    for (size_t index = 0; index < items_.size(); ++index) {
        const Size size = items_[index]->getContentSize();
        total += vertical ? size.height * std::fabs(items_[index]->getScaleY())
                          : size.width * std::fabs(items_[index]->getScaleX());
        if (index > 0) {
            total += margin_;
        }
    }
    const Size view = getContentSize();
    setInnerContainerSize(vertical ? Size(view.width, total) : Size(total, view.height));
    const Vec2 inner = getInnerContainerPosition();
    const Size innerSize = getInnerContainerSize();
    float cursor = vertical ? inner.y + innerSize.height : inner.x;
    for (Node* item : items_) {
        const Vec2 anchor = item->isIgnoreAnchorPointForPosition() ? Vec2::ZERO : item->getAnchorPoint();
        const float width = item->getContentSize().width * std::fabs(item->getScaleX());
        const float height = item->getContentSize().height * std::fabs(item->getScaleY());
        Vec2 position;
        if (vertical) {
            position.y = cursor - (1 - anchor.y) * height;
            cursor -= height + margin_;
            switch (gravity_) {
                case Gravity::LEFT:
                    position.x = inner.x + anchor.x * width;
                    break;
                case Gravity::RIGHT:
                    position.x = inner.x + innerSize.width - (1 - anchor.x) * width;
                    break;
                default:
                    position.x = inner.x + innerSize.width / 2 + (anchor.x - 0.5f) * width;
                    break;
            }
        } else {
            position.x = cursor + anchor.x * width;
            cursor += width + margin_;
            switch (gravity_) {
                case Gravity::TOP:
                    position.y = inner.y + innerSize.height - (1 - anchor.y) * height;
                    break;
                case Gravity::BOTTOM:
                    position.y = inner.y + anchor.y * height;
                    break;
                default:
                    position.y = inner.y + innerSize.height / 2 + (anchor.y - 0.5f) * height;
                    break;
            }
        }
        item->setPosition(position);
    }
    layingOut_ = false;
}

}  // namespace engine::ui
