#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class TextWidget;
}
}  // namespace engine

// The "please wait" spinner from "animasi_download_audio.csb": "in" once, then "reload" in a loop
// until hidden, then "out", after which it leaves its parent with clean-up.
class LoadingDialog : public engine::Node {
public:
    static constexpr const char* kLayout = "animasi_download_audio.csb";
    static constexpr int kStateShown = 0;
    static constexpr int kStateLeaving = 2;

    static LoadingDialog* create(int dialogId);
    ~LoadingDialog() override;
    void onExit() override;

    // Both texts go into one widget, so the message is what shows.
    void setString(const std::string& title, const std::string& message);
    void showLoading();
    void hideLoading();

    int dialogId = 0;
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::TextWidget* titleText = nullptr;
    engine::ui::TextWidget* messageText = nullptr;
    int state = kStateShown;

private:
    LoadingDialog() = default;
    bool build(int id);
    void animationFinish();
};
