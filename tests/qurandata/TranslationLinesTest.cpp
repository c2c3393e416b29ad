/*
 * Checks which translation file a reading takes its lines from, and how lines are reloaded into
 * records that already exist. Fixture lines carry a prefix such as tr5 or tr103, so the text
 * itself shows which translation was used. Shipped translations are written to the asset folder
 * and downloads below the external root. Generation reads the choice from state->translation, and
 * the tests then look at that value and at the saved setting, because showing a fall-back must not
 * replace a known choice.
 */
#include "GeneratorTestSetup.h"
#include "core/TaskEntity.h"

#include <filesystem>
#include <optional>

namespace {

using qurantest::lineFor;

// Extends the common fixture with downloads, which lie outside the asset folder and so need their
// own writer.
class TranslationLinesTest : public GeneratorTest {
protected:
    // A downloaded translation's file of one surah under the external root.
    void writeDownload(int32_t translationId, int32_t surah) const {
        // Used only to get the prefix for this id. The fixture's own files member keeps describing
        // the shipped translation.
        qurantest::SurahFiles download;
        download.translationId = translationId;
        external.write(
            "Sarvoni/trans/" + std::to_string(translationId) + "/" + linefiles::surahFileNumber(surah) + ".dat",
            qurantest::lineFile(download.translationPrefix(), surah, ayahCount(surah),
                                qurantest::LineFileShape::Plain));
    }

    // Both ends are included, so task(1, 7, 2, 2) gives 1:7, 2:1 and 2:2.
    static AyatList task(int32_t fromSurah, int32_t fromAyah, int32_t toSurah, int32_t toAyah) {
        TaskEntity entity("khatam", fromSurah, fromAyah, toSurah, toAyah, false, "finishing-1", 1);
        return generator()->generateSurahByTaskEntity(&entity);
    }

    // An empty list passes, so a caller has to check the size separately. The assertion ends only
    // this helper, at the first wrong record.
    static void expectTranslation(const AyatList& ayat, const std::string& prefix) {
        for (const NewAyat* record : ayat) {
            ASSERT_EQ(record->translation, lineFor(prefix, record->surah, record->ayah))
                << record->surah << ":" << record->ayah;
        }
    }
};

TEST_F(TranslationLinesTest, ShippedTranslationsComeFromTheAssets) {
    for (int32_t id : {27, 40, 41, 102, 103}) {
        // The generator follows state, while the fixture writes by files, so both must name the
        // same id for the file to be found.
        state->translation = id;
        files.translationId = id;
        writeSurahs({114});
        reads.clear();
        const AyatList ayat = generator()->generateSurah(114);
        ASSERT_EQ(ayat.size(), 6u) << id;
        expectTranslation(ayat, "tr" + std::to_string(id));
        // The translation is the last file read for a surah, which is why the end of the list is
        // compared.
        EXPECT_EQ(reads.back(), "translations/" + std::to_string(id) + "/114.dat");
        EXPECT_EQ(state->translation, id);
    }
}

TEST_F(TranslationLinesTest, DownloadedTranslationIsReadFromTheExternalFolder) {
    // Also writes the shipped default, so a wrong fall-back would show up as tr103 and not merely
    // as missing text.
    writeSurahs({36});
    writeDownload(5, 36);
    state->translation = 5;
    engine::LogCapture log;
    const AyatList ayat = generator()->generateSurah(36);
    ASSERT_EQ(ayat.size(), 83u);
    expectTranslation(ayat, "tr5");
    const std::string file = external.path().string() + "/Sarvoni/trans/5/036.dat";
    EXPECT_EQ(reads.back(), file);
    // Log texts are matched as they are spelled in the messages, so changing a message means
    // changing it here too.
    EXPECT_TRUE(log.contains("TRANSLASTION FOLDER : " + external.path().string() + "/Sarvoni/trans/5"));
    EXPECT_TRUE(log.contains("TRANSLASTION File exists TRUE : " + file));
    EXPECT_EQ(state->translation, 5);
    // Assigning the choice does not store it, and reading a download must not store it either.
    EXPECT_FALSE(environment.store().hasKey("translation"));
}

TEST_F(TranslationLinesTest, MissingDownloadFallsBackToTheEditionDefault) {
    struct Case {
        int32_t editionType;
        int32_t startId;
        int32_t fallbackId;
    };
    // The edition picks the fall-back: type 1 gives 103 and type 0 gives 27. Each edition is tried
    // with a known id and with one that names no translation.
    const Case cases[] = {
        {1, 5, 103},
        {0, 5, 27},
        {1, 9999, 103},  // not in the catalogue
        {0, -1, 27},
    };
    for (const Case& c : cases) {
        // The state is taken anew from the restart, so the settings below go to the object that
        // the generator will use.
        state = environment.restart();
        state->editionType = c.editionType;
        files.translationId = c.fallbackId;
        writeSurahs({1, 2});
        state->translation = c.startId;
        engine::LogCapture log;
        // Crosses from surah 1 into surah 2, so the fall-back has to hold for the second file as
        // well.
        const AyatList ayat = task(1, 7, 2, 2);
        ASSERT_EQ(ayat.size(), 3u) << c.startId;
        expectTranslation(ayat, "tr" + std::to_string(c.fallbackId));
        if (c.startId == 5) {
            // Known but not downloaded: shown in its place, the reader's choice kept.
            EXPECT_EQ(state->translation, 5);
            EXPECT_FALSE(environment.store().hasKey("translation")) << "the choice was saved over";
        } else {
            // No translation at all: replaced and saved.
            EXPECT_EQ(state->translation, c.fallbackId);
            // The default of 0 matches neither fall-back id, so a setting that was not saved fails
            // the check.
            EXPECT_EQ(environment.store().getInt("translation", 0), c.fallbackId) << "saved at once";
        }
        if (c.startId == 5) {
            EXPECT_TRUE(log.contains("TRANSLASTION File exists FALSE : " + external.path().string() +
                                     "/Sarvoni/trans/5/001.dat"));
            // The folder is made where downloads go, not in the app's data folder.
            EXPECT_TRUE(std::filesystem::is_directory(external.path() / "Sarvoni/trans/5"));
            EXPECT_FALSE(std::filesystem::exists(environment.data.path() / "Sarvoni"));
        }
    }
}

TEST_F(TranslationLinesTest, ListedButUnshippedTranslationIsADownload) {
    // 40 is listed as coming with the app, but no file of it is among the resources.
    writeSurahs({36});
    state->translation = 40;
    writeDownload(40, 36);
    const AyatList downloaded = generator()->generateSurah(36);
    ASSERT_EQ(downloaded.size(), 83u);
    expectTranslation(downloaded, "tr40");
    EXPECT_EQ(reads.back(), external.path().string() + "/Sarvoni/trans/40/036.dat");
    EXPECT_EQ(state->translation, 40);

    // Removing the only copy moves the next generation on to the edition default, which shows that
    // the earlier result does not linger.
    std::filesystem::remove(external.path() / "Sarvoni/trans/40/036.dat");
    const AyatList fallBack = generator()->generateSurah(36);
    ASSERT_EQ(fallBack.size(), 83u);
    expectTranslation(fallBack, "tr103");
    EXPECT_EQ(reads.back(), "translations/103/036.dat");
}

// With edition type 2 an unknown id is neither replaced nor given a fall-back. The translation
// becomes the placeholder, while the transliteration is still read normally.
TEST_F(TranslationLinesTest, OtherEditionKeepsTheSettingAndReadsNothingBroken) {
    writeSurahs({1});
    state->editionType = 2;
    state->translation = 9999;
    const AyatList ayat = generator()->generateSurah(1);
    ASSERT_EQ(ayat.size(), 7u);
    EXPECT_EQ(state->translation, 9999);
    EXPECT_EQ(ayat[0]->translation, ".");
    EXPECT_EQ(ayat[0]->transliteration, qurantest::lineFor(qurantest::SurahFiles::kTransliterationPrefix, 1, 1));
}

TEST_F(TranslationLinesTest, NoExternalRootFallsBack) {
    writeSurahs({1});
    // The download does exist, so the fall-back below can only come from the root that the host
    // reports.
    writeDownload(5, 1);
    // An empty root and a relative one are both treated as having no external folder.
    for (const std::string& root : {std::string(), std::string("relative/root/")}) {
        environment.host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                                root);
        state->translation = 5;
        const AyatList ayat = generator()->generateSurah(1);
        expectTranslation(ayat, "tr103");
        EXPECT_EQ(state->translation, 5);
        EXPECT_FALSE(environment.store().hasKey("translation"));
    }
}

// A downloaded file that is missing, cut or not text counts as not downloaded: the reading shows
// the fall-back, the reader is told once, and the choice stays for when the files come back.
TEST_F(TranslationLinesTest, DamagedDownloadsShowTheFallBackKeepTheChoiceAndAreToldOnce) {
    const int32_t surah = 36;
    const int32_t ayat = ayahCount(surah);
    // The complete, correct content of the file. Several cases below are alterations of it, so
    // that only the damage itself can explain a refusal.
    std::string lines;
    for (int32_t ayah = 1; ayah <= ayat; ++ayah) {
        lines += lineFor("tr5", surah, ayah) + "\n";
    }
    struct Case {
        const char* name;
        std::optional<std::string> content;  // nullopt: no file
    };
    const Case cases[] = {
        {"missing", std::nullopt},
        {"cut short", lines.substr(0, lines.size() / 2)},
        {"one line too many", lines + "extra\n"},
        {"garbage", std::string("\xff\xfe\x00\x01garbage\n", 13) + lines},
        {"empty", ""},
        {"over the size cap", std::string(linefiles::kMaxDownloadedLineFileBytes + 1, 'a')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh start for each case, so that a notice given in an earlier case does not suppress
        // this one.
        state = environment.restart();
        writeSurahs({surah, 37});
        // Clears the previous case's download, without which the missing case and the others could
        // see leftovers.
        std::filesystem::remove_all(external.path() / "Sarvoni");
        const std::string file = "Sarvoni/trans/5/" + linefiles::surahFileNumber(surah) + ".dat";
        if (c.content) {
            external.write(file, *c.content);
        }
        std::vector<int32_t> told;
        generator()->setMissingTranslationListener([&](int32_t id) { told.push_back(id); });
        state->translation = 5;
        engine::LogCapture log;

        const AyatList first = generator()->generateSurah(surah);
        ASSERT_EQ(first.size(), static_cast<size_t>(ayat));
        expectTranslation(first, "tr103");
        // A second surah of the same translation fails too, yet told and the log must each hold
        // one notice: it is given per translation, not per surah.
        const AyatList again = generator()->generateSurah(37);  // also missing
        expectTranslation(again, "tr103");
        EXPECT_EQ(state->translation, 5);
        EXPECT_FALSE(environment.store().hasKey("translation"));
        EXPECT_EQ(log.count("is not fully downloaded"), 1);
        // The listener refers to the local vector told, so it is detached before that vector goes
        // out of scope.
        generator()->setMissingTranslationListener(nullptr);
        EXPECT_EQ(told, std::vector<int32_t>{5});
        if (c.content) {
            EXPECT_EQ(external.read(file), *c.content) << "the damaged file was changed";
        }

        // The files come back: so does the translation.
        writeDownload(5, surah);
        // No restart comes between, so an earlier refusal must not be remembered once a complete
        // file is there.
        expectTranslation(generator()->generateSurah(surah), "tr5");
    }
}

// A carriage return left in place would make each line differ from the expected text by one
// character at its end.
TEST_F(TranslationLinesTest, CrLfDownloadsLoseTheirCarriageReturns) {
    writeSurahs({36});
    qurantest::SurahFiles download;
    download.translationId = 5;
    external.write("Sarvoni/trans/5/036.dat", qurantest::lineFile(download.translationPrefix(), 36, ayahCount(36),
                                                                  qurantest::LineFileShape::CrLf));
    state->translation = 5;
    const AyatList ayat = generator()->generateSurah(36);
    ASSERT_EQ(ayat.size(), 83u);
    expectTranslation(ayat, "tr5");
}

TEST_F(TranslationLinesTest, ReloaderGivesEveryAyahItsOwnLine) {
    writeSurahs({2, 3});
    const AyatList ayat = task(2, 250, 3, 10);
    // 37 ayat from 2:250 to 2:286 and 10 from surah 3.
    ASSERT_EQ(ayat.size(), 47u);
    expectTranslation(ayat, "tr103");
    const std::string transliteration = ayat[5]->transliteration;

    files.translationId = 102;
    writeSurahs({2, 3});
    state->translation = 102;
    // Cleared after the first generation, so the next check sees only what the reload opens.
    reads.clear();
    generator()->generateTranslation(ayat);
    // One translation file for each surah in the list, in list order. Glyph and transliteration
    // files are not read again, as the records are updated in place.
    EXPECT_EQ(reads, (std::vector<std::string>{"translations/102/002.dat", "translations/102/003.dat"}));
    expectTranslation(ayat, "tr102");
    EXPECT_EQ(ayat[5]->transliteration, transliteration);
    EXPECT_EQ(ayat[0]->surah, 2);
    EXPECT_EQ(ayat[0]->ayah, 250);
}

TEST_F(TranslationLinesTest, ReloaderMovesPastASurahWithoutLines) {
    writeSurahs({112, 113, 114});
    const AyatList ayat = generator()->generateSurahByPage(603);
    ASSERT_EQ(ayat.size(), 15u);
    files.translationId = 102;
    // Translation 102 gets no file for surah 113, the middle one, so the reload has to get past a
    // gap and still reach 114.
    writeSurahs({112, 114});
    state->translation = 102;
    generator()->generateTranslation(ayat);
    for (const NewAyat* record : ayat) {
        // Records without a new file keep their old text, here tr103, and are not blanked.
        const std::string prefix = record->surah == 113 ? "tr103" : "tr102";
        EXPECT_EQ(record->translation, lineFor(prefix, record->surah, record->ayah));
    }
}

TEST_F(TranslationLinesTest, ReloaderLeavesListsOutOfOrderAlone) {
    writeSurahs({1, 2});
    AyatList empty;
    generator()->generateTranslation(empty);
    EXPECT_TRUE(reads.empty());

    AyatList backwards;
    // The source list is a temporary that ends with the loop, so the records live on through the
    // references held by backwards.
    for (NewAyat* record : generator()->generateSurah(2)) {
        backwards.pushBack(record);
    }
    for (NewAyat* record : generator()->generateSurah(1)) {
        backwards.pushBack(record);
    }
    files.translationId = 102;
    writeSurahs({1, 2});
    state->translation = 102;
    reads.clear();
    generator()->generateTranslation(backwards);
    // The order is checked before a file is opened, and the list is left whole rather than updated
    // in part.
    EXPECT_TRUE(reads.empty());
    expectTranslation(backwards, "tr103");
}

TEST_F(TranslationLinesTest, ReloaderBoundsShortFiles) {
    writeSurahs({1});
    const AyatList ayat = generator()->generateSurah(1);
    state->translation = 102;
    // Two lines for seven ayat. The file exists, so this differs from a missing one: ayat 3 to 7
    // get the placeholder instead of keeping their earlier text.
    assets.write("translations/102/001.dat", std::string("a\nb\n"));
    generator()->generateTranslation(ayat);
    EXPECT_EQ(ayat[0]->translation, "a");
    EXPECT_EQ(ayat[1]->translation, "b");
    for (size_t i = 2; i < ayat.size(); ++i) {
        EXPECT_EQ(ayat[i]->translation, ".");  // no line of this translation, not the old one
    }
}

}  // namespace
