#include "ContentFiles.h"

#include "qurandata/GlyphStream.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace contenttest {

std::string resPath(const std::string& rel) { return std::string(SARVONI_CONTENT_RES) + "/" + rel; }
std::string outPath(const std::string& rel) { return std::string(SARVONI_CONTENT_OUT) + "/" + rel; }

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

AyatList parseStream(const std::string& rel) {
    std::string bytes;
    if (!readFile(resPath(rel), bytes)) return {};
    return parseGlyphStream(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::map<int, CodeEntry> codeTable() {
    std::string text;
    readFile(std::string(SARVONI_CONTENT_TOOL_DIR) + "/codes.tsv", text);
    std::map<int, CodeEntry> out;
    bool header = true;
    for (const std::string& line : lines(text)) {
        if (line.empty() || line[0] == '#') continue;
        if (header) {
            header = false;
            continue;
        }
        std::vector<std::string> cells;
        std::istringstream in(line);
        std::string cell;
        while (std::getline(in, cell, '\t'))
            cells.push_back(cell);
        if (cells.size() < 5) continue;
        out[std::stoi(cells[0])] = {cells[1], cells[2], cells[3], cells[4]};
    }
    return out;
}

std::map<int, std::string> frameRows(const std::string& set) {
    std::string text;
    readFile(outPath(set + "/frames.txt"), text);
    std::map<int, std::string> out;
    for (const std::string& line : lines(text)) {
        if (line.empty() || line[0] == '#' || line.rfind("source ", 0) == 0) continue;
        out[std::stoi(line.substr(0, line.find(' ')))] = line;
    }
    return out;
}

const std::vector<std::vector<std::string>>& sourceArabic() {
    static const std::vector<std::vector<std::string>> arabic = [] {
        std::vector<std::vector<std::string>> out;
        std::string json;
        readFile(std::string(SARVONI_CONTENT_QURAN) + "/dist/quran_id.json", json);
        rapidjson::Document doc;
        doc.Parse(json.c_str(), json.size());
        if (!doc.IsArray()) return out;
        for (const auto& surah : doc.GetArray()) {
            out.emplace_back();
            for (const auto& v : surah["verses"].GetArray())
                out.back().push_back(v["text"].GetString());
        }
        return out;
    }();
    return arabic;
}

}  // namespace contenttest
