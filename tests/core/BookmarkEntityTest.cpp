#include "core/BookmarkEntity.h"

#include <gtest/gtest.h>

namespace {

TEST(BookmarkEntityTest, TextLayoutAndEquality) {
    auto* bookmark = new BookmarkEntity(18, 10, "read on \"Friday\"", "Daily", "");
    EXPECT_EQ(bookmark->toString(),
              "{\"surah\": 18,\"ayat\": 10,\"note\": \"read on \\\"Friday\\\"\",\"time\": \"\",\"group\": \"Daily\"}");
    auto* ad = new BookmarkEntity(static_cast<FreakoutItem*>(nullptr));
    EXPECT_EQ(ad->toString(), "{\"surah\": -1,\"ayat\": -1,\"note\": \"\",\"time\": \"\",\"group\": \"\"}");

    auto* sameAyah = new BookmarkEntity(18, 10, "other note", "Other", "01-01-2026");
    EXPECT_TRUE(bookmark->isEqual(sameAyah));
    EXPECT_FALSE(bookmark->isEqual(ad));
    bookmark->release();
    ad->release();
    sameAyah->release();
}

}  // namespace
