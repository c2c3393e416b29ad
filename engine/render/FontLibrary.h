#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;
typedef struct _cairo_font_face cairo_font_face_t;

namespace engine {

// One font file, opened once for the whole run: FreeType for the outlines, HarfBuzz for shaping,
// Cairo for drawing. Metrics are unhinted, so sizes scale linearly and frames are the same bytes
// on every machine that has the same font files.
class FontFace {
public:
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    static std::unique_ptr<FontFace> open(const std::string& path);

    const std::string& path() const { return path_; }
    bool hasCharacter(char32_t codePoint) const;
    // Metrics at a size in pixels: ascender above and descender below the baseline (both positive),
    // and the distance between baselines the font asks for.
    float ascender(float size) const;
    float descender(float size) const;
    float lineHeight(float size) const;
    float unitsPerEm() const { return unitsPerEm_; }

    hb_font_t* shaper() const { return shaper_; }
    cairo_font_face_t* cairoFace() const { return cairoFace_; }

private:
    FontFace() = default;

    std::string path_;
    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    cairo_font_face_t* cairoFace_ = nullptr;
    float unitsPerEm_ = 1000;
    float ascender_ = 0, descender_ = 0, height_ = 0;
};

// A font as labels ask for it: the face, the faces tried in order for characters it lacks, and for
// bitmap fonts the fixed size and line height the font map gives.
struct ResolvedFont {
    std::vector<FontFace*> faces;
    bool bitmap = false;
    float bitmapSize = 0;
    float bitmapLineHeight = 0;
};

// Maps the font names the code uses ("fonts/arial.ttf", "res/fonts/hiragino_gothic.fnt", "Arial")
// to installed faces through the font map (fonts/fontmap.json under the search paths). Face files are
// found by name in the system's font folders. Unknown names fall back to the system font "Arial",
// with one log line per name.
class FontLibrary {
public:
    static FontLibrary& getInstance();

    // The font for a name, or null when not even the fallback face can be opened.
    const ResolvedFont* resolve(const std::string& name);

    // Reads this map instead of the one under the search paths (tests, tools).
    void setFontMapFile(const std::string& path);
    // The installed file with this name, or "" when none.
    std::string locateFaceFile(const std::string& fileName);

private:
    FontLibrary() = default;
    struct MapEntry {
        std::string kind;
        std::vector<std::string> files;
        float size = 0;
        float lineHeight = 0;
    };
    void loadMap();
    FontFace* face(const std::string& path);
    const ResolvedFont* build(const std::string& name, const MapEntry& entry);

    bool mapLoaded_ = false;
    std::string mapFile_;
    std::map<std::string, MapEntry> map_;
    bool folderScanned_ = false;
    std::map<std::string, std::string> installedFiles_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::unique_ptr<ResolvedFont>> resolved_;
    std::set<std::string> reported_;
};

}  // namespace engine
