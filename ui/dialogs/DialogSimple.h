#pragma once

#include "engine/scene/Layer.h"

#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
}
}  // namespace engine

class DialogDelegate;

// A one-button dialog from a layout: "In" reports shown, "Out" reports closed with the result
// (1 main button, 2 close button, 0 closed by the facade). It stays in its screen after "Out".
class DialogSimple : public engine::Layer {
public:
    static constexpr const char* kLayout = "Dialog_Simple.csb";
    static constexpr int kZOrder = 9;

    static DialogSimple* create(int dialogId, const std::string& title, const std::string& message,
                                const std::string& buttonText);
    ~DialogSimple() override;
    void onExit() override;

    void showDialog();
    // Plays "Out" unless a close is already on its way; the result stays as it is.
    void closeDialog();

    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* closeButton = nullptr;
    engine::ui::Button* mainButton = nullptr;
    int dialogId = 0;
    DialogDelegate* delegate = nullptr;
    int result = 0;
    bool showing = false;

protected:
    DialogSimple() = default;
    bool build(const std::string& layout, int id, const std::string& title, const std::string& buttonText);
    virtual void placeMessage(const std::string& message);
    engine::Node* dialogPanel() const;

private:
    void animationFinish();
    void buttonTouched(int code);
    bool closing = false;
};

// The picture variant from "Dialog_Image.csb".
class DialogImage : public DialogSimple {
public:
    static constexpr const char* kLayout = "Dialog_Image.csb";
    static DialogImage* create(int dialogId, const std::string& title, const std::string& message,
                               const std::string& buttonText, const std::string& imagePath);

protected:
    void placeMessage(const std::string& message) override;

private:
    DialogImage() = default;
};
