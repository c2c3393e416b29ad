// Cuts arbitrary bytes into the lines of a line file and hands them to ayat of arbitrary
// numbers: the cut must lose no byte, and no ayah number may reach past the lines.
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

    // Joining the lines again gives the input back, with its final line feed if it had one.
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
    check(joined == std::string(bytes.begin(), bytes.end()));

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
