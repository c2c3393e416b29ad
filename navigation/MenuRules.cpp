/*
 * Holds the tile tables and the small decisions behind the menu: badges, the Friday reminder and
 * the registration reply. The decisions work on their arguments alone and return what to show and
 * what to store, so reading and writing the counters is left to the caller. An empty newCount
 * means there is nothing to store.
 */
#include "navigation/MenuRules.h"

#include "core/JsonText.h"

// Row order matters, because menuTileDescs picks rows by index. The array size has to follow the
// rows too: a row too many does not compile, while one too few leaves a last entry of null
// pointers.
const std::array<MenuTileDesc, 23>& featureTileDescs() {
    static const std::array<MenuTileDesc, 23> tiles{{
        {"dashboard", "icon_profile.png", 12, "up_dashboardSceneCount", "pengumuman_index_old", "pengumuman_index"},
        {"task_finishing", "icon_khatam.png", 2, "up_khatamSceneCount", "", ""},
        {"pel_ora_title", "icon_pel_ora.png", 16, "up_pelOraSceneCount", "pelora_count", "notif_pelora_count"},
        {"konten_islami_title", "icon_conten_islami.png", 17, "up_kontenIslamiSceneCount", "konten_count",
         "notif_konten_count"},
        {"sarvoni_edu_title", "icon_sarVoni_edu.png", 15, "up_sarVoniEduSceneCount", "tarvenu_count",
         "notif_tarvenu_count"},
        {"kan_tiva_title", "icon sodaqoh.png", 13, "up_kanTivaSceneCount", "kantiva_count", "notif_kantiva_count"},
        {"store", "store_icon.png", 20, "up_storeSceneCount", "", ""},
        {"task_memorizing", "icon_hafalan.png", 10, "up_memorizingSceneCount", "", ""},
        {"makhraj_title_new", "icon_makhraj.png", 11, "up_makhrojSceneCount", "", ""},
        {"jadwal_sholat", "icon_jadwal.png", 9, "up_praySceneCount", "", ""},
        {"qibla_direction", "kiblat.png", 26, "up_kompasSceneCount", "", ""},
        {"doa_title", "icon_doa.png", 1, "up_doaSceneCount", "", ""},
        {"search", "icon_search_gede.png", 8, "up_searchSceneCount", "", ""},
        {"asmaul_title", "icon_AsmaulHusna.png", 7, "up_asmaulHusnaSceneCount", "", ""},
        {"kalender_title", "icon_kalender.png", 14, "up_kalenderSceneCount", "", ""},
        {"almatsurat_title", "almatsurat.png", 18, "up_dzikirSceneCount", "", ""},
        {"tasbih_title", "icon_dzikir.png", 19, "up_tasbihSceneCount", "", ""},
        // The host's own screens and the pages share the tasbih tile's usage counter.
        {"makkah_live_title", "icon_live.png", 21, "up_tasbihSceneCount", "", ""},
        {"asbab_title", "asbabIcon.png", 22, "up_tasbihSceneCount", "", ""},
        {"masjid_title", "icon_masjid_finder.png", 23, "up_tasbihSceneCount", "", ""},
        {"report_ads_title", "icon_report.png", 24, "up_tasbihSceneCount", "", ""},
        {"zakat_calc_title", "calcIcon.png", 25, "up_tasbihSceneCount", "", ""},
        {"sarvoni_tv_title", "icon_tv.png", 27, "up_tasbihSceneCount", "", ""},
    }};
    return tiles;
}

const std::array<MenuTileDesc, 7>& menuTileDescs() {
    // The menu's tiles are the grid's first six and its TV tile.
    static const std::array<MenuTileDesc, 7> tiles = [] {
        const auto& grid = featureTileDescs();
        // Index 22 is the TV tile, the last row of the grid; a row inserted before it shifts it
        // and needs a new index here.
        return std::array<MenuTileDesc, 7>{grid[0], grid[1], grid[2], grid[3], grid[4], grid[5], grid[22]};
    }();
    return tiles;
}

BadgeDecision decideBadge(int type, bool hasCounter, int count, int target, bool announcementShown) {
    BadgeDecision decision;
    // A tile without a counter gets no badge, whatever its type, so this test precedes the two
    // special types.
    if (!hasCounter) {
        return decision;
    }
    if (type == kContentWebsiteType) {
        decision.badge = true;
        return decision;
    }
    if (type == kDashboardType) {
        decision.badge = announcementShown;
        return decision;
    }
    // The badge is judged on the count before this visit. With a target of 6, a count of 5 shows
    // none and stores 6, and the next build shows the badge and stores 7. Nothing here lowers the
    // count, so the badge stays until it is reset elsewhere.
    decision.badge = target <= count;
    decision.newCount = count + 1;
    return decision;
}

FridayDecision decideFridayReminder(bool isFriday, int count, int counterLimit, bool ratingWanted) {
    FridayDecision decision;
    if (isFriday) {
        decision.showReminder = count == 0;
        // With a limit of 3 the stored count runs 0, 1, 2 and back to 0, so the reminder shows on
        // every third Friday call. A limit of 1 or less stores 0 each time and shows it on every
        // one.
        decision.newCount = count + 1 < counterLimit ? count + 1 : 0;
        return decision;
    }
    // A count already at 0 is not stored again.
    if (count > 0) {
        decision.newCount = 0;
    }
    decision.offerRating = ratingWanted;
    return decision;
}

std::optional<bool> registrationStatus(bool succeeded, long httpCode, const std::string& openedBody) {
    if (!succeeded || httpCode != 200) {
        return std::nullopt;
    }
    rapidjson::Document document;
    if (!json_read::parseObject(openedBody, document)) {
        return std::nullopt;
    }
    int status = 0;
    if (!json_read::intMember(document, "status_code", status)) {
        return std::nullopt;
    }
    // The reply's own code decides here: HTTP 200 with a status_code of 403 is a definite false,
    // while an HTTP 500 has already returned nothing above.
    return status == 200;
}
