#pragma once

#include "ui/lists/ZRK_ListViewItem.h"

namespace engine {
class ActionTimeline;
namespace ui {
class Button;
class ImageView;
class TextWidget;
}  // namespace ui
}  // namespace engine

class DownloadEntity;
class SettingScene;

// One row of the download managers: number, name, count line, the list's icon, and the download
// (tag 0), delete (tag 1) and check (tag 2) buttons, which report to the screen's buttonCallback
// with the row's entity as their user data. The downloading mark takes download's place.
class DownloadItem : public ZRK_ListViewItem {
public:
    static constexpr float kHeight = 161;
    static constexpr int kTagDownload = 0;
    static constexpr int kTagDelete = 1;
    static constexpr int kTagCheck = 2;

    explicit DownloadItem(SettingScene* screen);
    ~DownloadItem() override;

    void setEntity(DownloadEntity* row);
    // Download or the downloading mark, by the entity's flag; delete only while not downloading.
    void showDownloading();

    DownloadEntity* entity = nullptr;
    engine::Node* rootNode = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::TextWidget* labelNumber = nullptr;
    engine::ui::TextWidget* Label_Title = nullptr;
    engine::ui::TextWidget* Label_Deskripsi = nullptr;
    engine::ui::ImageView* ImageIcon = nullptr;
    engine::ui::Button* Button_Download = nullptr;
    engine::ui::Button* Button_delete = nullptr;
    engine::ui::Button* Button_cek = nullptr;
    engine::Node* FileNode_1 = nullptr;
    SettingScene* owner = nullptr;
};
