#include "engine/platform/Plist.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

#include <pugixml.hpp>

#include <charconv>
#include <optional>

namespace engine {

PlistValue PlistValue::makeString(std::string text) {
    PlistValue value;
    value.kind_ = Kind::String;
    value.text_ = std::move(text);
    return value;
}

PlistValue PlistValue::makeInteger(int64_t number) {
    PlistValue value;
    value.kind_ = Kind::Integer;
    value.integer_ = number;
    return value;
}

PlistValue PlistValue::makeReal(double number) {
    PlistValue value;
    value.kind_ = Kind::Real;
    value.real_ = number;
    return value;
}

PlistValue PlistValue::makeBoolean(bool flag) {
    PlistValue value;
    value.kind_ = Kind::Boolean;
    value.boolean_ = flag;
    return value;
}

PlistValue PlistValue::makeDictionary(Dictionary entries) {
    PlistValue value;
    value.kind_ = Kind::Dictionary;
    value.dictionary_ = std::move(entries);
    return value;
}

PlistValue PlistValue::makeArray(Array items) {
    PlistValue value;
    value.kind_ = Kind::Array;
    value.array_ = std::move(items);
    return value;
}

const std::string& PlistValue::asString() const {
    static const std::string empty;
    return kind_ == Kind::String ? text_ : empty;
}

int64_t PlistValue::asInteger() const { return kind_ == Kind::Integer ? integer_ : 0; }

double PlistValue::asReal() const {
    if (kind_ == Kind::Integer) {
        return static_cast<double>(integer_);
    }
    return kind_ == Kind::Real ? real_ : 0.0;
}

bool PlistValue::asBoolean() const { return kind_ == Kind::Boolean && boolean_; }

const PlistValue::Dictionary& PlistValue::asDictionary() const {
    static const Dictionary empty;
    return kind_ == Kind::Dictionary ? dictionary_ : empty;
}

const PlistValue::Array& PlistValue::asArray() const {
    static const Array empty;
    return kind_ == Kind::Array ? array_ : empty;
}

namespace {

// Deeper nesting than any dictionary of ours; bounds the recursion on hostile input.
constexpr int kMaxDepth = 64;

struct Reader {
    std::string error;

    std::optional<PlistValue> fail(const std::string& why) {
        if (error.empty()) {
            error = why;
        }
        return std::nullopt;
    }

    std::optional<PlistValue> value(const pugi::xml_node& node, int depth) {
        if (depth > kMaxDepth) {
            return fail("nested too deeply");
        }
        const std::string_view name = node.name();
        if (name == "string") {
            return PlistValue::makeString(node.text().get());
        }
        if (name == "integer") {
            return integer(node.text().get());
        }
        if (name == "real") {
            return real(node.text().get());
        }
        if (name == "true" || name == "false") {
            return PlistValue::makeBoolean(name == "true");
        }
        if (name == "dict") {
            return dictionary(node, depth);
        }
        if (name == "array") {
            PlistValue::Array items;
            for (const auto& child : node.children()) {
                if (child.type() != pugi::node_element) {
                    continue;
                }
                auto item = value(child, depth + 1);
                if (!item) {
                    return std::nullopt;
                }
                items.push_back(std::move(*item));
            }
            return PlistValue::makeArray(std::move(items));
        }
        return fail("unsupported element <" + std::string(name) + ">");
    }

    std::optional<PlistValue> dictionary(const pugi::xml_node& node, int depth) {
        PlistValue::Dictionary entries;
        std::optional<std::string> key;
        for (const auto& child : node.children()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(child.name()) == "key") {
                if (key) {
                    return fail("key \"" + *key + "\" has no value");
                }
                key = child.text().get();
                continue;
            }
            if (!key) {
                return fail("a value without a key");
            }
            auto item = value(child, depth + 1);
            if (!item) {
                return std::nullopt;
            }
            entries.insert_or_assign(std::move(*key), std::move(*item));
            key.reset();
        }
        if (key) {
            return fail("key \"" + *key + "\" has no value");
        }
        return PlistValue::makeDictionary(std::move(entries));
    }

    std::optional<PlistValue> integer(std::string_view text) {
        int64_t number = 0;
        if (!parseWhole(text, number)) {
            return fail("bad integer \"" + std::string(text) + "\"");
        }
        return PlistValue::makeInteger(number);
    }

    std::optional<PlistValue> real(std::string_view text) {
        double number = 0.0;
        if (!parseWhole(text, number)) {
            return fail("bad real \"" + std::string(text) + "\"");
        }
        return PlistValue::makeReal(number);
    }

    // The whole text, blanks around it allowed, must be the number (locale-independent).
    template <typename Number>
    static bool parseWhole(std::string_view text, Number& number) {
        const auto first = text.find_first_not_of(" \t\r\n");
        if (first == std::string_view::npos) {
            return false;
        }
        text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
        if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
            text.remove_prefix(1);
        }
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size();
    }
};

PlistDictionary parse(std::string_view xml, const std::string& source) {
    pugi::xml_document document;
    // Entities and character references stay on so "&amp;" reads as "&"; no DTD is ever fetched.
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        log("Plist: %s is not well-formed XML (%s at offset %td)", source.c_str(), result.description(), result.offset);
        return {};
    }
    pugi::xml_node root = document.child("plist");
    root = root ? root.find_child([](const pugi::xml_node& node) { return node.type() == pugi::node_element; })
                : document.document_element();
    if (!root || std::string_view(root.name()) != "dict") {
        log("Plist: %s has no top-level dictionary", source.c_str());
        return {};
    }
    Reader reader;
    auto top = reader.dictionary(root, 0);
    if (!top) {
        log("Plist: %s is malformed (%s)", source.c_str(), reader.error.c_str());
        return {};
    }
    return top->asDictionary();
}

}  // namespace

PlistDictionary parsePlistDictionary(std::string_view xml) { return parse(xml, "document"); }

PlistDictionary readPlistDictionary(const std::string& name) {
    const auto text = FileUtils::getInstance().readString(name);
    if (!text) {
        log("Plist: cannot read %s", name.c_str());
        return {};
    }
    return parse(*text, name);
}

}  // namespace engine
