#include "core/CoreTestEnvironment.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "settings/ExternalFolder.h"
#include "settings/ZRK_Downloader.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

class RecordingDelegate : public ZRK_DownloaderDelegate {
public:
    void downloadCanceled() override { ++cancels; }
    int cancels = 0;
};

// The app's resources and the host's external folder, both fresh temporary folders.
class DownloaderChecksTest : public testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::getInstance().setResourceRoot(resources.path().string());
        downloader()->state = ZRK_DownloaderService::kIdle;
        downloader()->delegate = nullptr;
    }
    void TearDown() override {
        for (NewAyat* ayah : ayat)
            ayah->release();
        downloader()->delegate = nullptr;
    }

    static ZRK_Downloader* downloader() { return ZRK_Downloader::getInstance(); }

    void setRoot(const std::string& root) { store.setRoot(root); }
    static std::string reciterFolder(int reciter) { return ExternalFolder::reciterFolder(reciter); }
    // Every file below the external folder, relative to it.
    std::vector<std::string> externalFiles() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(external.path()))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), external.path()).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    void writeTranslationSurahs(int id, int firstSurah, int lastSurah) const {
        store.writeTranslationSurahs(id, firstSurah, lastSurah);
    }
    void writeRecitation(int reciter, int surah, int ayah) const { store.writeRecitation(reciter, surah, ayah); }
    void addAyah(int surah, int number) {
        auto* ayah = new NewAyat();
        ayah->surah = surah;
        ayah->ayah = number;
        ayat.push_back(ayah);
    }

    CoreTestEnvironment environment;
    TempFolder resources;
    ExternalFolder store{environment};
    const TempFolder& external = store.folder;
    std::vector<NewAyat*> ayat;
};

TEST_F(DownloaderChecksTest, TranslationCountsOnlyWhenItsFilesArePresent) {
    resources.write("translations/103/001.dat", "line\n");
    writeTranslationSurahs(5, 1, 114);
    writeTranslationSurahs(40, 1, 114);
    writeTranslationSurahs(41, 1, 113);  // surah 114 missing
    struct Case {
        int id;
        bool available;
        const char* why;
    };
    const Case cases[] = {
        {103, true, "shipped: its files are among the resources"},
        {27, false, "listed as shipped, no file among the resources, nothing downloaded"},
        {102, false, "listed as shipped, absent everywhere"},
        {40, true, "listed as shipped, absent from the resources, all 114 downloaded"},
        {5, true, "downloaded complete"},
        {41, false, "one surah file missing"},
        {9999, false, "not in the catalogue"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(downloader()->checkTranslationFileAvailable(c.id), c.available) << c.id << ": " << c.why;
    }
    // A translation that is not there gets its folder, ready for the download.
    EXPECT_TRUE(std::filesystem::is_directory(external.path() / "Sarvoni/trans/102"));
    EXPECT_FALSE(std::filesystem::exists(external.path() / "Sarvoni/trans/103"));
    EXPECT_FALSE(std::filesystem::exists(external.path() / "Sarvoni/trans/9999"));
}

TEST_F(DownloaderChecksTest, TranslationNeedsAnAbsoluteExternalRoot) {
    writeTranslationSurahs(5, 1, 114);
    for (const std::string& root : {std::string(), std::string("relative/")}) {
        environment.host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                                root);
        EXPECT_FALSE(downloader()->checkTranslationFileAvailable(5)) << '"' << root << '"';
    }
}

TEST_F(DownloaderChecksTest, RecitationNeedsEveryAyahAndTheBasmala) {
    addAyah(36, 1);
    addAyah(36, 2);
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> files;
        bool available;
    };
    const Case cases[] = {
        {"complete", {{1, 1}, {36, 1}, {36, 2}}, true},
        {"one ayah missing", {{1, 1}, {36, 1}}, false},
        {"no basmala", {{36, 1}, {36, 2}}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(external.path() / "Sarvoni");
        for (const auto& [surah, number] : c.files)
            writeRecitation(3, surah, number);
        EXPECT_EQ(downloader()->checkReciterFileAvailable(3, ayat), c.available) << c.name;
        // Another reciter's folder is not looked at.
        EXPECT_FALSE(downloader()->checkReciterFileAvailable(4, ayat)) << c.name;
    }
    // An empty list asks only for the basmala; an index outside the list has no files.
    std::filesystem::remove_all(external.path() / "Sarvoni");
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(3, std::vector<NewAyat*>{}));
    writeRecitation(3, 1, 1);
    EXPECT_TRUE(downloader()->checkReciterFileAvailable(3, std::vector<NewAyat*>{}));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(-1, ayat));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(99, ayat));
}

TEST_F(DownloaderChecksTest, RecitationFileNamesFollowTheFolderLayout) {
    const std::string folder = QuranTables::shared().reciterList.at(0)->folder;
    EXPECT_EQ(downloader()->getReciterFileName(0, 2, 255),
              external.path().string() + "/Sarvoni/reciter/" + folder + "/002255.mp3");
    EXPECT_EQ(downloader()->getReciterFileName(99, 2, 255), "");
}

TEST_F(DownloaderChecksTest, CancelGoesIdleAndTellsTheDelegate) {
    RecordingDelegate delegate;
    downloader()->state = ZRK_DownloaderService::kTranslation;
    downloader()->cancelDownload();
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
    downloader()->delegate = &delegate;
    downloader()->state = ZRK_DownloaderService::kRecitationRange;
    downloader()->cancelDownload();
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
    EXPECT_EQ(delegate.cancels, 1);
    // Idle already: the delegate still hears it.
    downloader()->cancelDownload();
    EXPECT_EQ(downloader()->state, ZRK_DownloaderService::kIdle);
    EXPECT_EQ(delegate.cancels, 2);
    EXPECT_EQ(ZRK_DownloaderService::shared(), downloader());
}

TEST_F(DownloaderChecksTest, WhatIsBeingDownloadedFollowsTheState) {
    downloader()->translationId = 40;
    downloader()->reciterIndex = 2;
    struct Case {
        int state;
        bool translation40;
        bool reciter2;
    };
    const Case cases[] = {
        {ZRK_DownloaderService::kIdle, false, false},
        {ZRK_DownloaderService::kRecitationRange, false, true},
        {ZRK_DownloaderService::kTranslation, true, false},
        {ZRK_DownloaderService::kRecitationFileList, false, false},
    };
    for (const Case& c : cases) {
        downloader()->state = c.state;
        EXPECT_EQ(downloader()->isDownloadingThisTranslation(40), c.translation40) << c.state;
        EXPECT_FALSE(downloader()->isDownloadingThisTranslation(41)) << c.state;
        EXPECT_EQ(downloader()->isDownloadingThisReciter(2), c.reciter2) << c.state;
        EXPECT_FALSE(downloader()->isDownloadingThisReciter(3)) << c.state;
    }
}

TEST_F(DownloaderChecksTest, CountsAreTheFilesInTheFolder) {
    resources.write("translations/103/001.dat", "line\n");
    writeTranslationSurahs(40, 1, 113);
    writeRecitation(3, 1, 1);
    writeRecitation(3, 36, 1);
    writeRecitation(3, 36, 2);
    external.write("Sarvoni/reciter/" + reciterFolder(3) + "/notes/readme.txt", "a sub-folder is not counted");
    EXPECT_EQ(downloader()->translationTotalSurahDownloaded(103), 114);
    EXPECT_EQ(downloader()->translationTotalSurahDownloaded(40), 113);
    EXPECT_FALSE(downloader()->checkTranslationFileAvailable(40));
    EXPECT_EQ(downloader()->translationTotalSurahDownloaded(9999), 0);
    EXPECT_EQ(downloader()->reciterTotalAyyahDownloaded(reciterFolder(3).c_str()), 3);
    EXPECT_EQ(downloader()->reciterTotalAyyahDownloaded(reciterFolder(4).c_str()), 0);
    // A translation with no folder yet counts 0 and gets the folder of all translations.
    std::filesystem::remove_all(external.path() / "Sarvoni/trans");
    EXPECT_EQ(downloader()->translationTotalSurahDownloaded(41), 0);
    EXPECT_TRUE(std::filesystem::is_directory(external.path() / "Sarvoni/trans"));
    // Without the host's count nothing counts.
    environment.host.markAbsent(host_classes::kEngineHelper, "getFileCountInFolderJNI", host_classes::kStringToInt);
    EXPECT_EQ(downloader()->reciterTotalAyyahDownloaded(reciterFolder(3).c_str()), 0);
}

TEST_F(DownloaderChecksTest, RemovalTakesOneFolderAndKeepsShippedTranslations) {
    resources.write("translations/103/001.dat", "line\n");
    writeTranslationSurahs(40, 1, 2);
    writeTranslationSurahs(41, 1, 2);
    external.write("Sarvoni/trans/103/001.dat", "not ours to delete");
    writeRecitation(3, 1, 1);
    writeRecitation(4, 1, 1);
    downloader()->removeTranslation(40);
    downloader()->removeTranslation(103);
    downloader()->removeReciter(reciterFolder(3).c_str());
    downloader()->removeReciter("no-such-reciter");
    EXPECT_EQ(externalFiles(), (std::vector<std::string>{"Sarvoni/reciter/" + reciterFolder(4) + "/001001.mp3",
                                                         "Sarvoni/trans/103/001.dat", "Sarvoni/trans/41/001.dat",
                                                         "Sarvoni/trans/41/002.dat"}));
}

TEST_F(DownloaderChecksTest, RefusedRootsAndFolderNamesDeleteNothing) {
    writeTranslationSurahs(40, 1, 114);
    writeRecitation(3, 1, 1);
    external.write("Sarvoni/reciter/keep.txt", "beside the reciters");
    external.write("outside.txt", "above the store");
    const std::vector<std::string> before = externalFiles();
    engine::LogCapture log;
    for (const char* name : {"", "..", ".", "../..", "a/b", "/", "x/../..", "..hidden"}) {
        downloader()->removeReciter(name);
        EXPECT_EQ(downloader()->reciterTotalAyyahDownloaded(name), 0) << '"' << name << '"';
    }
    downloader()->removeReciter(nullptr);
    EXPECT_EQ(externalFiles(), before);
    EXPECT_TRUE(log.contains("not available"));

    // A root that is empty or relative would name the program's working folder: the external folder
    // stands in for it here.
    const std::filesystem::path workingFolder = std::filesystem::current_path();
    std::filesystem::current_path(external.path());
    for (const std::string& root : {std::string(), std::string("relative/"), std::string("Sarvoni/..")}) {
        setRoot(root);
        downloader()->removeTranslation(40);
        downloader()->removeReciter(reciterFolder(3).c_str());
        EXPECT_FALSE(downloader()->checkTranslationFileAvailable(40)) << '"' << root << '"';
        EXPECT_EQ(downloader()->translationTotalSurahDownloaded(40), 0) << '"' << root << '"';
        EXPECT_EQ(downloader()->reciterTotalAyyahDownloaded(reciterFolder(3).c_str()), 0) << '"' << root << '"';
        EXPECT_FALSE(downloader()->checkReciterFileAvailable(3, ayat)) << '"' << root << '"';
        EXPECT_EQ(downloader()->getReciterFileName(3, 1, 1), "") << '"' << root << '"';
    }
    std::filesystem::current_path(workingFolder);
    EXPECT_EQ(externalFiles(), before);
}

TEST_F(DownloaderChecksTest, RangeChecksLookAtEveryAyahButNotTheBasmala) {
    for (int ayah = 1; ayah <= 4; ++ayah)
        writeRecitation(3, 112, ayah);
    writeRecitation(3, 113, 1);
    struct Case {
        int fromSurah, fromAyah, toSurah, toAyah;
        bool present;
    };
    const Case cases[] = {
        {112, 1, 112, 4, true},  {112, 2, 113, 1, true}, {112, 1, 113, 2, false},
        {111, 5, 112, 4, false}, {113, 1, 112, 4, true},  // ends before it starts
        {112, 3, 112, 2, true},                           // a surah whose last ayah lies before its first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(downloader()->checkReciterFileAvailable(3, c.fromSurah, c.fromAyah, c.toSurah, c.toAyah), c.present)
            << c.fromSurah << ":" << c.fromAyah << "-" << c.toSurah << ":" << c.toAyah;
    }
    EXPECT_TRUE(downloader()->checkReciterFileAvailable(3, 112));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(3, 113));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(3, -1));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(4, 112));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(3, 0));
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(3, 115));
    // The screens' form with the layer argument answers like the list form.
    addAyah(112, 1);
    EXPECT_FALSE(downloader()->checkReciterFileAvailable(nullptr, 3, ayat));
    writeRecitation(3, 1, 1);
    EXPECT_TRUE(downloader()->checkReciterFileAvailable(nullptr, 3, ayat));
}

}  // namespace
