/*
 * Builds a list row from two nested stretchable frames with a label in front. create calls build
 * first, because setSurahName and setColor use the nodes made there, and it returns null if the
 * base set-up fails or a frame is missing.
 */
#include "navigation/SuratView.h"

#include "core/GlobalVariables.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Scale9Sprite.h"

SuratView* SuratView::create(int number, const std::string& name, const std::string& subtitle) {
    auto* row = new SuratView();
    if (!row->build()) {
        // The row is not in the autorelease pool yet, so a failed one is deleted directly.
        delete row;
        return nullptr;
    }
    row->setSurahName(number, name, subtitle);
    row->setColor();
    return engine::autoreleased(row);
}

bool SuratView::build() {
    if (!ZRK_ListViewItem::init()) {
        return false;
    }
    height = kRowHeight;
    // The frames' corners are 24 pixels; whole-pixel caps keep the slices' seams invisible.
    const engine::Rect centre(24, 24, 32, 32);
    box = engine::Scale9Sprite::createWithSpriteFrameName("kotakSurah2.png", centre);
    innerBox = engine::Scale9Sprite::createWithSpriteFrameName("kotakSurah1.png", centre);
    if (box == nullptr || innerBox == nullptr) {
        return false;
    }
    box->setPreferredSize(engine::Size(634, 80));
    box->setPosition(307, -40);
    addChild(box, 0, 0);
    innerBox->setPreferredSize(engine::Size(634, 78));
    // The position is in the outer box's coordinates: 78 high around 39 covers 0 to 78 of its 80,
    // which leaves a 2-point strip of the outer colour.
    innerBox->setPosition(307, 39);
    box->addChild(innerBox, 0, 0);
    // Width 600 with height 0 lets the text wrap and the label grow, which the height test in
    // setSurahName depends on.
    label = engine::Label::createWithTTF("", GlobalVariables::getInstance()->arabicTtfFont, 28, engine::Size(600, 0),
                                         engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    label->setPosition(307, -40);
    addChild(label);
    return true;
}

void SuratView::setSurahName(int number, const std::string& name, const std::string& subtitle) {
    surahNumber = number;
    text = std::to_string(number) + ". " + name + " " + subtitle;
    label->setString(text);
    engine::log(" ===== SURAH HEIGHT %d %.2f", number, label->getContentSize().height);
    // A measured height of 70 exceeds 60, so the blank before the subtitle becomes a line break,
    // and the text splits there instead of wherever the wrapping fell.
    if (label->getContentSize().height > kOneLineHeight) {
        text = std::to_string(number) + ". " + name + "\n" + subtitle;
        label->setString(text);
    }
}

void SuratView::setColor() {
    const SarvoniColors* colors = SarvoniColors::getInstance();
    box->setColor(colors->getColor(ColorBackgroundHeader));
    innerBox->setColor(colors->getColor(ColorBackground));
    label->setColor(colors->getColor(ColorTextLabel3));
}
