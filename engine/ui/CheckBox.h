#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

namespace engine::ui {

// A box with a check mark that a tap turns on and off. The selected event comes when a tap turns
// it on, the unselected event when a tap turns it off; setSelected from code sends nothing.
class CheckBox : public Widget {
public:
    enum class EventType { SELECTED = 0, UNSELECTED = 1 };
    using EventCallback = std::function<void(Ref* sender, EventType type)>;

    static CheckBox* create();
    static CheckBox* create(const std::string& background, const std::string& cross,
                            TextureResType type = TextureResType::LOCAL);
    bool init() override;

    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundSelected(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);

    // The drawables, so callers can tint the box and the mark apart; null when missing.
    Node* getRendererBackground() const { return slots_[kBackground].renderer; }
    Node* getRendererBackgroundSelected() const { return slots_[kBackgroundSelected].renderer; }
    Node* getRendererFrontCross() const { return slots_[kCross].renderer; }
    // Which pictures show now (for tests and the renderer).
    bool isCrossShown() const;

    void setContentSize(const Size& size) override;

protected:
    CheckBox() = default;
    void releaseUpEvent() override;
    void onPressStateChanged() override { layoutRenderers(); }
    void onSizeChanged() override { layoutRenderers(); }

private:
    enum Slot { kBackground, kBackgroundSelected, kBackgroundDisabled, kCross, kCrossDisabled, kSlotCount };
    struct PictureSlot {
        Picture picture;
        Node* renderer = nullptr;
    };
    void load(Slot slot, const std::string& name, TextureResType type);
    void layoutRenderers();

    PictureSlot slots_[kSlotCount];
    bool selected_ = false;
    bool sizeGiven_ = false;
    bool settingOwnSize_ = false;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
