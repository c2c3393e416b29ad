#include "tools/layoutc/BuildTree.h"
#include "tools/layoutc/Compiler.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

int usage() {
    std::fprintf(stderr,
                 "usage: layoutc build SOURCES OUT [--templates DIR]\n"
                 "       layoutc compile FILE.lay [--templates DIR]    (prints the documents)\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string templates;
    for (size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--templates") {
            templates = args[i + 1];
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
            break;
        }
    }
    std::string error;
    if (args.size() == 3 && args[0] == "build") {
        if (templates.empty()) {
            templates = args[1] + "/templates";
        }
        std::vector<std::string> written;
        if (!layoutc::buildLayoutTree(args[1], templates, args[2], written, error)) {
            std::fprintf(stderr, "layoutc: %s\n", error.c_str());
            return 1;
        }
        std::printf("layoutc: %zu layout documents\n", written.size());
        return 0;
    }
    if (args.size() == 2 && args[0] == "compile") {
        std::ifstream in(args[1], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "layoutc: cannot read %s\n", args[1].c_str());
            return 1;
        }
        std::ostringstream text;
        text << in.rdbuf();
        std::string base = args[1];
        if (base.size() > 4 && base.compare(base.size() - 4, 4, ".lay") == 0) {
            base.resize(base.size() - 4);
        }
        layoutc::TemplateLibrary library(templates);
        std::vector<layoutc::CompiledLayout> made;
        if (!layoutc::compileLayoutSource(text.str(), args[1], base, library, made, error)) {
            std::fprintf(stderr, "layoutc: %s\n", error.c_str());
            return 1;
        }
        for (const auto& layout : made) {
            std::printf("// %s\n%s", layout.relativePath.c_str(), layout.json.c_str());
        }
        return 0;
    }
    return usage();
}
