#pragma once

#include "engine/ui/Picture.h"
#include "engine/ui/Widget.h"

#include <string>

namespace engine::ui {

// Shows one picture from a sprite frame or a file. Until it is given a size it takes the picture's.
class ImageView : public Widget {
public:
    static ImageView* create();
    static ImageView* create(const std::string& name, TextureResType type = TextureResType::LOCAL);

    void loadTexture(const std::string& name, TextureResType type = TextureResType::LOCAL);
    const Picture& getPicture() const { return picture_; }
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void setCapInsets(const CapInsets& insets);
    // The picture's drawable, null while there is none.
    Node* getVirtualRenderer() const { return renderer_; }

    void setContentSize(const Size& size) override;

protected:
    ImageView() = default;
    void onSizeChanged() override { layoutRenderer(); }

private:
    void rebuild();
    void layoutRenderer();

    Picture picture_;
    Node* renderer_ = nullptr;
    bool scale9_ = false;
    CapInsets capInsets_{0, 0, 0, 0};
    bool sizeGiven_ = false;
    bool settingOwnSize_ = false;
};

}  // namespace engine::ui
