#include "engine/render/FontLibrary.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb-ot.h>
#include <harfbuzz/hb.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <filesystem>

namespace engine {

namespace {

// Cairo may keep a face in its caches after the last font drops it, so FreeType lives for the run.
FT_Library freetype() {
    static FT_Library library = [] {
        FT_Library created = nullptr;
        FT_Init_FreeType(&created);
        return created;
    }();
    return library;
}

constexpr const char* kSystemFallback = "Arial";

}  // namespace

std::unique_ptr<FontFace> FontFace::open(const std::string& path) {
    FT_Face ft = nullptr;
    if (freetype() == nullptr || FT_New_Face(freetype(), path.c_str(), 0, &ft) != 0) {
        return nullptr;
    }
    std::unique_ptr<FontFace> face(new FontFace());
    face->path_ = path;
    face->face_ = ft;
    face->unitsPerEm_ = ft->units_per_EM > 0 ? ft->units_per_EM : 1000;
    face->ascender_ = ft->ascender;
    face->descender_ = -static_cast<float>(ft->descender);
    face->height_ = ft->height;
    // Positions in font units; callers scale by size / unitsPerEm.
    hb_face_t* shapingFace = hb_ft_face_create_referenced(ft);
    face->shaper_ = hb_font_create(shapingFace);
    hb_face_destroy(shapingFace);
    hb_ot_font_set_funcs(face->shaper_);
    hb_font_set_scale(face->shaper_, static_cast<int>(face->unitsPerEm_), static_cast<int>(face->unitsPerEm_));
    face->cairoFace_ = cairo_ft_font_face_create_for_ft_face(ft, FT_LOAD_NO_HINTING);
    return face;
}

FontFace::~FontFace() {
    hb_font_destroy(shaper_);
    cairo_font_face_destroy(cairoFace_);
    // The FreeType face stays: Cairo's caches may still point at it until the process ends.
}

bool FontFace::hasCharacter(char32_t codePoint) const { return FT_Get_Char_Index(face_, codePoint) != 0; }

float FontFace::ascender(float size) const { return ascender_ * size / unitsPerEm_; }

float FontFace::descender(float size) const { return descender_ * size / unitsPerEm_; }

float FontFace::lineHeight(float size) const { return height_ * size / unitsPerEm_; }

FontLibrary& FontLibrary::getInstance() {
    static FontLibrary* library = new FontLibrary();
    return *library;
}

void FontLibrary::setFontMapFile(const std::string& path) {
    mapFile_ = path;
    mapLoaded_ = false;
    map_.clear();
    resolved_.clear();
    reported_.clear();
}

void FontLibrary::loadMap() {
    mapLoaded_ = true;
    std::string path = mapFile_;
    if (path.empty()) {
        path = FileUtils::getInstance().fullPathForFilename("fonts/fontmap.json");
    }
    if (path.empty()) {
        path = FileUtils::getInstance().fullPathForFilename("res/fonts/fontmap.json");
    }
    const auto text = path.empty() ? std::nullopt : FileUtils::getInstance().readString(path);
    if (!text) {
        log("FontLibrary: no font map; every font draws with the fallback face");
        return;
    }
    rapidjson::Document document;
    document.Parse(text->c_str(), text->size());
    if (document.HasParseError() || !document.IsObject() || !document.HasMember("fonts") ||
        !document["fonts"].IsArray()) {
        log("FontLibrary: the font map cannot be read");
        return;
    }
    const auto fileOf = [](const rapidjson::Value& face) -> std::string {
        if (face.IsObject() && face.HasMember("file") && face["file"].IsString()) {
            return face["file"].GetString();
        }
        return "";
    };
    for (const auto& font : document["fonts"].GetArray()) {
        if (!font.IsObject() || !font.HasMember("name") || !font["name"].IsString() || !font.HasMember("face")) {
            continue;
        }
        MapEntry entry;
        if (font.HasMember("kind") && font["kind"].IsString()) {
            entry.kind = font["kind"].GetString();
        }
        if (std::string file = fileOf(font["face"]); !file.empty()) {
            entry.files.push_back(file);
        }
        if (font.HasMember("fallbacks") && font["fallbacks"].IsArray()) {
            for (const auto& fallback : font["fallbacks"].GetArray()) {
                if (std::string file = fileOf(fallback); !file.empty()) {
                    entry.files.push_back(file);
                }
            }
        }
        if (font.HasMember("size") && font["size"].IsNumber() && font["size"].GetDouble() > 0) {
            entry.size = static_cast<float>(font["size"].GetDouble());
        }
        if (font.HasMember("lineHeight") && font["lineHeight"].IsNumber() && font["lineHeight"].GetDouble() > 0) {
            entry.lineHeight = static_cast<float>(font["lineHeight"].GetDouble());
        }
        if (!entry.files.empty()) {
            map_[font["name"].GetString()] = std::move(entry);
        }
    }
}

std::string FontLibrary::locateFaceFile(const std::string& fileName) {
    if (!folderScanned_) {
        folderScanned_ = true;
        FcConfig* config = FcInitLoadConfig();
        FcStrList* folders = config != nullptr ? FcConfigGetFontDirs(config) : nullptr;
        std::vector<std::string> found;
        while (folders != nullptr) {
            FcChar8* folder = FcStrListNext(folders);
            if (folder == nullptr) {
                break;
            }
            std::error_code error;
            const std::filesystem::path root(reinterpret_cast<const char*>(folder));
            for (auto it = std::filesystem::recursive_directory_iterator(root, error);
                 !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
                if (it->is_regular_file(error)) {
                    found.push_back(it->path().string());
                }
            }
        }
        if (folders != nullptr) {
            FcStrListDone(folders);
        }
        if (config != nullptr) {
            FcConfigDestroy(config);
        }
        // Sorted, so the same machine always picks the same copy of a file found twice.
        std::sort(found.begin(), found.end());
        for (const std::string& path : found) {
            installedFiles_.emplace(std::filesystem::path(path).filename().string(), path);
        }
    }
    auto found = installedFiles_.find(fileName);
    return found == installedFiles_.end() ? "" : found->second;
}

FontFace* FontLibrary::face(const std::string& path) {
    if (auto found = faces_.find(path); found != faces_.end()) {
        return found->second.get();
    }
    std::unique_ptr<FontFace> opened = FontFace::open(path);
    FontFace* result = opened.get();
    if (opened == nullptr) {
        logText("FontLibrary: cannot open font file \"" + path + "\"");
    }
    faces_[path] = std::move(opened);
    return result;
}

const ResolvedFont* FontLibrary::build(const std::string& name, const MapEntry& entry) {
    auto font = std::make_unique<ResolvedFont>();
    for (const std::string& file : entry.files) {
        const std::string path = file.find('/') != std::string::npos ? file : locateFaceFile(file);
        if (path.empty()) {
            if (reported_.insert(file).second) {
                logText("FontLibrary: font file \"" + file + "\" is not installed");
            }
            continue;
        }
        if (FontFace* opened = face(path)) {
            font->faces.push_back(opened);
        }
    }
    if (font->faces.empty()) {
        return nullptr;
    }
    font->bitmap = entry.kind == "bitmap";
    font->bitmapSize = entry.size > 0 ? entry.size : 60;
    font->bitmapLineHeight = entry.lineHeight;
    const ResolvedFont* result = font.get();
    resolved_[name] = std::move(font);
    return result;
}

const ResolvedFont* FontLibrary::resolve(const std::string& name) {
    if (auto found = resolved_.find(name); found != resolved_.end()) {
        return found->second.get();
    }
    if (!mapLoaded_) {
        loadMap();
    }
    if (auto entry = map_.find(name); entry != map_.end()) {
        if (const ResolvedFont* font = build(name, entry->second)) {
            return font;
        }
    }
    // A font file shipped with the resources, named by its path.
    const std::string extension = std::filesystem::path(name).extension().string();
    if (extension == ".ttf" || extension == ".otf") {
        const std::string path = FileUtils::getInstance().fullPathForFilename(name);
        if (!path.empty()) {
            MapEntry entry;
            entry.kind = "truetype";
            entry.files.push_back(path);
            if (auto fallback = map_.find(kSystemFallback); fallback != map_.end()) {
                entry.files.insert(entry.files.end(), fallback->second.files.begin() + 1, fallback->second.files.end());
            }
            if (const ResolvedFont* font = build(name, entry)) {
                return font;
            }
        }
    }
    if (name != kSystemFallback && reported_.insert(name).second) {
        logText("FontLibrary: unknown font \"" + name + "\"; drawn with \"" + kSystemFallback + "\"");
    }
    MapEntry fallback;
    if (auto entry = map_.find(kSystemFallback); entry != map_.end()) {
        fallback = entry->second;
    } else {
        fallback.files = {"LiberationSans-Regular.ttf", "DejaVuSans.ttf"};
    }
    const bool bitmapName = extension == ".fnt";
    fallback.kind = bitmapName ? "bitmap" : "truetype";
    return build(name, fallback);
}

}  // namespace engine
