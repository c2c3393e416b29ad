// Cuts arbitrary bytes into the lines of a line file and hands them to ayat of arbitrary
// numbers: the cut must lose no byte but the CR of each CR LF, no ayah number may reach past the
// lines, and a downloaded file passes its checks only with one line per ayah.
#include "qurandata/LineFiles.h"

#include <cstdlib>
#include <string>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    const std::vector<std::string> lines = linefiles::splitLines(bytes);

    // Joining the lines again gives the input back, with its final line feed if it had one and
    // LF for each CR LF.
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        check(lines[i].find('\n') == std::string::npos);
        joined += lines[i];
        if (i + 1 < lines.size()) {
            joined += '\n';
        }
    }
    if (size > 0 && data[size - 1] == '\n') {
        joined += '\n';
    }
    std::string expected;
    for (size_t i = 0; i < size; ++i) {
        if (!(data[i] == '\r' && i + 1 < size && data[i + 1] == '\n')) {
            expected += static_cast<char>(data[i]);
        }
    }
    check(joined == expected);

    const auto ayat = static_cast<int32_t>(size % 300);
    if (linefiles::downloadedLineFileProblem(bytes, ayat).empty()) {
        check(lines.size() == static_cast<size_t>(ayat));
        check(expected.find('\0') == std::string::npos);
    }

    linefiles::SurahLines surah;
    surah.transliteration = lines;
    surah.wordByWord = lines;
    surah.translation = lines;
    surah.wordView = size % 2 == 0;
    const auto count = static_cast<int32_t>(lines.size());
    for (int32_t ayah : {-1, 0, 1, count, count + 1}) {
        NewAyat record;
        record.ayah = ayah;
        surah.attachTo(record);
        const bool hasLine = ayah >= 1 && ayah <= count;
        check(hasLine ? record.translation == lines[static_cast<size_t>(ayah) - 1] : record.translation == ".");
        check(record.transliteration.find('\r') == std::string::npos);
    }
    return 0;
}
