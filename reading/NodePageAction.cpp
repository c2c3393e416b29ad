#include "reading/NodePageAction.h"

#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/TextWidgets.h"

NodePageAction* NodePageAction::create(bool landscape) {
    auto* node = new NodePageAction();
    node->init();
    node->layoutFile = landscape ? "popup_view_per_page_Land.csb" : "popup_view_per_page.csb";
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    node->root = loader.createNode(node->layoutFile);
    if (node->root != nullptr) {
        node->addChild(node->root);
        SarvoniColors::getInstance()->setStringAndColor(node->root);
        for (const char* name : {"Panel_popup", "Button_1"}) {
            if (engine::Node* part = engine::seekNodeByName(node->root, name)) part->setCascadeColorEnabled(true);
        }
        node->timeline_ = loader.createTimeline(node->layoutFile);
        if (node->timeline_ != nullptr) node->timeline_->retain();
        node->wireButton("button_Ayat", &NodePageAction::onAyat);
        node->wireButton("Button_share", &NodePageAction::onShare);
        node->wireButton("Button_lapor", &NodePageAction::onReport);
        node->wireButton("Button_last_read", &NodePageAction::onLastRead);
        node->wireButton("Button_copy", &NodePageAction::onCopy);
        node->wireButton("Button_info", &NodePageAction::onInfo);
        node->bookmarkBox = node->wireCheckBox("CheckBox_bookmark", &NodePageAction::onBookmark);
        node->translationBox = node->wireCheckBox("CheckBox_transiterasi", &NodePageAction::onTranslation);
        node->transliterationBox = node->wireCheckBox("CheckBox_terjemah", &NodePageAction::onTransliteration);
        node->numberLabel = engine::seekWidgetByName<engine::ui::TextBMFont>(node->root, "BitmapFontLabel_1");
    }
    node->setVisible(false);
    return engine::autoreleased(node);
}

NodePageAction::~NodePageAction() { engine::safeRelease(timeline_); }

void NodePageAction::wireButton(const char* name, AyatCallback NodePageAction::*callback) {
    auto* button = engine::seekWidgetByName<engine::ui::Button>(root, name);
    if (button == nullptr) return;
    button->addTouchEventListener([this, callback](engine::Ref*, engine::ui::Widget::TouchEventType type) {
        if (type == engine::ui::Widget::TouchEventType::ENDED && this->*callback) (this->*callback)(this, ayat);
    });
}

engine::ui::CheckBox* NodePageAction::wireCheckBox(const char* name, FlagCallback NodePageAction::*callback) {
    auto* box = engine::seekWidgetByName<engine::ui::CheckBox>(root, name);
    if (box == nullptr) return nullptr;
    box->addEventListener([this, callback](engine::Ref*, engine::ui::CheckBox::EventType type) {
        if (this->*callback) (this->*callback)(this, ayat, type == engine::ui::CheckBox::EventType::SELECTED);
    });
    return box;
}

void NodePageAction::playTimeline(const std::string& name) {
    if (root == nullptr || timeline_ == nullptr) return;
    root->stopAllActions();
    root->runAction(timeline_);
    timeline_->play(name, false);
}

void NodePageAction::show(const engine::Vec2& position, NewAyat* ayah) {
    hidden = false;
    GlobalVariables* g = GlobalVariables::getInstance();
    // The two switches are crossed on purpose: the layout captions them to match.
    if (bookmarkBox != nullptr && ayah != nullptr) bookmarkBox->setSelected(ayah->bookmarked);
    if (transliterationBox != nullptr) transliterationBox->setSelected(g->showtransliteration);
    if (translationBox != nullptr) translationBox->setSelected(g->showtranslation);
    if (numberLabel != nullptr && ayah != nullptr) numberLabel->setString(std::to_string(ayah->ayah));
    ayat = ayah;
    setVisible(true);
    setPosition(position);
    if (timeline_ != nullptr) timeline_->clearLastFrameCallFunc();
    playTimeline("in");
}

void NodePageAction::hide() {
    hidden = true;
    if (timeline_ == nullptr) {
        setVisible(false);
        return;
    }
    timeline_->setLastFrameCallFunc([this] {
        if (hidden) setVisible(false);
    });
    playTimeline("out");
    if (!isRunning()) setVisible(false);
}
