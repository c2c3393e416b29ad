#pragma once

#include "engine/scene/Node.h"

#include <string>

class NewAyat;
class AyatView;
namespace engine {
class Label;
class Scale9Sprite;
class Sprite;
}  // namespace engine

// The older ayah row, drawn from pictures instead of a layout: a card, the surah header (name and
// bismillah) on the first ayah of a surah or juz, the Arabic of an AyatView, then transliteration
// and translation. Content hangs below the origin, `getHeight()` tall and the window wide.
class AyatAndTranslationView : public engine::Node {
public:
    static constexpr float kPadding = 15;
    static constexpr float kGap = 10;
    static constexpr float kHeaderHeight = 110;
    static constexpr float kBismillahHeight = 120;

    static AyatAndTranslationView* create();
    ~AyatAndTranslationView() override;

    void setAyatAndTranslation(NewAyat* ayah, const std::string& transliteration, const std::string& translation,
                               bool night = false);
    // Re-applies the row's ayah texts with the current settings.
    void setTransString();
    void refreshPosition();
    // 1 marks the row selected, 0 clears the selection; the card then shows the state's colour.
    void refreshBackground(int selectedState);
    void invalidate();
    float getHeight() const { return height; }
    void removeFromListView();

    bool headerShown() const;
    bool bismillahShown() const;

    NewAyat* ayat = nullptr;
    AyatView* ayatView = nullptr;
    engine::Scale9Sprite* background = nullptr;
    engine::Scale9Sprite* headerBorder = nullptr;
    engine::Sprite* surahName = nullptr;
    engine::Sprite* bismillah = nullptr;
    engine::Sprite* foldMarker = nullptr;
    engine::Label* transliterationLabel = nullptr;
    engine::Label* translationLabel = nullptr;
    float width = 0;
    float height = 0;
    bool selected = false;

protected:
    AyatAndTranslationView() = default;
    bool init() override;

private:
    void showSurahName();
};
