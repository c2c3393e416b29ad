#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One value of an XML property list. Strings are UTF-8 as the file holds them.
class PlistValue {
public:
    enum class Kind { String, Integer, Real, Boolean, Dictionary, Array };
    using Dictionary = std::map<std::string, PlistValue>;
    using Array = std::vector<PlistValue>;

    PlistValue() = default;
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t number);
    static PlistValue makeReal(double number);
    static PlistValue makeBoolean(bool flag);
    static PlistValue makeDictionary(Dictionary entries);
    static PlistValue makeArray(Array items);

    Kind kind() const { return kind_; }
    bool isString() const { return kind_ == Kind::String; }

    // Each accessor gives the value when the kind matches, else an empty or zero value.
    const std::string& asString() const;
    int64_t asInteger() const;
    double asReal() const;  // integers widen
    bool asBoolean() const;
    const Dictionary& asDictionary() const;
    const Array& asArray() const;

private:
    Kind kind_ = Kind::String;
    std::string text_;
    int64_t integer_ = 0;
    double real_ = 0.0;
    bool boolean_ = false;
    Dictionary dictionary_;
    Array array_;
};

using PlistDictionary = PlistValue::Dictionary;

// The top-level dictionary of a plist document. A document that is not well-formed, whose root is
// not a dictionary, or that holds a value it cannot read gives an empty dictionary and one log line.
PlistDictionary parsePlistDictionary(std::string_view xml);

// The same for a file found through the search paths; a missing file also gives an empty result.
PlistDictionary readPlistDictionary(const std::string& name);

}  // namespace engine
