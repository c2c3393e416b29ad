/*
 * Prepares a fixed world for tests of the reading text: a temporary resource folder, a one-entry
 * theme, known settings and glyph pictures whose sizes the tests can calculate with. SetUp()
 * builds it in order and TearDown() undoes it, running scene first and records after. The two
 * builders make text records without any data files, and they differ in who releases the result.
 */
#pragma once

#include "core/CoreTestEnvironment.h"
#include "core/GlobalVariables.h"
#include "qurandata/TextModel.h"
#include "reading/ArabicSpritePool.h"
#include "support/RunningScene.h"
#include "ui/theme/SarvoniColors.h"

#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

// A running scene with the project's layouts, a theme whose Arabic text is black, and glyph
// pictures of known sizes made in code:
//   40 plain letter 40 wide, 89 letter that takes a kashida 50 wide, 175 letter 45 wide,
//   212 kashida 30 wide, 250 and 244 marks 10 by 10. Letters are 130 high.
class ReadingFixture : public RunningScene {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(assets.path().string());
        engine::FileUtils::getInstance().addSearchPath(SARVONI_PROJECT_RES);
        // Drops colours loaded by an earlier test, so that the theme written below is the one in
        // use.
        SarvoniColors::destroyInstance();
        RunningScene::SetUp();
        // The handler captures this fixture, so TearDown() has to remove it before the fixture is
        // gone.
        engine::setLayoutMissHandler([this](const std::string& message) { misses.push_back(message); });
        // The file has to exist before theme 0 is selected on the next line.
        assets.write(SarvoniColors::kThemeFile, R"([{"index": 0, "name": "plain", "ColorArabicText": "#000000"}])");
        SarvoniColors::getInstance()->setCurrentTheme(0);
        g = GlobalVariables::getInstance();
        // These live in a shared object, so they are set for each test, whatever ran before.
        g->arabiczoom = 1.0f;
        g->isWordView = false;
        g->isNewGlyph = false;
        g->mushaf_type = 1;
        std::vector<FramePicture> descs;
        // Both glyph folders get the same sizes, so expected widths do not depend on which set is
        // drawn.
        for (const char* set : {"glyph/", "Ngliyph/"}) {
            const std::string prefix = set;
            descs.push_back({prefix + "40.png", 40, 130});
            descs.push_back({prefix + "89.png", 50, 130});
            descs.push_back({prefix + "175.png", 45, 130});
            descs.push_back({prefix + "212.png", 30, 130});
            descs.push_back({prefix + "250.png", 10, 10});
            descs.push_back({prefix + "244.png", 10, 10});
        }
        descs.push_back({"whitebox.png", 64, 64});
        addFrames(descs);
        // Sprites pooled by an earlier test show that test's glyph pictures.
        ArabicSpritePool::getInstance()->clearAllSets();
    }
    void TearDown() override {
        engine::setLayoutMissHandler(nullptr);
        // The scene goes before the records, so nodes that still refer to an ayah are taken down
        // while it exists.
        director()->reset();
        for (NewAyat* ayah : owned)
            ayah->release();
        RunningScene::TearDown();
        SarvoniColors::destroyInstance();
    }

    // A word of letters given by glyph code; marks (code 250) on the letters listed.
    static NewWords* makeWord(std::initializer_list<int> codes, std::initializer_list<int> markedLetters = {},
                              int markDx = 0, int markDy = 0) {
        // The caller owns the returned word and must release it; unlike makeAyat(), nothing here
        // keeps track of it.
        auto* word = new NewWords();
        int index = 0;
        for (int code : codes) {
            auto* letter = new NewHuruf();
            letter->code = code;
            // Positions count from 0: codes {89, 40} with marked {1} put one mark on the 40. A
            // position listed twice gives two marks, and one past the end gives none.
            for (int marked : markedLetters) {
                if (marked == index) {
                    auto* mark = new NewTandaBaca();
                    mark->code = 250;
                    mark->dx = markDx;
                    mark->dy = markDy;
                    letter->marks.pushBack(mark);
                    mark->release();
                }
            }
            word->letters.pushBack(letter);
            // The word now holds the letter, so the reference from `new` is dropped; the marks are
            // handed over in the same way.
            letter->release();
            ++index;
        }
        return word;
    }
    // An ayah of `words` words, each `lettersPerWord` letters of `code`; kept until TearDown.
    NewAyat* makeAyat(int surah, int ayah, int words, int lettersPerWord = 2, int code = 89) {
        // For example, makeAyat(1, 1, 3) gives 1:1 with three words of two letters, all code 89
        // and without marks.
        auto* record = new NewAyat();
        record->surah = surah;
        record->ayah = ayah;
        for (int i = 0; i < words; ++i) {
            NewWords* word = new NewWords();
            for (int j = 0; j < lettersPerWord; ++j) {
                auto* letter = new NewHuruf();
                letter->code = code;
                word->letters.pushBack(letter);
                letter->release();
            }
            record->words.pushBack(word);
            word->release();
        }
        // The reference from `new` stays with the fixture, so a test must not release the record
        // itself.
        owned.push_back(record);
        return record;
    }

    // Declared first, so it is constructed before the members below and destroyed after them.
    CoreTestEnvironment core;
    TempFolder assets;
    GlobalVariables* g = nullptr;
    // Messages from the layout miss handler, for tests that want to check that nothing was missed.
    std::vector<std::string> misses;
    std::vector<NewAyat*> owned;
};
