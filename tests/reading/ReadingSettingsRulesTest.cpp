/*
 * Checks the rules behind the reading settings: what one tapped switch changes, what the screen is
 * told to do next, and how slider positions map to stored zoom values. The switch test is a table.
 * Each row prepares fresh settings, copies them into a Shown record, edits that copy into the
 * expected result and only then calls apply. Since whole records are compared, a rule that also
 * changes a listed setting the row does not mention fails too.
 */
#include "reading/ReadingSettingsRules.h"

#include "core/CoreTestEnvironment.h"
#include "core/GlobalVariables.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using reading_settings::Switch;

// The settings the switches touch, compared as one record.
struct Shown {
    // shown() fills these by position, so both orders must match. Two swapped bools would still
    // compile and compare the wrong settings.
    bool wordView, newGlyph, tajweed, madd2, madd246, qalqalah, ghunnah, transliteration, translation, ina;
    int mushaf, view;
    // The defaulted comparison picks up a new field by itself, but shown() and the output operator
    // have to be extended by hand.
    bool operator==(const Shown&) const = default;
};

// Returns a copy, so a record taken before apply keeps the old values.
Shown shown(const GlobalVariables& s) {
    return {s.isWordView,      s.isNewGlyph,
            s.tajweed,         s.madd2,
            s.madd246,         s.qalqalah,
            s.ghunnah,         s.showtransliteration,
            s.showtranslation, s.isTransliterationIna,
            s.mushaf_type,     s.view_mode};
}

// GoogleTest finds this operator through the type's namespace and uses it to print both records
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Shown& v) {
    return out << "word " << v.wordView << " glyph " << v.newGlyph << " tajweed " << v.tajweed << " madd2 " << v.madd2
               << " madd246 " << v.madd246 << " qalqalah " << v.qalqalah << " ghunnah " << v.ghunnah << " latin "
               << v.transliteration << " trans " << v.translation << " ina " << v.ina << " mushaf " << v.mushaf
               << " view " << v.view;
}

TEST(ReadingSettingsRulesTest, SwitchesFollowTheirRules) {
    struct Case {
        const char* name;
        std::function<void(GlobalVariables&)> before;
        Switch tapped;
        std::function<void(Shown&)> expected;  // what changes from the "before" state
        bool regenerate;
        bool drawerOpen;
        bool drawerClose;
    };
    // Rows using this run on the default settings, where the tajweed master and qalqalah are on
    // and madd2 is off.
    const auto none = [](GlobalVariables&) {};
    const auto same = [](Shown&) {};
    const Case cases[] = {
        {"Madinah turns the per-word view and the new glyphs off",
         [](GlobalVariables& s) {
             s.isWordView = true;
             s.isNewGlyph = true;
             s.mushaf_type = 1;
         },
         Switch::MushafMadinah,
         [](Shown& s) {
             s.wordView = false;
             s.newGlyph = false;
             s.mushaf = 0;
         },
         true, false, false},
        {"Madinah again does nothing", [](GlobalVariables& s) { s.mushaf_type = 0; }, Switch::MushafMadinah, same,
         false, false, false},
        {"per-word forces mushaf 1", [](GlobalVariables& s) { s.mushaf_type = 0; }, Switch::PerWord,
         [](Shown& s) {
             // The new-glyph flag is not listed, so it must stay as it was. Only the move to
             // Madinah clears both flags.
             s.wordView = true;
             s.mushaf = 1;
         },
         true, false, false},
        {"new glyphs force mushaf 1", [](GlobalVariables& s) { s.mushaf_type = 0; }, Switch::FontIndo,
         [](Shown& s) {
             s.newGlyph = true;
             s.mushaf = 1;
         },
         true, false, false},
        {"original glyphs", [](GlobalVariables& s) { s.isNewGlyph = true; }, Switch::FontOri,
         [](Shown& s) { s.newGlyph = false; }, true, false, false},
        {"page view turns both lines off",
         [](GlobalVariables& s) {
             s.showtranslation = true;
             s.showtransliteration = true;
         },
         Switch::ViewPage,
         [](Shown& s) {
             s.view = 1;
             s.translation = false;
             s.transliteration = false;
         },
         true, true, false},
        {"ayah view closes the drawer", [](GlobalVariables& s) { s.view_mode = 1; }, Switch::ViewAyat,
         [](Shown& s) { s.view = 0; }, true, false, true},
        {"translation on in page view returns to the ayah view",
         [](GlobalVariables& s) {
             // Page view shows neither line, so switching one on has to leave that view. The other
             // line keeps its value.
             s.view_mode = 1;
             s.showtranslation = false;
         },
         Switch::Translation,
         [](Shown& s) {
             s.view = 0;
             s.translation = true;
         },
         true, false, false},
        {"transliteration on in page view returns to the ayah view",
         [](GlobalVariables& s) {
             s.view_mode = 1;
             s.showtransliteration = false;
         },
         Switch::Transliteration,
         [](Shown& s) {
             s.view = 0;
             s.transliteration = true;
         },
         true, false, false},
        {"translation off in ayah view stays", [](GlobalVariables& s) { s.showtranslation = true; },
         Switch::Translation, [](Shown& s) { s.translation = false; }, false, false, false},
        {"tajweed master off sets the eight rules, not madd2 nor ghunnah",
         [](GlobalVariables& s) {
             // Both are switched on first. If the master cleared them as well, the comparison
             // would show it.
             s.madd2 = true;
             s.ghunnah = true;
         },
         Switch::TajweedMaster,
         [](Shown& s) {
             s.tajweed = false;
             s.madd246 = false;
             s.qalqalah = false;
         },
         false, false, false},
        {"tajweed master on again",
         [](GlobalVariables& s) {
             s.tajweed = false;
             s.madd246 = false;
             s.qalqalah = false;
             s.madd2 = false;
         },
         Switch::TajweedMaster,
         [](Shown& s) {
             s.tajweed = true;
             s.madd246 = true;
             s.qalqalah = true;
         },
         false, false, false},
        {"a counted rule off clears the master", none, Switch::Qalqalah,
         [](Shown& s) {
             s.qalqalah = false;
             s.tajweed = false;
         },
         false, false, false},
        {"madd2 does not count", none, Switch::Madd2, [](Shown& s) { s.madd2 = true; }, false, false, false},
        {"the last counted rule on sets the master",
         [](GlobalVariables& s) {
             // With qalqalah back on, every counted rule is on again and the master follows. Madd2
             // is still off here, which shows that it has no say.
             s.qalqalah = false;
             s.tajweed = false;
         },
         Switch::Qalqalah,
         [](Shown& s) {
             s.qalqalah = true;
             s.tajweed = true;
         },
         false, false, false},
        {"English transliteration", none, Switch::TransliterationEn, [](Shown& s) { s.ina = false; }, true, false,
         false},
        {"Indonesian transliteration again does nothing", none, Switch::TransliterationIna, same, false, false, false},
    };
    for (const Case& c : cases) {
        // Made anew for each row, before the settings are fetched, because rows state only their
        // differences from the defaults.
        CoreTestEnvironment environment;
        GlobalVariables& actual = *GlobalVariables::getInstance();
        c.before(actual);
        // Must be taken after the preparation and before apply. Taken later, it would already hold
        // the result under test.
        Shown want = shown(actual);
        c.expected(want);
        const reading_settings::Effect effect = reading_settings::apply(actual, c.tapped);
        EXPECT_EQ(shown(actual), want) << c.name;
        EXPECT_EQ(effect.regenerate, c.regenerate) << c.name;
        EXPECT_EQ(effect.openDrawer, c.drawerOpen) << c.name;
        EXPECT_EQ(effect.closeDrawer, c.drawerClose) << c.name;
    }
}

TEST(ReadingSettingsRulesTest, SlidersRoundTrip) {
    struct Case {
        // The Arabic percent is (stored - 0.3) * 10 and its label is percent + 10, so 0.7 gives 4
        // and shows 14. The Latin percent is stored - 15 and its label is the stored size, so 25
        // gives 10 and shows 25.
        float stored;
        int percent;
        int label;
    };
    // Arabic: 0 stores 0.3, 17 stores 2.0, and an untouched 0.7 stays 0.7 (shown as 14).
    for (const Case& c : {Case{0.3f, 0, 10}, Case{2.0f, 17, 27}, Case{0.7f, 4, 14}}) {
        // In float, 0.7 - 0.3 falls just under 0.4. Cutting off the decimals would give 3, so the
        // expected 4 needs rounding.
        const int percent = reading_settings::arabicPercent(c.stored);
        EXPECT_EQ(percent, c.percent) << c.stored;
        EXPECT_EQ(reading_settings::arabicLabelValue(percent), c.label) << c.stored;
        EXPECT_FLOAT_EQ(reading_settings::arabicZoomForPercent(percent), c.stored) << c.stored;
    }
    // Latin: 0 stores 15, 40 stores 55.
    for (const Case& c : {Case{15, 0, 15}, Case{55, 40, 55}, Case{25, 10, 25}}) {
        const int percent = reading_settings::latinPercent(c.stored);
        EXPECT_EQ(percent, c.percent) << c.stored;
        EXPECT_EQ(reading_settings::latinLabelValue(percent), c.label) << c.stored;
        EXPECT_FLOAT_EQ(reading_settings::latinZoomForPercent(percent), c.stored) << c.stored;
    }
    // Values outside the slider's range land on its ends.
    EXPECT_EQ(reading_settings::arabicPercent(9.0f), 17);
    // Unclamped, -3 would give -18 here, and 9.0 would give 87 on the Arabic slider.
    EXPECT_EQ(reading_settings::latinPercent(-3.0f), 0);
}

}  // namespace
