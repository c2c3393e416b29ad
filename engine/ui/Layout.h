#pragma once

#include "engine/base/Color.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

// A panel: a widget that holds others, with an optional solid background colour or picture and
// optional clipping of its children to its own rectangle. Placed by its lower-left corner.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE = 0, SOLID = 1 };

    static Layout* create();
    bool init() override;

    void setBackGroundColorType(BackGroundColorType type);
    BackGroundColorType getBackGroundColorType() const { return colorType_; }
    void setBackGroundColor(const Color3B& color);
    const Color3B& getBackGroundColor() const { return backgroundColor_; }
    void setBackGroundColorOpacity(uint8_t opacity);
    uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
    void setBackGroundImage(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const Picture& getBackGroundImage() const { return backgroundImage_; }
    void setBackGroundImageScale9Enabled(bool enabled);
    void setBackGroundImageCapInsets(const CapInsets& insets);

    void setClippingEnabled(bool enabled) { clipping_ = enabled; }
    bool isClippingEnabled() const override { return clipping_; }

protected:
    Layout() = default;
    void onSizeChanged() override { refreshBackground(); }

private:
    void refreshBackground();

    BackGroundColorType colorType_ = BackGroundColorType::NONE;
    Color3B backgroundColor_ = Color3B::WHITE;
    uint8_t backgroundOpacity_ = 255;
    Picture backgroundImage_;
    bool backgroundScale9_ = false;
    CapInsets backgroundInsets_{0, 0, 0, 0};
    Node* colorRenderer_ = nullptr;
    Node* imageRenderer_ = nullptr;
    bool clipping_ = false;
};

}  // namespace engine::ui
