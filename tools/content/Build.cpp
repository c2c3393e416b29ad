/*
 * Turns the code table, the Quran source and the short text files into glyph streams, line files,
 * pictures and a sources table, all held in memory as path and bytes. Texts are analysed once into
 * Ayah values; those values size the two glyph sets and are then encoded once per folder with that
 * folder's set and mark anchor. The order matters: the sets can be opened at their final cell
 * position only after every text is known, and streams and pictures are made from the sets after
 * that. The first failure stops the run with a message that names the text or file.
 */
#include "tools/content/Build.h"

#include "tools/content/CodeTable.h"
#include "tools/content/Glyphs.h"
#include "tools/content/Letters.h"
#include "tools/content/QuranSource.h"
#include "tools/content/Streams.h"
#include "tools/content/Tajweed.h"
#include "tools/content/Transliteration.h"
#include "tools/content/Utf8.h"

#include <glib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

namespace content {
namespace {

constexpr int kLinePitch = 130;  // lines are this far apart, in picture pixels at any zoom
constexpr double kBoxTop = 27;   // a line's highlight box starts this far above its top

// Pixels per em of each set: the largest tried at which no ink pixel of one line lies on the next
// line's on any page or row at any zoom (tests/reading/WholeQuranInk.cpp draws them all). Tall
// letters reach between the descenders of the line above; 53 and 86 touch at a few zooms.
constexpr double kClassicPixelsPerEm = 52;
constexpr double kNewPixelsPerEm = 84;

// Opens a set at its size, with the cell top placed so that the ink of every text (letters and
// marks) is centred on the line's box.
bool openSized(const std::string& font, const CodeTable& codes, double pixelsPerEm,
               const std::vector<const Ayah*>& texts, std::unique_ptr<GlyphSet>& set, InkBand& band,
               std::string& error) {
    // The set has to be open before it can measure, and the cell ascent can be set only once the
    // band covers every text, so these steps cannot be reordered.
    set = std::make_unique<GlyphSet>();
    if (!set->open(font, codes, pixelsPerEm, error)) return false;
    band = InkBand{};
    for (const Ayah* text : texts)
        if (!measureAyah(*text, *set, band, error)) return false;
    // Half the height the ink leaves free in the line is the margin above it. With ink from 80
    // above the baseline to 40 below, the height is 120 and the margin (130 - 120) / 2 = 5, so the
    // ink starts 27 - 5 = 22 above the cell top and the ascent becomes 80 - 22 = 58.
    const double above = kBoxTop - (kLinePitch - band.height()) / 2;
    return set->setCellAscent(static_cast<int>(std::lround(band.top - above)), error);
}

// One output folder of streams: its path under res/ with the closing slash, which of the two glyph
// sets encodes it, and how marks are anchored to letters.
struct Folder {
    const char* name;
    bool newSet;
    MarkAnchor anchor;
};
// The three glyph folders: Madinah (centre-hung marks), and the type-1 folders on each set.
constexpr Folder kFolders[] = {{"chapsEnNew/", false, MarkAnchor::Center},
                               {"chapsInaNew/", false, MarkAnchor::BottomCenter},
                               {"chapsInaKemenag/", true, MarkAnchor::BottomCenter}};

// Reads in binary mode, so line ends arrive unchanged and entryLines has to deal with CR itself.
// An empty file succeeds with an empty string; if the file cannot be opened, out keeps its old
// value.
bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Non-empty lines that are not comments.
std::vector<std::string> entryLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        // The CR goes before the empty test, so a blank line in a CRLF file is skipped too. Only a
        // # in the first column marks a comment.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        lines.push_back(line);
    }
    return lines;
}

// Runs the whole chain for one text: decode, split into letters and marks, then classify tajweed
// on the result. A failure is prefixed with where, so the message leads back to the ayah or text
// file.
bool analyse(const std::string& utf8, const CodeTable& codes, Ayah& ayah, const std::string& where,
             std::string& error) {
    std::u32string text;
    if (!decodeUtf8(utf8, text)) {
        error = where + ": not UTF-8";
        return false;
    }
    if (!analyseText(text, codes, ayah, error)) {
        error = where + ": " + error;
        return false;
    }
    classifyTajweed(ayah);
    return true;
}

// Pads to three digits, so 7 becomes "007" and 114 stays "114".
std::string three(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%03d", n);
    return buffer;
}

// A short text that names Quran words: "S:A" or "S:A:FIRST-LAST" (words counted from 1).
bool quranExcerpt(const std::string& ref, const std::vector<std::vector<Ayah>>& quran, Ayah& out, std::string& error) {
    int s = 0, a = 0, first = 0, last = 0;
    // The count of numbers read tells the two forms apart: "2:255" gives 2 and "2:255:1-5" gives
    // 4. A count of 3, as from "2:255:1", is refused as half a range.
    const int n = std::sscanf(ref.c_str(), "%d:%d:%d-%d", &s, &a, &first, &last);
    // The surah is checked before it is used as an index, since the ayah limit is looked up in
    // quran[s - 1].
    if ((n != 2 && n != 4) || s < 1 || s > 114 || a < 1 || a > int(quran[s - 1].size())) {
        error = "bad Quran reference " + ref;
        return false;
    }
    // A copy, so cutting it down to a word range leaves the full ayah in quran untouched.
    out = quran[s - 1][a - 1];
    if (n == 4) {
        if (first < 1 || last < first || last > int(out.words.size())) {
            error = "word range out of the ayah in " + ref;
            return false;
        }
        // Words count from 1 and LAST is included: 3-5 copies from begin + 2 up to, but not
        // including, begin + 5, which is three words.
        out.words = std::vector<Word>(out.words.begin() + first - 1, out.words.begin() + last);
    }
    return true;
}

// Writes a format comment, a source line and then one row per picture in the order given. Code 65
// with a 40 by 60 content box and its PNG at 3,5 gives "65 65.png 40x60 3,5".
std::string framesText(const std::vector<Picture>& pictures, const std::string& package, const std::string& font) {
    std::string text =
        "# Glyph pictures: KEY FILE WIDTHxHEIGHT X,Y (content box size; the PNG's top-left in it, y down)\n";
    text += "source " + package + " OFL-1.1 " + font + "\n";
    for (const Picture& p : pictures) {
        text += std::to_string(p.code) + " " + std::to_string(p.code) + ".png " + std::to_string(p.sourceWidth) + "x" +
                std::to_string(p.sourceHeight) + " " + std::to_string(p.x) + "," + std::to_string(p.y) + "\n";
    }
    return text;
}

std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "package version" -> the two words of the sources table.
void splitPackage(const std::string& text, std::string& package, std::string& version) {
    // Cuts at the first space, so anything after it, further spaces included, belongs to the
    // version. Without a space the whole text is the package and the version becomes "-", which
    // keeps the table column filled.
    const auto space = text.find(' ');
    package = text.substr(0, space);
    version = space == std::string::npos ? "-" : text.substr(space + 1);
}

}  // namespace

// The length is passed explicitly, so zero bytes inside a PNG are hashed like any others. GLib
// allocates the hex string, which is copied and then released with g_free.
std::string sha256Hex(const std::string& bytes) {
    gchar* hex =
        g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    std::string out = hex;
    g_free(hex);
    return out;
}

std::string lockText(const OutputFiles& files) {
    std::string text;
    for (const auto& [path, bytes] : files) {
        // The lock cannot hold its own hash, so it is skipped, and the result is the same whether
        // or not the map already contains it.
        if (path.rfind("review/", 0) == 0 || path == "content.lock") continue;
        text += sha256Hex(bytes) + "  " + path + "\n";
    }
    return text;
}

// On failure files and log may already hold part of the output, so a caller should use them only
// when this returns true.
bool buildContent(const BuildInputs& in, OutputFiles& files, std::string& log, std::string& error) {
    std::string text;
    CodeTable codes;
    if (!readText(in.toolDir + "/codes.tsv", text) || !codes.parse(text, error)) {
        // readText leaves no message while parse does, so an empty error here means the file could
        // not be read. This relies on the caller passing error in empty.
        if (error.empty()) error = "cannot read codes.tsv";
        return false;
    }
    QuranSource source;
    if (!loadQuranSource(in.quranDir, source, error)) return false;

    // The Quran: analysed once, written per folder.
    std::vector<std::vector<Ayah>> quran(114);
    // Ayahs are added in source order without gaps, so quran[s][a] and source.surahs[s][a] are the
    // same ayah. The line files below depend on that when they write both side by side.
    for (size_t s = 0; s < 114; ++s) {
        for (size_t a = 0; a < source.surahs[s].size(); ++a) {
            Ayah ayah;
            const std::string where = std::to_string(s + 1) + ":" + std::to_string(a + 1);
            if (!analyse(source.surahs[s][a].arabic, codes, ayah, where, error)) return false;
            quran[s].push_back(std::move(ayah));
        }
    }

    // Short texts, each a list of entries.
    std::vector<std::pair<std::string, std::vector<Ayah>>> shortTexts;
    for (const char* name : {"doa_sujud", "doa_khatam", "tasbih_all", "tasbih_hadist"}) {
        if (!readText(in.toolDir + "/texts/" + name + ".txt", text)) {
            error = std::string("cannot read texts/") + name + ".txt";
            return false;
        }
        std::vector<Ayah> entries;
        for (const std::string& entry : entryLines(text)) {
            Ayah ayah;
            if (!analyse(entry, codes, ayah, std::string(name) + ".txt", error)) return false;
            entries.push_back(std::move(ayah));
        }
        shortTexts.emplace_back(std::string(name) + ".res", std::move(entries));
    }
    if (!readText(in.toolDir + "/texts/tajwid.txt", text)) {
        error = "cannot read texts/tajwid.txt";
        return false;
    }
    {
        std::vector<Ayah> entries;
        // These examples are taken from the ayahs analysed above, so they keep the letter forms
        // and tajweed classes worked out in the full ayah instead of being analysed again as
        // fragments.
        for (const std::string& ref : entryLines(text)) {
            Ayah ayah;
            if (!quranExcerpt(ref, quran, ayah, error)) return false;
            entries.push_back(std::move(ayah));
        }
        // The count is checked after comments and blank lines are dropped, so only real references
        // add to the eight.
        if (entries.size() != 8) {
            error = "texts/tajwid.txt must name exactly eight examples";
            return false;
        }
        shortTexts.emplace_back("tajwid.res", std::move(entries));
    }
    std::map<std::string, std::vector<Ayah>> dzikir;
    if (!readText(in.toolDir + "/texts/al-matsurat.txt", text)) {
        error = "cannot read texts/al-matsurat.txt";
        return false;
    }
    for (const std::string& entry : entryLines(text)) {
        const auto tab = entry.find('\t');
        // A tab in the first column would mean an empty file name, so it is refused like a missing
        // tab.
        if (tab == std::string::npos || tab == 0) {
            error = "texts/al-matsurat.txt: expected FILE<TAB>TEXT";
            return false;
        }
        Ayah ayah;
        const std::string name = entry.substr(0, tab);
        if (!analyse(entry.substr(tab + 1), codes, ayah, "al-matsurat " + name, error)) return false;
        // Lines with the same file name collect under one key in the order they appear, so one
        // output stream can be built from several lines, even if they are not adjacent.
        dzikir[name].push_back(std::move(ayah));
    }

    // Every text drawn with the pictures decides their size.
    std::vector<const Ayah*> texts;
    // texts holds pointers into quran, shortTexts and dzikir. None of the three may be changed
    // from here until both sets are sized, since a vector that grows would leave the pointers
    // dangling.
    for (const auto& surah : quran)
        for (const Ayah& ayah : surah)
            texts.push_back(&ayah);
    for (const auto& [name, entries] : shortTexts)
        for (const Ayah& entry : entries)
            texts.push_back(&entry);
    for (const auto& [name, entries] : dzikir)
        for (const Ayah& entry : entries)
            texts.push_back(&entry);
    std::unique_ptr<GlyphSet> classicSet, freshSet;
    InkBand classicBand, freshBand;
    // Both sets are measured against the same full list of texts, although each folder uses only
    // one of them, so either set can draw any text within its line.
    if (!openSized(in.classicFont, codes, kClassicPixelsPerEm, texts, classicSet, classicBand, error)) {
        error = in.classicFont + ": " + error;
        return false;
    }
    if (!openSized(in.newFont, codes, kNewPixelsPerEm, texts, freshSet, freshBand, error)) {
        error = in.newFont + ": " + error;
        return false;
    }
    GlyphSet& classic = *classicSet;
    GlyphSet& fresh = *freshSet;
    char line[256];
    for (auto [name, set, band] :
         {std::tuple{"glyph", &classic, &classicBand}, std::tuple{"Ngliyph", &fresh, &freshBand}}) {
        // Both ink figures are distances from the cell top. A band from 80 to -40 with an ascent
        // of 58 logs 22 above and 98 below.
        std::snprintf(line, sizeof line,
                      "%s: %.0f px/em, cell ascent %d, descent %d, ink %.0f above the cell top, %.0f below\n", name,
                      set->pixelsPerEm(), set->cellAscent(), set->cellDescent(), band->top - set->cellAscent(),
                      set->cellAscent() - band->bottom);
        log += line;
    }

    // Streams.
    for (const Folder& folder : kFolders) {
        GlyphSet& set = folder.newSet ? fresh : classic;
        // One range runs through the surahs and the short texts of a folder, so the log line below
        // gives the mark offsets of the whole folder.
        OffsetRange range;
        for (size_t s = 0; s < 114; ++s) {
            // The ayahs of a surah are appended to a single string, giving one file per surah,
            // such as res/chapsEnNew/1.res.
            std::string bytes;
            for (size_t a = 0; a < quran[s].size(); ++a) {
                if (!appendAyah(quran[s][a], set, folder.anchor, bytes, range, error)) {
                    error =
                        std::string(folder.name) + std::to_string(s + 1) + ":" + std::to_string(a + 1) + ": " + error;
                    return false;
                }
            }
            files["res/" + std::string(folder.name) + std::to_string(s + 1) + ".res"] = std::move(bytes);
        }
        for (const auto& [name, entries] : shortTexts) {
            std::string bytes;
            for (const Ayah& entry : entries) {
                if (!appendAyah(entry, set, folder.anchor, bytes, range, error)) {
                    error = std::string(folder.name) + name + ": " + error;
                    return false;
                }
            }
            files["res/" + std::string(folder.name) + name] = std::move(bytes);
        }
        std::snprintf(line, sizeof line, "%s mark offsets dx %d..%d, dy %d..%d\n", folder.name, range.minDx,
                      range.maxDx, range.minDy, range.maxDy);
        log += line;
    }
    // The dzikir screen reads its streams with mushaf type 1 and the classic set.
    {
        // appendAyah needs a range to fill; this one is not logged.
        OffsetRange range;
        for (const auto& [name, entries] : dzikir) {
            std::string bytes;
            for (const Ayah& entry : entries) {
                if (!appendAyah(entry, classic, MarkAnchor::BottomCenter, bytes, range, error)) {
                    error = "al-matsurat/" + name + ": " + error;
                    return false;
                }
            }
            files["res/al-matsurat/" + name] = std::move(bytes);
        }
    }

    // Line files: one line per ayah, LF ends.
    for (size_t s = 0; s < 114; ++s) {
        // Declared inside the loop, so each surah starts with empty strings after the previous
        // ones were moved into files.
        std::string id, en, tr, ina, word, arabic;
        for (size_t a = 0; a < quran[s].size(); ++a) {
            const SourceAyah& src = source.surahs[s][a];
            id += src.indonesian + "\n";
            en += src.english + "\n";
            tr += src.transliteration + "\n";
            arabic += src.arabic + "\n";
            ina += transliterateIna(quran[s][a]) + "\n";
            const auto words = transliterateInaWords(quran[s][a]);
            // The bar goes between words and never at the ends: three words give "a|b|c". An ayah
            // without words still gets its newline, so line numbers stay equal to ayah numbers.
            for (size_t w = 0; w < words.size(); ++w)
                word += (w ? "|" : "") + words[w];
            word += "\n";
        }
        const std::string n = std::to_string(s + 1);
        // The two translation folders use padded names and the others plain numbers: surah 2
        // becomes 103/002.dat but transliteration/2.dat.
        files["res/translations/103/" + three(int(s) + 1) + ".dat"] = std::move(id);
        files["res/translations/27/" + three(int(s) + 1) + ".dat"] = std::move(en);
        files["res/transliteration/" + n + ".dat"] = std::move(tr);
        files["res/inatransliteration/" + n + ".dat"] = std::move(ina);
        files["res/ina_word/" + n + ".txt"] = std::move(word);
        files["res/qurantext/" + n + ".res"] = std::move(arabic);
    }

    // Pictures with their frame data, and the review sheets.
    std::string classicPackage, classicVersion, newPackage, newVersion;
    splitPackage(in.classicFontPackage, classicPackage, classicVersion);
    splitPackage(in.newFontPackage, newPackage, newVersion);
    for (auto [name, set, package] :
         {std::tuple{"glyph", &classic, in.classicFontPackage}, std::tuple{"Ngliyph", &fresh, in.newFontPackage}}) {
        std::vector<Picture> pictures;
        if (!set->drawPictures(pictures, error)) return false;
        std::string p, v;
        splitPackage(package, p, v);
        // The loop carries only the set and its package, so the address of the set decides which
        // font path belongs to it.
        const std::string font = baseName(set == &classic ? in.classicFont : in.newFont);
        // The PNG bytes are copied, not moved, and pictures stays whole for framesText below.
        for (const Picture& picture : pictures)
            files[std::string(name) + "/" + std::to_string(picture.code) + ".png"] = picture.png;
        files[std::string(name) + "/frames.txt"] = framesText(pictures, p + " " + v, font);
        std::string sheet;
        if (!set->drawContactSheet(std::string(name) + "/ from " + font, sheet, error)) return false;
        files["review/" + std::string(name) + "-contact.png"] = std::move(sheet);
    }

    // Where every output comes from, in the sheet builder's sources-table form.
    std::string sources = "frame\tpackage\tversion\tfile\tlicence\n";
    // Starts with a tab because the output folder is put in front as the first column; the row is
    // otherwise the same for every folder made from the Quran texts.
    const std::string quranRow =
        "\tquran-json\t3.1.2\tdist/quran_id.json, quran_en.json, quran_transliteration.json\tCC-BY-SA-4.0\n";
    for (const char* out : {"chapsEnNew/", "chapsInaNew/", "chapsInaKemenag/", "al-matsurat/", "translations/103/",
                            "translations/27/", "transliteration/", "inatransliteration/", "ina_word/", "qurantext/"})
        sources += std::string(out) + quranRow;
    sources += "glyph/\t" + classicPackage + "\t" + classicVersion + "\t" + baseName(in.classicFont) + "\tOFL-1.1\n";
    sources += "Ngliyph/\t" + newPackage + "\t" + newVersion + "\t" + baseName(in.newFont) + "\tOFL-1.1\n";
    // Added as an output like the others, so lockText hashes it too.
    files["content.sources.tsv"] = sources;
    return true;
}

}  // namespace content
