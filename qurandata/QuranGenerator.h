#pragma once

#include "qurandata/TextModel.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Reads the glyph streams that come with the app into the text model. A process-wide singleton;
// the caller of each generator owns the list it gets.
class QuranGenerator {
public:
    // Reads an asset whole; empty when it is missing or unreadable.
    using AssetReader = std::function<std::vector<uint8_t>(const std::string& assetPath)>;
    // The current glyph folder, from the "mushaf_type" and "isNewGlyph" settings.
    using GlyphFolderSource = std::function<std::string()>;

    static QuranGenerator* getInstance();

    // Start-up installs the engine's file utilities and the settings here; until then assets are
    // read as plain files and the default settings' folder is used.
    void setAssetReader(AssetReader reader);
    void setGlyphFolderSource(GlyphFolderSource source);

    // A doa or other short text under the glyph folder: the first record has ayah 0 and opens
    // the block, the following ones are numbered 1, 2, 3...
    AyatList generateDoa(const std::string& name) const;
    // The same numbering for a stream at `path` as given (the dzikir texts).
    AyatList generateQuran(const std::string& path) const;

    static std::string getChapsFolder(int32_t mushafType, bool isNewGlyph);
    // Whether a stretching line (kashida) may follow a letter with this glyph code.
    static bool isLetterCanAddLine(int32_t code);

private:
    QuranGenerator();
    AyatList generateNumbered(const std::string& path) const;

    AssetReader readAsset_;
    GlyphFolderSource glyphFolder_;
};
