#include "tools/layoutc/Compiler.h"

#include "tools/layoutc/Members.h"

#include "engine/layout/LayoutDocument.h"

#include <rapidjson/document.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <fstream>
#include <sstream>

namespace layoutc {

namespace {

using Allocator = rapidjson::Document::AllocatorType;
using Params = std::map<std::string, std::string>;

// Deep enough for templates that use templates; a template that uses itself stops here.
constexpr int kMaxTemplateDepth = 16;

enum class Orientation { Portrait, Landscape };

const char* kLandPrefix = "land:";

// Where a line is expanded: the template's arguments, and the children of the `use` line that a
// `slot` line stands for (expanded with the arguments of the place they were written).
struct Context {
    const Params* params = nullptr;
    const std::vector<SourceLine>* slot = nullptr;
    const Context* slotContext = nullptr;
    bool* slotUsed = nullptr;
    int depth = 0;
    std::string useSite;  // " (used at file:line)" for messages from template bodies
};

std::string substitute(const std::string& word, const Params* params, std::string& error) {
    if (params == nullptr || word.find("${") == std::string::npos) {
        return word;
    }
    std::string out;
    size_t i = 0;
    while (i < word.size()) {
        const size_t open = word.find("${", i);
        if (open == std::string::npos) {
            out += word.substr(i);
            break;
        }
        const size_t close = word.find('}', open);
        if (close == std::string::npos) {
            error = "unclosed \"${\" in \"" + word + "\"";
            return {};
        }
        out += word.substr(i, open - i);
        const std::string name = word.substr(open + 2, close - open - 2);
        auto found = params->find(name);
        if (found == params->end()) {
            error = "unknown parameter \"" + name + "\"";
            return {};
        }
        out += found->second;
        i = close + 1;
    }
    return out;
}

class Compiler {
public:
    Compiler(TemplateLibrary& library, Orientation orientation, Allocator& allocator)
        : library_(library), orientation_(orientation), allocator_(allocator) {}

    void addLocal(const Template& t) { local_[t.name] = t; }

    // Applies `key=value` words (plain ones first, then landscape overrides in landscape).
    bool assign(rapidjson::Value& node, const std::vector<std::string>& words, size_t first, std::string& error) {
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t i = first; i < words.size(); ++i) {
                std::string key, value;
                if (!splitAssignment(words[i], key, value)) {
                    error = "expected key=value, got \"" + words[i] + "\"";
                    return false;
                }
                if (key == "only") {
                    continue;
                }
                const bool land = key.rfind(kLandPrefix, 0) == 0;
                if (land != (pass == 1)) {
                    continue;
                }
                if (land) {
                    if (orientation_ != Orientation::Landscape) {
                        continue;
                    }
                    key = key.substr(std::string(kLandPrefix).size());
                }
                if (!setNodeMember(node, key, value, allocator_, error)) {
                    return false;
                }
            }
        }
        return true;
    }

    // `only=portrait|landscape` keeps a line in one of the twins.
    bool included(const std::vector<std::string>& words, std::string& error) const {
        for (const std::string& word : words) {
            std::string key, value;
            if (splitAssignment(word, key, value) && key == "only") {
                if (value != "portrait" && value != "landscape") {
                    error = "only= takes portrait or landscape";
                    return false;
                }
                return (value == "landscape") == (orientation_ == Orientation::Landscape);
            }
        }
        return true;
    }

    bool emit(const SourceLine& line, const Context& context, rapidjson::Value& siblings, std::string& error) {
        std::vector<std::string> words;
        for (const std::string& raw : line.words) {
            std::string substError;
            words.push_back(substitute(raw, context.params, substError));
            if (!substError.empty()) {
                return fail(line, context, substError, error);
            }
        }
        std::string onlyError;
        const bool keep = included(words, onlyError);
        if (!onlyError.empty()) {
            return fail(line, context, onlyError, error);
        }
        if (!keep) {
            return true;
        }
        const std::string& head = words[0];
        if (head == "slot") {
            return emitSlot(line, context, siblings, error);
        }
        if (head == "use") {
            return emitUse(line, words, context, siblings, error);
        }
        if (words.size() < 2) {
            return fail(line, context, "a node line is KIND NAME key=value...", error);
        }
        rapidjson::Value node(rapidjson::kObjectType);
        size_t first = 2;
        if (head == "file") {
            if (words.size() < 3) {
                return fail(line, context, "file NAME LAYOUT.csb key=value...", error);
            }
            node.AddMember("kind", "File", allocator_);
            node.AddMember("name", rapidjson::Value(words[1].c_str(), allocator_), allocator_);
            node.AddMember("file", rapidjson::Value(words[2].c_str(), allocator_), allocator_);
            first = 3;
            if (!line.children.empty()) {
                return fail(line, context, "a nested file takes no children", error);
            }
        } else {
            const auto kind = engine::layoutNodeKindFromName(head);
            if (!kind || *kind == engine::LayoutNodeKind::File) {
                return fail(line, context, "unknown kind \"" + head + "\"", error);
            }
            node.AddMember("kind", rapidjson::Value(head.c_str(), allocator_), allocator_);
            node.AddMember("name", rapidjson::Value(words[1].c_str(), allocator_), allocator_);
        }
        std::string assignError;
        if (!assign(node, words, first, assignError)) {
            return fail(line, context, assignError, error);
        }
        if (!line.children.empty()) {
            rapidjson::Value children(rapidjson::kArrayType);
            for (const SourceLine& child : line.children) {
                if (!emit(child, context, children, error)) {
                    return false;
                }
            }
            if (!children.Empty()) {
                node.AddMember("children", std::move(children), allocator_);
            }
        }
        siblings.PushBack(std::move(node), allocator_);
        return true;
    }

    bool timeline(const SourceLine& line, rapidjson::Value& out, std::string& error) {
        out.SetObject();
        for (size_t i = 1; i < line.words.size(); ++i) {
            std::string key, value;
            std::vector<double> fps;
            if (!splitAssignment(line.words[i], key, value) || key != "fps" || !parseNumbers(value, fps) ||
                fps.size() != 1) {
                error = line.where() + ": timeline takes only fps=N";
                return false;
            }
            out.AddMember("fps",
                          fps[0] == static_cast<int>(fps[0]) ? rapidjson::Value(static_cast<int>(fps[0]))
                                                             : rapidjson::Value(fps[0]),
                          allocator_);
        }
        rapidjson::Value animations(rapidjson::kArrayType);
        rapidjson::Value tracks(rapidjson::kArrayType);
        for (const SourceLine& entry : line.children) {
            std::string lineError;
            const bool keep = included(entry.words, lineError);
            if (!lineError.empty()) {
                error = entry.where() + ": " + lineError;
                return false;
            }
            if (!keep) {
                continue;
            }
            bool ok = false;
            if (entry.words[0] == "anim") {
                ok = animation(entry, animations, lineError);
            } else if (entry.words[0] == "key") {
                ok = track(entry, tracks, lineError);
            } else {
                lineError = "a timeline holds anim and key lines";
            }
            if (!ok) {
                error = entry.where() + ": " + lineError;
                return false;
            }
        }
        out.AddMember("animations", std::move(animations), allocator_);
        out.AddMember("tracks", std::move(tracks), allocator_);
        return true;
    }

private:
    static bool fail(const SourceLine& line, const Context& context, const std::string& why, std::string& error) {
        error = line.where() + ": " + why + context.useSite;
        return false;
    }

    bool emitSlot(const SourceLine& line, const Context& context, rapidjson::Value& siblings, std::string& error) {
        if (context.slot == nullptr) {
            return fail(line, context, "slot outside a template", error);
        }
        *context.slotUsed = true;
        for (const SourceLine& child : *context.slot) {
            if (!emit(child, *context.slotContext, siblings, error)) {
                return false;
            }
        }
        return true;
    }

    const Template* findTemplate(const std::string& name, std::string& error) {
        auto local = local_.find(name);
        if (local != local_.end()) {
            return &local->second;
        }
        return library_.find(name, error);
    }

    bool emitUse(const SourceLine& line, const std::vector<std::string>& words, const Context& context,
                 rapidjson::Value& siblings, std::string& error) {
        if (words.size() < 2) {
            return fail(line, context, "use TEMPLATE key=value...", error);
        }
        if (context.depth >= kMaxTemplateDepth) {
            return fail(line, context, "templates nest deeper than " + std::to_string(kMaxTemplateDepth), error);
        }
        std::string findError;
        const Template* used = findTemplate(words[1], findError);
        if (used == nullptr) {
            return fail(line, context, findError, error);
        }
        Params params;
        std::vector<std::string> overrides{"-"};  // word 0 is skipped by assign
        for (size_t i = 2; i < words.size(); ++i) {
            std::string key, value;
            if (!splitAssignment(words[i], key, value)) {
                return fail(line, context, "expected key=value, got \"" + words[i] + "\"", error);
            }
            bool isParam = false;
            for (const auto& param : used->params) {
                isParam = isParam || param.first == key;
            }
            if (isParam) {
                params[key] = value;
            } else if (key != "only") {
                overrides.push_back(words[i]);  // a member of the template's top node
            }
        }
        for (const auto& [name, fallback] : used->params) {
            if (params.count(name) == 0) {
                if (!fallback) {
                    return fail(line, context, "template \"" + used->name + "\" needs " + name + "=", error);
                }
                params[name] = *fallback;
            }
        }
        bool slotUsed = false;
        Context inner;
        inner.params = &params;
        inner.slot = &line.children;
        inner.slotContext = &context;
        inner.slotUsed = &slotUsed;
        inner.depth = context.depth + 1;
        inner.useSite = " (used at " + line.where() + ")" + context.useSite;
        rapidjson::Value made(rapidjson::kArrayType);
        for (const SourceLine& bodyLine : used->body) {
            if (!emit(bodyLine, inner, made, error)) {
                return false;
            }
        }
        if (!line.children.empty() && !slotUsed) {
            return fail(line, context, "template \"" + used->name + "\" has no slot for children", error);
        }
        if (overrides.size() > 1) {
            if (made.Empty()) {
                return fail(line, context, "template \"" + used->name + "\" made no node to override", error);
            }
            std::string assignError;
            if (!assign(made[0], overrides, 1, assignError)) {
                return fail(line, context, assignError, error);
            }
        }
        for (auto& node : made.GetArray()) {
            siblings.PushBack(std::move(node), allocator_);
        }
        return true;
    }

    bool animation(const SourceLine& entry, rapidjson::Value& animations, std::string& error) {
        std::vector<double> start, end;
        if (entry.words.size() < 4 || !parseNumbers(entry.words[2], start) || !parseNumbers(entry.words[3], end) ||
            start.size() != 1 || end.size() != 1) {
            error = "anim NAME START END";
            return false;
        }
        rapidjson::Value anim(rapidjson::kObjectType);
        anim.AddMember("name", rapidjson::Value(entry.words[1].c_str(), allocator_), allocator_);
        anim.AddMember("start", rapidjson::Value(static_cast<int>(start[0])), allocator_);
        anim.AddMember("end", rapidjson::Value(static_cast<int>(end[0])), allocator_);
        animations.PushBack(std::move(anim), allocator_);
        return true;
    }

    bool track(const SourceLine& entry, rapidjson::Value& tracks, std::string& error) {
        if (entry.words.size() < 4) {
            error = "key PATH PROPERTY FRAME:VALUE [ease=NAME]...";
            return false;
        }
        const std::string path = entry.words[1] == "." ? "" : entry.words[1];
        const std::string& property = entry.words[2];
        rapidjson::Value keys(rapidjson::kArrayType);
        for (size_t i = 3; i < entry.words.size(); ++i) {
            const std::string& word = entry.words[i];
            std::string key, value;
            if (splitAssignment(word, key, value) && key == "only") {
                continue;
            }
            if (splitAssignment(word, key, value) && key == "ease") {
                if (keys.Empty()) {
                    error = "ease= follows the key it shapes";
                    return false;
                }
                keys[keys.Size() - 1].AddMember("ease", rapidjson::Value(value.c_str(), allocator_), allocator_);
                continue;
            }
            const size_t colon = word.find(':');
            std::vector<double> frame;
            if (colon == std::string::npos || !parseNumbers(word.substr(0, colon), frame) || frame.size() != 1) {
                error = "expected FRAME:VALUE, got \"" + word + "\"";
                return false;
            }
            rapidjson::Value keyValue;
            if (!timelineValue(property, word.substr(colon + 1), keyValue, allocator_, error)) {
                return false;
            }
            rapidjson::Value keyFrame(rapidjson::kObjectType);
            keyFrame.AddMember("frame", rapidjson::Value(static_cast<int>(frame[0])), allocator_);
            keyFrame.AddMember("value", std::move(keyValue), allocator_);
            keys.PushBack(std::move(keyFrame), allocator_);
        }
        rapidjson::Value trackValue(rapidjson::kObjectType);
        trackValue.AddMember("path", rapidjson::Value(path.c_str(), allocator_), allocator_);
        trackValue.AddMember("property", rapidjson::Value(property.c_str(), allocator_), allocator_);
        trackValue.AddMember("keys", std::move(keys), allocator_);
        tracks.PushBack(std::move(trackValue), allocator_);
        return true;
    }

    TemplateLibrary& library_;
    Orientation orientation_;
    Allocator& allocator_;
    std::map<std::string, Template> local_;
};

bool readTemplate(const SourceLine& line, Template& out, std::string& error) {
    if (line.words.size() < 2) {
        error = line.where() + ": template NAME param param=default...";
        return false;
    }
    out.name = line.words[1];
    for (size_t i = 2; i < line.words.size(); ++i) {
        std::string key, value;
        if (splitAssignment(line.words[i], key, value)) {
            out.params.emplace_back(key, value);
        } else {
            out.params.emplace_back(line.words[i], std::nullopt);
        }
    }
    out.body = line.children;
    if (out.body.empty()) {
        error = line.where() + ": template \"" + out.name + "\" has no body";
        return false;
    }
    return true;
}

std::string write(const rapidjson::Document& document) {
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    writer.SetFormatOptions(rapidjson::kFormatSingleLineArray);
    document.Accept(writer);
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

std::string folderOf(const std::string& baseName) {
    const size_t slash = baseName.rfind('/');
    return slash == std::string::npos ? std::string() : baseName.substr(0, slash + 1);
}

}  // namespace

bool TemplateLibrary::add(const std::vector<SourceLine>& lines, std::string& error) {
    for (const SourceLine& line : lines) {
        if (line.words[0] != "template") {
            continue;
        }
        Template t;
        if (!readTemplate(line, t, error)) {
            return false;
        }
        if (templates_.count(t.name) != 0) {
            error = line.where() + ": template \"" + t.name + "\" is defined twice";
            return false;
        }
        templates_[t.name] = std::move(t);
    }
    return true;
}

bool TemplateLibrary::addSource(std::string_view text, const std::string& fileName, std::string& error) {
    std::vector<SourceLine> lines;
    return parseSource(text, fileName, lines, error) && add(lines, error);
}

const Template* TemplateLibrary::find(const std::string& name, std::string& error) {
    auto found = templates_.find(name);
    if (found != templates_.end()) {
        return &found->second;
    }
    // Template names are plain words, so a name cannot reach outside the folder.
    const bool plain = !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
    if (plain && !folder_.empty() && filesTried_.insert(name).second) {
        const std::string path = folder_ + "/" + name + ".lay";
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream text;
            text << in.rdbuf();
            if (!addSource(text.str(), path, error)) {
                return nullptr;
            }
            found = templates_.find(name);
            if (found != templates_.end()) {
                return &found->second;
            }
        }
    }
    error = "no template \"" + name + "\"";
    return nullptr;
}

bool compileLayoutSource(std::string_view text, const std::string& fileName, const std::string& baseName,
                         TemplateLibrary& templates, std::vector<CompiledLayout>& out, std::string& error) {
    std::vector<SourceLine> lines;
    if (!parseSource(text, fileName, lines, error)) {
        return false;
    }
    const SourceLine* layoutLine = nullptr;
    const SourceLine* timelineLine = nullptr;
    std::vector<Template> local;
    for (const SourceLine& line : lines) {
        const std::string& head = line.words[0];
        const SourceLine** slot = head == "layout" ? &layoutLine : head == "timeline" ? &timelineLine : nullptr;
        if (head == "template") {
            Template t;
            if (!readTemplate(line, t, error)) {
                return false;
            }
            local.push_back(std::move(t));
        } else if (slot == nullptr) {
            error = line.where() + ": a file holds layout, timeline and template blocks, not \"" + head + "\"";
            return false;
        } else if (*slot != nullptr) {
            error = line.where() + ": a second " + head + " block";
            return false;
        } else {
            *slot = &line;
        }
    }
    if (layoutLine == nullptr) {
        if (timelineLine != nullptr) {
            error = timelineLine->where() + ": a timeline without a layout";
            return false;
        }
        if (local.empty()) {
            error = fileName + ": no layout and no template";
            return false;
        }
        return true;
    }
    if (layoutLine->words.size() < 2) {
        error = layoutLine->where() + ": layout NAME key=value...";
        return false;
    }

    // The landscape twin's name and the root's kind come from the layout line; the rest of it is
    // the root's members.
    std::string landscapeName;
    std::string rootKind = "Node";
    std::vector<std::string> rootWords{"-"};
    for (size_t i = 2; i < layoutLine->words.size(); ++i) {
        std::string key, value;
        if (splitAssignment(layoutLine->words[i], key, value) && key == "landscape") {
            landscapeName = value;
        } else if (splitAssignment(layoutLine->words[i], key, value) && key == "kind") {
            rootKind = value;
        } else {
            rootWords.push_back(layoutLine->words[i]);
        }
    }
    const auto kind = engine::layoutNodeKindFromName(rootKind);
    if (!kind || *kind == engine::LayoutNodeKind::File) {
        error = layoutLine->where() + ": unknown kind \"" + rootKind + "\"";
        return false;
    }
    if (landscapeName.find_first_of("/\\") != std::string::npos || landscapeName == "." || landscapeName == "..") {
        error = layoutLine->where() + ": landscape= names a file in the same folder";
        return false;
    }

    std::vector<CompiledLayout> made;
    const int twins = landscapeName.empty() ? 1 : 2;
    for (int twin = 0; twin < twins; ++twin) {
        rapidjson::Document document(rapidjson::kObjectType);
        auto& allocator = document.GetAllocator();
        Compiler compiler(templates, twin == 0 ? Orientation::Portrait : Orientation::Landscape, allocator);
        for (const Template& t : local) {
            compiler.addLocal(t);
        }
        rapidjson::Value root(rapidjson::kObjectType);
        root.AddMember("kind", rapidjson::Value(rootKind.c_str(), allocator), allocator);
        root.AddMember("name", rapidjson::Value(layoutLine->words[1].c_str(), allocator), allocator);
        std::string assignError;
        if (!compiler.assign(root, rootWords, 1, assignError)) {
            error = layoutLine->where() + ": " + assignError;
            return false;
        }
        rapidjson::Value children(rapidjson::kArrayType);
        Context top;
        for (const SourceLine& child : layoutLine->children) {
            if (!compiler.emit(child, top, children, error)) {
                return false;
            }
        }
        if (!children.Empty()) {
            root.AddMember("children", std::move(children), allocator);
        }
        document.AddMember("root", std::move(root), allocator);
        if (timelineLine != nullptr) {
            rapidjson::Value timeline;
            if (!compiler.timeline(*timelineLine, timeline, error)) {
                return false;
            }
            document.AddMember("timeline", std::move(timeline), allocator);
        }
        CompiledLayout layout;
        layout.relativePath = (twin == 0 ? baseName : folderOf(baseName) + landscapeName) + ".json";
        layout.json = write(document);
        std::string engineError;
        if (!engine::parseLayoutDocument(layout.json, engineError)) {
            error = fileName + ": " + layout.relativePath + " is refused by the engine: " + engineError;
            return false;
        }
        made.push_back(std::move(layout));
    }
    for (CompiledLayout& layout : made) {
        out.push_back(std::move(layout));
    }
    return true;
}

}  // namespace layoutc
