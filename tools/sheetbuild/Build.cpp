/*
 * Builds one sprite sheet and its single pictures from a manifest, and reuses an earlier result
 * when nothing hashed has changed. buildSheet parses the manifest, lets Builder list the input
 * files, and hashes them into a cache key. On a hit the cached folder is copied out; otherwise
 * Builder draws every entry into an Output, writeOutputs writes that to a staging folder, and the
 * folder is copied to the output and then moved into the cache. Builder keeps located and opened
 * fonts between entries, so listing and drawing share the same lookups.
 */
#include "tools/sheetbuild/Build.h"

#include "tools/sheetbuild/Fonts.h"
#include "tools/sheetbuild/Icons.h"
#include "tools/sheetbuild/Manifest.h"
#include "tools/sheetbuild/Png.h"
#include "tools/sheetbuild/Shapes.h"
#include "tools/sheetbuild/Sheet.h"
#include "tools/sheetbuild/Tables.h"
#include "tools/sheetbuild/ThemePreview.h"

#include "engine/render/TextureTwin.h"

#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace sheetbuild {
namespace fs = std::filesystem;
namespace {

// Part of every cache key. Change it when the same inputs should give different output files, or
// cached folders in the old form will still be used.
constexpr const char* kFormatVersion = "sheetbuild-output-2";  // 2: unfiltered PNG rows

// False means the file could not be opened, and content is then untouched. An empty file is a
// success with empty content.
bool readFile(const fs::path& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return true;
}

// Writes beside the target and renames over it, so a reader sees the old file or the whole new
// one. The process id in the temporary name keeps two running builds from writing to the same
// file.
bool writeFileAtomic(const fs::path& path, const std::string& content, std::string& error) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        // One test covers both a failed open and a failed write, since a stream that did not open
        // stays in the failed state. The block around it closes the file before the rename.
        if (!out.flush()) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    fs::rename(temp, path, ec);
    if (ec) {
        error = "cannot write " + path.string() + ": " + ec.message();
        return false;
    }
    return true;
}

class Hasher {
public:
    Hasher() : checksum_(g_checksum_new(G_CHECKSUM_SHA256)) {}
    ~Hasher() { g_checksum_free(checksum_); }
    Hasher(const Hasher&) = delete;
    Hasher& operator=(const Hasher&) = delete;
    // Length-prefixed so that two inputs cannot run together into the same bytes.
    void add(const std::string& data) {
        // "ab" then "c" is hashed as "2:ab1:c", while "a" then "bc" gives "1:a2:bc".
        const std::string length = std::to_string(data.size()) + ":";
        g_checksum_update(checksum_, reinterpret_cast<const guchar*>(length.data()),
                          static_cast<gssize>(length.size()));
        g_checksum_update(checksum_, reinterpret_cast<const guchar*>(data.data()), static_cast<gssize>(data.size()));
    }
    // GLib closes the checksum when its string is read, so add must not be called after this.
    std::string hex() const { return g_checksum_get_string(checksum_); }

private:
    GChecksum* checksum_;
};

// What drawing leaves for writeOutputs. Frames are packed together on the sheet page, files become
// PNGs of their own, and sources has a row for each of both kinds.
struct Output {
    std::vector<Frame> frames;
    std::map<std::string, Image> files;  // single pictures by relative name
    std::vector<SourceRow> sources;
};

class Builder {
public:
    Builder(const BuildOptions& options, const Manifest& manifest) : options_(options), manifest_(manifest) {}

    fs::path resolve(const std::string& path) const {
        const fs::path p(path);
        return p.is_absolute() ? p : fs::path(options_.root) / p;
    }

    // Every file whose bytes the output depends on, in manifest order.
    bool collectInputs(std::vector<fs::path>& inputs, std::string& error) {
        for (const Entry& e : manifest_.entries) {
            if (!fontsOf(e, inputs, error)) return false;
            // An entry's font was added above. Shapes and atlases need no more than that, as the
            // rest of their description stands in the manifest text, which buildSheet hashes
            // itself.
            switch (e.kind) {
                case FrameKind::Icon: {
                    IconFile icon;
                    if (!resolveIcon(options_.iconRoot, e.source, icon, error)) return lineError(e, error);
                    inputs.push_back(icon.path);
                    // Hashed along with the icon, so a change in the package's own description
                    // gives a new key even when the drawing stays the same.
                    inputs.push_back(fs::path(options_.iconRoot) / icon.package / "package.json");
                    break;
                }
                case FrameKind::Text:
                    // Only a table names a file in its source; for a single text the source is the
                    // text to draw.
                    if (isTable(e)) inputs.push_back(resolve(e.source));
                    break;
                case FrameKind::Pictures: {
                    std::vector<PictureRow> rows;
                    if (!pictureRows(e, rows, error)) return false;
                    inputs.push_back(resolve(e.source) / "frames.txt");
                    for (const PictureRow& row : rows)
                        inputs.push_back(resolve(e.source) / row.file);
                    break;
                }
                case FrameKind::ThemePreview:
                    inputs.push_back(resolve(e.source));
                    break;
                case FrameKind::Shape:
                case FrameKind::Atlas:
                    break;
            }
        }
        return true;
    }

    bool draw(Output& out, std::string& error) {
        for (const Entry& e : manifest_.entries) {
            bool ok = true;
            switch (e.kind) {
                case FrameKind::Icon:
                    ok = drawIconEntry(e, out, error);
                    break;
                case FrameKind::Shape:
                    ok = drawShapeEntry(e, out, error);
                    break;
                case FrameKind::Text:
                    ok = drawTextEntry(e, out, error);
                    break;
                case FrameKind::Pictures:
                    ok = readPictures(e, out, error);
                    break;
                case FrameKind::Atlas:
                    ok = drawAtlas(e, out, error);
                    break;
                case FrameKind::ThemePreview:
                    ok = drawPreviews(e, out, error);
                    break;
            }
            if (!ok) return lineError(e, error);
        }
        return true;
    }

private:
    static bool lineError(const Entry& e, std::string& error) {
        if (error.rfind("line ", 0) != 0) error = "line " + std::to_string(e.line) + " (" + e.name + "): " + error;
        return false;
    }

    // A placeholder in the name makes the entry a table, with one frame for each row and the row's
    // key filled into the name.
    static bool isTable(const Entry& e) {
        return e.name.find("%d") != std::string::npos || e.name.find("%s") != std::string::npos;
    }

    bool fontsOf(const Entry& e, std::vector<fs::path>& inputs, std::string& error) {
        const std::string id = e.param("font");
        if (id.empty()) return true;
        const FontFile* font = nullptr;
        if (!fontFile(id, font, error)) return lineError(e, error);
        inputs.push_back(font->path);
        return true;
    }

    // Looks the id up among the manifest's font lines once and remembers the file. The pointer
    // handed out stays good while more fonts are added, because std::map does not move its
    // elements.
    bool fontFile(const std::string& id, const FontFile*& font, std::string& error) {
        auto cached = fontFiles_.find(id);
        if (cached == fontFiles_.end()) {
            const auto decl = manifest_.fonts.find(id);
            if (decl == manifest_.fonts.end()) {
                error = "no font line for " + id;
                return false;
            }
            FontFile file;
            if (!locateFont(decl->second, file, error)) return false;
            cached = fontFiles_.emplace(id, file).first;
        }
        font = &cached->second;
        return true;
    }

    // Gives the opened face and the source reference of its font file. The face belongs to faces_,
    // so callers may use the pointer for as long as the Builder lives but must not free it.
    bool face(const Entry& e, const FontFace*& face, SourceRef& source, std::string& error) {
        const std::string id = e.param("font");
        if (id.empty()) {
            error = "needs font=";
            return false;
        }
        const FontFile* font = nullptr;
        if (!fontFile(id, font, error)) return false;
        auto opened = faces_.find(id);
        if (opened == faces_.end()) {
            auto f = FontFace::open(font->path, error);
            if (!f) return false;
            opened = faces_.emplace(id, std::move(f)).first;
        }
        face = opened->second.get();
        source = {font->package, font->version, font->file, font->licence};
        return true;
    }

    bool needsSize(const Entry& e, std::string& error) const {
        if (e.width > 0) return true;
        error = "needs a size such as 64x64";
        return false;
    }

    void addFrame(const Entry& e, const std::string& name, Image image, const SourceRef& source, Output& out) {
        Frame frame;
        frame.name = name;
        // The size is taken before the image is moved away on the next lines. It records the full
        // picture, which trimming in writeOutputs may later cut down.
        frame.sourceWidth = image.width;
        frame.sourceHeight = image.height;
        frame.image = std::move(image);
        // A sliced entry is never trimmed, whatever else is set. Otherwise the entry's own trim
        // setting counts, and the manifest's default applies when it has none.
        frame.trim = !e.slice && e.trim.value_or(manifest_.trim);
        frame.source = source;
        out.sources.push_back({name, source});
        out.frames.push_back(std::move(frame));
    }

    bool addFile(const std::string& name, Image image, const SourceRef& source, Output& out, std::string& error) {
        // Five characters is the least that leaves a letter before ".png", and testing the length
        // first keeps substr within range.
        if (!safeRelativeName(name) || name.size() < 5 || name.substr(name.size() - 4) != ".png") {
            error = "bad picture file name " + name;
            return false;
        }
        // Pictures are keyed by name, so a second one with the same name is an error and does not
        // replace the first. The source row is added only after this succeeds.
        if (!out.files.emplace(name, std::move(image)).second) {
            error = "two pictures are named " + name;
            return false;
        }
        out.sources.push_back({name, source});
        return true;
    }

    bool drawIconEntry(const Entry& e, Output& out, std::string& error) {
        if (!needsSize(e, error)) return false;
        IconFile icon;
        Image image;
        if (!resolveIcon(options_.iconRoot, e.source, icon, error)) return false;
        if (!sheetbuild::drawIcon(icon, e.width, e.height, e.number("margin", 0), e.color, image, error)) return false;
        addFrame(e, e.name, std::move(image), {icon.package, icon.version, icon.file, icon.licence}, out);
        return true;
    }

    bool drawShapeEntry(const Entry& e, Output& out, std::string& error) {
        if (!needsSize(e, error)) return false;
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
        cairo_t* cr = cairo_create(surface);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
        // From here a failure is carried in ok instead of returning at once, so that the cairo
        // context and surface are released on every path.
        bool ok = drawShape(cr, e, error);
        // Filled in only when a label is drawn, as only then does a font go into the picture.
        SourceRef source;
        // A label (the letters of a makhraj picture) goes into the box given by labelbox=x,y,w,h.
        if (ok && !e.param("label").empty()) {
            const FontFace* labelFace = nullptr;
            ok = face(e, labelFace, source, error);
            if (ok) {
                double box[4] = {0.72, 0.02, 0.27, 0.45};
                // The four numbers are fractions of the entry's size: by default a 100x100 shape
                // has its label box at 72,2 with size 27x45. sscanf overwrites only what it can
                // read, so a missing or shortened labelbox keeps the remaining defaults.
                std::sscanf(e.param("labelbox", "").c_str(), "%lf,%lf,%lf,%lf", &box[0], &box[1], &box[2], &box[3]);
                cairo_set_source_rgba(cr, 0.2, 0.15, 0.1, 1);
                ok = drawFittedText(cr, *labelFace, e.param("label"), box[0] * e.width, box[1] * e.height,
                                    box[2] * e.width, box[3] * e.height, 4, 200);
                if (!ok) error = "the font has no glyph for part of " + e.param("label");
            }
        }
        cairo_destroy(cr);
        Image image = imageFromSurface(surface);
        cairo_surface_destroy(surface);
        if (!ok) return false;
        addFrame(e, e.name, std::move(image), source, out);
        return true;
    }

    bool drawTextEntry(const Entry& e, Output& out, std::string& error) {
        if (!needsSize(e, error)) return false;
        const FontFace* textFace = nullptr;
        SourceRef source;
        if (!face(e, textFace, source, error)) return false;
        std::vector<TextRow> rows;
        if (isTable(e)) {
            std::string content;
            if (!readFile(resolve(e.source), content)) {
                error = "cannot read table " + e.source;
                return false;
            }
            if (!parseTextTable(content, rows, error)) return false;
        } else {
            // A single text is handled as a one-row table with an empty key, so the loop below
            // serves both cases.
            rows.push_back({"", e.source});
        }
        // A table is a set: one type size and baseline for all its texts, so that names shown side
        // by side match; only a text too wide for the box is made smaller.
        std::vector<std::string> texts;
        for (const TextRow& row : rows)
            texts.push_back(row.text);
        const double margin = e.number("margin", 4);
        const bool medallion = e.param("medallion") == "on";
        // The medallion's rim takes a band around the box and its round ends more at the sides;
        // the text sits inside.
        const double inset = medallion ? std::min(e.width, e.height) * 0.12 : 0;
        const double side = medallion ? e.height * 0.32 : 0;
        // Must be worked out from all rows before the first is drawn, since the shared size and
        // baseline depend on the whole set.
        const TextSetLayout set = fitTextSet(*textFace, texts, e.height - 2 * inset, margin, e.number("max", 1000));
        for (const TextRow& row : rows) {
            std::string name;
            if (!frameName(e.name, row.key, name, error)) return false;
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
            cairo_t* cr = cairo_create(surface);
            if (medallion) drawMedallion(cr, e.width, e.height, e.color);
            cairo_set_source_rgba(cr, e.color.r, e.color.g, e.color.b, e.color.a);
            const bool ok =
                isTable(e)
                    ? drawSetText(cr, *textFace, row.text, set, side, inset, e.width - 2 * side, margin)
                    : drawFittedText(cr, *textFace, row.text, 0, 0, e.width, e.height, margin, e.number("max", 1000));
            cairo_destroy(cr);
            Image image = imageFromSurface(surface);
            cairo_surface_destroy(surface);
            if (!ok) {
                error = "the font has no glyph for part of " + name;
                return false;
            }
            addFrame(e, name, std::move(image), source, out);
        }
        return true;
    }

    bool pictureRows(const Entry& e, std::vector<PictureRow>& rows, std::string& error) {
        std::string content;
        if (!readFile(resolve(e.source) / "frames.txt", content)) {
            error = "cannot read " + e.source + "/frames.txt";
            return lineError(e, error);
        }
        if (!parsePictureTable(content, rows, error)) return lineError(e, error);
        return true;
    }

    bool readPictures(const Entry& e, Output& out, std::string& error) {
        std::vector<PictureRow> rows;
        if (!pictureRows(e, rows, error)) return false;
        for (const PictureRow& row : rows) {
            Frame frame;
            if (!frameName(e.name, row.key, frame.name, error)) return false;
            if (!readPng((resolve(e.source) / row.file).string(), frame.image, error)) return false;
            // The full size and the offset come from the table and not from the PNG, which may
            // hold only part of the full picture.
            frame.sourceWidth = row.sourceWidth;
            frame.sourceHeight = row.sourceHeight;
            frame.offsetX = row.x;
            frame.offsetY = row.y;
            frame.trim = false;  // packed as given: the frame data already says where the ink sits
            frame.source = {row.package, row.version, row.origin, row.licence};
            out.sources.push_back({frame.name, frame.source});
            out.frames.push_back(std::move(frame));
        }
        return true;
    }

    // Draws the characters side by side in cells of equal size and stores the strip as a picture
    // of its own, not as a frame on the sheet. Characters are taken byte by byte, so they have to
    // be ASCII.
    bool drawAtlas(const Entry& e, Output& out, std::string& error) {
        int cellW = 0, cellH = 0;
        if (std::sscanf(e.param("cell").c_str(), "%dx%d", &cellW, &cellH) != 2 || cellW <= 0 || cellH <= 0) {
            error = "atlas needs cell=WIDTHxHEIGHT";
            return false;
        }
        const FontFace* atlasFace = nullptr;
        SourceRef source;
        if (!face(e, atlasFace, source, error)) return false;
        const std::string& chars = e.source;
        if (chars.empty()) {
            error = "atlas needs its characters";
            return false;
        }
        // One size for every cell, fitted to the widest and tallest character, one baseline.
        const double reference = 100;
        double inkTop = 0, inkBottom = 0, inkWidth = 0;
        for (char c : chars) {
            const ShapedText shaped = atlasFace->shape(std::string(1, c), reference);
            if (shaped.missingGlyph) {
                error = std::string("the font has no glyph for ") + c;
                return false;
            }
            double x, y, w, h;
            atlasFace->inkExtents(shaped, reference, x, y, w, h);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y + h);
            // Despite its name this holds the widest advance, the same measure that centres a
            // character in its cell below.
            inkWidth = std::max(inkWidth, shaped.advance);
        }
        const double margin = e.number("margin", 2);
        // With a 20x30 cell, margin 2, widest advance 80 and ink from -70 to 20, the scale is
        // min(16/80, 26/90) = 0.2 and the size 20. The baseline is (30 - 18) / 2 + 14 = 20, so the
        // ink runs from 6 to 24, centred in the cell.
        const double scale = std::min((cellW - 2 * margin) / inkWidth, (cellH - 2 * margin) / (inkBottom - inkTop));
        const double size = reference * scale;
        const double baseline = (cellH - (inkBottom - inkTop) * scale) / 2 - inkTop * scale;
        cairo_surface_t* surface =
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cellW * static_cast<int>(chars.size()), cellH);
        cairo_t* cr = cairo_create(surface);
        cairo_set_source_rgba(cr, e.color.r, e.color.g, e.color.b, e.color.a);
        for (std::size_t i = 0; i < chars.size(); ++i) {
            ShapedText shaped = atlasFace->shape(std::string(1, chars[i]), size);
            // In 20-wide cells, the third character with an advance of 12 starts at 40 + 4 = 44.
            const double left = cellW * static_cast<double>(i) + (cellW - shaped.advance) / 2;
            for (auto& g : shaped.glyphs) {
                g.x += left;
                g.y += baseline;
            }
            atlasFace->select(cr, size);
            cairo_show_glyphs(cr, shaped.glyphs.data(), static_cast<int>(shaped.glyphs.size()));
        }
        cairo_destroy(cr);
        Image image = imageFromSurface(surface);
        cairo_surface_destroy(surface);
        return addFile(e.name, std::move(image), source, out, error);
    }

    bool drawPreviews(const Entry& e, Output& out, std::string& error) {
        if (!needsSize(e, error)) return false;
        std::string json;
        if (!readFile(resolve(e.source), json)) {
            error = "cannot read theme file " + e.source;
            return false;
        }
        std::vector<ThemeColors> themes;
        if (!parseThemes(json, themes, error)) return false;
        const FontFace* arabic = nullptr;
        SourceRef source;
        if (!face(e, arabic, source, error)) return false;
        for (const ThemeColors& theme : themes) {
            // A theme may name its own picture; otherwise its index is filled into the entry's
            // name pattern. addFile then refuses two themes that end up with the same name.
            std::string name = theme.image;
            if (name.empty() && !frameName(e.name, std::to_string(theme.index), name, error)) return false;
            if (!addFile(name, drawThemePreview(theme, e.width, e.height, *arabic), source, out, error)) return false;
        }
        return true;
    }

    // Held by reference, so the options and the manifest must outlive the Builder.
    const BuildOptions& options_;
    const Manifest& manifest_;
    std::map<std::string, FontFile> fontFiles_;
    std::map<std::string, std::unique_ptr<FontFace>> faces_;
};

bool writeOutputs(const Manifest& manifest, Output& out, const fs::path& dir, BuildResult& result, std::string& error) {
    // Trimming comes before packing, so that the packer gets the pictures at the size they will
    // have on the page.
    for (Frame& frame : out.frames) {
        if (frame.trim) trimFrame(frame);
    }
    // A manifest with only atlases or theme previews makes no page and no plist, and the page size
    // and frame count in the result stay as they were reset.
    if (!out.frames.empty()) {
        Sheet sheet;
        if (!packSheet(out.frames, manifest.padding, manifest.maxWidth, manifest.maxHeight, sheet, error)) return false;
        const Image page = composePage(sheet, manifest.extrude);
        std::error_code ec;
        fs::create_directories(dir, ec);
        const std::string pagePath = (dir / (manifest.sheet + ".png")).string();
        if (!writePng(pagePath, page, error)) return false;
        // The ready-to-draw copy the app loads instead of decoding the PNG at start.
        if (!engine::writeTextureTwin(pagePath, error)) return false;
        if (!writeFileAtomic(dir / (manifest.sheet + ".plist"), plistText(sheet, manifest.sheet + ".png"), error))
            return false;
        result.pageWidth = sheet.width;
        result.pageHeight = sheet.height;
        result.frameCount = sheet.frames.size();
    }
    for (const auto& [name, image] : out.files) {
        std::error_code ec;
        fs::create_directories((dir / name).parent_path(), ec);
        if (!writePng((dir / name).string(), image, error)) return false;
    }
    // Written even when there is no sheet page, because the single pictures have source rows too.
    return writeFileAtomic(dir / (manifest.sheet + ".sources.tsv"), sourcesText(out.sources), error);
}

// Copies every file below `from` into `to`, each through a temporary name and a rename.
bool copyTree(const fs::path& from, const fs::path& to, std::vector<std::string>& written, std::string& error) {
    std::error_code ec;
    std::vector<fs::path> files;
    // A listing error also ends this loop, so the test after it is what tells a complete list from
    // a broken one.
    for (auto it = fs::recursive_directory_iterator(from, ec); !ec && it != fs::end(it); it.increment(ec)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    if (ec) {
        error = "cannot read " + from.string();
        return false;
    }
    // Directory order is not fixed; sorting gives the same copy order and the same written list on
    // each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, from);
        const fs::path target = to / relative;
        fs::create_directories(target.parent_path(), ec);
        const fs::path temp = target.string() + ".tmp" + std::to_string(getpid());
        // Overwrites ec, so a folder that could not be made shows up as a failed copy here.
        fs::copy_file(file, temp, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(temp, target, ec);
        if (ec) {
            error = "cannot write " + target.string() + ": " + ec.message();
            return false;
        }
        written.push_back(relative.string());
    }
    return true;
}

// Older entries of the same sheet are dead once a new one is stored.
void pruneCache(const fs::path& cacheDir, const std::string& sheet, const std::string& keep) {
    std::error_code ec;
    const std::string prefix = sheet + "-";
    for (const auto& entry : fs::directory_iterator(cacheDir, ec)) {
        const std::string name = entry.path().filename().string();
        // The name must be the sheet, a dash and exactly 64 hex digits, the length of a SHA-256 in
        // hex. When pruning "ui", an entry "ui-dark-" plus its hash is too long to match and
        // stays, as do staging folders, whose names start with a dot.
        const bool sameSheet = name.size() == prefix.size() + 64 && name.rfind(prefix, 0) == 0 &&
                               name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos;
        if (sameSheet && name != keep) fs::remove_all(entry.path(), ec);
    }
}

}  // namespace

// Gives one hash for a single file or for all files below a folder. Names are hashed relative to
// the folder, so moving it changes nothing, while renaming a file inside it does.
std::string hashFolder(const std::string& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    if (fs::is_regular_file(folder, ec)) {
        std::string content;
        readFile(folder, content);
        Hasher hasher;
        hasher.add(fs::path(folder).filename().string());
        hasher.add(content);
        return hasher.hex();
    }
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::end(it); it.increment(ec)) {
        if (it->is_regular_file()) files.push_back(it->path());
    }
    // Without a fixed order the same folder could hash differently from one run to the next.
    std::sort(files.begin(), files.end());
    Hasher hasher;
    for (const fs::path& file : files) {
        std::string content;
        readFile(file, content);
        hasher.add(fs::relative(file, folder).string());
        hasher.add(content);
    }
    return hasher.hex();
}

// Files are copied to outDir only once all of them are drawn and written in staging, or are found
// in the cache. On failure it returns false with error set, and the staging folder is removed.
bool buildSheet(const BuildOptions& options, BuildResult& result, std::string& error) {
    result = BuildResult{};
    std::string text;
    if (!readFile(options.manifestPath, text)) {
        error = "cannot read manifest " + options.manifestPath;
        return false;
    }
    Manifest manifest;
    if (!parseManifest(text, options.vars, manifest, error)) {
        error = options.manifestPath + ": " + error;
        return false;
    }
    // The sheet name becomes part of the output file names and of the cache and staging folder
    // names, so it is checked before any path is made from it.
    if (!safeRelativeName(manifest.sheet)) {
        error = "bad sheet name " + manifest.sheet;
        return false;
    }
    Builder builder(options, manifest);
    std::vector<fs::path> inputs;
    if (!builder.collectInputs(inputs, error)) {
        error = options.manifestPath + ": " + error;
        return false;
    }
    Hasher hasher;
    hasher.add(kFormatVersion);
    hasher.add(options.toolHash);
    hasher.add(text);
    for (const fs::path& input : inputs) {
        std::string content;
        if (!readFile(input, content)) {
            error = "cannot read " + input.string();
            return false;
        }
        // Only the file name goes in, not the folder, so the same inputs under another root give
        // the same key.
        hasher.add(input.filename().string());
        hasher.add(content);
    }
    const std::string key = manifest.sheet + "-" + hasher.hex();
    std::error_code ec;
    // An empty cacheDir turns caching off: cached stays empty, and both the lookup here and the
    // move at the end are skipped.
    const fs::path cached = options.cacheDir.empty() ? fs::path() : fs::path(options.cacheDir) / key;
    if (!cached.empty() && fs::is_directory(cached, ec)) {
        // On this path only fromCache and written are filled in; page size and frame count are set
        // only by a real build.
        result.fromCache = true;
        return copyTree(cached, options.outDir, result.written, error);
    }
    // Built into a private folder first, so a failed or interrupted run leaves nothing half written.
    const fs::path staging = (options.cacheDir.empty() ? fs::path(options.outDir) : fs::path(options.cacheDir)) /
                             (".staging-" + key + "-" + std::to_string(getpid()));
    fs::remove_all(staging, ec);
    Output out;
    bool ok = builder.draw(out, error);
    if (!ok) error = options.manifestPath + ": " + error;
    // Each step runs only if those before it succeeded, so error keeps the message of the first
    // failure.
    ok = ok && writeOutputs(manifest, out, staging, result, error);
    // The copy must come before the rename below, which moves the staging folder away.
    ok = ok && copyTree(staging, options.outDir, result.written, error);
    if (ok && !cached.empty()) {
        fs::rename(staging, cached, ec);  // another build may have won the race: theirs is the same bytes
        pruneCache(options.cacheDir, manifest.sheet, key);
    }
    // Clears up after a failure, a run without a cache or a lost race. After a successful rename
    // the path is gone and this does nothing.
    fs::remove_all(staging, ec);
    return ok;
}

}  // namespace sheetbuild
