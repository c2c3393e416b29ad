#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

class NewAyat;
namespace engine {
class Sprite;
namespace ui {
class Button;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// The header drawn before the first ayah of a surah or of a juz: surah name picture, juz row and
// bismillah. `height` is what the layouts above it reserve.
class NodeSurahNameBismillah : public engine::Node {
public:
    static constexpr float kFullHeight = 231;
    static constexpr float kJuzRowHeight = 60;

    static NodeSurahNameBismillah* create(bool landscape);
    // Drives a layout that is already loaded (a row's nested header); it is not added as a child.
    static NodeSurahNameBismillah* create(engine::Node* root, bool landscape);

    void setAyat(NewAyat* ayah);
    void animate();
    engine::Size getContentSize() const;

    std::string layoutFile;
    engine::Node* root = nullptr;
    engine::Node* bismillah = nullptr;
    engine::ui::Button* surahButton = nullptr;
    engine::ui::Button* juzButton = nullptr;
    engine::Node* surahNameNode = nullptr;
    engine::ui::TextBMFont* juzLabel = nullptr;
    engine::ui::TextBMFont* juzCaption = nullptr;
    NewAyat* ayat = nullptr;
    float height = 0;
    std::function<void(engine::Node*, int)> onSurahClicked;
    std::function<void(engine::Node*, int)> onJuzClicked;
    bool landscape = false;

protected:
    NodeSurahNameBismillah() = default;
    void initialize();
};
