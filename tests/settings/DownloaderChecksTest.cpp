#include "core/CoreTestEnvironment.h"
#include "qurandata/LineFiles.h"
#include "qurandata/QuranTables.h"
#include "qurandata/TextModel.h"
#include "settings/ZRK_Downloader.h"

#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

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
        environment.host.answer(host_classes::kHostActivity, "getWriteablePathExternal", host_classes::kReturnsString,
                                external.path().string() + "/");
        downloader()->state = ZRK_DownloaderService::kIdle;
        downloader()->delegate = nullptr;
    }
    void TearDown() override {
        for (NewAyat* ayah : ayat)
            ayah->release();
        downloader()->delegate = nullptr;
    }

    static ZRK_Downloader* downloader() { return ZRK_Downloader::getInstance(); }

    void writeTranslationSurahs(int id, int firstSurah, int lastSurah) const {
        for (int surah = firstSurah; surah <= lastSurah; ++surah) {
            external.write("Sarvoni/trans/" + std::to_string(id) + "/" + linefiles::surahFileNumber(surah) + ".dat",
                           "line\n");
        }
    }
    void writeRecitation(int reciter, int surah, int ayah) const {
        const std::string folder = QuranTables::shared().reciterList.at(static_cast<size_t>(reciter))->folder;
        char name[16];
        std::snprintf(name, sizeof name, "%03d%03d.mp3", surah, ayah);
        external.write("Sarvoni/reciter/" + folder + "/" + name, "mp3");
    }
    void addAyah(int surah, int number) {
        auto* ayah = new NewAyat();
        ayah->surah = surah;
        ayah->ayah = number;
        ayat.push_back(ayah);
    }

    CoreTestEnvironment environment;
    TempFolder resources;
    TempFolder external;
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
    writeRecitation(3, 1, 1);
    EXPECT_TRUE(downloader()->checkReciterFileAvailable(3, {}));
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
    EXPECT_EQ(ZRK_DownloaderService::shared(), downloader());
}

}  // namespace
