#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class NodeTreeTest : public testing::Test {
protected:
    void TearDown() override { AutoreleasePool::instance().drain(); }

    static Node* named(const std::string& name) {
        Node* node = Node::create();
        node->setName(name);
        return node;
    }

    static std::vector<std::string> childNames(const Node* parent) {
        std::vector<std::string> names;
        for (const Node* child : parent->getChildren()) {
            names.push_back(child->getName());
        }
        return names;
    }
};

// Records every enter and exit into a shared journal.
class JournalNode : public Node {
public:
    static JournalNode* create(const std::string& name, std::vector<std::string>& journal) {
        auto* node = new JournalNode(journal);
        node->setName(name);
        return autoreleased(node);
    }
    void onEnter() override {
        journal_.push_back("enter " + getName());
        Node::onEnter();
    }
    void onExit() override {
        journal_.push_back("exit " + getName());
        Node::onExit();
    }

private:
    explicit JournalNode(std::vector<std::string>& journal) : journal_(journal) {}
    std::vector<std::string>& journal_;
};

}  // namespace

TEST_F(NodeTreeTest, ZOrderSortsChildrenAndEqualZKeepsArrivalOrder) {
    Node* parent = Node::create();
    parent->addChild(named("a"), 0);
    parent->addChild(named("b"), -1);
    parent->addChild(named("c"), 0);
    parent->addChild(named("d"), 1);
    parent->addChild(named("e"), 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "a", "c", "e", "d"}));

    // Setting the same z-order keeps the place; a new one arrives after its equals.
    parent->getChildByName("c")->setLocalZOrder(0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "a", "c", "e", "d"}));
    parent->getChildByName("a")->setLocalZOrder(1);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"b", "c", "e", "d", "a"}));
    parent->getChildByName("d")->setLocalZOrder(-5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"d", "b", "c", "e", "a"}));
}

TEST_F(NodeTreeTest, LookupByTagNameAndPath) {
    Node* root = named("root");
    Node* panel = named("panel");
    Node* button = named("button");
    Node* label = named("label");
    root->addChild(panel, 0, 7);
    panel->addChild(button);
    button->addChild(label);
    root->addChild(named("button"));  // same name one level up must not confuse the path

    EXPECT_EQ(root->getChildByTag(7), panel);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(root->getChildByName("panel"), panel);
    EXPECT_EQ(root->getChildByName("label"), nullptr);  // direct children only
    EXPECT_EQ(root->getChildByName(""), nullptr);

    struct Case {
        std::string path;
        Node* expected;
    };
    const Case cases[] = {
        {"panel", panel},
        {"panel/button", button},
        {"panel/button/label", label},
        {"panel/missing/label", nullptr},
        {"button/label", nullptr},
        {"panel/", nullptr},
        {"", nullptr},
        {"/panel", nullptr},
    };
    for (const Case& item : cases) {
        EXPECT_EQ(root->getChildByPath(item.path), item.expected) << item.path;
    }
    EXPECT_EQ(root->findDescendantByName("label"), label);
    EXPECT_EQ(root->findDescendantByName("nothing"), nullptr);
}

TEST_F(NodeTreeTest, RefusesSecondParentSelfAndCycles) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    second->addChild(child);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);

    child->addChild(child);
    EXPECT_EQ(child->getChildrenCount(), 0u);
    child->addChild(first);  // first is child's parent
    EXPECT_EQ(child->getChildrenCount(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
}

TEST_F(NodeTreeTest, ParentKeepsChildrenAliveAndRemovalReleases) {
    Node* parent = Node::create();
    parent->retain();
    Node* child = Node::create();
    parent->addChild(child);
    AutoreleasePool::instance().drain();
    EXPECT_EQ(child->getReferenceCount(), 1u);  // only the parent holds it now

    child->retain();
    parent->removeChild(child);
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getReferenceCount(), 1u);
    parent->addChild(child);  // a removed node can be added again
    child->release();
    EXPECT_EQ(parent->getChildrenCount(), 1u);
    parent->release();
}

TEST_F(NodeTreeTest, UserObjectIsRetainedAndReleased) {
    Node* node = Node::create();
    node->retain();
    Node* first = Node::create();
    Node* second = Node::create();
    first->retain();
    second->retain();
    AutoreleasePool::instance().drain();  // both objects now live only through what retains them

    node->setUserObject(first);
    EXPECT_EQ(first->getReferenceCount(), 2u);
    node->setUserObject(first);  // setting the same object again must not free it
    EXPECT_EQ(first->getReferenceCount(), 2u);
    node->setUserObject(second);
    EXPECT_EQ(first->getReferenceCount(), 1u);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    int data = 3;
    node->setUserData(&data);
    EXPECT_EQ(node->getUserData(), &data);
    node->release();  // destroying the node releases its user object
    EXPECT_EQ(second->getReferenceCount(), 1u);
    first->release();
    second->release();
}

TEST_F(NodeTreeTest, EnterAndExitReachTheSubtreeInOrder) {
    std::vector<std::string> journal;
    Scene* scene = Scene::create();
    JournalNode* parent = JournalNode::create("parent", journal);
    parent->addChild(JournalNode::create("late", journal), 2);
    parent->addChild(JournalNode::create("early", journal), -1);
    scene->addChild(parent);
    EXPECT_TRUE(journal.empty());  // nothing enters outside a running tree

    scene->onEnter();
    EXPECT_EQ(journal, (std::vector<std::string>{"enter parent", "enter early", "enter late"}));
    EXPECT_TRUE(parent->getChildByName("late")->isRunning());

    journal.clear();
    parent->addChild(JournalNode::create("added", journal));
    EXPECT_EQ(journal, (std::vector<std::string>{"enter added"}));
    EXPECT_TRUE(parent->getChildByName("added")->isRunning());

    journal.clear();
    Node* early = parent->getChildByName("early");
    early->retain();
    early->removeFromParent();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit early"}));
    EXPECT_FALSE(early->isRunning());
    early->release();

    journal.clear();
    scene->onExit();
    EXPECT_EQ(journal, (std::vector<std::string>{"exit parent", "exit added", "exit late"}));
    EXPECT_FALSE(parent->isRunning());
}

TEST_F(NodeTreeTest, RemovingASiblingFromOnExitIsSafe) {
    // A child that removes its next sibling while the parent exits: the walk must survive the change.
    class Remover : public Node {
    public:
        Node* victim = nullptr;
        void onExit() override {
            Node::onExit();
            if (victim != nullptr) {
                victim->removeFromParent();
            }
        }
    };
    Scene* scene = Scene::create();
    auto* remover = autoreleased(new Remover());
    Node* victim = Node::create();
    remover->victim = victim;
    scene->addChild(remover);
    scene->addChild(victim);
    scene->onEnter();
    scene->retain();
    victim->retain();
    AutoreleasePool::instance().drain();
    scene->onExit();
    EXPECT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_FALSE(victim->isRunning());  // removed mid-exit, it still got its own exit
    victim->release();
    scene->release();
}

TEST_F(NodeTreeTest, ScenesAndLayersPlaceByLowerLeftCorner) {
    Layer* layer = Layer::create();
    layer->setContentSize(Size(100, 60));
    layer->setPosition(10, 20);
    EXPECT_EQ(layer->getBoundingBox(), Rect(10, 20, 100, 60));
    EXPECT_TRUE(layer->convertToWorldSpace(Vec2(0, 0)).fuzzyEquals(Vec2(10, 20), 1e-4f));
    EXPECT_NE(Scene::create()->getScene(), nullptr);
    Node* inner = Node::create();
    layer->addChild(inner);
    EXPECT_EQ(inner->getScene(), nullptr);  // the root is a layer, not a scene

    LayerColor* color = LayerColor::create(Color4B(10, 20, 30, 40), 50, 70);
    EXPECT_EQ(color->getContentSize(), Size(50, 70));
    EXPECT_EQ(color->getColor(), Color3B(10, 20, 30));
    EXPECT_EQ(color->getOpacity(), 40);
    EXPECT_EQ(color->getDisplayedColor4B(), Color4B(10, 20, 30, 40));
}
