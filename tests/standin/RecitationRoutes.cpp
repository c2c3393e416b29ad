#include "qurandata/QuranTables.h"
#include "standin/StandInRoutes.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

namespace standin {

namespace {

// One of the short sounds the build makes (sox and lame) stands for every recitation file.
std::string recitationSound() {
    std::ifstream in(std::string(SARVONI_STANDIN_SOUNDS) + "/makhrojSound/1 alif.mp3", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

void addRecitationRoutes(Site& site) {
    const std::string sound = recitationSound();
    if (sound.empty()) return;
    const QuranTables& tables = QuranTables::shared();
    for (const ReciterEntity* reciter : tables.reciterList) {
        for (int surah : kRecitedSurahs) {
            for (int ayah = 1; ayah <= tables.ayahCount(surah); ++ayah) {
                char name[32];
                std::snprintf(name, sizeof name, "/%03d%03d.mp3", surah, ayah);
                testsupport::CannedReply reply = testsupport::CannedReply::with(200, sound);
                reply.contentType = "audio/mpeg";
                site.server().reply("GET", "/sarvoniV3/" + reciter->folder + name, reply);
            }
        }
    }
}

}  // namespace standin
