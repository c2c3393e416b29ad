/*
 * Turns glyph streams into lists of ayah records, and holds the file access that the other
 * generator methods depend on. Three replaceable callables supply bytes, folder checks and the
 * glyph folder; passing a null one puts the default back. Reads go through readShared, which hands
 * out memoised bytes while the default reader is in place and wraps a fresh copy once a custom
 * reader is set. The short texts are parsed here directly, without the page, juz or bookmark
 * values that surah records receive.
 */
#include "qurandata/QuranGenerator.h"

#include "core/GlobalVariables.h"
#include "qurandata/FileMemo.h"
#include "qurandata/GlyphStream.h"

#include "engine/platform/FileUtils.h"

#include <array>

namespace {

// Empty bytes when a file is missing or unreadable.
std::shared_ptr<const std::vector<uint8_t>> sharedThroughFileUtils(const std::string& name) {
    static FileMemo memo;
    static const auto nothing = std::make_shared<const std::vector<uint8_t>>();
    const std::string path = engine::FileUtils::getInstance().fullPathForFilename(name);
    // A name that resolves to no full path is still tried as given, but its bytes bypass the memo,
    // which is keyed by full path.
    if (path.empty()) {
        std::optional<std::vector<uint8_t>> bytes = engine::FileUtils::getInstance().readBytes(name);
        return bytes ? std::make_shared<const std::vector<uint8_t>>(std::move(*bytes)) : nothing;
    }
    std::shared_ptr<const std::vector<uint8_t>> bytes = memo.read(path);
    // A failed read becomes the shared empty vector, so callers can dereference the result without
    // a null check.
    return bytes != nullptr ? bytes : nothing;
}

// Copies the bytes to fit the AssetReader signature; readShared avoids this copy by calling the
// shared version while the default reader is set.
std::vector<uint8_t> readThroughFileUtils(const std::string& name) { return *sharedThroughFileUtils(name); }

bool folderThroughFileUtils(const std::string& folder) {
    return engine::FileUtils::getInstance().isDirectoryExist(folder);
}

std::string glyphFolderOfSettings() {
    // The settings are consulted at each call, so a changed mushaf type takes effect with the next
    // file read.
    const GlobalVariables* state = GlobalVariables::getInstance();
    return QuranGenerator::getChapsFolder(state->mushaf_type, state->isNewGlyph);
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
    : readAsset_(readThroughFileUtils),
      hasAssetFolder_(folderThroughFileUtils),
      glyphFolder_(glyphFolderOfSettings),
      random_(std::random_device{}()) {}

QuranGenerator* QuranGenerator::getInstance() {
    static QuranGenerator* const instance = new QuranGenerator();  // lives until the process ends
    return instance;
}

void QuranGenerator::setAssetReader(AssetReader reader) {
    // The flag must be taken before the reader is moved from, because a moved-from std::function
    // has an unspecified state.
    defaultReader_ = !reader;
    readAsset_ = reader ? std::move(reader) : readThroughFileUtils;
}

QuranGenerator::SharedBytes QuranGenerator::readShared(const std::string& assetPath) const {
    return defaultReader_ ? sharedThroughFileUtils(assetPath)
                          : std::make_shared<const std::vector<uint8_t>>(readAsset_(assetPath));
}

void QuranGenerator::setAssetFolderCheck(AssetFolderCheck check) {
    hasAssetFolder_ = check ? std::move(check) : folderThroughFileUtils;
}

void QuranGenerator::setGlyphFolderSource(GlyphFolderSource source) {
    glyphFolder_ = source ? std::move(source) : glyphFolderOfSettings;
}

AyatList QuranGenerator::generateDoa(const std::string& name) const { return generateNumbered(glyphFolder_() + name); }

AyatList QuranGenerator::generateQuran(const std::string& path) const { return generateNumbered(path); }

AyatList QuranGenerator::generateNumbered(const std::string& path) const {
    const SharedBytes data = readShared(path);
    GlyphWalkHooks hooks;
    hooks.createAyah = [](int32_t appended) {
        auto* ayah = new NewAyat();
        ayah->ayah = appended;
        ayah->pageStart = appended == 0;
        return ayah;
    };
    return parseGlyphStream(*data, hooks);
}

std::string QuranGenerator::getChapsFolder(int32_t mushafType, bool isNewGlyph) {
    // isNewGlyph matters only for type 1. The trailing slash is required, since callers append the
    // file name directly.
    if (mushafType != 1) {
        return "chapsEnNew/";
    }
    return isNewGlyph ? "chapsInaKemenag/" : "chapsInaNew/";
}

bool QuranGenerator::isLetterCanAddLine(int32_t code) {
    // The range test comes before the cast and lookup: -1 and 256 give false, 89 gives true and 91
    // gives false.
    return code >= 0 && code < static_cast<int32_t>(kKashidaCodes.size()) && kKashidaCodes[static_cast<size_t>(code)];
}
