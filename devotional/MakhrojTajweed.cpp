// The tajweed panel of the lessons screen: one row per rule with its example verse.
#include "core/i18n.h"
#include "devotional/MakhrojScene.h"
#include "qurandata/QuranGenerator.h"
#include "reading/ArabicAyatNode.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextWidgets.h"

// Fills tajweedRules first and the visible list second, so the rules exist even when there is no
// tajweedList. The zoom override is set before any verse is laid out and is held in a member, so
// it outlasts this call.
void MakhrojScene::generateTajweed() {
    // Drawing only: every save keeps writing the user's own zoom.
    arabicZoom_ = std::make_unique<DisplayOverride>(DisplaySetting::ArabicZoom, kTajweedZoom);
    tajweedRules = makeTajweedRules(QuranGenerator::getInstance()->generateDoa("tajwid.res"), *i18n::getInstance());
    if (tajweedList == nullptr) {
        return;
    }
    engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
    for (size_t i = 0; i < tajweedRules.size(); ++i) {
        TajweedEntity* rule = tajweedRules[i];
        engine::Node* loaded = loader.createNode("Nodes/list_item_tajweed.csb");
        engine::Node* panel = loaded != nullptr ? engine::seekNodeByPath(loaded, "Panel_21") : nullptr;
        // Each row loads its own copy of the same layout. If Panel_21 is not found, the whole fill
        // ends here and rows already added stay; a missing widget further down leaves out only its
        // own part.
        if (panel == nullptr) {
            return;
        }
        panel->setContentSize(engine::Size(kTajweedRowWidth, kTajweedRowHeight));
        if (auto* number = engine::seekWidgetByPath<engine::ui::TextWidget>(
                panel, "Button_1/Image_2_0/Image_2/BitmapFontLabel_1")) {
            number->setString(std::to_string(i + 1));
        }
        if (auto* title = engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Button_1/Label_Title2")) {
            title->setString(rule->title);
        }
        if (auto* description =
                engine::seekWidgetByPath<engine::ui::TextWidget>(panel, "Image_1/Image_3/BitmapFontLabel_5")) {
            description->setTextAreaSize(engine::Size(kTajweedDescriptionWidth, description->getTextAreaSize().height));
            description->setString(rule->description);
        }
        if (auto* play = engine::seekWidgetByPath<engine::ui::Button>(panel, "Image_1/Image_3/Button_1")) {
            // The button carries its rule, so the same handler serves every row:
            // buttonCallbackTajweed reads the rule back from the sender.
            play->setUserObject(rule);
            play->addTouchEventListener([this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                buttonCallbackTajweed(sender, static_cast<int>(type));
            });
        }
        if (engine::Node* verseParent = engine::seekNodeByPath(panel, "Image_1/Image_3/Panel_Ayyah")) {
            ArabicAyatNode* verse = ArabicAyatNode::create(false, kVerseWidth);
            verseParent->addChild(verse);
            verse->setAyat(rule->exampleVerse, false);
            verse->setPositionY(kVerseY);
        }
        // The panel still belongs to the loaded tree. The extra reference keeps it alive between
        // leaving that parent and entering the list, and the release below gives it up again.
        // Passing false moves it without the cleanup meant for nodes being discarded.
        panel->retain();
        panel->removeFromParentAndCleanup(false);
        tajweedList->pushBackCustomItem(panel);
        panel->release();
    }
    tajweedList->forceDoLayout();
}

void MakhrojScene::buttonCallbackTajweed(engine::Ref* sender, int touchEventType) {
    // One tap sends several touch events. Only ENDED counts, so a recording starts once per tap,
    // on release.
    if (touchEventType != static_cast<int>(engine::ui::Widget::TouchEventType::ENDED)) {
        return;
    }
    auto* node = dynamic_cast<engine::Node*>(sender);
    auto* rule = node != nullptr ? dynamic_cast<TajweedEntity*>(node->getUserObject()) : nullptr;
    if (rule == nullptr) {
        return;
    }
    engine::log("AUDIO CLICKED FOR %s", rule->audioFile.c_str());
    doPlay(rule->audioFile);
}
