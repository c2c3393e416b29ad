/*
 * Loads three JSON files of the same 114 surahs and merges them into one record per ayah. The
 * Indonesian file is read first and creates the records with their Arabic text. The English and
 * transliteration files then fill in their fields, and each ayah must repeat that Arabic exactly,
 * so a shifted or differing file is refused. A last pass makes sure that no record was left
 * incomplete.
 */
#include "tools/content/QuranSource.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace content {
namespace {

bool readJson(const std::string& path, rapidjson::Document& doc, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read " + path;
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsArray() || doc.Size() != 114) {
        error = path + " is not an array of 114 surahs";
        return false;
    }
    return true;
}

bool stringMember(const rapidjson::Value& v, const char* name, std::string& out) {
    // The order matters: RapidJSON's operator[] requires the member to exist, so HasMember is
    // asked first.
    if (!v.IsObject() || !v.HasMember(name) || !v[name].IsString()) return false;
    out = v[name].GetString();
    // Empty and multi-line texts count as failures, which also lets an empty field later mean
    // "never filled".
    return !out.empty() && out.find('\n') == std::string::npos && out.find('\r') == std::string::npos;
}

// Walks every ayah of one file, handing (surah index, ayah index, record) to `take`.
template <typename Take>
bool eachAyah(const rapidjson::Document& doc, const std::string& name, Take take, std::string& error) {
    for (rapidjson::SizeType s = 0; s < doc.Size(); ++s) {
        const auto& surah = doc[s];
        // Ids count from 1 and must equal the position plus one, so an index can serve as the
        // surah or ayah number.
        if (!surah.IsObject() || !surah.HasMember("id") || !surah["id"].IsInt() || surah["id"].GetInt() != int(s) + 1 ||
            !surah.HasMember("verses") || !surah["verses"].IsArray()) {
            error = name + ": surah " + std::to_string(s + 1) + " is malformed";
            return false;
        }
        const auto& verses = surah["verses"];
        for (rapidjson::SizeType a = 0; a < verses.Size(); ++a) {
            const auto& v = verses[a];
            if (!v.IsObject() || !v.HasMember("id") || !v["id"].IsInt() || v["id"].GetInt() != int(a) + 1) {
                error = name + ": ayah " + std::to_string(s + 1) + ":" + std::to_string(a + 1) + " is out of order";
                return false;
            }
            if (!take(s, a, v)) {
                error = name + ": ayah " + std::to_string(s + 1) + ":" + std::to_string(a + 1) +
                        " has an empty or multi-line text or does not match the Arabic file";
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool loadQuranSource(const std::string& packageDir, QuranSource& out, std::string& error) {
    const std::string dist = packageDir + "/dist/";
    rapidjson::Document id, en, tr;
    if (!readJson(dist + "quran_id.json", id, error) || !readJson(dist + "quran_en.json", en, error) ||
        !readJson(dist + "quran_transliteration.json", tr, error))
        return false;
    // Starts from 114 empty surahs, so nothing from an earlier load remains.
    out.surahs.assign(114, {});
    bool ok = eachAyah(
        id, "quran_id.json",
        [&](rapidjson::SizeType s, rapidjson::SizeType, const rapidjson::Value& v) {
            SourceAyah ayah;
            if (!stringMember(v, "text", ayah.arabic) || !stringMember(v, "translation", ayah.indonesian)) return false;
            // Ayahs arrive in order, so each one lands at its own index, which the other two files
            // use to find it.
            out.surahs[s].push_back(std::move(ayah));
            return true;
        },
        error);
    // One routine serves both remaining files; the member pointer says which field of the record
    // to fill.
    auto other = [&](const rapidjson::Document& doc, const char* name, const char* member, auto field) {
        return eachAyah(
            doc, name,
            [&](rapidjson::SizeType s, rapidjson::SizeType a, const rapidjson::Value& v) {
                std::string arabic;
                // The size test comes first, as it guards the indexing at the end of the condition
                // against a file with more ayahs than the first.
                if (a >= out.surahs[s].size() || !stringMember(v, "text", arabic) || arabic != out.surahs[s][a].arabic)
                    return false;
                return stringMember(v, member, out.surahs[s][a].*field);
            },
            error);
    };
    // The && stops at the first failing file, so its message is the one reported.
    ok = ok && other(en, "quran_en.json", "translation", &SourceAyah::english) &&
         other(tr, "quran_transliteration.json", "transliteration", &SourceAyah::transliteration);
    for (size_t s = 0; ok && s < out.surahs.size(); ++s) {
        for (size_t a = 0; a < out.surahs[s].size(); ++a) {
            // Catches a file that ends a surah early: with 6 verses against 7, every record it
            // holds matches, yet the seventh field stays empty.
            if (out.surahs[s][a].english.empty() || out.surahs[s][a].transliteration.empty()) {
                error = "ayah " + std::to_string(s + 1) + ":" + std::to_string(a + 1) +
                        " lacks its English or transliteration";
                return false;
            }
        }
    }
    return ok;
}

}  // namespace content
