// The Indonesian transliteration lines against hand-written ones.
#include "ContentFiles.h"

#include <gtest/gtest.h>

using namespace contenttest;

TEST(Transliteration, HandWrittenLines) {
    // One string per ayah, seven for surah 1 and four for surah 112. The strings are UTF-8 and
    // compared byte for byte, so the macrons, dots and the ‘ sign must be typed in exactly the
    // same form as in the files.
    const std::pair<int, std::vector<std::string>> expected[] = {
        {1,
         {"bismillāhir-raḥmānir-raḥīm", "al-ḥamdu lillāhi rabbil-‘ālamīn", "ar-raḥmānir-raḥīm", "māliki yaumid-dīn",
          "iyyāka na‘budu wa iyyāka nasta‘īn", "ihdinaṣ-ṣirāṭal-mustaqīm",
          "ṣirāṭal-lażīna an‘amta ‘alaihim ghairil-maghḍūbi ‘alaihim walaḍ-ḍāllīn"}},
        {112, {"qul huwallāhu aḥad", "allāhuṣ-ṣamad", "lam yalid walam yūlad", "walam yakul lahū kufuwan aḥad"}},
    };
    for (const auto& [surah, want] : expected) {
        std::string text;
        ASSERT_TRUE(readFile(resPath("inatransliteration/" + std::to_string(surah) + ".dat"), text));
        auto got = lines(text);
        // Must stop on a different length, because the loop indexes got by the size of want.
        ASSERT_EQ(got.size(), want.size()) << surah;
        // Compared line by line rather than as whole vectors, so a failure names the ayah.
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(got[i], want[i]) << surah << ":" << i + 1;
    }
}

TEST(Transliteration, NoLineHoldsATagOpener) {
    // The reader strips "<...>", so a stray "<" would eat the rest of the line.
    for (int s = 1; s <= 114; ++s) {
        std::string text;
        ASSERT_TRUE(readFile(resPath("inatransliteration/" + std::to_string(s) + ".dat"), text));
        // The search covers the whole file at once, so the message gives the surah but not the
        // line.
        EXPECT_EQ(text.find('<'), std::string::npos) << s;
        ASSERT_TRUE(readFile(resPath("transliteration/" + std::to_string(s) + ".dat"), text));
        EXPECT_EQ(text.find('<'), std::string::npos) << s;
    }
}
