#include "tools/layoutc/BuildTree.h"

#include "tools/layoutc/Compiler.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace layoutc {

namespace fs = std::filesystem;

namespace {

const char* kOutputList = ".layoutc-outputs";

bool readFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Writes only when the bytes changed, so an unchanged document keeps its time stamp.
bool writeIfChanged(const fs::path& path, const std::string& text, std::string& error) {
    std::string old;
    if (readFile(path, old) && old == text) {
        return true;
    }
    std::error_code code;
    fs::create_directories(path.parent_path(), code);
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream outFile(temporary, std::ios::binary | std::ios::trunc);
        outFile << text;
        if (!outFile) {
            error = "cannot write " + temporary.string();
            return false;
        }
    }
    fs::rename(temporary, path, code);
    if (code) {
        error = "cannot rename " + temporary.string() + ": " + code.message();
        return false;
    }
    return true;
}

}  // namespace

bool buildLayoutTree(const fs::path& sources, const fs::path& templates, const fs::path& out,
                     std::vector<std::string>& written, std::string& error) {
    std::error_code code;
    if (!fs::is_directory(sources, code)) {
        error = "no source folder " + sources.string();
        return false;
    }
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(sources, code)) {
        if (entry.is_regular_file() && (entry.path().extension() == ".lay" || entry.path().extension() == ".json")) {
            files.push_back(entry.path());
        }
    }
    // Directory order is not stable; messages and the output list should be.
    std::sort(files.begin(), files.end());

    TemplateLibrary library(templates.string());
    std::map<std::string, std::string> documents;  // relative output path -> bytes
    std::map<std::string, std::string> madeBy;
    for (const fs::path& file : files) {
        const fs::path relative = fs::relative(file, sources);
        std::string text;
        if (!readFile(file, text)) {
            error = "cannot read " + relative.string();
            return false;
        }
        std::vector<CompiledLayout> made;
        if (file.extension() == ".json") {
            made.push_back({relative.generic_string(), text});
        } else {
            fs::path base = relative;
            base.replace_extension();
            if (!compileLayoutSource(text, relative.generic_string(), base.generic_string(), library, made, error)) {
                return false;
            }
        }
        for (CompiledLayout& layout : made) {
            auto [it, fresh] = madeBy.emplace(layout.relativePath, relative.generic_string());
            if (!fresh) {
                error = layout.relativePath + " is made by both " + it->second + " and " + relative.generic_string();
                return false;
            }
            documents[layout.relativePath] = std::move(layout.json);
        }
    }

    std::set<std::string> previous;
    std::string list;
    if (readFile(out / kOutputList, list)) {
        std::istringstream lines(list);
        for (std::string line; std::getline(lines, line);) {
            previous.insert(line);
        }
    }
    written.clear();
    std::string newList;
    for (const auto& [relative, bytes] : documents) {
        if (!writeIfChanged(out / relative, bytes, error)) {
            return false;
        }
        written.push_back(relative);
        newList += relative + "\n";
        previous.erase(relative);
    }
    for (const std::string& stale : previous) {
        // Only names this tool wrote itself, and never anything outside the output folder.
        const fs::path path = (out / stale).lexically_normal();
        if (stale.find("..") == std::string::npos && !stale.empty()) {
            fs::remove(path, code);
        }
    }
    // Always rewritten: the build uses it as the stamp of this run.
    std::error_code removeCode;
    fs::remove(out / kOutputList, removeCode);
    return writeIfChanged(out / kOutputList, newList, error);
}

}  // namespace layoutc
