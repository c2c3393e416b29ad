#include "qurandata/QuranGenerator.h"

#include "qurandata/GlyphStream.h"

#include <array>
#include <fstream>
#include <iterator>

namespace {

std::vector<uint8_t> readPlainFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Glyph codes after which the renderer may insert a kashida; one flag per code.
constexpr std::array<bool, 256> makeKashidaCodes() {
    std::array<bool, 256> flags{};
    constexpr int codes[] = {89,  90,  104, 105, 128, 129, 130, 131, 133, 138, 139, 141, 142, 143, 145, 147,
                             149, 151, 153, 155, 157, 159, 172, 177, 180, 182, 184, 186, 188, 194, 196, 198,
                             200, 204, 206, 208, 210, 213, 215, 217, 219, 221, 223, 225, 227, 231};
    for (int code : codes) {
        flags[static_cast<size_t>(code)] = true;
    }
    return flags;
}

constexpr std::array<bool, 256> kKashidaCodes = makeKashidaCodes();

}  // namespace

QuranGenerator::QuranGenerator()
    : readAsset_(readPlainFile), glyphFolder_([] { return getChapsFolder(1, false); }) {}

QuranGenerator* QuranGenerator::getInstance() {
    static QuranGenerator* const instance = new QuranGenerator();  // lives until the process ends
    return instance;
}

void QuranGenerator::setAssetReader(AssetReader reader) { readAsset_ = reader ? std::move(reader) : readPlainFile; }

void QuranGenerator::setGlyphFolderSource(GlyphFolderSource source) {
    glyphFolder_ = source ? std::move(source) : [] { return getChapsFolder(1, false); };
}

AyatList QuranGenerator::generateDoa(const std::string& name) const { return generateNumbered(glyphFolder_() + name); }

AyatList QuranGenerator::generateQuran(const std::string& path) const { return generateNumbered(path); }

AyatList QuranGenerator::generateNumbered(const std::string& path) const {
    const std::vector<uint8_t> data = readAsset_(path);
    GlyphWalkHooks hooks;
    hooks.createAyah = [](int32_t appended) {
        auto* ayah = new NewAyat();
        ayah->ayah = appended;
        ayah->pageStart = appended == 0;
        return ayah;
    };
    return parseGlyphStream(data, hooks);
}

std::string QuranGenerator::getChapsFolder(int32_t mushafType, bool isNewGlyph) {
    if (mushafType != 1) {
        return "chapsEnNew/";
    }
    return isNewGlyph ? "chapsInaKemenag/" : "chapsInaNew/";
}

bool QuranGenerator::isLetterCanAddLine(int32_t code) {
    return code >= 0 && code < static_cast<int32_t>(kKashidaCodes.size()) && kKashidaCodes[static_cast<size_t>(code)];
}
