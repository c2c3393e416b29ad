#include "navigation/TranslationSearch.h"

#include "core/Functions.h"

#include <algorithm>

namespace {

constexpr size_t kLead = 15;
constexpr size_t kSpan = 30;

// Back to the first byte of the character holding `index`.
size_t characterStart(const std::string& text, size_t index) {
    while (index > 0 && (static_cast<unsigned char>(text[index]) & 0xC0) == 0x80) {
        --index;
    }
    return index;
}

}  // namespace

SearchSnippet makeSnippet(const std::string& line, size_t position, size_t length) {
    const size_t size = line.size();
    position = std::min(position, size);
    length = std::min(length, size - position);
    const size_t lead = position > kLead ? position - kLead : 0;
    size_t start = line.find(' ', lead);
    if (start == std::string::npos || start + 2 > position) {
        // No blank between the lead and the match: start at the blank before the lead, or at the
        // lead itself, never from the line's start onwards through a long word.
        const size_t before = lead == 0 ? std::string::npos : line.rfind(' ', lead);
        start = before != std::string::npos ? before : characterStart(line, lead);
    } else if (size < start + kSpan) {
        // Near the end of the line the snippet shows its last 30 bytes (a short line whole); the
        // start blank itself lies in them, so the first blank found is at or before it.
        start = size >= kSpan ? std::min(start, line.find(' ', size - kSpan)) : 0;
    }
    // The end never falls inside the match.
    const size_t from = std::max(size - start < kSpan + 1 ? size : start + kSpan, position + length);
    size_t end = from >= size ? std::string::npos : line.find(' ', from);
    if (end == std::string::npos) {
        end = size;
    }
    SearchSnippet snippet;
    snippet.before = (start >= 1 ? "..." : "") + line.substr(start, position - start);
    snippet.match = line.substr(position, length);
    snippet.after = line.substr(position + length, end - position - length) + (end < size ? "..." : "");
    return snippet;
}

SearchResults searchTranslation(const std::string& query, const SurahLineSource& lines,
                                const std::function<int(int surah)>& ayahCount,
                                const std::function<std::string(int surah)>& surahName) {
    SearchResults results;
    if (query.empty()) {
        return results;
    }
    for (int surah = 1; surah <= 114; ++surah) {
        const std::vector<std::string> text = lines(surah);
        const size_t ayat = std::min(text.size(), static_cast<size_t>(std::max(0, ayahCount(surah))));
        ResultEntity* header = nullptr;
        int hits = 0;
        for (size_t k = 0; k < ayat; ++k) {
            // Line files may end their lines with CRLF; only such lines are copied.
            const bool carriageReturn = !text[k].empty() && text[k].back() == '\r';
            const std::string stripped = carriageReturn ? text[k].substr(0, text[k].size() - 1) : std::string();
            const std::string& line = carriageReturn ? stripped : text[k];
            const int64_t found = Functions::find_str_ci(line, query);
            if (found < 0) {
                continue;
            }
            if (header == nullptr) {
                header = new ResultEntity(true, surah, 0, std::to_string(surah) + ". " + surahName(surah));
                results.all.pushBack(header);
                results.headers.pushBack(header);
                header->release();
            }
            SearchSnippet snippet = makeSnippet(line, static_cast<size_t>(found), query.size());
            auto* hit = new ResultEntity(false, surah, static_cast<int32_t>(k + 1), std::move(snippet.before),
                                         std::move(snippet.match), std::move(snippet.after));
            results.all.pushBack(hit);
            hit->release();
            ++hits;
        }
        if (header != nullptr) {
            header->ayah = hits;
            results.total += hits;
        }
    }
    return results;
}
