#pragma once

#include "reading/LinkedListNode.h"

#include "engine/base/Color.h"

#include <vector>

class NewWords;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

// One drawn word: a pooled glyph sprite per letter laid out right to left from x = 0, marks as
// children of their letters, kashida strokes added by justification, and an optional word-by-word
// translation label. `width` includes the word gap.
class ArabicWordNode : public LinkedListNode {
public:
    static ArabicWordNode* create();
    // A word dropped without remove() still gives its sprites back, so none is lost to the pool.
    ~ArabicWordNode() override;

    static constexpr int kKashidaCode = 212;
    static constexpr int kMaxKashidasPerLetter = 2;

    void setWord(NewWords* word);
    void createWord();
    // The colour of a letter or mark of the given tajweed class.
    static engine::Color3B getLetterColor(int type, bool enabled);
    // Adds one kashida after the leftmost letter that allows one; the width gained.
    float addAdditionalLine(float slack);
    void generateWordTranslation();

    // A word's chain start stops at the first node that is not a word, so a line continued after
    // another ayah's number starts at this ayah's first word.
    LinkedListNode* getFirstNode() override;
    void remove() override;
    void justify(float slack) override { runJustify(this, slack); }
    void moveLeft(float dx) override { shiftLeft(dx); }

    std::vector<engine::Sprite*> letterSprites;
    std::vector<engine::Sprite*> allSprites;
    engine::Label* translationLabel = nullptr;
    NewWords* word = nullptr;
    bool tajweedEnabled = true;

protected:
    ArabicWordNode() = default;
    JustifyStep justifyStep(float slack) override;
};
