#include "ReadingFixture.h"
#include "reading/ArabicReadAyatNode.h"
#include "reading/NodeSurahNameBismillah.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextWidgets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Draws a reading row's header as a reader sees it, with the app's own theme: checks what reaches
// the picture, not only the header's fields.
class HeaderDrawTest : public ReadingFixture {
protected:
    void SetUp() override {
        ReadingFixture::SetUp();
        std::ifstream theme(std::string(SARVONI_PROJECT_RES) + "/" + SarvoniColors::kThemeFile);
        std::stringstream text;
        text << theme.rdbuf();
        ASSERT_FALSE(text.str().empty());
        assets.write(SarvoniColors::kThemeFile, text.str());
        SarvoniColors::destroyInstance();
        SarvoniColors::getInstance()->setCurrentTheme(0);
        addFrames({{"bismilah.png", 520, 110},
                   {"kit/box_r24.png", 64, 64},
                   {"kit/box_r16.png", 64, 64},
                   {"suraharabic/sa_2.png", 200, 60},
                   {"suraharabic/sa_9.png", 200, 60}});
    }

    // A row hung from the top of a 614 by 1024 picture, after its header's fade-in has run.
    ArabicReadAyatNode* row(NewAyat* ayah, bool night = false) {
        ArabicReadAyatNode* node = ArabicReadAyatNode::create(false, false);
        node->setPosition(0, 1024);
        scene->addChild(node);
        node->setAyatAndTranslation(ayah, "translit", "terjemah", night);
        frames(30);
        canvas.clear(engine::Color4B(0, 0, 0, 0));
        canvas.drawTree(scene);
        return node;
    }
    // The canvas pixel under a node's centre.
    engine::Color4B centerOf(engine::Node* node) const {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 world = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        return canvas.pixel(static_cast<int>(world.x), static_cast<int>(world.y));
    }
    // What the renderer draws: the node and all its parents visible, and not faded out.
    static bool drawn(engine::Node* node) {
        if (node->getDisplayedOpacity() == 0) return false;
        for (engine::Node* n = node; n != nullptr; n = n->getParent()) {
            if (!n->isVisible()) return false;
        }
        return true;
    }
    static bool same(engine::Color4B pixel, engine::Color3B color) {
        return pixel.a > 250 && pixel.r == color.r && pixel.g == color.g && pixel.b == color.b;
    }
    engine::Color3B color(ColorThemeIndex slot) { return SarvoniColors::getInstance()->getColor(slot); }

    engine::Canvas canvas{614, 1024};
};

TEST_F(HeaderDrawTest, BismillahAndJuzRowReachThePicture) {
    struct Case {
        int surah, ayah;
        bool juzStart, bismillah;
    };
    const Case cases[] = {
        {2, 1, false, true},    // a surah opening inside a juz
        {2, 142, true, false},  // a juz start mid-surah: juz row, no bismillah
        {9, 1, true, false},    // no bismillah for surah 9
    };
    for (const Case& c : cases) {
        NewAyat* ayah = makeAyat(c.surah, c.ayah, 3);
        ayah->firstInJuz = c.juzStart;
        ayah->juz = c.juzStart ? 10 : 1;
        ArabicReadAyatNode* node = row(ayah);
        NodeSurahNameBismillah* header = node->headerNode;
        ASSERT_NE(header, nullptr);
        const std::string name = std::to_string(c.surah) + ":" + std::to_string(c.ayah);

        EXPECT_EQ(drawn(header->bismillah), c.bismillah) << name;
        EXPECT_EQ(same(centerOf(header->bismillah), color(ColorArabicText)), c.bismillah) << name;
        // The juz button, its number and its caption come and go together.
        EXPECT_EQ(same(centerOf(header->juzButton), color(ColorButton1)), c.juzStart) << name;
        EXPECT_EQ(drawn(header->juzLabel), c.juzStart) << name;
        ASSERT_NE(header->juzCaption, nullptr);
        EXPECT_EQ(drawn(header->juzCaption), c.juzStart) << name;

        // The surah name is drawn and stands out from the plate it sits on.
        ASSERT_EQ(header->surahNameNode->getChildrenCount(), 1u);
        engine::Node* picture = header->surahNameNode->getChildren().at(0);
        EXPECT_TRUE(drawn(picture)) << name;
        const engine::Color4B namePixel = centerOf(picture);
        const engine::Vec2 plateEdge = header->surahButton->convertToWorldSpace(
            engine::Vec2(20, header->surahButton->getContentSize().height / 2));
        const engine::Color4B platePixel = canvas.pixel(static_cast<int>(plateEdge.x), static_cast<int>(plateEdge.y));
        EXPECT_GT(namePixel.a, 250) << name;
        EXPECT_GT(platePixel.a, 250) << name;
        EXPECT_FALSE(namePixel.r == platePixel.r && namePixel.g == platePixel.g && namePixel.b == platePixel.b) << name;
        node->removeFromParent();
    }
}

TEST_F(HeaderDrawTest, ThePlateAndItsNameTakeTheNightColoursAtNight) {
    struct Case {
        bool night;
        ColorThemeIndex plate, name;
    };
    const Case cases[] = {
        {false, ColorBackgroundListItemHeader, ColorButtonImage},
        {true, ColorBackgroundSelectedNightMode, ColorArabicTextNightMode},
        {false, ColorBackgroundListItemHeader, ColorButtonImage},  // a reused header goes back to day
    };
    ArabicReadAyatNode* node = nullptr;
    for (const Case& c : cases) {
        if (node == nullptr) {
            node = row(makeAyat(2, 1, 3), c.night);
        } else {
            node->setAyatAndTranslation(makeAyat(c.night ? 9 : 2, 1, 3), "translit", "terjemah", c.night);
            frames(30);
            canvas.clear(engine::Color4B(0, 0, 0, 0));
            canvas.drawTree(scene);
        }
        NodeSurahNameBismillah* header = node->headerNode;
        ASSERT_NE(header, nullptr);
        const engine::Vec2 plateEdge = header->surahButton->convertToWorldSpace(
            engine::Vec2(20, header->surahButton->getContentSize().height / 2));
        const engine::Color3B plate = SarvoniColors::getInstance()->getColor(c.plate, false);
        EXPECT_TRUE(same(canvas.pixel(static_cast<int>(plateEdge.x), static_cast<int>(plateEdge.y)), plate))
            << (c.night ? "night" : "day");
        ASSERT_EQ(header->surahNameNode->getChildrenCount(), 1u);
        const engine::Color3B name = SarvoniColors::getInstance()->getColor(c.name, false);
        EXPECT_TRUE(same(centerOf(header->surahNameNode->getChildren().at(0)), name)) << (c.night ? "night" : "day");
        // The row leaves the mode as it found it.
        EXPECT_FALSE(SarvoniColors::getInstance()->isNightMode());
    }
    node->removeFromParent();
}

TEST_F(HeaderDrawTest, FreshHeaderFadesInWithItsSurahName) {
    NewAyat* ayah = makeAyat(2, 1, 3);
    ArabicReadAyatNode* node = ArabicReadAyatNode::create(false, false);
    scene->addChild(node);
    node->setAyatAndTranslation(ayah, "translit", "terjemah", false);
    // First frame of the fade: the whole header, name picture included, starts transparent.
    engine::Node* picture = node->headerNode->surahNameNode->getChildren().at(0);
    EXPECT_EQ(picture->getDisplayedOpacity(), 0);
    EXPECT_EQ(node->headerNode->bismillah->getDisplayedOpacity(), 0);
    frames(30);
    EXPECT_EQ(picture->getDisplayedOpacity(), 255);
    EXPECT_EQ(node->headerNode->bismillah->getDisplayedOpacity(), 255);
}

}  // namespace
