/*
 * Pairs the fixed rule table with the loaded example verses by position and produces the entities
 * that the lesson rows show and play.
 */
#include "devotional/TajweedLessons.h"

#include "core/i18n.h"

#include "engine/base/Log.h"

TajweedEntity::TajweedEntity(std::string title, std::string description, NewAyat* verse, std::string audioFile)
    : title(std::move(title)), description(std::move(description)), audioFile(std::move(audioFile)) {
    exampleVerse = verse;
}

engine::RefVector<TajweedEntity> makeTajweedRules(const AyatList& examples, const i18n& dictionary) {
    engine::RefVector<TajweedEntity> rules;
    for (size_t k = 0; k < kTajweedRules.size(); ++k) {
        const TajweedRule& rule = kTajweedRules[k];
        // With 6 examples the loop stops at k = 6 and logs rules 7 to 8.
        if (k >= examples.size()) {
            engine::log("== tajwid.res holds %zu examples: rules %zu to %d are left out", examples.size(), k + 1,
                        kTajweedRuleCount);
            break;
        }
        auto* entity =
            new TajweedEntity(rule.title, dictionary.getString(rule.descriptionKey), examples[k], rule.audioFile);
        rules.pushBack(entity);
        // pushBack took its own reference; this drops the one from new.
        entity->release();
    }
    return rules;
}
