#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

class NewAyat;
namespace engine {
class ActionTimeline;
namespace ui {
class CheckBox;
class TextBMFont;
}  // namespace ui
}  // namespace engine

// The per-ayah popup of the mushaf page: play, share, report, last read, copy, info and the
// bookmark / translation / transliteration switches. It reports every press and never hides itself.
class NodePageAction : public engine::Node {
public:
    using AyatCallback = std::function<void(engine::Node*, NewAyat*)>;
    using FlagCallback = std::function<void(engine::Node*, NewAyat*, bool)>;

    static NodePageAction* create(bool landscape);
    ~NodePageAction() override;

    void show(const engine::Vec2& position, NewAyat* ayah);
    void hide();

    std::string layoutFile;
    engine::Node* root = nullptr;
    NewAyat* ayat = nullptr;
    AyatCallback onLastRead, onCopy, onInfo, onAyat, onShare, onReport;
    FlagCallback onBookmark, onTranslation, onTransliteration;
    bool hidden = true;

    engine::ui::CheckBox* bookmarkBox = nullptr;
    engine::ui::CheckBox* translationBox = nullptr;
    engine::ui::CheckBox* transliterationBox = nullptr;
    engine::ui::TextBMFont* numberLabel = nullptr;

protected:
    NodePageAction() = default;

private:
    void wireButton(const char* name, AyatCallback NodePageAction::*callback);
    engine::ui::CheckBox* wireCheckBox(const char* name, FlagCallback NodePageAction::*callback);
    void playTimeline(const std::string& name);
    engine::ActionTimeline* timeline_ = nullptr;
};
