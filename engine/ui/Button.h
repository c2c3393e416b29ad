#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

// A button with normal, pressed and disabled pictures and an optional title. The pressed and disabled
// looks fall back to the normal picture when they have none. Until it is given a size the button
// takes the size of its normal picture.
class Button : public Widget {
public:
    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = "", const std::string& disabled = "",
                          TextureResType type = TextureResType::LOCAL);
    bool init() override;

    // An empty name removes that picture.
    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      TextureResType type = TextureResType::LOCAL);
    void loadTextureNormal(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTexturePressed(const std::string& name, TextureResType type = TextureResType::LOCAL);
    void loadTextureDisabled(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const Picture& getNormalPicture() const { return normal_; }
    const Picture& getPressedPicture() const { return pressed_; }
    const Picture& getDisabledPicture() const { return disabled_; }
    // The picture the button shows in its present state.
    const Picture& getShownPicture() const;

    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const CapInsets& insets);
    // Grows a little while pressed.
    void setPressedActionEnabled(bool enabled) { zoomOnPress_ = enabled; }
    bool isPressedActionEnabled() const { return zoomOnPress_; }

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return titleText_; }
    void setTitleFontName(const std::string& font);
    const std::string& getTitleFontName() const { return titleFont_; }
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return titleFontSize_; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return titleColor_; }
    // The label of the title, or null while there is no title.
    Node* getTitleRenderer() const { return titleRenderer_; }

    // The drawables, for callers that tint one part; null when that picture is missing.
    Node* getRendererNormal() const { return normalRenderer_; }
    Node* getRendererClicked() const { return pressedRenderer_; }
    Node* getRendererDisabled() const { return disabledRenderer_; }

    void setContentSize(const Size& size) override;

protected:
    Button() = default;
    void onPressStateChanged() override;
    void onSizeChanged() override;

private:
    void replaceRenderer(Node*& slot, const Picture& picture);
    void rebuildTitle();
    void layoutRenderers();

    Picture normal_, pressed_, disabled_;
    Node* normalRenderer_ = nullptr;
    Node* pressedRenderer_ = nullptr;
    Node* disabledRenderer_ = nullptr;
    Node* titleRenderer_ = nullptr;
    bool scale9_ = false;
    CapInsets capInsets_{0, 0, 0, 0};
    bool zoomOnPress_ = false;
    bool sizeGiven_ = false;
    bool settingOwnSize_ = false;
    std::string titleText_;
    std::string titleFont_;
    float titleFontSize_ = 20.0f;
    Color3B titleColor_ = Color3B::WHITE;
};

}  // namespace engine::ui
