#include "navigation/MenuRules.h"

#include "core/JsonText.h"

const std::array<MenuTileDesc, 7>& menuTileDescs() {
    static const std::array<MenuTileDesc, 7> tiles{{
        {"dashboard", "icon_profile.png", 12, "up_dashboardSceneCount", "pengumuman_index_old", "pengumuman_index"},
        {"task_finishing", "icon_khatam.png", 2, "up_khatamSceneCount", "", ""},
        {"pel_ora_title", "icon_pel_ora.png", 16, "up_pelOraSceneCount", "pelora_count", "notif_pelora_count"},
        {"konten_islami_title", "icon_conten_islami.png", 17, "up_kontenIslamiSceneCount", "konten_count",
         "notif_konten_count"},
        {"sarvoni_edu_title", "icon_sarVoni_edu.png", 15, "up_sarVoniEduSceneCount", "tarvenu_count",
         "notif_tarvenu_count"},
        {"kan_tiva_title", "icon sodaqoh.png", 13, "up_kanTivaSceneCount", "kantiva_count", "notif_kantiva_count"},
        {"sarvoni_tv_title", "icon_tv.png", 27, "up_tasbihSceneCount", "", ""},
    }};
    return tiles;
}

BadgeDecision decideBadge(int type, bool hasCounter, int count, int target, bool announcementShown) {
    BadgeDecision decision;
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
    decision.badge = target <= count;
    decision.newCount = count + 1;
    return decision;
}

FridayDecision decideFridayReminder(bool isFriday, int count, int counterLimit, bool ratingWanted) {
    FridayDecision decision;
    if (isFriday) {
        decision.showReminder = count == 0;
        decision.newCount = count + 1 < counterLimit ? count + 1 : 0;
        return decision;
    }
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
    return status == 200;
}
