#include "reading/ArabicReadAyatNode.h"

#include "core/GlobalVariables.h"
#include "core/i18n.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicAyatNode.h"
#include "reading/NodeSurahNameBismillah.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/actions/Easing.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/director/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/TextWidgets.h"

#include <cmath>

namespace {

float extraWidth() {
    GlobalVariables* g = GlobalVariables::getInstance();
    return g->isTallScreen ? g->adjustedSize.width - 1024 : 0;
}

float textHeightOf(engine::ui::Text* text) { return text != nullptr ? text->getContentSize().height : 0; }

}  // namespace

ArabicReadAyatNode* ArabicReadAyatNode::create(bool landscape, bool noHeader) {
    auto* row = new ArabicReadAyatNode();
    row->init();
    row->build(landscape, noHeader);
    return engine::autoreleased(row);
}

ArabicReadAyatNode::~ArabicReadAyatNode() {
    if (touchListener_ != nullptr) {
        engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener_);
        engine::safeRelease(touchListener_);
    }
}

float ArabicReadAyatNode::arabicWidth(bool landscape) {
    if (!landscape) return 614;
    return GlobalVariables::getInstance()->isTallScreen ? 919 + extraWidth() : 939;
}

void ArabicReadAyatNode::build(bool isLandscape, bool withoutHeader) {
    landscape = isLandscape;
    noHeader = withoutHeader;
    GlobalVariables* g = GlobalVariables::getInstance();
    width = engine::Director::getInstance()->getWinSize().width;
    root = engine::LayoutLoader::getInstance().createNode(landscape ? "Nodes/NodeAyatTranslationLayer_Land.csb"
                                                                    : "Nodes/NodeAyatTranslationLayer.csb");
    if (root == nullptr) {
        return;
    }
    addChild(root);
    SarvoniColors::getInstance()->setStringAndColor(root);
    baseHeight = root->getContentSize().height;
    root->setPosition(0, -baseHeight);
    header = engine::seekNodeByName(root, "FileNode_header");
    panel = engine::seekNodeByName(root, "Panel_ayat");
    ayatHolder = engine::seekNodeByName(root, "Node_ayat");
    translationText = engine::seekWidgetByName<engine::ui::Text>(root, "Text_translation");
    transliterationText = engine::seekWidgetByName<engine::ui::Text>(root, "Text_transliteration");
    transliterationEnText = engine::seekWidgetByName<engine::ui::Text>(root, "Text_transliteration_en");
    foldMarker = engine::seekNodeByName(root, "foldpage");
    if (panel != nullptr) {
        panel->setCascadeOpacityEnabled(false);
        panel->setCascadeColorEnabled(false);
        panelHeight = panel->getContentSize().height;
        panelY = panel->getPositionY();
    }
    if (header != nullptr) headerY = header->getPositionY();
    if (ayatHolder != nullptr) ayatY = ayatHolder->getPositionY();
    if (transliterationText != nullptr) transliterationY = transliterationText->getPositionY();
    if (translationText != nullptr) translationY = translationText->getPositionY();
    if (noHeader) {
        if (panel != nullptr) panel->setOpacity(0);
        if (header != nullptr) header->setVisible(false);
    } else if (header != nullptr) {
        headerNode = NodeSurahNameBismillah::create(header, landscape);
        addChild(headerNode);
        headerNode->onJuzClicked = [this](engine::Node* sender, int value) { callbackJuzClicked(sender, value); };
        headerNode->onSurahClicked = [this](engine::Node* sender, int value) { callbackSurahClicked(sender, value); };
    }
    // Only a landscape row grows with a wide screen; a tall portrait one keeps the design width.
    const float textWidth = landscape ? 909 + extraWidth() : 585;
    for (engine::ui::Text* text : {transliterationText, transliterationEnText}) {
        if (text != nullptr) text->setFontSize(g->latinzoom);
    }
    for (engine::ui::Text* text : {translationText, transliterationText, transliterationEnText}) {
        if (text != nullptr) text->setTextAreaSize(engine::Size(textWidth, 0));
    }
    if (translationText != nullptr) {
        translationText->setFontName("Arial");
        const std::string key = g->translation == 103 ? "footnotes" : "more2";
        moreLabel = engine::Label::createWithTTF(g->localisation != nullptr ? g->localisation->getString(key) : key,
                                                 g->arabicTtfFont, 22);
        moreLabel->setTextColor(engine::Color4B(255, 0, 0, 255));
        moreLabel->setAnchorPoint(engine::Vec2(0, 0));
        moreLabel->setVisible(false);
        translationText->addChild(moreLabel);
    }
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    touchListener_->retain();
    // It only notes where a touch began: the list under the row must still get the tap.
    touchListener_->setSwallowTouches(false);
    touchListener_->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
        if (isClicked(touch->getLocation())) {
            touching = true;
            touchStart = touch->getLocation();
        }
        return true;
    };
    touchListener_->onTouchEnded = [this](engine::Touch*, engine::Event*) { touching = false; };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void ArabicReadAyatNode::setAyatAndTranslation(NewAyat* ayah, const std::string& transliteration,
                                               const std::string& translation, bool night) {
    SarvoniColors* colors = SarvoniColors::getInstance();
    const bool wasNight = colors->isNightMode();
    if (panel != nullptr) panel->setPositionX(0);
    if (night) colors->setNightMode(true);
    if (!noHeader && headerNode != nullptr) {
        headerNode->setAyat(ayah);
        headerNode->animate();
    }
    const float arabic = arabicWidth(landscape);
    GlobalVariables* g = GlobalVariables::getInstance();
    engine::log("==== MASUK SINI Frame LAND =  %.f,%.f", g->adjustedSize.width, g->adjustedSize.height);
    engine::log("=== widthAyat = %.f ", arabic);
    // A reused row still holds the last ayah's sprites; give them back before drawing anew.
    removeFromListView();
    ayatNode = ArabicAyatNode::create(landscape, arabic);
    ayatNode->onAyatClicked = [this](engine::Node* sender, NewAyat* a) { callbackAyatClicked(sender, a); };
    ayatNode->onSajdahClicked = [this](engine::Node* sender, NewAyat* a) { callbackSajdahClicked(sender, a); };
    ayatNode->setAyat(ayah, true);
    ayatNode->justify(0);
    ayat = ayah;
    if (ayatHolder != nullptr) {
        ayatHolder->removeAllChildren();
        ayatHolder->addChild(ayatNode);
    }
    applyTexts(transliteration, translation);
    refreshPosition();
    colors->setNightMode(wasNight);
}

void ArabicReadAyatNode::applyTexts(const std::string& transliteration, const std::string& translation) {
    GlobalVariables* g = GlobalVariables::getInstance();
    std::string shown = translation;
    hasFootnote = false;
    tafsirCut = true;
    if (QuranTables::isTafsir(g->translation) && translation.size() > kTafsirCut) {
        shown = std::string(engine::utf8TruncateBytes(translation, kTafsirCut)) + "...\n";
        tafsirCut = false;
    } else if (QuranTables::isHaveFootNote(g->translation, translation)) {
        shown = translation + "\n  ";
        hasFootnote = true;
    }
    if (moreLabel != nullptr) moreLabel->setVisible(hasFootnote);
    if (translationText != nullptr) translationText->setString(shown);
    engine::ui::Text* showing = g->isTransliterationIna ? transliterationText : transliterationEnText;
    engine::ui::Text* other = g->isTransliterationIna ? transliterationEnText : transliterationText;
    if (showing != nullptr) {
        showing->setString(transliteration);
        showing->setVisible(true);
    }
    if (other != nullptr) other->setVisible(false);
}

void ArabicReadAyatNode::setTransString() {
    if (ayat == nullptr) return;
    GlobalVariables* g = GlobalVariables::getInstance();
    applyTexts(ayat->transliteration, ayat->translation);
    (void)g;
    refreshPosition();
}

void ArabicReadAyatNode::refreshPosition() {
    GlobalVariables* g = GlobalVariables::getInstance();
    const float s = g->latinzoom;
    engine::ui::Text* translit = g->isTransliterationIna ? transliterationText : transliterationEnText;
    if (g->showtransliteration) {
        for (engine::ui::Text* text : {transliterationText, transliterationEnText}) {
            if (text != nullptr) text->setFontSize(s);
        }
    }
    if (translit != nullptr) translit->setVisible(g->showtransliteration);
    if (translationText != nullptr) translationText->setVisible(g->showtranslation);
    // A marker on a line of its own under the translation: the row grows by it, so a tap on it
    // lands on this row.
    float markerDrop = 0;
    if (g->showtranslation && translationText != nullptr) {
        translationText->setFontSize(s);
        if (moreLabel != nullptr) {
            auto* label = dynamic_cast<engine::Label*>(translationText->getVirtualRenderer());
            const int letters = label != nullptr ? label->getStringLength() : 0;
            engine::Sprite* last = !tafsirCut && letters > 0 ? label->getLetter(letters - 1) : nullptr;
            if (last != nullptr) {
                // By the last drawn letter: the cut text has fewer letters than bytes.
                const engine::Vec2 world = last->convertToWorldSpace(engine::Vec2::ZERO);
                const engine::Vec2 local = translationText->convertToNodeSpace(world);
                moreLabel->setPosition(local.x + last->getContentSize().width + 5, local.y + 1);
                moreLabel->setVisible(true);
            } else if (!tafsirCut || hasFootnote) {
                moreLabel->setPosition(0, -3 - moreLabel->getContentSize().height);
                moreLabel->setVisible(true);
                markerDrop = moreLabel->getContentSize().height + 3;
            }
        }
    }
    float h = baseHeight;
    const bool headerShown = !noHeader && ayat != nullptr && (ayat->firstInJuz || ayat->ayah == 1);
    if (!headerShown) {
        if (header != nullptr) header->setVisible(false);
        h -= NodeSurahNameBismillah::kFullHeight;
    } else {
        if (header != nullptr) header->setVisible(true);
        if (panel != nullptr) panel->setPositionY(panelY);
    }
    const float u = ayatNode != nullptr ? ayatNode->textHeight : 0;
    h += u;
    const float a = g->showtransliteration && translit != nullptr ? textHeightOf(translit) - 35 : -80;
    h += a;
    const float b =
        g->showtranslation && translationText != nullptr ? textHeightOf(translationText) - 35 + markerDrop : -80;
    h += b;
    if (header != nullptr) header->setPositionY(headerY + u + a + b);
    if (translit != nullptr) translit->setPositionY(transliterationY + b + (g->showtransliteration ? a + 35 : 0));
    if (translationText != nullptr) translationText->setPositionY(translationY + (g->showtranslation ? b + 35 : 0));
    if (ayatHolder != nullptr) ayatHolder->setPositionY(ayatY + u + a + b);
    const float panelWidth = landscape ? 939 + extraWidth() : 614;
    const float panelTall = panelHeight + u + a + b;
    if (panel != nullptr) panel->setContentSize(engine::Size(panelWidth, panelTall));
    if (foldMarker != nullptr) {
        foldMarker->setPositionY(panelTall);
        foldMarker->setVisible(headerShown && ayat != nullptr && ayat->pageStart);
    }
    height = h;
    if (root != nullptr) root->setPositionY(-h);
    refreshBackground();
}

void ArabicReadAyatNode::refreshBackground(int) {
    if (panel == nullptr) return;
    SarvoniColors* colors = SarvoniColors::getInstance();
    ColorThemeIndex slot = selected                              ? ColorBackgroundSelected
                           : ayat != nullptr && ayat->bookmarked ? ColorBackgroundBookmark
                                                                 : ColorBackgroundRead;
    panel->setColor(colors->getColor(slot));
}

void ArabicReadAyatNode::invalidate() {
    refreshPosition();
    refreshBackground();
}

void ArabicReadAyatNode::removeFromListView() {
    if (ayatNode != nullptr) {
        ayatNode->remove();
        ayatNode->removeFromParent();
        ayatNode = nullptr;
    }
}

void ArabicReadAyatNode::showActionButtons() {
    if (panel == nullptr) return;
    const float distance = std::fabs(panel->getPositionX() + 100);
    panel->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(distance / 100 * 0.3f, engine::Vec2(-100, panel->getPositionY()))));
}

void ArabicReadAyatNode::hideActionButtons() {
    if (panel == nullptr) return;
    const float distance = std::fabs(panel->getPositionX());
    panel->runAction(engine::EaseBackOut::create(
        engine::MoveTo::create(distance / 100 * 0.3f, engine::Vec2(0, panel->getPositionY()))));
}

void ArabicReadAyatNode::callbackAyatClicked(engine::Node* sender, NewAyat* ayah) {
    if (onAyatClicked) onAyatClicked(sender, ayah);
}
void ArabicReadAyatNode::callbackSajdahClicked(engine::Node* sender, NewAyat* ayah) {
    if (onSajdahClicked) onSajdahClicked(sender, ayah);
}
void ArabicReadAyatNode::callbackJuzClicked(engine::Node* sender, int value) {
    if (onJuzClicked) onJuzClicked(sender, value);
}
void ArabicReadAyatNode::callbackSurahClicked(engine::Node* sender, int value) {
    if (onSurahClicked) onSurahClicked(sender, value);
}
