#include "engine/layout/LayoutLoader.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextWidgets.h"

namespace engine {

namespace {

// Nested files deeper than this are a loop (a file that includes itself) or a broken set of files.
constexpr int kMaxNesting = 16;

// Plain nodes and sprites of a layout carry the editor's data as widgets do.
class LayoutNode : public Node, public ExtensionData {
public:
    static LayoutNode* create() {
        auto* node = new LayoutNode();
        node->init();
        return autoreleased(node);
    }
};

class LayoutSprite : public Sprite, public ExtensionData {
public:
    static LayoutSprite* create() {
        auto* sprite = new LayoutSprite();
        sprite->init();
        return autoreleased(sprite);
    }
};

ui::TextureResType resType(const LayoutPicture& picture) {
    return picture.source == LayoutPicture::Source::File ? ui::TextureResType::LOCAL : ui::TextureResType::PLIST;
}

ui::CapInsets insets(const LayoutWidgetProps& props) {
    return ui::CapInsets{props.capInsets[0], props.capInsets[1], props.capInsets[2], props.capInsets[3]};
}

TextHAlignment hAlign(LayoutHAlign align) {
    switch (align) {
        case LayoutHAlign::Center:
            return TextHAlignment::CENTER;
        case LayoutHAlign::Right:
            return TextHAlignment::RIGHT;
        case LayoutHAlign::Left:
            break;
    }
    return TextHAlignment::LEFT;
}

TextVAlignment vAlign(LayoutVAlign align) {
    switch (align) {
        case LayoutVAlign::Center:
            return TextVAlignment::CENTER;
        case LayoutVAlign::Bottom:
            return TextVAlignment::BOTTOM;
        case LayoutVAlign::Top:
            break;
    }
    return TextVAlignment::TOP;
}

Overflow overflow(LayoutOverflow value) {
    switch (value) {
        case LayoutOverflow::Clamp:
            return Overflow::CLAMP;
        case LayoutOverflow::Shrink:
            return Overflow::SHRINK;
        case LayoutOverflow::ResizeHeight:
            return Overflow::RESIZE_HEIGHT;
        case LayoutOverflow::None:
            break;
    }
    return Overflow::NONE;
}

void applyPanel(ui::Layout* panel, const LayoutWidgetProps& props) {
    if (props.backgroundColorEnabled) {
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(props.backgroundColor);
        panel->setBackGroundColorOpacity(props.backgroundOpacity);
    }
    if (!props.image.empty()) {
        panel->setBackGroundImageScale9Enabled(props.scale9Enabled);
        panel->setBackGroundImageCapInsets(insets(props));
        panel->setBackGroundImage(props.image.name, resType(props.image));
    }
    panel->setClippingEnabled(props.clipping);
}

void applyScroll(ui::ScrollView* view, const LayoutNodeDesc& desc) {
    const LayoutWidgetProps& props = desc.props;
    switch (props.direction) {
        case LayoutDirection::Vertical:
            view->setDirection(ui::ScrollView::Direction::VERTICAL);
            break;
        case LayoutDirection::Horizontal:
            view->setDirection(ui::ScrollView::Direction::HORIZONTAL);
            break;
        case LayoutDirection::Both:
            view->setDirection(ui::ScrollView::Direction::BOTH);
            break;
    }
    view->setBounceEnabled(props.bounce);
    // Scroll views always clip: what scrolls out of the view must not show.
    view->setClippingEnabled(true);
}

// The node of a kind, with its kind's own properties; common properties come after.
Node* makeNode(const LayoutNodeDesc& desc) {
    const LayoutWidgetProps& props = desc.props;
    switch (desc.kind) {
        case LayoutNodeKind::Node:
        case LayoutNodeKind::File:
            return LayoutNode::create();
        case LayoutNodeKind::Sprite: {
            LayoutSprite* sprite = LayoutSprite::create();
            if (props.image.source == LayoutPicture::Source::Frame && !props.image.empty()) {
                sprite->setSpriteFrame(props.image.name);
            } else if (!props.image.empty()) {
                sprite->setTexture(props.image.name);
            }
            sprite->setFlippedX(props.flipX);
            sprite->setFlippedY(props.flipY);
            return sprite;
        }
        case LayoutNodeKind::Panel: {
            ui::Layout* panel = ui::Layout::create();
            applyPanel(panel, props);
            return panel;
        }
        case LayoutNodeKind::ScrollView: {
            ui::ScrollView* view = ui::ScrollView::create();
            applyPanel(view, props);
            applyScroll(view, desc);
            return view;
        }
        case LayoutNodeKind::ListView: {
            ui::ListView* list = ui::ListView::create();
            applyPanel(list, props);
            applyScroll(list, desc);
            list->setItemsMargin(props.itemMargin);
            const bool vertical = props.direction != LayoutDirection::Horizontal;
            switch (props.gravity) {
                case LayoutGravity::Start:
                    list->setGravity(vertical ? ui::ListView::Gravity::LEFT : ui::ListView::Gravity::TOP);
                    break;
                case LayoutGravity::Center:
                    list->setGravity(vertical ? ui::ListView::Gravity::CENTER_HORIZONTAL
                                              : ui::ListView::Gravity::CENTER_VERTICAL);
                    break;
                case LayoutGravity::End:
                    list->setGravity(vertical ? ui::ListView::Gravity::RIGHT : ui::ListView::Gravity::BOTTOM);
                    break;
            }
            return list;
        }
        case LayoutNodeKind::Button: {
            ui::Button* button = ui::Button::create();
            button->setScale9Enabled(props.scale9Enabled);
            button->setCapInsets(insets(props));
            button->loadTextureNormal(props.normal.name, resType(props.normal));
            button->loadTexturePressed(props.pressed.name, resType(props.pressed));
            button->loadTextureDisabled(props.disabled.name, resType(props.disabled));
            button->setPressedActionEnabled(props.zoomOnPress);
            button->setTitleFontName(props.titleFont);
            button->setTitleFontSize(props.titleFontSize);
            button->setTitleColor(props.titleColor);
            button->setTitleText(props.titleText);
            return button;
        }
        case LayoutNodeKind::CheckBox: {
            ui::CheckBox* box = ui::CheckBox::create();
            box->loadTextureBackGround(props.background.name, resType(props.background));
            box->loadTextureBackGroundSelected(props.backgroundSelected.name, resType(props.backgroundSelected));
            box->loadTextureBackGroundDisabled(props.backgroundDisabled.name, resType(props.backgroundDisabled));
            box->loadTextureFrontCross(props.cross.name, resType(props.cross));
            box->loadTextureFrontCrossDisabled(props.crossDisabled.name, resType(props.crossDisabled));
            box->setSelected(props.selected);
            return box;
        }
        case LayoutNodeKind::ImageView: {
            ui::ImageView* image = ui::ImageView::create();
            image->setScale9Enabled(props.scale9Enabled);
            image->setCapInsets(insets(props));
            image->loadTexture(props.image.name, resType(props.image));
            return image;
        }
        case LayoutNodeKind::Text: {
            ui::Text* text = ui::Text::create();
            text->setFontName(props.font);
            text->setFontSize(props.fontSize);
            text->setTextColor(Color4B(props.textColor, 255));
            text->setTextHorizontalAlignment(hAlign(props.hAlign));
            text->setTextVerticalAlignment(vAlign(props.vAlign));
            text->setOverflow(overflow(props.overflow));
            text->setTextAreaSize(props.areaSize);
            text->setString(props.text);
            return text;
        }
        case LayoutNodeKind::BitmapFontText: {
            ui::TextBMFont* text = ui::TextBMFont::create();
            text->setFntFile(props.font);
            text->setTextHorizontalAlignment(hAlign(props.hAlign));
            text->setTextVerticalAlignment(vAlign(props.vAlign));
            text->setOverflow(overflow(props.overflow));
            text->setTextAreaSize(props.areaSize);
            text->setString(props.text);
            return text;
        }
        case LayoutNodeKind::AtlasText:
            return ui::TextAtlas::create(props.text, props.charMap, props.itemWidth, props.itemHeight, props.startChar);
        case LayoutNodeKind::TextField: {
            ui::TextField* field = ui::TextField::create();
            field->setFontName(props.font);
            field->setFontSize(props.fontSize);
            field->setTextColor(props.textColor);
            field->setPlaceHolderColor(props.placeholderColor);
            field->setTextHorizontalAlignment(hAlign(props.hAlign));
            field->setTextVerticalAlignment(vAlign(props.vAlign));
            if (props.areaSize.width > 0 || props.areaSize.height > 0) {
                field->setTextAreaSize(props.areaSize);
            }
            field->setMaxLengthEnabled(props.maxLength > 0);
            field->setMaxLength(props.maxLength);
            field->setPasswordEnabled(props.password);
            field->setPlaceHolder(props.placeholder);
            field->setString(props.text);
            return field;
        }
        case LayoutNodeKind::Slider: {
            ui::Slider* slider = ui::Slider::create();
            slider->setScale9Enabled(props.scale9Enabled);
            slider->setCapInsets(insets(props));
            slider->loadBarTexture(props.bar.name, resType(props.bar));
            slider->loadProgressBarTexture(props.progressBar.name, resType(props.progressBar));
            slider->loadSlidBallTextures(props.ball.name, props.ballPressed.name, props.ballDisabled.name,
                                         resType(props.ball));
            slider->setMaxPercent(props.maxPercent);
            slider->setPercent(props.percent);
            return slider;
        }
    }
    return LayoutNode::create();
}

void applyCommon(Node* node, const LayoutNodeDesc& desc) {
    if (!desc.name.empty()) {
        node->setName(desc.name);
    }
    if (desc.tag) {
        node->setTag(*desc.tag);
    }
    if (desc.zOrder) {
        node->setLocalZOrder(*desc.zOrder);
    }
    if (desc.anchor) {
        node->setAnchorPoint(*desc.anchor);
    }
    if (desc.size) {
        node->setContentSize(*desc.size);
    }
    if (desc.position) {
        node->setPosition(*desc.position);
    }
    if (desc.scale) {
        node->setScale(desc.scale->x, desc.scale->y);
    }
    if (desc.rotation) {
        node->setRotation(*desc.rotation);
    }
    if (desc.color) {
        node->setColor(*desc.color);
    }
    if (desc.opacity) {
        node->setOpacity(*desc.opacity);
    }
    if (desc.visible) {
        node->setVisible(*desc.visible);
    }
    if (desc.cascadeColor) {
        node->setCascadeColorEnabled(*desc.cascadeColor);
    }
    if (desc.cascadeOpacity) {
        node->setCascadeOpacityEnabled(*desc.cascadeOpacity);
    }
    if (auto* widget = dynamic_cast<ui::Widget*>(node)) {
        widget->setEnabled(desc.props.enabled);
        if (desc.props.touchEnabled) {
            widget->setTouchEnabled(*desc.props.touchEnabled);
        }
    }
    if (ExtensionData* data = getExtensionData(node)) {
        if (desc.kind != LayoutNodeKind::File || !desc.customProperty.empty()) {
            data->setCustomProperty(desc.customProperty);
        }
        if (desc.kind != LayoutNodeKind::File || !desc.userString.empty()) {
            data->setUserString(desc.userString);
        }
    }
}

bool isSafeLayoutName(const std::string& name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string::npos;
}

}  // namespace

LayoutLoader& LayoutLoader::getInstance() {
    static LayoutLoader loader;
    return loader;
}

std::shared_ptr<const LayoutDocument> LayoutLoader::document(const std::string& layoutName) {
    if (const auto cached = cache_.find(layoutName); cached != cache_.end()) {
        return cached->second;
    }
    if (!isSafeLayoutName(layoutName)) {
        reportLayoutMiss("layout: refused the name \"" + layoutName + "\"");
        return nullptr;
    }
    const std::string path = layoutDocumentPath(layoutName);
    const auto text = FileUtils::getInstance().readString(path);
    if (!text) {
        reportLayoutMiss("layout: cannot read " + path + " for \"" + layoutName + "\"");
        return nullptr;
    }
    std::string error;
    auto parsed = parseLayoutDocument(*text, error);
    if (!parsed) {
        reportLayoutMiss("layout: " + path + ": " + error);
        return nullptr;
    }
    auto shared = std::make_shared<const LayoutDocument>(std::move(*parsed));
    cache_[layoutName] = shared;
    return shared;
}

Node* LayoutLoader::createNode(const std::string& layoutName) {
    const auto parsed = document(layoutName);
    return parsed ? build(parsed->root, layoutName, 0) : nullptr;
}

Node* LayoutLoader::createNodeFromDocument(const LayoutDocument& document, const std::string& layoutName) {
    return build(document.root, layoutName, 0);
}

ActionTimeline* LayoutLoader::createTimeline(const std::string& layoutName) {
    const auto parsed = document(layoutName);
    if (!parsed) {
        return nullptr;
    }
    // The timeline shares the parsed document, so it stays valid after a purge.
    return ActionTimeline::create(std::shared_ptr<const TimelineDesc>(parsed, &parsed->timeline));
}

Node* LayoutLoader::build(const LayoutNodeDesc& desc, const std::string& layoutName, int nesting) {
    Node* node = nullptr;
    if (desc.kind == LayoutNodeKind::File) {
        if (nesting >= kMaxNesting) {
            reportLayoutMiss("layout: \"" + layoutName + "\" nests files deeper than " + std::to_string(kMaxNesting));
            return nullptr;
        }
        const auto nested = document(desc.file);
        node = nested ? build(nested->root, desc.file, nesting + 1) : nullptr;
        if (node == nullptr) {
            // The rest of the screen still loads; the missing file was reported.
            node = LayoutNode::create();
        }
    } else {
        node = makeNode(desc);
    }
    applyCommon(node, desc);
    // The inner area needs the view's size first; children then go into the inner area.
    if (auto* view = dynamic_cast<ui::ScrollView*>(node); view != nullptr && desc.props.innerSize) {
        view->setInnerContainerSize(*desc.props.innerSize);
    }
    for (const auto& child : desc.children) {
        if (Node* built = build(child, layoutName, nesting)) {
            node->addChild(built);
        } else {
            return nullptr;
        }
    }
    return node;
}

Node* seekNodeByPath(Node* root, std::string_view path) {
    Node* node = root != nullptr ? (path.empty() ? root : root->getChildByPath(path)) : nullptr;
    if (node == nullptr) {
        reportLayoutMiss("layout: no node at \"" + std::string(path) + "\" under \"" +
                         (root != nullptr ? root->getName() : std::string("(null)")) + "\"");
    }
    return node;
}

Node* seekNodeByName(Node* root, std::string_view name) {
    Node* node = nullptr;
    if (root != nullptr) {
        node = root->getName() == name ? root : root->findDescendantByName(name);
    }
    if (node == nullptr) {
        reportLayoutMiss("layout: no node named \"" + std::string(name) + "\" under \"" +
                         (root != nullptr ? root->getName() : std::string("(null)")) + "\"");
    }
    return node;
}

}  // namespace engine
