#pragma once

#include "reading/LinkedListNode.h"

#include "engine/base/Geometry.h"

#include <functional>
#include <vector>

class NewAyat;
class AyatNumberNode;
class AyatSajdahNode;
namespace engine {
class Scale9Sprite;
}

// One ayah laid out as wrapped, right-aligned lines of word nodes ending with the sajdah marker
// and the number ornament. Ayah nodes of one page are chained with prev/next, and an ayah may go
// on from the line where the one before it ended. Keeps one highlight box per line.
class ArabicAyatNode : public LinkedListNode {
public:
    using AyatCallback = std::function<void(engine::Node*, NewAyat*)>;

    static ArabicAyatNode* create(bool landscape, float width);
    ~ArabicAyatNode() override;

    // The number ornament shows only for ayat numbered from 1, and only when asked for.
    void setAyat(NewAyat* ayah, bool showNumber);
    void createAyat(bool showNumber);
    // Justifies every closed line of this ayah and of the ayah nodes after it.
    void justify(float slack) override;
    void moveLeft(float) override {}
    void remove() override;

    void createHighlight();
    void showHighlights();
    void showBookmarks();
    void hideHighlights();
    void animateHighlights();
    float getLastBottomHighlights() const;
    ArabicAyatNode* getClicked(const engine::Vec2& worldPoint);
    ArabicAyatNode* getSelected(NewAyat* ayah);
    void buttonAyatClicked();
    void buttonSajdahClicked();

    LinkedListNode* firstWord = nullptr;
    LinkedListNode* previousNode = nullptr;
    LinkedListNode* lastWord = nullptr;
    NewAyat* ayat = nullptr;
    AyatSajdahNode* sajdahNode = nullptr;
    AyatNumberNode* numberNode = nullptr;
    std::vector<LinkedListNode*> lineTails;
    std::vector<engine::Scale9Sprite*> highlights;
    AyatCallback onAyatClicked;
    AyatCallback onSajdahClicked;
    float endX = 0;
    float endY = 0;
    float startX = 0;
    float lineStartX = 0;
    float textHeight = 0;
    bool landscape = false;
    float lineHeight = 130;

protected:
    ArabicAyatNode() = default;

private:
    void createHighLightSprite(LinkedListNode* from, LinkedListNode* to);
    void fitLastWord(float fit, float scale);
    void setHighlightLook(bool visible, const engine::Color3B* color);
    bool showNumber_ = true;
    // Below 1 when the last word and its ornaments are drawn smaller to fit their line.
    float fit_ = 1;
};
