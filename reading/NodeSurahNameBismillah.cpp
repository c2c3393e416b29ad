#include "reading/NodeSurahNameBismillah.h"

#include "qurandata/TextModel.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <cstdio>

NodeSurahNameBismillah* NodeSurahNameBismillah::create(bool landscape) {
    auto* node = new NodeSurahNameBismillah();
    node->init();
    node->landscape = landscape;
    node->layoutFile = landscape ? "Nodes/SurahNameBismillahLayer_Land.csb" : "Nodes/SurahNameBismillahLayer.csb";
    node->root = engine::LayoutLoader::getInstance().createNode(node->layoutFile);
    if (node->root != nullptr) {
        node->addChild(node->root);
    }
    node->initialize();
    return engine::autoreleased(node);
}

NodeSurahNameBismillah* NodeSurahNameBismillah::create(engine::Node* root, bool landscape) {
    auto* node = new NodeSurahNameBismillah();
    node->init();
    node->landscape = landscape;
    node->layoutFile = landscape ? "Nodes/SurahNameBismillahLayer_Land.csb" : "Nodes/SurahNameBismillahLayer.csb";
    node->root = root;
    node->initialize();
    return engine::autoreleased(node);
}

void NodeSurahNameBismillah::initialize() {
    if (root == nullptr) {
        return;
    }
    SarvoniColors::getInstance()->setStringAndColor(root);
    bismillah = engine::seekNodeByName(root, "bismillah");
    surahButton = engine::seekWidgetByName<engine::ui::Button>(root, "Button_surah_name");
    juzButton = engine::seekWidgetByName<engine::ui::Button>(root, "Button_juz");
    surahNameNode = engine::seekNodeByName(root, "Node_surah_name");
    juzLabel = engine::seekWidgetByName<engine::ui::TextBMFont>(root, "BitmapFontLabel_juz");
    juzCaption = engine::seekWidgetByName<engine::ui::TextBMFont>(root, "BitmapFontLabel_juz_caption");
    // The surah picture is added later; it fades in with the rest of the header.
    if (surahNameNode != nullptr) surahNameNode->setCascadeOpacityEnabled(true);
    using Type = engine::ui::Widget::TouchEventType;
    if (surahButton != nullptr) {
        surahButton->addTouchEventListener([this](engine::Ref*, Type type) {
            if (type == Type::ENDED && onSurahClicked) onSurahClicked(this, 1);
        });
    }
    if (juzButton != nullptr) {
        juzButton->addTouchEventListener([this](engine::Ref*, Type type) {
            if (type == Type::ENDED && onJuzClicked) onJuzClicked(this, 1);
        });
    }
    height = root->getContentSize().height;
}

void NodeSurahNameBismillah::setAyat(NewAyat* ayah) {
    ayat = ayah;
    height = kFullHeight;
    if (ayah == nullptr) {
        return;
    }
    const bool juzStart = ayah->firstInJuz;
    if (juzButton != nullptr) juzButton->setVisible(juzStart);
    if (juzLabel != nullptr) {
        juzLabel->setVisible(juzStart);
        juzLabel->setString(std::to_string(ayah->juz));
    }
    // The caption belongs to the juz row: without it a lone "Juz" floats over the surah name.
    if (juzCaption != nullptr) juzCaption->setVisible(juzStart);
    if (!juzStart) {
        height -= kJuzRowHeight;
    }
    if (bismillah != nullptr) {
        bismillah->setVisible(ayah->ayah == 1 && ayah->surah != 1 && ayah->surah != 9);
        // A plain sprite takes no colour token from the layout.
        bismillah->setColor(SarvoniColors::getInstance()->getColor(ColorArabicText));
    }
    // At night the plate takes the theme's night box colour and the name its night text colour,
    // as the boxes and text around it do; by day the light plate carries the dark name.
    SarvoniColors* colors = SarvoniColors::getInstance();
    const bool night = colors->isNightMode();
    if (surahButton != nullptr) {
        surahButton->setColor(
            colors->getColor(night ? ColorBackgroundSelectedNightMode : ColorBackgroundListItemHeader));
    }
    if (surahNameNode != nullptr) {
        surahNameNode->removeAllChildren();
        if (ayah->surah >= 1 && ayah->surah <= 114) {
            char name[40];
            std::snprintf(name, sizeof name, "suraharabic/sa_%d.png", ayah->surah);
            engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(name);
            picture->setColor(night ? colors->getColor(ColorArabicText) : colors->getColor(ColorButtonImage));
            surahNameNode->addChild(picture);
        }
    }
}

void NodeSurahNameBismillah::animate() {
    if (root == nullptr) {
        return;
    }
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(layoutFile);
    if (timeline != nullptr && timeline->isAnimationInfoExists("in")) {
        root->stopAllActions();
        root->runAction(timeline);
        timeline->play("in", false);
    }
}

engine::Size NodeSurahNameBismillah::getContentSize() const {
    return engine::Size(root != nullptr ? root->getContentSize().width : 0, height);
}
