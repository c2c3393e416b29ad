#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

#include <string>

namespace engine {
class ActionTimeline;
namespace ui {
class ImageView;
class TextWidget;
}  // namespace ui
}  // namespace engine

class DialogListViewEntity;

// A row of the list picker: a centred text for plain choices, or a left text with a download icon.
class DialogListViewItem : public ZRK_ListViewItem {
public:
    static constexpr float kRowHeight = 69;
    static constexpr size_t kPortraitLimit = 30;
    static constexpr size_t kLandscapeLimit = 55;

    static DialogListViewItem* create(bool landscape);
    ~DialogListViewItem() override;

    // Long texts are cut on whole characters: portrait keeps up to 30, landscape up to 55.
    static std::string shortenedLabel(const std::string& text, bool landscape);

    void setEntity(DialogListViewEntity* item);
    void setLabel(const std::string& text);
    void invalidate() override { height = kRowHeight; }
    void playClick();

    DialogListViewEntity* entity = nullptr;
    engine::Node* root = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::TextWidget* centreLabel = nullptr;
    engine::ui::TextWidget* leftLabel = nullptr;
    engine::ui::ImageView* icon = nullptr;
    bool landscape = false;

private:
    DialogListViewItem() = default;
    bool build(bool isLandscape);
};
