/*
 * Builds an ayah row as a stack of pictures and labels and computes its height from what is
 * currently visible. init() creates every child once; later calls only change texts, colours,
 * positions and visibility. setAyatAndTranslation() fills the row and has the AyatView draw its
 * glyphs, then refreshPosition() walks from top to bottom and sizes the card to fit. The glyphs
 * must be laid out before that walk, because it reads the Arabic height. Colours and text settings
 * come from shared singletons at the time of each refresh.
 */
#include "reading/AyatAndTranslationView.h"

#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "reading/AyatView.h"
#include "reading/LegacyPictures.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

#include <cstdio>

namespace {

// The top-left anchor lets refreshPosition() place a label directly at the running y and then move
// down by the label's height. The font size set here is only a start value, as it is applied again
// on each refresh.
engine::Label* makeText(engine::Node* parent) {
    GlobalVariables* g = GlobalVariables::getInstance();
    engine::Label* label = engine::Label::createWithTTF("", g->arabicTtfFont, g->latinzoom);
    label->setAnchorPoint(engine::Vec2(0, 1));
    parent->addChild(label, 2);
    return label;
}

engine::Color4B opaque(const engine::Color3B& color) { return engine::Color4B(color.r, color.g, color.b, 255); }

}  // namespace

AyatAndTranslationView* AyatAndTranslationView::create() {
    auto* view = new AyatAndTranslationView();
    view->init();
    return engine::autoreleased(view);
}

bool AyatAndTranslationView::init() {
    if (!Node::init()) {
        return false;
    }
    // The width is fixed here from the window, and the Arabic wraps inside it less the padding on
    // both sides. It has to reach the AyatView before the first layout.
    width = engine::Director::getInstance()->getWinSize().width;
    background = engine::Scale9Sprite::createWithSpriteFrame(legacyFrame("image_read_2.png", "kotak.png"));
    background->setAnchorPoint(engine::Vec2(0, 1));
    addChild(background, 0);
    headerBorder = engine::Scale9Sprite::createWithSpriteFrame(legacyFrame("surah_name_border.png", "kotakSurah1.png"));
    headerBorder->setAnchorPoint(engine::Vec2(0.5f, 1));
    addChild(headerBorder, 1);
    surahName = engine::Sprite::create();
    surahName->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    addChild(surahName, 2);
    bismillah = engine::Sprite::createWithSpriteFrameName("bismilah.png");
    bismillah->setAnchorPoint(engine::Vec2(0.5f, 1));
    addChild(bismillah, 2);
    foldMarker = engine::Sprite::createWithSpriteFrameName("foldpage.png");
    foldMarker->setAnchorPoint(engine::Vec2(1, 1));
    addChild(foldMarker, 3);
    ayatView = AyatView::create();
    ayatView->setWidth(width - 2 * kPadding);
    addChild(ayatView, 2);
    transliterationLabel = makeText(this);
    translationLabel = makeText(this);
    return true;
}

AyatAndTranslationView::~AyatAndTranslationView() { engine::log("release ayat and translation view\n"); }

bool AyatAndTranslationView::headerShown() const { return ayat != nullptr && (ayat->ayah == 1 || ayat->firstInJuz); }

// Surah 1 has the bismillah as its own first ayah and surah 9 has none, so neither gets the
// picture. The test for ayah 1 also means the bismillah never shows without the header, which
// refreshPosition() relies on when it places one inside the other's branch.
bool AyatAndTranslationView::bismillahShown() const {
    return ayat != nullptr && ayat->ayah == 1 && ayat->surah != 1 && ayat->surah != 9;
}

void AyatAndTranslationView::showSurahName() {
    char name[40];
    // A missing ayah or a surah outside 1 to 114 maps to picture 0, which also keeps the formatted
    // name well within the buffer.
    const int surah = ayat != nullptr && ayat->surah >= 1 && ayat->surah <= 114 ? ayat->surah : 0;
    std::snprintf(name, sizeof name, "suraharabic/sa_%d.png", surah);
    surahName->setSpriteFrame(legacyFrame(name, "suraharabic/sa_0.png"));
}

void AyatAndTranslationView::setAyatAndTranslation(NewAyat* ayah, const std::string& transliteration,
                                                   const std::string& translation, bool night) {
    SarvoniColors* colors = SarvoniColors::getInstance();
    // Night mode is a shared setting, so it is switched on only while this row picks its colours
    // and then put back. Passing night as false does not force day colours; the row then follows
    // the mode already set.
    const bool wasNight = colors->isNightMode();
    if (night) colors->setNightMode(true);
    ayat = ayah;
    showSurahName();
    ayatView->setAyat(ayah);
    // Must precede refreshPosition(), which places the translations below the height this layout
    // produces.
    ayatView->generateAyatINA2(true);
    transliterationLabel->setString(transliteration);
    translationLabel->setString(translation);
    refreshPosition();
    colors->setNightMode(wasNight);
}

// Takes both texts from the ayah itself, replacing whatever was handed to setAyatAndTranslation().
// The Arabic is not laid out again.
void AyatAndTranslationView::setTransString() {
    if (ayat == nullptr) return;
    transliterationLabel->setString(ayat->transliteration);
    translationLabel->setString(ayat->translation);
    refreshPosition();
}

void AyatAndTranslationView::refreshPosition() {
    GlobalVariables* g = GlobalVariables::getInstance();
    SarvoniColors* colors = SarvoniColors::getInstance();
    const float textWidth = width - 2 * kPadding;
    // y is the top of the next item and goes more negative downwards. With header and bismillah it
    // runs -15, then -135 (110 + 10), then -265 (120 + 10), where the Arabic starts.
    float y = -kPadding;
    const bool header = headerShown();
    headerBorder->setVisible(header);
    surahName->setVisible(header);
    bismillah->setVisible(bismillahShown());
    if (header) {
        headerBorder->setContentSize(engine::Size(textWidth, kHeaderHeight));
        headerBorder->setPosition(width / 2, y);
        headerBorder->setColor(colors->getColor(ColorButtonImage));
        surahName->setPosition(width / 2, y - kHeaderHeight / 2);
        surahName->setColor(colors->getColor(ColorArabicText));
        y -= kHeaderHeight + kGap;
        if (bismillah->isVisible()) {
            bismillah->setPosition(width / 2, y);
            bismillah->setColor(colors->getColor(ColorArabicText));
            y -= kBismillahHeight + kGap;
        }
    }
    ayatView->setPosition(kPadding, y);
    y -= ayatView->getHeight() + kGap;
    const engine::Color4B textColor = opaque(colors->getColor(ColorTextTerjemahan));
    struct Shown {
        engine::Label* label;
        bool on;
    };
    for (Shown text :
         {Shown{transliterationLabel, g->showtransliteration}, Shown{translationLabel, g->showtranslation}}) {
        // A label that is switched off is skipped entirely, so it leaves no gap and the next one
        // moves up.
        text.label->setVisible(text.on);
        if (!text.on) continue;
        // Font size and width are set before the height is read below, since both decide how many
        // lines the text wraps into.
        text.label->setFontSize(g->latinzoom);
        text.label->setDimensions(textWidth, 0);
        text.label->setTextColor(textColor);
        text.label->setPosition(kPadding, y);
        y -= text.label->getContentSize().height + kGap;
    }
    // The last item left a gap behind it, which is exchanged for the bottom padding. With only
    // Arabic 130 tall, y ends at -155 and the height is 155 - 10 + 15 = 160, that is 15 + 130 +
    // 15.
    height = -y - kGap + kPadding;
    background->setContentSize(engine::Size(width, height));
    background->setPosition(0, 0);
    foldMarker->setPosition(width, 0);
    foldMarker->setVisible(header && ayat != nullptr && ayat->pageStart);
    // Passes the stored selection back in, so a refresh updates the card colour without losing the
    // selected state.
    refreshBackground(selected ? 1 : 0);
}

void AyatAndTranslationView::refreshBackground(int selectedState) {
    selected = selectedState != 0;
    SarvoniColors* colors = SarvoniColors::getInstance();
    // Selection is tested first, so a bookmarked row shows the selected colour while selected and
    // returns to the bookmark colour afterwards.
    const ColorThemeIndex slot = selected                              ? ColorBackgroundSelected
                                 : ayat != nullptr && ayat->bookmarked ? ColorBackgroundBookmark
                                                                       : ColorBackgroundRead;
    background->setColor(colors->getColor(slot));
}

void AyatAndTranslationView::invalidate() { refreshPosition(); }

// Gives the Arabic glyphs back to the pool. refreshPosition() does not bring them back; the
// AyatView has to generate its layout again.
void AyatAndTranslationView::removeFromListView() { ayatView->removeFromView(); }
