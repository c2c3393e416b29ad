#pragma once

#include "qurandata/TextModel.h"

#include "engine/scene/Node.h"

#include <cstddef>
#include <vector>

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// The older Arabic renderer: one ayah's letters and marks as pooled glyph sprites under one node,
// wrapped at `width`, followed by the sajdah and number sprites. Glyphs are laid out unscaled
// inside `batch`, whose scale is the text scale, so a pinch can preview a new scale by scaling
// the batch alone. Content hangs below the origin: x from 0 to `width`, y from 0 to -`height`.
class AyatView : public engine::Node {
public:
    static constexpr size_t kBatchCapacity = 1500;
    static constexpr float kLineHeight = 130;
    static constexpr float kWordGap = 20;

    static AyatView* create();
    ~AyatView() override;

    void setAyat(NewAyat* value) { ayat = value; }
    void setWidth(float value) { width = value; }
    float getHeight() const { return height; }
    // Lays the ayah out again, first giving back the sprites of the last layout. With `rescale`
    // the text scale is read afresh from the settings.
    void generateAyatINA2(bool rescale);
    // How many of the marks are additional marks.
    static int getTandaBacaTambahanCount(const NewHuruf::Marks& marks);

    void scaleStartChanging();
    void scaleChanging();
    void scaleChanged();
    void removeFromView();

    NewAyat* ayat = nullptr;
    float width = 0;
    float height = 0;
    float scale = 1;
    engine::Sprite* numberSprite = nullptr;
    engine::Label* numberLabel = nullptr;
    engine::Sprite* sajdahSprite = nullptr;
    engine::Node* batch = nullptr;
    std::vector<engine::Sprite*> glyphSprites;
    // Lines the last layout used.
    int lineCount = 0;

protected:
    AyatView() = default;
    bool init() override;

private:
    engine::Sprite* takeGlyph(int code);
    // Places a sprite of `extent` unscaled units at the pen, opening a new line when it does not fit.
    void advance(float extent);
    float penX_ = 0;
    float penY_ = 0;
    bool lineEmpty_ = true;
    bool capReported_ = false;
};
