#pragma once

#include "qurandata/TextModel.h"

#include "engine/base/Ref.h"
#include "engine/base/RefContainers.h"

#include <array>
#include <string>

class i18n;

// One tajweed rule of the lesson: its title, the explanation (a dictionary text), an example verse
// with the rule's colours, and its recitation below "makhrojSound/". Holds a reference to its verse.
class TajweedEntity : public engine::Ref {
public:
    TajweedEntity(std::string title, std::string description, NewAyat* exampleVerse, std::string audioFile);

    std::string title;
    std::string description;
    engine::RetainedPtr<NewAyat> exampleVerse;
    std::string audioFile;
};

struct TajweedRule {
    const char* title;
    const char* descriptionKey;
    const char* audioFile;
};

constexpr int kTajweedRuleCount = 8;

// Rule k + 1 takes entry k of "tajwid.res".
inline constexpr std::array<TajweedRule, kTajweedRuleCount> kTajweedRules = {{
    {"Madd 2-4-6 Harakat", "tajweed_madd_246", "mad_246.mp3"},
    {"Madd 4-5 Harakat", "tajweed_madd_5", "mad_5.mp3"},
    {"Madd 6 Harakat", "tajweed_madd_6", "mad_6.mp3"},
    {"Idgam Bigunnah", "tajweed_bigunah", "gunnah.mp3"},
    {"Idgam Bilagunnah", "tajweed_bilagunah", "bilagunnah.mp3"},
    {"Ikhfa", "tajweed_ikhfa", "ikhfa.mp3"},
    {"Iqlab", "tajweed_iqlab", "iqlab.mp3"},
    {"Qalqalah", "tajweed_qalqalah", "qalqalah.mp3"},
}};

// The rules in lesson order over the entries of "tajwid.res". A rule whose entry the file lacks is
// left out (with one log line): a rule is taught only with its example. Entries past the eighth are
// not kept.
engine::RefVector<TajweedEntity> makeTajweedRules(const AyatList& examples, const i18n& dictionary);
