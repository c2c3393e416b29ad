#pragma once

// Screen indexes of the per-screen switches ("banner_scene_show").
enum class EnumSceneName : int {
    Dzikir = 2,
    AsmaulHusna = 3,
    Bookmark = 5,
    JadwalShalat = 10,
    Kalender = 11,
    Khatam = 12,
    Kiblat = 13,
    Memorizing = 15,
};
