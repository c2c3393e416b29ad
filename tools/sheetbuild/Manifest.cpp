#include "tools/sheetbuild/Manifest.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

namespace sheetbuild {
namespace {

bool parseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}

bool parseSize(const std::string& text, int& w, int& h) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseInt(text.substr(0, x), w) && parseInt(text.substr(x + 1), h) && w > 0 && h > 0;
}

bool parseInsets(const std::string& text, Insets& insets) {
    std::vector<int> values;
    std::stringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        int v = 0;
        if (!parseInt(part, v) || v < 0) return false;
        values.push_back(v);
    }
    if (values.size() != 4) return false;
    insets = {values[0], values[1], values[2], values[3]};
    return true;
}

bool substitute(std::string& token, const std::map<std::string, std::string>& vars, std::string& error) {
    std::string out;
    for (std::size_t i = 0; i < token.size();) {
        if (token.compare(i, 2, "${") == 0) {
            const auto close = token.find('}', i);
            if (close == std::string::npos) {
                error = "unclosed ${ in " + token;
                return false;
            }
            const std::string name = token.substr(i + 2, close - i - 2);
            const auto found = vars.find(name);
            if (found == vars.end()) {
                error = "unknown variable ${" + name + "}";
                return false;
            }
            out += found->second;
            i = close + 1;
        } else {
            out += token[i++];
        }
    }
    token = out;
    return true;
}

bool parseKind(const std::string& text, FrameKind& kind) {
    static const std::map<std::string, FrameKind> kinds = {
        {"icon", FrameKind::Icon},         {"shape", FrameKind::Shape}, {"text", FrameKind::Text},
        {"pictures", FrameKind::Pictures}, {"atlas", FrameKind::Atlas}, {"themepreview", FrameKind::ThemePreview}};
    const auto found = kinds.find(text);
    if (found == kinds.end()) return false;
    kind = found->second;
    return true;
}

bool parseHeader(const std::vector<std::string>& t, Manifest& m, std::string& error) {
    if (t.size() < 2) {
        error = "sheet needs a name";
        return false;
    }
    m.sheet = t[1];
    for (std::size_t i = 2; i + 1 < t.size(); i += 2) {
        const std::string& key = t[i];
        const std::string& value = t[i + 1];
        bool ok = true;
        if (key == "max")
            ok = parseSize(value, m.maxWidth, m.maxHeight);
        else if (key == "padding")
            ok = parseInt(value, m.padding) && m.padding >= 0;
        else if (key == "extrude")
            ok = parseInt(value, m.extrude) && m.extrude >= 0;
        else if (key == "trim")
            ok = (value == "on" || value == "off"), m.trim = value == "on";
        else
            ok = false;
        if (!ok) {
            error = "bad sheet setting " + key + " " + value;
            return false;
        }
    }
    if ((t.size() - 2) % 2 != 0) {
        error = "sheet settings come in pairs";
        return false;
    }
    if (m.padding < 2 * m.extrude) {
        error = "padding must leave room for the extrusion on both sides";
        return false;
    }
    return true;
}

bool parseEntry(const std::vector<std::string>& t, Entry& e, std::string& error) {
    if (t.size() < 3) {
        error = "a frame needs a name, a kind and a source";
        return false;
    }
    e.name = t[0];
    if (!parseKind(t[1], e.kind)) {
        error = "unknown kind " + t[1];
        return false;
    }
    e.source = t[2];
    for (std::size_t i = 3; i < t.size(); ++i) {
        const std::string& token = t[i];
        const auto eq = token.find('=');
        if (token == "trim" || token == "notrim") {
            e.trim = token == "trim";
        } else if (token.rfind("slice=", 0) == 0) {
            Insets insets;
            if (!parseInsets(token.substr(6), insets)) {
                error = "bad slice " + token;
                return false;
            }
            e.slice = insets;
        } else if (token[0] == '#') {
            if (!parseColor(token, e.color)) {
                error = "bad colour " + token;
                return false;
            }
        } else if (eq != std::string::npos && eq > 0) {
            e.params[token.substr(0, eq)] = token.substr(eq + 1);
        } else if (parseSize(token, e.width, e.height)) {
        } else {
            error = "unexpected " + token;
            return false;
        }
    }
    if (e.slice) e.trim = false;  // trimming would move the caps the insets point at
    if (e.width > 0 && e.slice &&
        (e.slice->left + e.slice->right >= e.width || e.slice->top + e.slice->bottom >= e.height)) {
        error = "slice insets leave no centre in " + e.name;
        return false;
    }
    return true;
}

}  // namespace

std::string Entry::param(const std::string& key, const std::string& fallback) const {
    const auto found = params.find(key);
    return found == params.end() ? fallback : found->second;
}

double Entry::number(const std::string& key, double fallback) const {
    const auto found = params.find(key);
    if (found == params.end()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(found->second.c_str(), &end);
    return end && *end == '\0' ? value : fallback;
}

bool parseColor(const std::string& text, Color& color) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    unsigned values[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned v = 0;
        auto [ptr, ec] = std::from_chars(text.data() + 1 + i, text.data() + 3 + i, v, 16);
        if (ec != std::errc() || ptr != text.data() + 3 + i) return false;
        values[i / 2] = v;
    }
    color = {values[0] / 255.0, values[1] / 255.0, values[2] / 255.0, values[3] / 255.0};
    return true;
}

bool tokenize(const std::string& line, std::vector<std::string>& tokens) {
    tokens.clear();
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        // Quotes may sit anywhere in a token (name="a b"); they keep blanks and are dropped.
        std::string token;
        bool quoted = false;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') {
            if (line[i] == '"') {
                const auto close = line.find('"', i + 1);
                if (close == std::string::npos) return false;
                token += line.substr(i + 1, close - i - 1);
                i = close + 1;
                quoted = true;
            } else {
                token += line[i++];
            }
        }
        // A lone '#', or a '#' opening the line, starts a comment; "#FFFFFF" later on is a colour.
        if (!quoted && token[0] == '#' && (token.size() == 1 || tokens.empty())) break;
        tokens.push_back(token);
    }
    return true;
}

bool parseManifest(const std::string& text, const std::map<std::string, std::string>& vars, Manifest& manifest,
                   std::string& error) {
    manifest = Manifest{};
    std::stringstream in(text);
    std::string line;
    int number = 0;
    bool headerSeen = false;
    while (std::getline(in, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> tokens;
        std::string lineError;
        if (!tokenize(line, tokens)) {
            error = "line " + std::to_string(number) + ": unclosed quote";
            return false;
        }
        if (tokens.empty()) continue;
        for (auto& token : tokens) {
            if (!substitute(token, vars, lineError)) {
                error = "line " + std::to_string(number) + ": " + lineError;
                return false;
            }
        }
        bool ok = true;
        if (tokens[0] == "sheet" && !headerSeen) {
            ok = parseHeader(tokens, manifest, lineError);
            headerSeen = true;
        } else if (tokens[0] == "font" && tokens.size() == 5) {
            manifest.fonts[tokens[1]] = {tokens[1], tokens[2], tokens[3], tokens[4]};
        } else if (tokens[0] == "font") {
            ok = false;
            lineError = "font needs an id, a Debian package, a file and a licence";
        } else {
            Entry entry;
            entry.line = number;
            ok = parseEntry(tokens, entry, lineError);
            manifest.entries.push_back(std::move(entry));
        }
        if (!ok) {
            error = "line " + std::to_string(number) + ": " + lineError;
            return false;
        }
    }
    if (!headerSeen) {
        error = "the manifest has no sheet line";
        return false;
    }
    return true;
}

}  // namespace sheetbuild
