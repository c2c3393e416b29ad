#pragma once

#include <array>
#include <optional>
#include <string>

class QuranMetadata;
class TaskGroupEntity;

// The figures the dashboard shows, as plain functions over the stored values.
namespace dashboard_figures {

// "<surah name>:<ayah>", or "-" when the stored surah is not one of the 114 or the ayah is not in it.
std::string lastReadText(int surah, int ayah, const QuranMetadata& quran);

// A counter as its row shows it: a negative count (the "never counted" start value) is 0.
std::string countText(int count);

// One khatam plan's card.
struct KhatamCard {
    std::string name;
    float percent = 0;         // 0..100
    std::string percentText;   // "5%"
    std::string positionText;  // "QS. <surah> : <ayah>", "-" for a position outside the Quran
    bool finished = false;     // 100 %: the card shows the finished text instead of the position
};

// The card of a plan: its position is the last-read ayah of its first unfinished day (the end of
// the last day once all are done), and its share counts the ayat up to there. A plan whose first
// day is not done stands at 1:1 with 0 %. nullopt for a plan without days.
std::optional<KhatamCard> khatamCard(const TaskGroupEntity& plan, const QuranMetadata& quran);

// The version shown, and kept over an account deletion, when none is stored.
inline constexpr const char* kDefaultAppVersion = "5.0.0";

// The value rows of the dashboard in their order, with their texts from the preferences, the usage
// counters and the stored plans and bookmarks.
inline constexpr std::array<const char*, 15> kValueRows = {
    "NodeUserName",   "NodeUserMail",   "NodeLastRead",    "NodeLastRead2", "NodeTotalCount",
    "NodeShareCount", "NodeMemorizing", "NodeBookmark",    "NodeTheme",     "NodeDoa",
    "NodeMakhraj",    "NodeSajdah",     "NodeQuickSearch", "NodePage",      "NodeVersi"};
std::array<std::string, kValueRows.size()> valueTexts(const QuranMetadata& quran);

}  // namespace dashboard_figures
