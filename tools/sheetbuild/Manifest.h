#pragma once
// The text manifest of one sheet: header settings, font names and one frame entry a line.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sheetbuild {

enum class FrameKind { Icon, Shape, Text, Pictures, Atlas, ThemePreview };

struct Color {
    double r = 1, g = 1, b = 1, a = 1;
};

struct Insets {
    int left = 0, top = 0, right = 0, bottom = 0;
};

struct FontDecl {
    std::string id;
    std::string package;
    std::string file;
    std::string licence;
};

struct Entry {
    int line = 0;
    std::string name;  // may hold %d or %s for kinds that make several frames
    FrameKind kind = FrameKind::Shape;
    std::string source;
    int width = 0, height = 0;  // 0 when the line gives no size
    Color color;
    std::optional<Insets> slice;
    std::optional<bool> trim;  // unset: the sheet's default
    std::map<std::string, std::string> params;

    std::string param(const std::string& key, const std::string& fallback = "") const;
    double number(const std::string& key, double fallback) const;
};

struct Manifest {
    std::string sheet;
    int maxWidth = 4096, maxHeight = 4096;
    int padding = 2;
    int extrude = 1;
    bool trim = true;
    std::map<std::string, FontDecl> fonts;
    std::vector<Entry> entries;
};

// Parses manifest text. `${name}` in a token is replaced from `vars`. False with `error`
// naming the line when the text is not a valid manifest.
bool parseManifest(const std::string& text, const std::map<std::string, std::string>& vars, Manifest& manifest,
                   std::string& error);

bool parseColor(const std::string& text, Color& color);
// Splits a line into blank-separated tokens; double quotes keep blanks inside a token.
bool tokenize(const std::string& line, std::vector<std::string>& tokens);

}  // namespace sheetbuild
