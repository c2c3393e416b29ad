#include "reading/ReadingSettingsRules.h"

#include "core/GlobalVariables.h"

#include <algorithm>
#include <cmath>

namespace reading_settings {

namespace {

constexpr int kArabicMaxPercent = 17;
constexpr int kLatinMaxPercent = 40;

bool* ruleSetting(GlobalVariables& settings, Switch tapped) {
    switch (tapped) {
        case Switch::Madd2:
            return &settings.madd2;
        case Switch::Madd246:
            return &settings.madd246;
        case Switch::Madd5:
            return &settings.madd5;
        case Switch::Madd6:
            return &settings.madd6;
        case Switch::Ikhfa:
            return &settings.ikhfa;
        case Switch::Iqlab:
            return &settings.iqlab;
        case Switch::Idgham:
            return &settings.idgham;
        case Switch::IdghamBilaGhunnah:
            return &settings.idghambilaghunnah;
        case Switch::Qalqalah:
            return &settings.qalqalah;
        default:
            return nullptr;
    }
}

// Turning translation or transliteration on from page view goes back to the ayah view.
void leavePageView(GlobalVariables& settings, Effect& effect) {
    if (settings.view_mode == 1) {
        settings.view_mode = 0;
        effect.regenerate = true;
    }
}

}  // namespace

bool allTajweedRulesOn(const GlobalVariables& s) {
    return s.madd246 && s.madd5 && s.madd6 && s.ikhfa && s.iqlab && s.idgham && s.idghambilaghunnah && s.qalqalah;
}

Effect apply(GlobalVariables& s, Switch tapped) {
    Effect effect;
    effect.changed = true;
    switch (tapped) {
        case Switch::PerWord:
            s.isWordView = !s.isWordView;
            s.mushaf_type = 1;
            effect.regenerate = true;
            return effect;
        case Switch::TajweedMaster: {
            s.tajweed = !s.tajweed;
            for (bool* rule :
                 {&s.madd246, &s.madd5, &s.madd6, &s.ikhfa, &s.iqlab, &s.idgham, &s.idghambilaghunnah, &s.qalqalah}) {
                *rule = s.tajweed;
            }
            return effect;
        }
        case Switch::Transliteration:
            s.showtransliteration = !s.showtransliteration;
            effect.resetLists = true;
            if (s.showtransliteration) leavePageView(s, effect);
            return effect;
        case Switch::TransliterationIna:
        case Switch::TransliterationEn: {
            const bool ina = tapped == Switch::TransliterationIna;
            if (s.isTransliterationIna == ina) return {};
            s.isTransliterationIna = ina;
            effect.regenerate = true;
            return effect;
        }
        case Switch::Translation:
            s.showtranslation = !s.showtranslation;
            effect.resetLists = true;
            if (s.showtranslation) leavePageView(s, effect);
            return effect;
        case Switch::MushafMadinah:
            if (s.mushaf_type == 0) return {};
            // The per-word view and the new glyphs exist only for the Indonesian mushaf.
            s.isWordView = false;
            s.isNewGlyph = false;
            s.mushaf_type = 0;
            effect.regenerate = true;
            return effect;
        case Switch::MushafIndo:
            if (s.mushaf_type == 1) return {};
            s.mushaf_type = 1;
            effect.regenerate = true;
            return effect;
        case Switch::ViewAyat:
            if (s.view_mode == 0) return {};
            s.view_mode = 0;
            effect.regenerate = true;
            effect.closeDrawer = true;
            return effect;
        case Switch::ViewPage:
            if (s.view_mode == 1) return {};
            s.view_mode = 1;
            s.showtransliteration = false;
            s.showtranslation = false;
            effect.regenerate = true;
            effect.openDrawer = true;
            return effect;
        case Switch::FontOri:
            if (!s.isNewGlyph) return {};
            s.isNewGlyph = false;
            effect.regenerate = true;
            return effect;
        case Switch::FontIndo:
            if (s.isNewGlyph) return {};
            s.mushaf_type = 1;
            s.isNewGlyph = true;
            effect.regenerate = true;
            return effect;
        default:
            break;
    }
    bool* rule = ruleSetting(s, tapped);
    if (rule == nullptr) return {};
    *rule = !*rule;
    s.tajweed = allTajweedRulesOn(s);
    return effect;
}

int arabicPercent(float arabicZoom) {
    return std::clamp(static_cast<int>(std::lround((arabicZoom - 0.3f) * 10.0f)), 0, kArabicMaxPercent);
}

float arabicZoomForPercent(int percent) {
    return static_cast<float>(std::clamp(percent, 0, kArabicMaxPercent)) / 10.0f + 0.3f;
}

int arabicLabelValue(int percent) { return percent + 10; }

int latinPercent(float latinZoom) {
    return std::clamp(static_cast<int>(std::lround(latinZoom - 15.0f)), 0, kLatinMaxPercent);
}

float latinZoomForPercent(int percent) { return static_cast<float>(std::clamp(percent, 0, kLatinMaxPercent)) + 15.0f; }

int latinLabelValue(int percent) { return percent + 15; }

}  // namespace reading_settings
