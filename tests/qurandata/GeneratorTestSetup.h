/*
 * Gives the generator tests a common ground: a fake host with canned answers, a folder of fixture
 * assets and a log of asset reads. SetUp connects these to the process-wide generator, a test then
 * writes surahs and runs the generator, and the counters tell how often it went to the assets or
 * to the host. TearDown disconnects the generator again, because it outlives the fixture.
 */
#pragma once

#include "core/CoreTestEnvironment.h"
#include "qurandata/QuranGenerator.h"
#include "qurandata/QuranTables.h"
#include "qurandata/support/QuranFixtures.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// A fresh state singleton and fake host, a fixture asset folder as the resource root, an
// external folder for downloads, and a record of every file the generator reads.
class GeneratorTest : public ::testing::Test {
protected:
    static constexpr const char* kGetBookmark = "getBookmark";
    // JNI notation for a method without arguments that returns a String array; the answers below
    // are registered under this name and signature.
    static constexpr const char* kBookmarkSignature = "()[Ljava/lang/String;";

    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(assets.root().string());
        environment.host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                                external.path().string() + "/");
        // By default there are no bookmarks; a test that needs some calls answerBookmarks.
        environment.host.answer(host_classes::kHostActivity, kGetBookmark, kBookmarkSignature,
                                std::vector<std::string>{});
        state = GlobalVariables::getInstance();
        // The name is recorded before the read, so a missing file counts as well. Such a file
        // reaches the generator as empty bytes.
        generator()->setAssetReader([this](const std::string& name) {
            reads.push_back(name);
            return engine::FileUtils::getInstance().readBytes(name).value_or(std::vector<uint8_t>());
        });
        generator()->setGlyphFolderSource(nullptr);
    }
    void TearDown() override {
        // The reader holds a pointer to this fixture, so leaving it set would let a later test
        // call into a destroyed object.
        generator()->setAssetReader(nullptr);
        generator()->setAssetFolderCheck(nullptr);
        generator()->setGlyphFolderSource(nullptr);
    }

    static QuranGenerator* generator() { return QuranGenerator::getInstance(); }
    static int32_t ayahCount(int32_t surah) { return QuranTables::shared().ayahCount(surah); }

    // The surahs with their real ayah counts under the current settings' folders.
    void writeSurahs(std::initializer_list<int32_t> surahs,
                     qurantest::LineFileShape shape = qurantest::LineFileShape::Plain) {
        for (int32_t surah : surahs) {
            assets.writeSurah(surah, ayahCount(surah), files, shape);
        }
    }

    // Call this before the generator loads its bookmarks, since the answer is given at the time of
    // the call.
    void answerBookmarks(const std::vector<std::string>& texts) {
        environment.host.answer(host_classes::kHostActivity, kGetBookmark, kBookmarkSignature, texts);
    }
    size_t bookmarkLoads() const { return environment.host.callsTo(kGetBookmark).size(); }

    // Matches any part of the name and counts repeated reads: "2.dat" finds both "002.dat" and
    // "012.dat", so pass enough of the path to be unambiguous.
    size_t readsOf(const std::string& fragment) const {
        return static_cast<size_t>(std::count_if(reads.begin(), reads.end(), [&](const std::string& name) {
            return name.find(fragment) != std::string::npos;
        }));
    }

    CoreTestEnvironment environment;
    qurantest::FixtureAssetFolder assets;
    TempFolder external;
    qurantest::SurahFiles files;
    GlobalVariables* state = nullptr;
    std::vector<std::string> reads;
};
