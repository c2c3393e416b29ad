// sarvoni-content: makes the Quran glyph streams, glyph pictures and line files.
//
//   sarvoni-content --tool-dir tools/content --quran PACKAGE_DIR --classic-font F --classic-package "P V"
//                   --new-font F --new-package "P V" --res RES_DIR --out OUT_DIR [--cache DIR]
//
// res/ of the run goes to RES_DIR, everything else (pictures, frame data, sources table, lock,
// review sheets) to OUT_DIR. With --cache the run is keyed by a hash of every input and reused.

#include "tools/content/Build.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

// Through a temporary name and a rename, so a reader never sees half a file.
bool writeFileAtomic(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    const fs::path temp = path.string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

std::vector<fs::path> filesBelow(const fs::path& root) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it); it.increment(ec))
        if (it->is_regular_file()) out.push_back(fs::relative(it->path(), root));
    std::sort(out.begin(), out.end());
    return out;
}

// A digest of every input: a change in any of them makes a new cache entry.
bool inputKey(const std::vector<fs::path>& inputs, std::string& key) {
    std::string all = "sarvoni-content 1\n";
    for (const fs::path& input : inputs) {
        std::string bytes;
        if (!readFile(input, bytes)) {
            std::fprintf(stderr, "sarvoni-content: cannot read %s\n", input.c_str());
            return false;
        }
        all += input.filename().string() + " " + content::sha256Hex(bytes) + "\n";
    }
    key = content::sha256Hex(all);
    return true;
}

bool install(const fs::path& from, const fs::path& res, const fs::path& out) {
    for (const fs::path& rel : filesBelow(from)) {
        std::string bytes;
        const auto first = *rel.begin();
        if (first == "complete") continue;
        const fs::path target = first == "res" ? res / fs::relative(rel, "res") : out / rel;
        if (!readFile(from / rel, bytes) || !writeFileAtomic(target, bytes)) {
            std::fprintf(stderr, "sarvoni-content: cannot install %s\n", target.c_str());
            return false;
        }
    }
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: sarvoni-content --tool-dir DIR --quran DIR --classic-font F --classic-package \"P V\" "
                 "--new-font F --new-package \"P V\" --res DIR --out DIR [--cache DIR]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    content::BuildInputs in;
    std::string res, out, cache;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i], value = argv[i + 1];
        if (arg == "--tool-dir")
            in.toolDir = value;
        else if (arg == "--quran")
            in.quranDir = value;
        else if (arg == "--classic-font")
            in.classicFont = value;
        else if (arg == "--classic-package")
            in.classicFontPackage = value;
        else if (arg == "--new-font")
            in.newFont = value;
        else if (arg == "--new-package")
            in.newFontPackage = value;
        else if (arg == "--res")
            res = value;
        else if (arg == "--out")
            out = value;
        else if (arg == "--cache")
            cache = value;
        else
            return usage();
    }
    if (argc % 2 == 0 || in.toolDir.empty() || in.quranDir.empty() || in.classicFont.empty() || in.newFont.empty() ||
        res.empty() || out.empty())
        return usage();
    const auto started = std::chrono::steady_clock::now();

    std::string key;
    fs::path entry;
    if (!cache.empty()) {
        std::vector<fs::path> inputs = {in.classicFont, in.newFont, fs::path(in.quranDir) / "dist/quran_id.json",
                                        fs::path(in.quranDir) / "dist/quran_en.json",
                                        fs::path(in.quranDir) / "dist/quran_transliteration.json"};
        for (const fs::path& rel : filesBelow(in.toolDir)) {
            const std::string name = rel.string();
            if (name == "content.lock" || name == "README.md" || name.find("node_modules") != std::string::npos)
                continue;
            inputs.push_back(fs::path(in.toolDir) / rel);
        }
        if (!inputKey(inputs, key)) return 1;
        key += in.classicFontPackage + in.newFontPackage;  // the versions named in the outputs
        key = content::sha256Hex(key);
        entry = fs::path(cache) / key;
        if (fs::exists(entry / "complete")) {
            if (!install(entry, res, out)) return 1;
            std::printf("sarvoni-content: outputs %s from the cache\n", key.substr(0, 12).c_str());
            return 0;
        }
    }

    content::OutputFiles files;
    std::string log, error;
    if (!content::buildContent(in, files, log, error)) {
        std::fprintf(stderr, "sarvoni-content: %s\n", error.c_str());
        return 1;
    }
    files["content.lock"] = content::lockText(files);

    const fs::path staging = cache.empty() ? fs::path() : fs::path(cache) / (key + ".tmp" + std::to_string(getpid()));
    std::error_code ec;
    if (!cache.empty()) fs::remove_all(staging, ec);
    size_t total = 0, resBytes = 0, pictureBytes = 0;
    for (const auto& [path, bytes] : files) {
        total += bytes.size();
        if (path.rfind("res/", 0) == 0) resBytes += bytes.size();
        if (path.rfind("glyph/", 0) == 0 || path.rfind("Ngliyph/", 0) == 0) pictureBytes += bytes.size();
        const fs::path target = !cache.empty()               ? staging / path
                                : path.rfind("res/", 0) == 0 ? fs::path(res) / path.substr(4)
                                                             : fs::path(out) / path;
        if (!writeFileAtomic(target, bytes)) {
            std::fprintf(stderr, "sarvoni-content: cannot write %s\n", target.c_str());
            return 1;
        }
    }
    if (!cache.empty()) {
        if (!writeFileAtomic(staging / "complete", key + "\n")) return 1;
        fs::remove_all(entry, ec);
        fs::rename(staging, entry, ec);
        if (ec && !fs::exists(entry / "complete")) {  // another build finished the same entry first
            std::fprintf(stderr, "sarvoni-content: cannot fill the cache entry %s\n", entry.c_str());
            return 1;
        }
        fs::remove_all(staging, ec);
        if (!install(entry, res, out)) return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%ssarvoni-content: %zu files, %.1f MB (res %.1f MB, pictures %.2f MB) in %.1f s\n", log.c_str(),
                files.size(), total / 1e6, resBytes / 1e6, pictureBytes / 1e6, seconds);
    return 0;
}
