#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layoutc {

// Compiles every ".lay" below `sources` (templates are looked up in `templates`) and copies every
// ".json" unchanged, keeping relative paths, into `out`. The list of written files is kept in
// `out/.layoutc-outputs`; files a previous run wrote and this one did not are removed, so a
// deleted source leaves no stale document behind. Nothing is written when any source fails.
bool buildLayoutTree(const std::filesystem::path& sources, const std::filesystem::path& templates,
                     const std::filesystem::path& out, std::vector<std::string>& written, std::string& error);

}  // namespace layoutc
