// sheetbuild: draws and packs the app's sprite sheets and writes the attribution file.
//   sheetbuild build MANIFEST --root DIR --out DIR [--icons DIR] [--cache DIR]
//                   [--tool-sources DIR|FILE] [--var NAME=VALUE]...
//   sheetbuild attribution --out FILE [--icons DIR] [--fontmap FILE] [--note TEXT]... SOURCES.tsv...

#include "tools/sheetbuild/Attribution.h"
#include "tools/sheetbuild/Build.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Status 2 marks a wrong command line; work that fails ends with 1.
int usage() {
    std::fprintf(stderr,
                 "usage: sheetbuild build MANIFEST --root DIR --out DIR [--icons DIR] [--cache DIR] "
                 "[--tool-sources DIR|FILE] [--var NAME=VALUE]...\n"
                 "       sheetbuild attribution --out FILE [--icons DIR] [--fontmap FILE] [--note TEXT]... "
                 "SOURCES.tsv...\n");
    return 2;
}

// Binary mode keeps line ends as they are in the file. False means the file could not be opened;
// `content` is then unchanged. An empty file succeeds with an empty text.
bool readFile(const std::string& path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    content = buffer.str();
    return true;
}

// Arguments start at 2, after the program name and the command word. When a single-valued option
// is repeated, the last one wins.
int build(int argc, char** argv) {
    sheetbuild::BuildOptions options;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option in last place has no value, so it matches none of the option branches, fails
        // the '-' test and ends in usage().
        const bool hasValue = i + 1 < argc;
        if (arg == "--root" && hasValue)
            options.root = argv[++i];
        else if (arg == "--out" && hasValue)
            options.outDir = argv[++i];
        else if (arg == "--icons" && hasValue)
            options.iconRoot = argv[++i];
        else if (arg == "--cache" && hasValue)
            options.cacheDir = argv[++i];
        else if (arg == "--tool-sources" && hasValue)
            options.toolHash += sheetbuild::hashFolder(argv[++i]);  // a folder or a file; repeatable
        else if (arg == "--var" && hasValue) {
            const std::string pair = argv[++i];
            // Just the first '=' splits: A=b=c sets A to b=c, and A= sets an empty value. A
            // missing name is refused, and a repeated name keeps its last value.
            const auto eq = pair.find('=');
            if (eq == std::string::npos || eq == 0) return usage();
            options.vars[pair.substr(0, eq)] = pair.substr(eq + 1);
        } else if (arg[0] != '-' && options.manifestPath.empty())
            options.manifestPath = arg;
        else
            return usage();
    }
    // Icons, cache, tool sources and variables are optional.
    if (options.manifestPath.empty() || options.root.empty() || options.outDir.empty()) return usage();
    sheetbuild::BuildResult result;
    std::string error;
    if (!sheetbuild::buildSheet(options, result, error)) {
        std::fprintf(stderr, "sheetbuild: %s\n", error.c_str());
        return 1;
    }
    // The manifest's file name without folder and extension, so a/menu.txt reports as menu.
    const std::string name = std::filesystem::path(options.manifestPath).stem().string();
    // Tested first, so a cached result prints no frame count or page size.
    if (result.fromCache)
        std::printf("sheetbuild: %s from the cache\n", name.c_str());
    else if (result.frameCount == 0)
        std::printf("sheetbuild: %s: single pictures only\n", name.c_str());
    else
        std::printf("sheetbuild: %s: %zu frames on %d x %d\n", name.c_str(), result.frameCount, result.pageWidth,
                    result.pageHeight);
    return 0;
}

// Gathers rows from the tables and the font map into one input, has the text made from it, and
// writes that in one step at the end. Input errors therefore leave an existing output file as it
// was.
int attribution(int argc, char** argv) {
    sheetbuild::AttributionInput input;
    std::string out, fontmap;
    std::vector<std::string> tables;
    for (int i = 2; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--out" && hasValue)
            out = argv[++i];
        else if (arg == "--icons" && hasValue)
            input.iconRoot = argv[++i];
        else if (arg == "--fontmap" && hasValue)
            fontmap = argv[++i];
        else if (arg == "--note" && hasValue)
            input.notes.push_back(argv[++i]);
        else if (arg[0] != '-')
            tables.push_back(arg);
        else
            return usage();
    }
    // Just --out is required; the list of tables may be empty.
    if (out.empty()) return usage();
    std::string error, content;
    for (const std::string& table : tables) {
        // parseSources appends, so input.rows grows from table to table. readFile sets no message,
        // hence an empty `error` is reported as "cannot read". The || keeps a failed read from
        // being parsed.
        if (!readFile(table, content) || !sheetbuild::parseSources(content, input.rows, error)) {
            std::fprintf(stderr, "sheetbuild: %s: %s\n", table.c_str(), error.empty() ? "cannot read" : error.c_str());
            return 1;
        }
    }
    // Font map rows join the same list after the tables, with the same rule for an empty `error`.
    if (!fontmap.empty() && (!readFile(fontmap, content) || !sheetbuild::fontMapSources(content, input.rows, error))) {
        std::fprintf(stderr, "sheetbuild: %s: %s\n", fontmap.c_str(), error.empty() ? "cannot read" : error.c_str());
        return 1;
    }
    std::string text;
    if (!sheetbuild::attributionText(input, text, error)) {
        std::fprintf(stderr, "sheetbuild: %s\n", error.c_str());
        return 1;
    }
    // The text goes to a neighbour file first and is then renamed over the target, so a failed
    // write leaves the old file whole. The same folder keeps the rename within one file system.
    const std::string temp = out + ".tmp";
    {
        std::ofstream file(temp, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing brings a write error, such as a full disk, to light here; the destructor would
        // swallow it. The enclosing block closes the file before the rename.
        if (!file.flush()) {
            std::fprintf(stderr, "sheetbuild: cannot write %s\n", out.c_str());
            return 1;
        }
    }
    std::error_code ec;
    // This overload reports failure through `ec` instead of throwing, and that becomes exit status
    // 1.
    std::filesystem::rename(temp, out, ec);
    return ec ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come first, because argv[1] is read below.
    if (argc < 2) return usage();
    if (std::strcmp(argv[1], "build") == 0) return build(argc, argv);
    if (std::strcmp(argv[1], "attribution") == 0) return attribution(argc, argv);
    return usage();
}
