#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

class NodeCascadeTest : public testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }
};

// Counts the colour hook that drawing nodes rely on to refresh themselves.
class ColorWatcher : public Node {
public:
    static ColorWatcher* create() { return autoreleased(new ColorWatcher()); }
    int updates = 0;

protected:
    void updateColor() override { ++updates; }
};

}  // namespace

TEST_F(NodeCascadeTest, OpacityCascadesOnlyThroughSwitchedOnParents) {
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    root->setCascadeOpacityEnabled(true);
    root->setOpacity(128);
    middle->setOpacity(128);
    leaf->setOpacity(200);

    EXPECT_EQ(root->getDisplayedOpacity(), 128);
    EXPECT_EQ(middle->getDisplayedOpacity(), 64);  // 128 * 128 / 255
    EXPECT_EQ(leaf->getDisplayedOpacity(), 200);   // middle does not cascade

    middle->setCascadeOpacityEnabled(true);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 50);  // 200 * 64 / 255
    root->setOpacity(255);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);

    root->setCascadeOpacityEnabled(false);
    EXPECT_EQ(middle->getDisplayedOpacity(), 128);
    EXPECT_EQ(leaf->getDisplayedOpacity(), 100);
    EXPECT_EQ(middle->getOpacity(), 128);  // own values never change
    EXPECT_EQ(leaf->getOpacity(), 200);
}

TEST_F(NodeCascadeTest, AddingAndRemovingChildrenUpdatesDisplayedValues) {
    Node* root = Node::create();
    root->setCascadeOpacityEnabled(true);
    root->setCascadeColorEnabled(true);
    root->setOpacity(0);
    root->setColor(Color3B(255, 128, 0));

    Node* child = Node::create();
    child->setColor(Color3B(128, 255, 255));
    root->addChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 0);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 128, 0));

    child->retain();
    root->removeChild(child);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);  // a detached node shows its own values
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 255));
    child->release();
}

TEST_F(NodeCascadeTest, ColorHookRunsWhenDisplayedValuesChange) {
    Node* root = Node::create();
    ColorWatcher* watcher = ColorWatcher::create();
    root->addChild(watcher);
    root->setCascadeColorEnabled(true);
    const int before = watcher->updates;
    root->setColor(Color3B::RED);
    EXPECT_GT(watcher->updates, before);
    EXPECT_EQ(watcher->getDisplayedColor(), Color3B::RED);
}

TEST_F(NodeCascadeTest, DrawWalkSkipsHiddenSubtreesAndDrawsNegativeZFirst) {
    class Recorder : public NodeVisitor {
    public:
        std::vector<std::string> drawn;
        void drawNode(Node& node, const AffineTransform&) override { drawn.push_back(node.getName()); }
    };
    class Drawn : public Node {
    public:
        static Drawn* create(const std::string& name) {
            auto* node = autoreleased(new Drawn());
            node->setName(name);
            return node;
        }
        void draw(NodeVisitor& visitor, const AffineTransform& nodeToWorld) override {
            visitor.drawNode(*this, nodeToWorld);
        }
    };
    Drawn* root = Drawn::create("root");
    Drawn* back = Drawn::create("back");
    Drawn* front = Drawn::create("front");
    Drawn* hidden = Drawn::create("hidden");
    root->addChild(front, 1);
    root->addChild(back, -1);
    root->addChild(hidden, 0);
    hidden->addChild(Drawn::create("underHidden"));
    front->addChild(Drawn::create("frontChild"));
    hidden->setVisible(false);

    Recorder recorder;
    root->visit(recorder, AffineTransform::IDENTITY);
    const std::vector<std::string> expected{"back", "root", "front", "frontChild"};
    EXPECT_EQ(recorder.drawn, expected);

    std::vector<std::string> walked;
    forEachInDrawOrder(root, [&](Node* node) { walked.push_back(node->getName()); });
    EXPECT_EQ(walked, expected);
}
