#include "qurandata/LineFiles.h"

#include "core/Functions.h"

#include "engine/base/Utf8.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

namespace linefiles {

std::vector<std::string> splitLines(std::span<const uint8_t> bytes) {
    std::vector<std::string> lines = Functions::splitString(std::string(bytes.begin(), bytes.end()), '\n');
    // Only a CR that stood before a line feed: the last piece keeps one that ended the file.
    const size_t cut = !bytes.empty() && bytes.back() == '\n' ? lines.size() : lines.size() - (lines.empty() ? 0 : 1);
    for (size_t i = 0; i < cut; ++i) {
        if (!lines[i].empty() && lines[i].back() == '\r') {
            lines[i].pop_back();
        }
    }
    return lines;
}

std::string downloadedLineFileProblem(std::span<const uint8_t> bytes, int32_t ayahCount) {
    if (bytes.size() > kMaxDownloadedLineFileBytes) {
        return std::to_string(bytes.size()) + " bytes, over the cap of " + std::to_string(kMaxDownloadedLineFileBytes);
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!engine::isValidUtf8(text) || text.find('\0') != std::string_view::npos) {
        return "not UTF-8 text";
    }
    const size_t lines = splitLines(bytes).size();
    if (lines != static_cast<size_t>(std::max(0, ayahCount))) {
        return std::to_string(lines) + " lines for " + std::to_string(ayahCount) + " ayat";
    }
    return {};
}

std::string surahFileNumber(int32_t surah) {
    const std::string padded = "000" + std::to_string(surah);
    return padded.substr(padded.size() - 3);
}

std::string assetTranslationPath(int32_t translationId, int32_t surah) {
    return "translations/" + std::to_string(translationId) + "/" + surahFileNumber(surah) + ".dat";
}

std::string transliterationPath(int32_t surah, bool isTransliterationIna) {
    return std::string(isTransliterationIna ? "inatransliteration/" : "transliteration/") + std::to_string(surah) +
           ".dat";
}

std::string wordByWordPath(int32_t surah) { return "ina_word/" + std::to_string(surah) + ".txt"; }

std::string plainTextPath(int32_t surah) { return "qurantext/" + std::to_string(surah) + ".res"; }

const std::string* lineOfAyah(const std::vector<std::string>& lines, int32_t ayah) {
    if (ayah < 1 || static_cast<size_t>(ayah) > lines.size()) {
        return nullptr;
    }
    return &lines[static_cast<size_t>(ayah) - 1];
}

LineIndex::LineIndex(std::vector<uint8_t> bytes)
    : LineIndex(std::make_shared<const std::vector<uint8_t>>(std::move(bytes))) {}

LineIndex::LineIndex(std::shared_ptr<const std::vector<uint8_t>> bytes) : bytes_(std::move(bytes)) {
    if (bytes_ != nullptr) {
        index();
    }
}

LineIndex::LineIndex(const std::vector<std::string>& lines) {
    std::vector<uint8_t> joined;
    for (const std::string& line : lines) {
        lines_.push_back({static_cast<uint32_t>(joined.size()), static_cast<uint32_t>(line.size())});
        joined.insert(joined.end(), line.begin(), line.end());
    }
    bytes_ = std::make_shared<const std::vector<uint8_t>>(std::move(joined));
}

void LineIndex::index() {
    // Cut as splitLines cuts: at every line feed, with a carriage return before it; the piece
    // after a final line feed is no line, and a last line without one keeps what it ends with.
    const std::vector<uint8_t>& bytes = *bytes_;
    const size_t size = bytes.size();
    size_t start = 0;
    while (start < size) {
        const void* found = std::memchr(bytes.data() + start, '\n', size - start);
        if (found == nullptr) {
            lines_.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(size - start)});
            break;
        }
        const auto feed = static_cast<size_t>(static_cast<const uint8_t*>(found) - bytes.data());
        const size_t end = feed > start && bytes[feed - 1] == '\r' ? feed - 1 : feed;
        lines_.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(end - start)});
        start = feed + 1;
    }
}

std::optional<std::string_view> LineIndex::lineOfAyah(int32_t ayah) const {
    if (ayah < 1 || static_cast<size_t>(ayah) > lines_.size()) {
        return std::nullopt;
    }
    const Span& line = lines_[static_cast<size_t>(ayah) - 1];
    return std::string_view(reinterpret_cast<const char*>(bytes_->data()) + line.start, line.length);
}

void SurahLines::attachTo(NewAyat& ayah) const {
    if (const auto line = transliteration.lineOfAyah(ayah.ayah)) {
        ayah.transliteration = Functions::removeHtmlTags(*line);
    }
    if (wordView) {
        if (const auto line = wordByWord.lineOfAyah(ayah.ayah)) {
            ayah.wordTranslations = *line;
        }
    }
    if (const auto line = translation.lineOfAyah(ayah.ayah)) {
        ayah.translation = *line;
    }
}

}  // namespace linefiles
