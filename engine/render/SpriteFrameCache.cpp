#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Plist.h"
#include "engine/render/TextureCache.h"

#include <charconv>
#include <filesystem>
#include <optional>

namespace engine {

namespace {

// The numbers of a text such as "{{2,4},{30,16}}" or "{-1.5,0}", in order.
std::optional<std::vector<float>> numbersOf(const std::string& text, size_t expected) {
    std::vector<float> numbers;
    const char* cursor = text.data();
    const char* end = text.data() + text.size();
    while (cursor < end) {
        if (*cursor == '{' || *cursor == '}' || *cursor == ',' || *cursor == ' ') {
            ++cursor;
            continue;
        }
        float value = 0;
        auto [next, error] = std::from_chars(cursor, end, value);
        if (error != std::errc() || next == cursor) {
            return std::nullopt;
        }
        numbers.push_back(value);
        cursor = next;
    }
    if (numbers.size() != expected) {
        return std::nullopt;
    }
    return numbers;
}

std::optional<Rect> rectOf(const PlistValue& value) {
    auto numbers = numbersOf(value.asString(), 4);
    if (!numbers || (*numbers)[2] < 0 || (*numbers)[3] < 0) {
        return std::nullopt;
    }
    return Rect((*numbers)[0], (*numbers)[1], (*numbers)[2], (*numbers)[3]);
}

std::optional<Vec2> pointOf(const PlistValue& value) {
    auto numbers = numbersOf(value.asString(), 2);
    if (!numbers) {
        return std::nullopt;
    }
    return Vec2((*numbers)[0], (*numbers)[1]);
}

const PlistValue* member(const PlistDictionary& dictionary, const char* first, const char* second) {
    if (auto found = dictionary.find(first); found != dictionary.end()) {
        return &found->second;
    }
    if (auto found = dictionary.find(second); found != dictionary.end()) {
        return &found->second;
    }
    return nullptr;
}

// One frame of format 2 (frame, offset, rotated, sourceSize) or 3 (textureRect, spriteOffset,
// textureRotated, spriteSourceSize).
SpriteFrame* frameOf(const PlistDictionary& entry, Texture2D* texture) {
    const PlistValue* rectValue = member(entry, "frame", "textureRect");
    if (rectValue == nullptr) {
        return nullptr;
    }
    const auto rect = rectOf(*rectValue);
    if (!rect) {
        return nullptr;
    }
    const PlistValue* rotatedValue = member(entry, "rotated", "textureRotated");
    const bool rotated = rotatedValue != nullptr && rotatedValue->asBoolean();
    Vec2 offset;
    if (const PlistValue* offsetValue = member(entry, "offset", "spriteOffset")) {
        offset = pointOf(*offsetValue).value_or(Vec2::ZERO);
    }
    Size original = rect->size;
    if (const PlistValue* sizeValue = member(entry, "sourceSize", "spriteSourceSize")) {
        if (auto size = pointOf(*sizeValue); size && size->x >= 0 && size->y >= 0) {
            original = Size(size->x, size->y);
        }
    }
    // The stored pixels must lie inside the picture, whichever way they are turned.
    const float storedWidth = rotated ? rect->size.height : rect->size.width;
    const float storedHeight = rotated ? rect->size.width : rect->size.height;
    if (rect->origin.x < 0 || rect->origin.y < 0 || rect->origin.x + storedWidth > texture->getPixelsWide() ||
        rect->origin.y + storedHeight > texture->getPixelsHigh()) {
        return nullptr;
    }
    return SpriteFrame::createWithTexture(texture, *rect, rotated, offset, original);
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadSheet(plist, ""); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, textureFile);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesOfSheet_.count(plist) != 0;
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string& textureFile) {
    if (isSpriteFramesWithFileLoaded(plist)) {
        return true;
    }
    const std::string fullPlist = FileUtils::getInstance().fullPathForFilename(plist);
    if (fullPlist.empty()) {
        log("SpriteFrameCache: sheet \"%s\" not found", plist.c_str());
        return false;
    }
    const PlistDictionary document = readPlistDictionary(fullPlist);
    const auto framesEntry = document.find("frames");
    if (framesEntry == document.end() || framesEntry->second.kind() != PlistValue::Kind::Dictionary) {
        log("SpriteFrameCache: sheet \"%s\" has no frames", plist.c_str());
        return false;
    }
    std::string picture = textureFile;
    if (picture.empty()) {
        const std::filesystem::path folder = std::filesystem::path(fullPlist).parent_path();
        std::string named;
        if (auto metadata = document.find("metadata"); metadata != document.end()) {
            const auto& entries = metadata->second.asDictionary();
            if (auto name = entries.find("textureFileName"); name != entries.end()) {
                named = name->second.asString();
            }
        }
        // A picture name is a file beside the list, never a path that climbs out of its folder.
        if (named.empty() || named.find('/') != std::string::npos || named == "..") {
            named = std::filesystem::path(fullPlist).stem().string() + ".png";
        }
        picture = (folder / named).string();
    }
    Texture2D* texture = TextureCache::getInstance().addImage(picture);
    if (texture == nullptr) {
        return false;
    }
    std::vector<std::string>& names = framesOfSheet_[plist];
    for (const auto& [name, value] : framesEntry->second.asDictionary()) {
        SpriteFrame* frame =
            value.kind() == PlistValue::Kind::Dictionary ? frameOf(value.asDictionary(), texture) : nullptr;
        if (frame == nullptr) {
            logText("SpriteFrameCache: frame \"" + name + "\" of \"" + plist + "\" is malformed; skipped");
            continue;
        }
        addSpriteFrame(frame, name);
        names.push_back(name);
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr) {
        return;
    }
    frame->retain();
    removeSpriteFrameByName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::findSpriteFrame(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
    SpriteFrame* frame = findSpriteFrame(name);
    if (frame == nullptr && reportedMisses_.insert(name).second) {
        logText("SpriteFrameCache: unknown sprite frame \"" + name + "\"");
    }
    return frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    if (auto found = frames_.find(name); found != frames_.end()) {
        found->second->release();
        frames_.erase(found);
    }
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    auto sheet = framesOfSheet_.find(plist);
    if (sheet == framesOfSheet_.end()) {
        return;
    }
    for (const std::string& name : sheet->second) {
        removeSpriteFrameByName(name);
    }
    framesOfSheet_.erase(sheet);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& [name, frame] : frames_) {
        frame->release();
    }
    frames_.clear();
    framesOfSheet_.clear();
    reportedMisses_.clear();
}

}  // namespace engine
