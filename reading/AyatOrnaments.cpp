/*
 * Implements the two tappable ornaments that sit in a line's linked list along with the words.
 * Each loads its layout, tints it like the Arabic text and routes a finished touch to onTap.
 * During justification a node answers with the next node to visit and the slack to carry, and an
 * empty step ends the walk. The walk runs from the last node back through prev, then jumps to the
 * last node again for another round.
 */
#include "reading/AyatOrnaments.h"

#include "core/GlobalVariables.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

namespace {

// Captures the address of the callback, not its value, so an onTap assigned after init() still
// takes effect. The std::function must therefore live as long as the button can send touches.
void onTouchEnded(engine::ui::Button* button, std::function<void()>* callback) {
    if (button == nullptr) {
        return;
    }
    button->addTouchEventListener([callback](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && *callback) {
            (*callback)();
        }
    });
}

// The ornaments follow the Arabic text colour, day or night.
void tint(engine::Node* node) {
    if (node != nullptr) node->setColor(SarvoniColors::getInstance()->getColor(ColorArabicText));
}

}  // namespace

AyatNumberNode* AyatNumberNode::create() {
    auto* node = new AyatNumberNode();
    node->init();
    return engine::autoreleased(node);
}

bool AyatNumberNode::init() {
    LinkedListNode::init();
    // The width follows the Arabic zoom: a zoom of 0.5 reserves 65 units.
    width = GlobalVariables::getInstance()->arabiczoom * 130;
    root = engine::LayoutLoader::getInstance().createNode(layoutFile);
    if (root != nullptr) {
        addChild(root);
        numberLabel = engine::seekWidgetByName<engine::ui::TextBMFont>(root, "BitmapFontLabel_ayatnumber");
        button = engine::seekWidgetByName<engine::ui::Button>(root, "Button_nomer_ayat");
    }
    onTouchEnded(button, &onTap);
    tint(button);
    tint(numberLabel);
    // Runs after the label lookup, because setNumber() writes to the label only if it has been
    // found.
    setNumber(1);
    return true;
}

void AyatNumberNode::setNumber(int value) {
    number = value;
    if (numberLabel != nullptr) {
        // Numbers below 1 show a blank, while getNumber() still returns the value given.
        numberLabel->setString(value < 1 ? " " : std::to_string(value));
    }
}

void AyatNumberNode::animate() {
    if (root == nullptr) {
        return;
    }
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(layoutFile);
    if (timeline != nullptr) {
        // Ends a run still in progress, so repeated calls restart the "in" animation instead of
        // stacking.
        root->stopAllActions();
        root->runAction(timeline);
        timeline->play("in", false);
    }
}

void AyatNumberNode::remove() {
    // prev is saved before unlink() takes this node out of the list; removal then passes backwards
    // to the node before it.
    LinkedListNode* before = prev;
    unlink();
    if (before != nullptr) {
        before->remove();
    }
}

LinkedListNode::JustifyStep AyatNumberNode::justifyStep(float slack) {
    if (justifyRounds >= kMaxJustifyRounds) {
        return {};
    }
    if (next == nullptr) {
        // The last node measures the free space itself: its position less the reach of its art,
        // the left margin and the passed slack. At x 400 and scale 0.5 the art ends at 400 - 60 =
        // 340, and the other two come off that.
        slack = getPositionX() - kReach * getScaleX() - kLeftMargin - slack;
        if (prev == nullptr) {
            return {};
        }
        // Only rounds that find no space left are counted, and the check at the top stops the walk
        // once the limit is reached.
        if (slack <= 0) ++justifyRounds;
        return {prev, slack};
    }
    if (slack <= 0) {
        return {};
    }
    // A node without a prev is the line's first, so the walk returns to the last node with 0 and
    // the space is measured afresh.
    return prev != nullptr ? JustifyStep{prev, slack} : JustifyStep{getLastNode(), 0};
}

AyatSajdahNode* AyatSajdahNode::create() {
    auto* node = new AyatSajdahNode();
    node->init();
    return engine::autoreleased(node);
}

bool AyatSajdahNode::init() {
    LinkedListNode::init();
    width = 80;
    if (engine::Node* root = engine::LayoutLoader::getInstance().createNode("Nodes/AyatSajdahNode.csb")) {
        addChild(root);
        button = engine::seekWidgetByName<engine::ui::Button>(root, "Button_sajdah");
    }
    onTouchEnded(button, &onTap);
    tint(button);
    return true;
}

void AyatSajdahNode::remove() {
    // As with the number ornament, prev has to be read before unlinking so that removal can go on
    // backwards.
    LinkedListNode* before = prev;
    unlink();
    if (before != nullptr) {
        before->remove();
    }
}

LinkedListNode::JustifyStep AyatSajdahNode::justifyStep(float slack) {
    if (next == nullptr) {
        // As the last node it measures its own slack, so the argument is not a stop signal here.
        if (prev == nullptr) return {};
        return {prev, getPositionX() - kReach * getScaleX() - kLeftMargin - slack};
    }
    // Between other nodes, used-up slack or the round limit ends the walk; otherwise it continues
    // as in AyatNumberNode.
    if (slack <= 0 || justifyRounds >= kMaxJustifyRounds) {
        return {};
    }
    return prev != nullptr ? JustifyStep{prev, slack} : JustifyStep{getLastNode(), 0};
}
