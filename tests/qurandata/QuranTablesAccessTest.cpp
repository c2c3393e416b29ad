#include "core/BookmarkEntity.h"
#include "core/CoreTestEnvironment.h"
#include "qurandata/QuranTables.h"

#include <gtest/gtest.h>

namespace {

TEST(QuranTablesAccessTest, StateSingletonBuildsAndSharesTheTables) {
    QuranTables::registerWithGlobalVariables();
    CoreTestEnvironment environment;
    GlobalVariables* state = GlobalVariables::getInstance();
    ASSERT_NE(state->quranTables, nullptr);
    EXPECT_EQ(&QuranTables::shared(), state->quranTables.get());
    EXPECT_EQ(state->quranTables->surahName(18), "Al-Kahf");
    EXPECT_EQ(state->quranTables->surahName(115), "");
    EXPECT_EQ(state->quranTables->ayahCount(2), 286);
    EXPECT_TRUE(state->quranTables->hasTranslation(103));
    EXPECT_FALSE(state->quranTables->hasTranslation(-1));

    // Bookmark labels carry the surah's name once the tables are there.
    environment.host.answer(host_classes::kHostActivity, "getBookmark", "()[Ljava/lang/String;",
                            std::vector<std::string>{"{\"surah\": 18,\"ayat\": 10}", "{\"surah\": 200,\"ayat\": 1}"});
    auto bookmarks = state->loadBookmark();
    ASSERT_EQ(bookmarks.size(), 2u);
    EXPECT_EQ(bookmarks[0]->surahLabel, "Al-Kahf ayat 10");
    EXPECT_EQ(bookmarks[1]->surahLabel, " ayat 1");
    for (auto* bookmark : bookmarks) {
        bookmark->release();
    }
    GlobalVariables::setQuranTablesFactory(nullptr);
}

}  // namespace
