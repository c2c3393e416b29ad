/*
 * Sets up content for the dzikir tests: temporary surah and glyph files, scripted host answers,
 * and a Quran generator that reads through FileUtils. The constructor writes the files before it
 * connects the generator, and the destructor disconnects it, since the generator is shared and
 * outlives the fixture.
 */
#pragma once

#include "core/CoreTestEnvironment.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "qurandata/support/QuranFixtures.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The surahs the dzikir readings come from (with the neighbours their pages reach into), under
// mushaf type 1's glyph folder with translation 103, and a stream of one short line for each of
// the 24 dzikir glyph files. Translation lines read "tr103 S:A".
class DzikirFixture {
public:
    static constexpr int kSurahs[] = {1, 2, 3, 9, 10, 17, 18, 20, 23, 24, 30, 40, 59, 99, 109, 110, 112, 113, 114};

    DzikirFixture() {
        engine::FileUtils::getInstance().setResourceRoot(assets.root().string());
        // The slash is added so that a file name can be appended directly to the folder.
        environment.host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                                external.path().string() + "/");
        environment.host.answer(host_classes::kHostActivity, "getBookmark", "()[Ljava/lang/String;",
                                std::vector<std::string>{});
        for (int surah : kSurahs) {
            assets.writeSurah(surah, QuranTables::shared().ayahCount(surah));
        }
        for (const std::string& file : glyphFiles()) {
            // Every file gets the same two words of one letter each, closed as one ayah.
            assets.write(file, qurantest::GlyphStreamWriter().letter(40).wordEnd().letter(89).ayahEnd().bytes());
        }
        // A failed read becomes an empty vector, so a missing file looks like one without glyphs.
        QuranGenerator::getInstance()->setAssetReader([](const std::string& name) {
            return engine::FileUtils::getInstance().readBytes(name).value_or(std::vector<uint8_t>());
        });
        QuranGenerator::getInstance()->setGlyphFolderSource(nullptr);
    }
    ~DzikirFixture() {
        QuranGenerator::getInstance()->setAssetReader(nullptr);
        QuranGenerator::getInstance()->setGlyphFolderSource(nullptr);
    }

    static std::vector<std::string> glyphFiles() {
        std::vector<std::string> files = {"al-matsurat/taawudz.res2"};
        // The file number runs 19 ahead of the doa number, from 20_doa_1 to 40_doa_21.
        for (int k = 1; k <= 21; ++k) {
            files.push_back("al-matsurat/" + std::to_string(19 + k) + "_doa_" + std::to_string(k) + ".res2");
        }
        files.push_back("al-matsurat/42_pre_rabitah_2.res2");
        files.push_back("al-matsurat/42_rabitah_2.res2");
        return files;
    }

    // Members are built before the constructor body uses them and destroyed after the destructor
    // body has run.
    CoreTestEnvironment environment;
    qurantest::FixtureAssetFolder assets;
    TempFolder external;
};
